#include "shell/activation.h"

#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

bool Activation_Module(AppContext &contexte, const QString &actuel, const QString &attendu,
                       const std::function<void()> &adopterNouveauModule)
{
    if (actuel == attendu)
        return false;
    adopterNouveauModule();
    contexte.parametres.Recommencer = true;
    return true;
}

namespace {

// The main window stays usable beside a module window, so a pupil may launch a module of another
// family and then come back to this window: it goes on with the module it serves, and the shared
// module number follows it.
void retablirModuleServi(AppContext &contexte, Famille famille, const QLabel *labelTitre)
{
    const Module *lance = moduleNumero(contexte.etat.No_Module);
    if (lance && lance->famille == famille)
        return;
    for (const Module &m : catalogue()) {
        if (m.famille == famille && m.titre == labelTitre->text()) {
            contexte.etat.No_Module = static_cast<qint16>(m.numero);
            return;
        }
    }
}

} // namespace

bool Activation_Module(AppContext &contexte, Famille famille, QLabel *labelTitre, QWidget *fenetre)
{
    retablirModuleServi(contexte, famille, labelTitre);
    const Module *module = moduleNumero(contexte.etat.No_Module);
    const QString titre = module ? module->titre : QString();
    return Activation_Module(contexte, labelTitre->text(), titre, [&] {
        labelTitre->setText(titre);
        fenetre->setWindowTitle(titreFenetre(titre));
    });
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
