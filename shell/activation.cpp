/*
 * Keeps a module window in step with the game being launched, and runs a window's activation steps
 * at the right moments. Activation_Module asks PartieLancee what changed; for a new module it
 * retitles the label and the window. WindowActivation watches the window's activate and deactivate
 * events and the application's focus window. It shares two flags between them: alreadyRun_ skips
 * the single platform activation that follows afterDialog(), and toOwnBox_ skips the return from
 * one of the window's own message or input boxes.
 */
#include "shell/activation.h"

#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "shell/lancement.h"
#include "shell/parametres_exercice.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

QString titreModule(int module)
{
    const Module *m = moduleNumero(module);
    return m ? m->titre : QString();
}

Reprise Activation_Module(AppContext &contexte, PartieLancee &partie, QLabel *labelTitre, QWidget *fenetre)
{
    const Reprise suite = partie.activer(contexte.etat);
    if (suite == Reprise::NouveauModule) {
        const QString titre = titreModule(partie.module());
        labelTitre->setText(titre);
        fenetre->setWindowTitle(titreFenetre(titre));
    }
    // NouveauModule and every other result but Continuer set Recommencer, so the window restarts
    // its game.
    if (suite != Reprise::Continuer)
        contexte.parametres.Recommencer = true;
    return suite;
}

WindowActivation::WindowActivation(QWidget *window, std::function<void()> steps)
    : QObject(window), window_(window), steps_(std::move(steps))
{
    window->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WindowActivation::activeWindowChanged);
}

// Told after the activation events of a change of active window.
void WindowActivation::activeWindowChanged()
{
    QWidget *active = QApplication::activeWindow();
    if (!active || active == window_)
        return;
    const bool box = qobject_cast<QMessageBox *>(active) || qobject_cast<QInputDialog *>(active);
    // Only a QMessageBox or QInputDialog whose parent lies in this window counts. Switching to any
    // other window clears the flag, so coming back from it runs the steps.
    toOwnBox_ = box && active->parentWidget() && active->parentWidget()->window() == window_;
}

void WindowActivation::activate() { steps_(); }

void WindowActivation::afterDialog()
{
    steps_();
    alreadyRun_ = true;
}

bool WindowActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (toOwnBox_)
            toOwnBox_ = false;
        else if (alreadyRun_)
            alreadyRun_ = false;
        else
            steps_();
    } else if (event->type() == QEvent::WindowDeactivate) {
        alreadyRun_ = false;
    }
    return QObject::eventFilter(watched, event);
}
