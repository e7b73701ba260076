#include "shell/dossiers.h"

#include "shell/platform/textfiles.h"
#include "shell/reglages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace Folders {

namespace {

// A picture every build and installation carries: where it lies is where the data lies.
const QString kTemoin = QStringLiteral("degradé gris.jpg");

QString messageDossierInutilisable(const QString &dossier)
{
    return QStringLiteral("Chiffrix ne peut pas écrire dans le dossier de la classe « %1 » : les résultats des "
                          "élèves n'y seraient pas enregistrés. Donnez-y le droit d'écriture ou choisissez un autre "
                          "dossier (chiffrix --dossier-classe DOSSIER).")
        .arg(QDir::toNativeSeparators(dossier));
}

// A file can be created there (the folder's permission bits say too little on a network share).
bool accepteUnFichier(const QString &dossier)
{
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".chiffrix-essai-XXXXXX")));
    return essai.open();
}

bool copierExemples(const QString &exemples, const QString &dossier)
{
    const QDir source(exemples);
    const QDir cible(dossier);
    for (const QFileInfo &exemple : source.entryInfoList(QDir::Files)) {
        const QString copie = cible.filePath(exemple.fileName());
        if (TextFiles::exists(copie))
            continue;
        if (!QFile::copy(exemple.filePath(), copie) && !QFileInfo::exists(copie))
            return false;
    }
    return true;
}

} // namespace

QString donnees(const QString &dossierProgramme)
{
    const QDir programme(dossierProgramme);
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
    const bool nouveau = !QFileInfo(chemin).exists();
    if (nouveau && !QDir().mkpath(chemin))
        return messageDossierInutilisable(chemin);
    if (!QFileInfo(chemin).isDir() || !accepteUnFichier(chemin))
        return messageDossierInutilisable(chemin);
    if ((nouveau || quand == Exemples::SiChoisi) && !copierExemples(exemples, chemin))
        return messageDossierInutilisable(chemin);
    return std::nullopt;
}

std::optional<QString> entrerDansDossierClasse(const QString &dossier, const QString &exemples, Exemples quand)
{
    if (auto erreur = preparerDossierClasse(dossier, exemples, quand))
        return erreur;
    if (!QDir::setCurrent(dossier))
        return messageDossierInutilisable(QDir(dossier).absolutePath());
    return std::nullopt;
}

} // namespace Folders
