/*
 * Emits clique or doubleClique once QLabel has handled the mouse event itself.
 */
#include "dialogs/label_cliquable.h"

#include <QMouseEvent>

void LabelCliquable::mouseReleaseEvent(QMouseEvent *evenement)
{
    QLabel::mouseReleaseEvent(evenement);
    // A press released outside the label counts as no click.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clique();
}

void LabelCliquable::mouseDoubleClickEvent(QMouseEvent *evenement)
{
    QLabel::mouseDoubleClickEvent(evenement);
    if (evenement->button() == Qt::LeftButton)
        emit doubleClique();
}
