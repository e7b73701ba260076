/*
 * A placeholder module window, named and sized when built and retitled on each show from the
 * module number in the shared state.
 */
#include "shell/fenetre_provisoire.h"

#include "shell/catalogue.h"
#include "shell/contexte.h"
#include "shell/etat_partage.h"
#include "shell/ui.h"

FenetreProvisoire::FenetreProvisoire(Contexte &contexte, const QString &nom, const QString &legende)
    : ctx_(contexte)
{
    setObjectName(nom);
    setWindowTitle(legende);
    tailleClient(this, 9600, 6600);
}

void FenetreProvisoire::showEvent(QShowEvent *evenement)
{
    // A number the catalogue does not know keeps the caption given at construction.
    if (const Module *module = moduleNumero(ctx_.etat.No_Module))
        setWindowTitle(titreFenetre(module->titre));
    QWidget::showEvent(evenement);
}
