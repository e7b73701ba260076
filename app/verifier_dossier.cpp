/*
 * Prints the folder report on stdout one line at a time and returns the report's status. When the
 * settings' own class folder is being checked and the settings file cannot be used, the report is
 * marked as not good and a line saying so goes before the others.
 */
#include "app/verifier_dossier.h"

#include "shell/etat_dossier.h"
#include "shell/reglages.h"

#include <QTextStream>

int verifierDossierEnLigne(const QString &dossier, bool dossierDesReglages)
{
    EtatDossier::Rapport rapport = EtatDossier::verifier(dossier);
    if (dossierDesReglages && !Reglages::fichierUtilisable(Reglages::cheminParDefaut())) {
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
