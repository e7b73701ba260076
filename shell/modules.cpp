/*
 * Finds module library files in a fixed list of folders and loads each one at most once per run,
 * keeping its root object in a static table keyed by its full path.
 */
#include "shell/modules.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace Modules {

QStringList dossiers(const QString &dossierProgramme)
{
    const QDir programme(dossierProgramme);
    // The first path joins the build-defined CHIFFRIX_DOSSIER_MODULES to "../"; cleanPath folds
    // each ".." away.
    return {QDir::cleanPath(programme.filePath(QStringLiteral("../" CHIFFRIX_DOSSIER_MODULES))),
            QDir::cleanPath(programme.filePath(QStringLiteral("modules"))),
            QDir::cleanPath(programme.filePath(QStringLiteral("../modules")))};
}

QObject *charger(const QString &fichier, const QStringList &dossiers)
{
    static QHash<QString, QObject *> charges;
    for (const QString &dossier : dossiers) {
        const QString chemin = QDir(dossier).filePath(fichier);
        if (!QFileInfo(chemin).isFile())
            continue;
        if (const auto deja = charges.constFind(chemin); deja != charges.cend())
            return *deja;
        QPluginLoader chargeur(chemin);
        // A failed load is not recorded: the warning is printed, the next folder is tried, and a
        // later call tries the same file again.
        if (QObject *racine = chargeur.instance()) {
            charges.insert(chemin, racine);
            return racine;
        }
        qWarning("Module illisible : %s (%s)", qPrintable(chemin), qPrintable(chargeur.errorString()));
    }
    return nullptr;
}

} // namespace Modules
