/*
 * Carries out the teacher's journal operations on Faits/ in a class folder: rename, merge and the
 * yearly archive. Each operation first resolves a name to the file as it lies on disk and refuses
 * anything that is not a regular file. It then takes a "<journal>.lock" lock for each journal it
 * touches, returning Occupe when one is not held. The locks live until their unique_ptr goes out
 * of scope at the return. Moves use moveNoReplace, so an existing file is never overwritten; a
 * merge writes the target whole before it removes the source. fusion interleaves the lines of two
 * journals by the time parsed from each line.
 */
#include "faits/gestion_journaux.h"

#include "faits/fichier_journal.h"
#include "shell/platform/filelock.h"
#include "shell/platform/safepath.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace GestionJournaux {

namespace {

// Name of the subfolder of Faits/ that receives last year's journals.
const QString kAncien = QStringLiteral("ancien");

QDir dossierFaits(const QString &dossierClasse) { return QDir(QDir(dossierClasse).filePath(kDossierFaits)); }

// The journal as it lies on disk: names are matched without regard to case, as every writer does.
QString journal(const QString &dossierClasse, const QString &eleve)
{
    return TextFiles::existingName(cheminJournal(dossierClasse, eleve));
}

// Why `chemin` is not a journal to change: missing, or a link, a folder, a FIFO (in its place or in
// place of Faits/).
std::optional<Issue> pasUnJournal(const QString &chemin)
{
    // Only a regular file passes. A link and an unreachable path both give Lien; every other kind,
    // such as a folder, falls to PasUnFichier.
    switch (SafePath::kindOf(chemin)) {
    case SafePath::Kind::Regular:
        return std::nullopt;
    case SafePath::Kind::Missing:
        return Issue::Absent;
    case SafePath::Kind::Link:
    case SafePath::Kind::Unreachable:
        return Issue::Lien;
    default:
        break;
    }
    return Issue::PasUnFichier;
}

// The lock file sits next to the journal, for example Faits/Léa.txt.lock, and the Lock object
// lives as long as the returned pointer.
std::unique_ptr<FileLock::Lock> verrouiller(const QString &chemin)
{
    return std::make_unique<FileLock::Lock>(chemin + QStringLiteral(".lock"));
}

// A line and the time it sorts by: a line that does not read keeps the place of the line before it.
struct LigneDatee {
    QDateTime quand;
    QByteArray ligne;
};

// Splits on "\n", drops a trailing "\r" and skips empty lines. Each kept line carries the time of
// the last line that parsed, so a line that does not parse sorts right after the line before it.
std::vector<LigneDatee> lignesDatees(const QByteArray &octets)
{
    std::vector<LigneDatee> lignes;
    QDateTime precedente;
    for (QByteArray ligne : octets.split('\n')) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.isEmpty())
            continue;
        if (const auto reponse = lireLigneJournal(QString::fromUtf8(ligne)))
            precedente = reponse->quand;
        lignes.push_back({precedente, ligne});
    }
    return lignes;
}

} // namespace

// Strips the four characters of ".txt" from each file name that journaux lists, so "Léa.txt" gives
// "Léa".
QStringList eleves(const QString &dossierClasse)
{
    QStringList noms;
    const QStringList fichiers = journaux(dossierClasse);
    for (const QString &fichier : fichiers)
        noms << fichier.chopped(4);
    return noms;
}

// Fait has no message (an empty string). TropGrand states the limit in whole mebibytes, using
// integer division.
QString texteIssue(Issue issue)
{
    switch (issue) {
    case Issue::Fait:
        return {};
    case Issue::Absent:
        return QStringLiteral("Cet élève n'a pas de journal.");
    case Issue::DejaPris:
        return QStringLiteral("Ce nom a déjà un journal : fusionnez les deux journaux.");
    case Issue::MemeJournal:
        return QStringLiteral("Les deux noms désignent le même journal.");
    case Issue::Occupe:
        return QStringLiteral("Un journal est occupé par un autre poste : réessayez dans un instant.");
    case Issue::EchecLecture:
        return QStringLiteral("Un journal n'a pas pu être lu : rien n'a été changé.");
    case Issue::EchecEcriture:
        return QStringLiteral("Le journal n'a pas pu être écrit : rien n'a été changé.");
    case Issue::EchecSuppression:
        return QStringLiteral("Les journaux sont fusionnés, mais l'ancien journal n'a pas pu être supprimé.");
    case Issue::Lien:
        return QStringLiteral("Un journal, ou le dossier Faits, est un lien : Chiffrix ne suit pas un lien. "
                              "Rien n'a été changé.");
    case Issue::PasUnFichier:
        return QStringLiteral("Un journal n'est pas un fichier ordinaire (un dossier, un tube...) : rien n'a été "
                              "changé.");
    case Issue::TropGrand:
        return QStringLiteral("Le journal fusionné dépasserait %1 Mo, la taille qu'un journal peut avoir : rien "
                              "n'a été changé.")
            .arg(kTailleMaxiJournal / (1024 * 1024));
    }
    Q_UNREACHABLE();
}

// Steps in order: resolve both names, check the source, refuse a target that already exists unless
// it is the same file, lock, then move. Returns at the first refusal, before anything is changed.
Issue renommer(const QString &dossierClasse, const QString &ancien, const QString &nouveau)
{
    const QString source = journal(dossierClasse, ancien);
    const QString cible = journal(dossierClasse, nouveau);
    if (const auto refus = pasUnJournal(source))
        return *refus;
    // Compared case-insensitively, for example "lea" and "Lea" resolve to the same file: that is a
    // change of case only, so the target's existence is no clash and only one lock is taken.
    const bool memeFichier = source.compare(cible, Qt::CaseInsensitive) == 0;
    if (QFileInfo::exists(cible) && !memeFichier)
        return Issue::DejaPris;
    const auto verrouSource = verrouiller(source);
    const auto verrouCible = memeFichier ? nullptr : verrouiller(cible);
    if (!verrouSource->held() || (verrouCible && !verrouCible->held()))
        return Issue::Occupe;
    // A new case of the same name ("lea" to "Léa" is another name; "lea" to "Lea" the same journal).
    const QString nouveauNom = cheminJournal(dossierClasse, nouveau);
    // The target is built from the name as typed, not from its on-disk spelling, so a change of
    // case alone takes effect. Exists means the name was taken after the check above.
    const TextFiles::WriteResult deplace = TextFiles::moveNoReplace(source, nouveauNom);
    return deplace                                            ? Issue::Fait
           : deplace.status == TextFiles::WriteStatus::Exists ? Issue::DejaPris
                                                              : Issue::EchecEcriture;
}

// The target's lines come first, and the sort is stable, so lines with equal times keep
// target-before-source order. For example, target lines at 10:00 and 10:05 and a source line at
// 10:02 give 10:00, 10:02, 10:05. Every line, the last included, ends in "\r\n".
QByteArray fusion(const QByteArray &cible, const QByteArray &source)
{
    std::vector<LigneDatee> lignes = lignesDatees(cible);
    const std::vector<LigneDatee> autres = lignesDatees(source);
    lignes.insert(lignes.end(), autres.begin(), autres.end());
    std::stable_sort(lignes.begin(), lignes.end(),
                     [](const LigneDatee &x, const LigneDatee &y) { return x.quand < y.quand; });
    QByteArray octets;
    for (const LigneDatee &l : lignes)
        octets += l.ligne + "\r\n";
    return octets;
}

// Same-file is checked first, so naming one journal twice gives MemeJournal rather than a lock or
// read error. A missing target is accepted; any other refusal of either file is returned.
Issue fusionner(const QString &dossierClasse, const QString &source, const QString &cible)
{
    const QString fichierSource = journal(dossierClasse, source);
    const QString fichierCible = journal(dossierClasse, cible);
    if (fichierSource.compare(fichierCible, Qt::CaseInsensitive) == 0)
        return Issue::MemeJournal;
    if (const auto refus = pasUnJournal(fichierSource))
        return *refus;
    if (const auto refus = pasUnJournal(fichierCible); refus && *refus != Issue::Absent)
        return *refus;
    const auto verrouSource = verrouiller(fichierSource);
    const auto verrouCible = verrouiller(fichierCible);
    if (!verrouSource->held() || !verrouCible->held())
        return Issue::Occupe;

    // Both locks stay held, and refreshed, however long the merge takes on a slow share.
    const TextFiles::ReadResult lueSource = TextFiles::readClassFile(fichierSource, kTailleMaxiJournal);
    // A missing target is read as an empty Ok result, so a merge into a name without a journal
    // creates that journal from the source alone.
    TextFiles::ReadResult lueCible = TextFiles::readClassFile(fichierCible, kTailleMaxiJournal);
    if (lueCible.status == TextFiles::ReadStatus::Missing)
        lueCible.status = TextFiles::ReadStatus::Ok;
    if (!lueSource.ok() || !lueCible.ok())
        return Issue::EchecLecture;
    // A merged journal that no reader would take is not made.
    if (lueSource.bytes.size() + lueCible.bytes.size() > kTailleMaxiJournal)
        return Issue::TropGrand;
    // The old journal goes only once the merged one is whole on disk.
    if (!TextFiles::replaceBytes(fichierCible, fusion(lueCible.bytes, lueSource.bytes)))
        return Issue::EchecEcriture;
    // When removal fails, the merged target is already on disk, so the source's answers are now in
    // both files.
    return TextFiles::remove(fichierSource) ? Issue::Fait : Issue::EchecSuppression;
}

// Without any journal it returns an empty Archivage and creates no folder. When "ancien" is
// neither an existing folder nor could be created, every name goes to restes with one reason.
// Otherwise each journal is locked and moved; only the first failure's reason is kept.
Archivage nouvelleAnnee(const QString &dossierClasse)
{
    Archivage archivage;
    QDir faits = dossierFaits(dossierClasse);
    const QStringList noms = eleves(dossierClasse);
    if (noms.isEmpty())
        return archivage;
    // The old journals stay in the class folder: a link in the place of "ancien" is not followed.
    const QString cheminAncien = faits.filePath(kAncien);
    const SafePath::Kind dejaLa = SafePath::kindOf(cheminAncien);
    if (dejaLa != SafePath::Kind::Folder &&
        !(dejaLa == SafePath::Kind::Missing && SafePath::makeFolder(cheminAncien))) {
        archivage.restes = noms;
        const QString nomAncien = kDossierFaits + u'/' + kAncien;
        archivage.raison = dejaLa == SafePath::Kind::Missing
                               ? QStringLiteral("Le dossier « %1 » n'a pas pu être créé.").arg(nomAncien)
                               : QStringLiteral("« %1 » est %2, pas un dossier : Chiffrix n'y déplace rien.")
                                     .arg(nomAncien, SafePath::describe(dejaLa));
        return archivage;
    }
    const QDir ancien(cheminAncien);
    for (const QString &nom : noms) {
        // The path comes from the name as journaux listed it, so it is the on-disk spelling.
        const QString fichier = faits.filePath(nom + QStringLiteral(".txt"));
        const auto verrou = verrouiller(fichier);
        bool deplace = false;
        // Starts as LockBusy: when the lock is not held, the loop never runs and the reason
        // reports a busy lock.
        TextFiles::WriteResult derniere{TextFiles::WriteStatus::LockBusy};
        // Tries "nom.txt", then "nom (2).txt", "nom (3).txt", and so on, up to n = 999. Names
        // already present are skipped; a clash that appears during the move tries the next number.
        for (int n = 1; verrou->held() && !deplace && n < 1000; ++n) {
            const QString cible = ancien.filePath(n == 1 ? nom + QStringLiteral(".txt")
                                                         : QStringLiteral("%1 (%2).txt").arg(nom).arg(n));
            if (TextFiles::exists(cible))
                continue;
            derniere = TextFiles::moveNoReplace(fichier, cible); // refuses a name taken meanwhile
            deplace = derniere;
            if (!deplace && derniere.status != TextFiles::WriteStatus::Exists)
                break; // not a clash: the move itself failed
        }
        (deplace ? archivage.deplaces : archivage.restes) << nom;
        if (!deplace && archivage.raison.isEmpty())
            archivage.raison = TextFiles::whyNotWritten(kDossierFaits + u'/' + nom + QStringLiteral(".txt"), derniere);
    }
    return archivage;
}

} // namespace GestionJournaux
