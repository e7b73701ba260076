/*
 * Finds the program's data folder and the teacher's class folder, and makes a class folder usable.
 * preparerDossierClasse creates the folder when it is missing, checks that it is a folder, proves
 * a file can be written and synced there, then copies the samples it lacks.
 * entrerDansDossierClasse does the same, then makes the folder the working directory. Each failure
 * returns a message that names the folder.
 */
#include "shell/dossiers.h"

#include "shell/platform/safepath.h"
#include "shell/platform/textfiles.h"
#include "shell/reglages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <unistd.h>

namespace Folders {

namespace {

// A picture every build and installation carries: where it lies is where the data lies.
const QString kTemoin = QStringLiteral("degradé gris.jpg");

QString messageDossierInutilisable(const QString &dossier,
                                   TextFiles::WriteStatus pourquoi = TextFiles::WriteStatus::Denied)
{
    const QString debut = QStringLiteral("Chiffrix ne peut pas écrire dans le dossier de la classe « %1 » : ")
                              .arg(QDir::toNativeSeparators(dossier));
    const QString autre = QStringLiteral("choisissez un autre dossier (chiffrix --dossier-classe DOSSIER).");
    // Only a full disk gets its own advice; every other status is reported as missing write
    // permission.
    if (pourquoi == TextFiles::WriteStatus::Full)
        return debut + QStringLiteral("le disque est plein. Libérez de la place ou ") + autre;
    return debut +
           QStringLiteral("les résultats des élèves n'y seraient pas enregistrés. Donnez-y le droit "
                          "d'écriture ou ") +
           autre;
}

// A file can be made and written there (the folder's permission bits say too little on a network
// share, and a full disk often shows only once bytes are written).
TextFiles::WriteStatus essaiEcriture(const QString &dossier)
{
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".chiffrix-essai-XXXXXX")));
    if (!essai.open())
        return TextFiles::WriteStatus::Denied;
    // fsync pushes the bytes to the disk, where a full disk shows; exactly 7 bytes must have been
    // accepted.
    const bool ecrit = essai.write("essai\r\n") == 7 && essai.flush() && ::fsync(essai.handle()) == 0;
    return ecrit ? TextFiles::WriteStatus::Ok : TextFiles::WriteStatus::Full;
}

// Each sample is copied whole or not at all; a teacher's file of the same name is never replaced.
TextFiles::WriteStatus copierExemples(const QString &exemples, const QString &dossier)
{
    const QDir source(exemples);
    const QDir cible(dossier);
    for (const QFileInfo &exemple : source.entryInfoList(QDir::Files)) {
        const QString copie = cible.filePath(exemple.fileName());
        if (TextFiles::exists(copie))
            continue;
        const TextFiles::WriteResult r = TextFiles::copyReplacing(exemple.filePath(), copie);
        // A failed copy counts only when nothing reached the destination; if the file exists
        // anyway, the loop goes on.
        if (!r && !TextFiles::exists(copie))
            return r.status;
    }
    return TextFiles::WriteStatus::Ok;
}

} // namespace

QString donnees(const QString &dossierProgramme)
{
    const QDir programme(dossierProgramme);
    // The marker picture beside the program means a build tree; otherwise the installed layout is
    // assumed without checking that it exists.
    if (programme.exists(kTemoin))
        return programme.absolutePath();
    return QDir::cleanPath(programme.absoluteFilePath(QStringLiteral("../share/chiffrix")));
}

QString donnees() { return donnees(QCoreApplication::applicationDirPath()); }

QString exemples() { return QDir(donnees()).filePath(QStringLiteral("exemples")); }

QString dossierClasseParDefaut() { return QDir::home().filePath(QStringLiteral("Chiffrix")); }

QString dossierClasse(const QSettings &reglages)
{
    const QString retenu = reglages.value(kCleDossierClasse).toString();
    return retenu.isEmpty() ? dossierClasseParDefaut() : retenu;
}

QString dossierClasse()
{
    const auto reglages = Reglages::ouvrir();
    return reglages ? dossierClasse(*reglages) : dossierClasseParDefaut();
}

bool retenirDossierClasse(QSettings &reglages, const QString &dossier)
{
    // Stored as an absolute path, so a later start from another working directory finds the same
    // folder.
    reglages.setValue(kCleDossierClasse, QDir(dossier).absolutePath());
    return Reglages::synchroniser(reglages);
}

bool retenirDossierClasse(const QString &dossier)
{
    const auto reglages = Reglages::ouvrir();
    return reglages && retenirDossierClasse(*reglages, dossier);
}

std::optional<QString> preparerDossierClasse(const QString &dossier, const QString &exemples, Exemples quand)
{
    const QString chemin = QDir(dossier).absolutePath();
    // Whether the folder existed before decides the sample copy below: a folder just created
    // always gets the samples.
    const bool nouveau = !QFileInfo(chemin).exists();
    if (nouveau && !QDir().mkpath(chemin))
        return messageDossierInutilisable(chemin);
    if (!QFileInfo(chemin).isDir())
        return messageDossierInutilisable(chemin);
    if (const TextFiles::WriteStatus essai = essaiEcriture(chemin); essai != TextFiles::WriteStatus::Ok)
        return messageDossierInutilisable(chemin, essai);
    if (nouveau || quand == Exemples::SiChoisi) {
        if (const TextFiles::WriteStatus copie = copierExemples(exemples, chemin); copie != TextFiles::WriteStatus::Ok)
            return messageDossierInutilisable(chemin, copie);
    }
    return std::nullopt;
}

std::optional<QString> entrerDansDossierClasse(const QString &dossier, const QString &exemples, Exemples quand)
{
    if (auto erreur = preparerDossierClasse(dossier, exemples, quand))
        return erreur;
    // The path is passed as given, so a relative one resolves against the previous working
    // directory, just as it did in preparerDossierClasse.
    if (!QDir::setCurrent(dossier))
        return messageDossierInutilisable(QDir(dossier).absolutePath());
    // The new working directory is recorded with SafePath only after the change succeeded.
    SafePath::fixWorkingFolder(QDir::currentPath());
    return std::nullopt;
}

} // namespace Folders
