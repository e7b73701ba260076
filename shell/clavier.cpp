#include "shell/clavier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

FiltreClavier::FiltreClavier(QWidget *fenetre, Gestionnaire gestionnaire)
    : QObject(fenetre), fenetre_(fenetre), gestionnaire_(std::move(gestionnaire))
{
    qApp->installEventFilter(this);
}

bool FiltreClavier::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() != QEvent::KeyPress || !objet->isWidgetType())
        return false;
    if (static_cast<QWidget *>(objet)->window() != fenetre_)
        return false;
    auto *touche = static_cast<QKeyEvent *>(evenement);
    // A key the focused control ignores travels up to its parents as the same event: take it once.
    if (evenement == dernier_ && touche->timestamp() == dernierHorodatage_)
        return false;
    dernier_ = evenement;
    dernierHorodatage_ = touche->timestamp();
    return gestionnaire_(touche);
}
