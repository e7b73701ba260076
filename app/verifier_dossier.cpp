#include "app/verifier_dossier.h"

#include "shell/dossiers.h"
#include "shell/etat_dossier.h"
#include "shell/reglages.h"

#include <QCoreApplication>
#include <QTextStream>

#include <iostream>

int verifierDossierEnLigne(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 3 || (arguments.size() == 3 && arguments[2].isEmpty())) {
        std::cerr << "Usage : chiffrix --verifier-dossier [DOSSIER]\n";
        return 2;
    }
    const QString dossier = arguments.size() == 3 ? arguments[2] : Folders::dossierClasse();
    EtatDossier::Rapport rapport = EtatDossier::verifier(dossier);
    if (arguments.size() == 2 && !Reglages::fichierUtilisable(Reglages::cheminParDefaut())) {
        rapport.bon = false;
        rapport.lignes.prepend(QStringLiteral("Les réglages %1 ne sont pas un fichier ordinaire d'au plus 1 Mo : ils "
                                              "ne sont pas lus, et le dossier par défaut est montré.")
                                   .arg(Reglages::cheminParDefaut()));
    }
    QTextStream sortie(stdout);
    for (const QString &ligne : rapport.lignes)
        sortie << ligne << '\n';
    return rapport.statut();
}
