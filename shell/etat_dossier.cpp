/*
 * Builds the teacher's report on a class folder as French lines plus a flag, `bon`, that any
 * problem clears. verifier makes the path absolute and then works in order. It probes writing with
 * a temporary file, lists the lock files, and checks each name the programs write (the fixed list
 * and the rep*.mat files present) for links or special files. It then checks the Faits subfolder
 * the same way, and last counts this computer's records waiting for the folder. Every helper
 * shares the Rapport by reference, appending lines and only ever clearing `bon`; verifier's single
 * assignment from the write probe comes first, so a later call never overwrites a problem found
 * earlier.
 */
#include "shell/etat_dossier.h"

#include "shell/en_attente.h"
#include "shell/platform/filelock.h"
#include "shell/platform/safepath.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryFile>

#include <algorithm>

namespace EtatDossier {

namespace {

// The files the programs write in a class folder, besides the answers files and the journals.
const QStringList kFichiersEcrits = {QStringLiteral("RESULTAT.MAT"),         QStringLiteral("resultat.old"),
                                     QStringLiteral("Joueurs.dat"),          QStringLiteral("Chiffrix.ini"),
                                     QStringLiteral("interro.txt"),          QStringLiteral("fiche.txt"),
                                     QStringLiteral("Fiches imprimées.txt"), QStringLiteral("Accessibilite.ini")};
const QString kFaits = QStringLiteral("Faits");

// Names are wrapped in guillemets after TextFiles::oneLine, like every path or name taken from
// disk before it goes into a report line.
QString nomAffiche(const QString &nom) { return QStringLiteral("« %1 »").arg(TextFiles::oneLine(nom)); }

// Returns an empty string when a file could be created and written in the folder, else
// "impossible" with a reason. The QTemporaryFile removes its file when `essai` leaves scope, since
// auto-removal is on by default.
QString ecriture(const QString &dossier)
{
    if (!QFileInfo(dossier).isDir())
        return QStringLiteral("impossible : ce n'est pas un dossier");
    // The XXXXXX part is replaced with a unique suffix, so two computers probing the same folder
    // at once do not collide.
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".chiffrix-essai-XXXXXX")));
    if (!essai.open())
        return QStringLiteral("impossible : %1").arg(essai.errorString());
    // "essai\r\n" is 7 bytes; a short write or a failed flush is reported as a full disk.
    if (essai.write("essai\r\n") != 7 || !essai.flush())
        return QStringLiteral("impossible : le disque est plein");
    return {};
}

// A lock that is not a regular file gets advice to delete it. Otherwise the line shows the
// holder's program, host and process, with "?" for each empty field.
QString ligneVerrou(const QString &nom, const FileLock::Seen &vu)
{
    if (vu.kind == FileLock::Seen::Kind::NotRegular)
        return QStringLiteral("Verrou %1 : %2, pas un fichier ordinaire ; les enregistrements de ce fichier "
                              "attendent tant qu'il est là : supprimez-le.")
            .arg(nomAffiche(nom), vu.what);
    const auto ouInconnu = [](const QString &texte) { return texte.isEmpty() ? QStringLiteral("?") : texte; };
    // The four-argument arg fills %1 to %4, and the following arg(ageSeconds) fills %5, the lowest
    // placeholder left.
    return QStringLiteral("Verrou %1 : tenu par %2 sur le poste %3 (processus %4), depuis environ %5 s "
                          "(un verrou qui ne change plus pendant 3 s est levé par le poste suivant).")
        .arg(nomAffiche(nom), ouInconnu(vu.holder.program), ouInconnu(vu.holder.host), ouInconnu(vu.holder.process))
        .arg(vu.ageSeconds);
}

// Hidden and system entries are included so a hidden lock or special file is not missed. Without
// QDir::CaseSensitive the patterns match in any case, so "rep*.mat" also finds "Rep-…MAT". The
// name sort keeps the report order stable.
QStringList entrees(const QDir &d, const QStringList &motifs)
{
    return d.entryList(motifs, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDir::Name | QDir::IgnoreCase);
}

// A name where the programs write that is not a regular file, with what it is.
QString ligneObstacle(const QString &nom, SafePath::Kind genre)
{
    return QStringLiteral("%1 est %2, pas un fichier ordinaire : Chiffrix n'y écrit pas et ce qu'il devait y "
                          "écrire attend sur chaque poste ; supprimez-le.")
        .arg(nomAffiche(nom), SafePath::describe(genre));
}

// A missing name is no problem, since the file is simply created later; any kind other than
// Missing or Regular blocks writing.
bool obstacle(SafePath::Kind genre) { return genre != SafePath::Kind::Missing && genre != SafePath::Kind::Regular; }

// The locks of one folder (`prefixe` names it in the lines: "" or "Faits/").
int verifierVerrous(Rapport &rapport, const QDir &d, const QString &prefixe)
{
    int vus = 0;
    for (const QString &nom : entrees(d, {QStringLiteral("*.lock")})) {
        const FileLock::Seen vu = FileLock::inspect(d.filePath(nom));
        if (vu.kind == FileLock::Seen::Kind::None)
            continue;
        ++vus;
        // A lock that is merely held is reported but does not by itself ask anything of the
        // teacher.
        rapport.bon = rapport.bon && vu.kind == FileLock::Seen::Kind::Lock;
        rapport.lignes << ligneVerrou(prefixe + nom, vu);
    }
    return vus;
}

// Faits/ and what lies in it: the pupils' journals, their settings, their locks.
void verifierFaits(Rapport &rapport, const QDir &d)
{
    const SafePath::Kind genre = SafePath::kindOf(d.filePath(kFaits));
    // No Faits folder is fine; it is only a problem when the name exists as something else.
    if (genre == SafePath::Kind::Missing)
        return;
    if (genre != SafePath::Kind::Folder) {
        rapport.bon = false;
        rapport.lignes << QStringLiteral("%1 est %2, pas un dossier : les journaux des élèves attendent sur chaque "
                                         "poste tant qu'il est là ; supprimez-le.")
                              .arg(nomAffiche(kFaits), SafePath::describe(genre));
        return;
    }
    const QDir faits(d.filePath(kFaits));
    // The count is ignored here; the "Verrous : aucun" line concerns only the top folder.
    verifierVerrous(rapport, faits, kFaits + u'/');
    for (const QString &nom : entrees(faits, {QStringLiteral("*.txt"), QStringLiteral("*.ini")})) {
        const SafePath::Kind g = SafePath::kindOf(faits.filePath(nom));
        if (!obstacle(g))
            continue;
        rapport.bon = false;
        rapport.lignes << ligneObstacle(kFaits + u'/' + nom, g);
    }
}

// This computer's records waiting for the folder, file by file, with what holds each file back now.
void verifierAttente(Rapport &rapport, const QString &dossier)
{
    // Everything waiting is read once and kept only where `e.dossier` equals the absolute path
    // exactly, as a string. A folder recorded under another spelling counts among the other
    // folders.
    const QList<EnAttente::Enregistrement> attente = EnAttente::enAttente();
    // A QMap keeps the files in key order, so the per-file lines come out sorted.
    QMap<QString, int> parFichier;
    for (const EnAttente::Enregistrement &e : attente) {
        if (e.dossier == dossier)
            ++parFichier[e.fichier];
    }
    qsizetype ici = 0;
    for (int n : parFichier)
        ici += n;
    rapport.lignes << QStringLiteral("Enregistrements de cet ordinateur en attente pour ce dossier : %1").arg(ici);
    // With 5 records waiting in all and 3 for this folder, the report adds "d'autres dossiers :
    // 2"; the line is left out when every record belongs here.
    if (attente.size() > ici)
        rapport.lignes
            << QStringLiteral("Enregistrements en attente pour d'autres dossiers : %1").arg(attente.size() - ici);
    for (auto it = parFichier.cbegin(); it != parFichier.cend(); ++it) {
        // Each file's writability is tested now. Ok means the records only wait for the next
        // successful write; any other status is explained by whyNotWritten.
        const TextFiles::WriteStatus statut = TextFiles::writableStatus(QDir(dossier).filePath(it.key()));
        const QString pourquoi = statut == TextFiles::WriteStatus::Ok ? QStringLiteral("il sera ajouté à la prochaine "
                                                                                       "écriture réussie")
                                                                      : TextFiles::whyNotWritten(it.key(), statut);
        rapport.lignes
            << QStringLiteral("  %1 : %2 en attente ; %3").arg(nomAffiche(it.key())).arg(it.value()).arg(pourquoi);
    }
    // Any record waiting here clears `bon`, even when its file could now be written.
    if (ici > 0) {
        rapport.bon = false;
        rapport.lignes << QStringLiteral("Ils sont gardés dans %1 et seront ajoutés à la prochaine écriture réussie.")
                              .arg(TextFiles::oneLine(QDir::toNativeSeparators(EnAttente::fichierAttente())));
    }
    // Each set-aside list clears `bon`, whatever folder it belongs to.
    for (const QString &cote : EnAttente::listesMisesDeCote()) {
        rapport.bon = false;
        rapport.lignes << QStringLiteral("Une liste d'enregistrements en attente trop grande pour être relue a été "
                                         "mise de côté, sans rien perdre : %1")
                              .arg(TextFiles::oneLine(QDir::toNativeSeparators(cote)));
    }
}

} // namespace

Rapport verifier(const QString &chemin)
{
    Rapport rapport;
    // absolutePath resolves against the current directory without following links, so it matches
    // how the waiting records name their folder only when the spelling is the same.
    const QString dossier = QDir(chemin).absolutePath();
    rapport.lignes
        << QStringLiteral("Dossier de la classe : %1").arg(TextFiles::oneLine(QDir::toNativeSeparators(dossier)));
    const QString impossible = ecriture(dossier);
    rapport.bon = impossible.isEmpty();
    rapport.lignes << QStringLiteral("Écriture : ") + (impossible.isEmpty() ? QStringLiteral("possible") : impossible);

    const QDir d(dossier);
    if (verifierVerrous(rapport, d, {}) == 0)
        rapport.lignes << QStringLiteral("Verrous : aucun");
    // The fixed names are checked whether or not they exist, plus whichever answers files the
    // listing finds.
    for (const QString &fichier : kFichiersEcrits + entrees(d, {QStringLiteral("rep*.mat")})) {
        const SafePath::Kind genre = SafePath::kindOf(d.filePath(TextFiles::existingName(d.filePath(fichier))));
        if (!obstacle(genre))
            continue;
        rapport.bon = false;
        rapport.lignes << ligneObstacle(QFileInfo(TextFiles::existingName(d.filePath(fichier))).fileName(), genre);
    }
    verifierFaits(rapport, d);
    // Runs last, so the waiting records close the report.
    verifierAttente(rapport, dossier);
    return rapport;
}

} // namespace EtatDossier
