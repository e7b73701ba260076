/*
 * Finds and loads the chart plugin once per run. dossiersModuleGraphique lists the folders to
 * search, relative to the program's own folder, in order of preference. chargerModuleGraphique
 * returns the factory from the first folder whose file loads.
 */
#include "bilan/graphique_bilan.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace Bilan {

QString nomModuleGraphique() { return QStringLiteral("libchiffrix_graphique.so"); }

QStringList dossiersModuleGraphique(const QString &dossierProgramme)
{
    const QDir programme(dossierProgramme);
    // The folders are tried in this order, so the configured module folder takes precedence over
    // the two "modules" folders.
    return {QDir::cleanPath(programme.filePath(QStringLiteral("../" CHIFFRIX_DOSSIER_MODULES))),
            QDir::cleanPath(programme.filePath(QStringLiteral("modules"))),
            QDir::cleanPath(programme.filePath(QStringLiteral("../modules")))};
}

FabriqueGraphique *chargerModuleGraphique(const QStringList &dossiers)
{
    // A loaded module stays loaded for the whole run: its charts may outlive any one window.
    static QHash<QString, FabriqueGraphique *> charges;
    for (const QString &dossier : dossiers) {
        const QString chemin = QDir(dossier).filePath(nomModuleGraphique());
        // The file must still exist before the cache is consulted, so a cached module whose file
        // has vanished is skipped.
        if (!QFileInfo(chemin).isFile())
            continue;
        if (const auto deja = charges.constFind(chemin); deja != charges.cend())
            return *deja;
        QPluginLoader chargeur(chemin);
        auto *fabrique = qobject_cast<FabriqueGraphique *>(chargeur.instance());
        // A file that fails to load gives a warning, and the search goes on to the next folder.
        if (!fabrique) {
            qWarning("Module du graphique illisible : %s (%s)", qPrintable(chemin), qPrintable(chargeur.errorString()));
            continue;
        }
        charges.insert(chemin, fabrique);
        return fabrique;
    }
    return nullptr;
}

} // namespace Bilan
