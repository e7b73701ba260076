#include "dialogs/premier_plan.h"

#include <QWidget>

void placerAuPremierPlan(QWidget *fenetre, bool dessus)
{
    const QRect geometrie = fenetre->geometry();
    const bool visible = fenetre->isVisible();
    // Changing the flags of a shown window hides it: show it again where it was.
    fenetre->setWindowFlag(Qt::WindowStaysOnTopHint, dessus);
    fenetre->setGeometry(geometrie);
    if (visible)
        fenetre->show();
}
