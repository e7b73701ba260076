#include "faits/gestion_journaux.h"

#include "faits/fichier_journal.h"
#include "shell/platform/filelock.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <memory>
#include <vector>

namespace GestionJournaux {

namespace {

const QString kAncien = QStringLiteral("ancien");

QDir dossierFaits(const QString &dossierClasse) { return QDir(QDir(dossierClasse).filePath(kDossierFaits)); }

// The journal as it lies on disk: names are matched without regard to case, as every writer does.
QString journal(const QString &dossierClasse, const QString &eleve)
{
    return TextFiles::existingName(cheminJournal(dossierClasse, eleve));
}

std::unique_ptr<FileLock::Lock> verrouiller(const QString &chemin)
{
    return std::make_unique<FileLock::Lock>(chemin + QStringLiteral(".lock"));
}

// A line and the time it sorts by: a line that does not read keeps the place of the line before it.
struct LigneDatee {
    QDateTime quand;
    QByteArray ligne;
};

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

QStringList eleves(const QString &dossierClasse)
{
    QStringList noms;
    const QStringList fichiers = dossierFaits(dossierClasse)
                                     .entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden,
                                                QDir::Name | QDir::IgnoreCase);
    for (const QString &fichier : fichiers)
        noms << fichier.chopped(4);
    return noms;
}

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
    }
    Q_UNREACHABLE();
}

Issue renommer(const QString &dossierClasse, const QString &ancien, const QString &nouveau)
{
    const QString source = journal(dossierClasse, ancien);
    const QString cible = journal(dossierClasse, nouveau);
    if (!QFileInfo(source).isFile())
        return Issue::Absent;
    const bool memeFichier = source.compare(cible, Qt::CaseInsensitive) == 0;
    if (QFileInfo::exists(cible) && !memeFichier)
        return Issue::DejaPris;
    const auto verrouSource = verrouiller(source);
    const auto verrouCible = memeFichier ? nullptr : verrouiller(cible);
    if (!verrouSource->held() || (verrouCible && !verrouCible->held()))
        return Issue::Occupe;
    // A new case of the same name ("lea" to "Léa" is another name; "lea" to "Lea" the same journal).
    const QString nouveauNom = cheminJournal(dossierClasse, nouveau);
    return QFile::rename(source, nouveauNom) ? Issue::Fait : Issue::EchecEcriture;
}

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

Issue fusionner(const QString &dossierClasse, const QString &source, const QString &cible)
{
    const QString fichierSource = journal(dossierClasse, source);
    const QString fichierCible = journal(dossierClasse, cible);
    if (fichierSource.compare(fichierCible, Qt::CaseInsensitive) == 0)
        return Issue::MemeJournal;
    if (!QFileInfo(fichierSource).isFile())
        return Issue::Absent;
    const auto verrouSource = verrouiller(fichierSource);
    const auto verrouCible = verrouiller(fichierCible);
    if (!verrouSource->held() || !verrouCible->held())
        return Issue::Occupe;

    const TextFiles::ReadResult lueSource = TextFiles::readRegularFile(fichierSource, kTailleMaxiJournal);
    TextFiles::ReadResult lueCible = TextFiles::readRegularFile(fichierCible, kTailleMaxiJournal);
    if (lueCible.status == TextFiles::ReadStatus::Missing)
        lueCible.status = TextFiles::ReadStatus::Ok;
    if (!lueSource.ok() || !lueCible.ok())
        return Issue::EchecLecture;
    // The old journal goes only once the merged one is whole on disk.
    if (!TextFiles::replaceBytes(fichierCible, fusion(lueCible.bytes, lueSource.bytes)))
        return Issue::EchecEcriture;
    return TextFiles::remove(fichierSource) ? Issue::Fait : Issue::EchecSuppression;
}

Archivage nouvelleAnnee(const QString &dossierClasse)
{
    Archivage archivage;
    QDir faits = dossierFaits(dossierClasse);
    const QStringList noms = eleves(dossierClasse);
    if (noms.isEmpty())
        return archivage;
    // The old journals stay in the class folder: a link in the place of "ancien" is not followed.
    const QFileInfo dossierAncien(faits.filePath(kAncien));
    const bool utilisable = dossierAncien.exists() ? dossierAncien.isDir() && !dossierAncien.isSymLink()
                                                   : !dossierAncien.isSymLink() && faits.mkdir(kAncien);
    if (!utilisable) {
        archivage.restes = noms;
        return archivage;
    }
    const QDir ancien(faits.filePath(kAncien));
    for (const QString &nom : noms) {
        const QString fichier = faits.filePath(nom + QStringLiteral(".txt"));
        const auto verrou = verrouiller(fichier);
        bool deplace = false;
        for (int n = 1; verrou->held() && !deplace && n < 1000; ++n) {
            const QString cible = ancien.filePath(n == 1 ? nom + QStringLiteral(".txt")
                                                         : QStringLiteral("%1 (%2).txt").arg(nom).arg(n));
            if (TextFiles::exists(cible))
                continue;
            deplace = QFile::rename(fichier, cible); // refuses a name taken meanwhile
            if (!deplace && !QFileInfo::exists(cible))
                break; // not a clash: the move itself failed
        }
        (deplace ? archivage.deplaces : archivage.restes) << nom;
    }
    return archivage;
}

} // namespace GestionJournaux
