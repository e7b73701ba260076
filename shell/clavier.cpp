/*
 * Sends every key press of one window to a handler before the focused control acts on it. The
 * filter watches the whole application and keeps only key presses whose receiving widget belongs
 * to that window.
 */
#include "shell/clavier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyFilter::KeyFilter(QWidget *fenetre, Gestionnaire gestionnaire)
    : QObject(fenetre), fenetre_(fenetre), gestionnaire_(std::move(gestionnaire))
{
    // Installed on the application rather than on the window, because key events are delivered to
    // the focused child, not to the window.
    qApp->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() != QEvent::KeyPress || !objet->isWidgetType())
        return false;
    if (static_cast<QWidget *>(objet)->window() != fenetre_)
        return false;
    auto *touche = static_cast<QKeyEvent *>(evenement);
    auto *recepteur = static_cast<QWidget *>(objet);
    // A key the focused control ignores travels up to its parents as the same event: take it once.
    const bool remonte = evenement == dernier_ && touche->key() == derniereTouche_ && dernierRecepteur_ &&
                         dernierRecepteur_->isWidgetType() &&
                         static_cast<QWidget *>(dernierRecepteur_.data())->parentWidget() == recepteur;
    dernier_ = evenement;
    dernierRecepteur_ = recepteur;
    derniereTouche_ = touche->key();
    if (remonte)
        return false;
    return gestionnaire_(touche);
}
