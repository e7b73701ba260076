#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QKeyEvent;
class QWidget;

// Lets a window see every key before the control that has the focus: the handler gets each key
// press once, whichever control of the window receives it, and consumes it by returning true.
class KeyFilter : public QObject {
public:
    using Gestionnaire = std::function<bool(QKeyEvent *)>;
    KeyFilter(QWidget *fenetre, Gestionnaire gestionnaire);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QWidget *fenetre_;
    Gestionnaire gestionnaire_;
    // The last delivery seen, to recognise the same key travelling up to the parents.
    const QEvent *dernier_ = nullptr;
    QPointer<QObject> dernierRecepteur_;
    int derniereTouche_ = 0;
};
