#include "app/verifier_dossier.h"

#include "shell/dossiers.h"
#include "shell/etat_dossier.h"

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
    const QString dossier = arguments.size() == 3 ? arguments[2] : Dossiers::dossierClasse();
    const EtatDossier::Rapport rapport = EtatDossier::verifier(dossier);
    QTextStream sortie(stdout);
    for (const QString &ligne : rapport.lignes)
        sortie << ligne << '\n';
    return rapport.statut();
}
