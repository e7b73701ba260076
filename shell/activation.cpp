#include "shell/activation.h"

#include "shell/catalogue.h"
#include "shell/contexte.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

bool Activation_Module(Contexte &contexte, const QString &actuel, const QString &attendu,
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
void retablirModuleServi(Contexte &contexte, Famille famille, const QLabel *labelTitre)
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

bool Activation_Module(Contexte &contexte, Famille famille, QLabel *labelTitre, QWidget *fenetre)
{
    retablirModuleServi(contexte, famille, labelTitre);
    const Module *module = moduleNumero(contexte.etat.No_Module);
    const QString titre = module ? module->titre : QString();
    return Activation_Module(contexte, labelTitre->text(), titre, [&] {
        labelTitre->setText(titre);
        fenetre->setWindowTitle(titreFenetre(titre));
    });
}

Activateur::Activateur(QWidget *fenetre, std::function<void()> etapes)
    : QObject(fenetre), fenetre_(fenetre), etapes_(std::move(etapes))
{
    fenetre->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Activateur::fenetreActiveChangee);
}

// Told after the activation events of a change of active window.
void Activateur::fenetreActiveChangee()
{
    QWidget *active = QApplication::activeWindow();
    if (!active || active == fenetre_)
        return;
    const bool boite = qobject_cast<QMessageBox *>(active) || qobject_cast<QInputDialog *>(active);
    versBoite_ = boite && active->parentWidget() && active->parentWidget()->window() == fenetre_;
}

void Activateur::activer() { etapes_(); }

void Activateur::apresDialogue()
{
    etapes_();
    dejaFaite_ = true;
}

bool Activateur::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::WindowActivate) {
        if (versBoite_)
            versBoite_ = false;
        else if (dejaFaite_)
            dejaFaite_ = false;
        else
            etapes_();
    } else if (evenement->type() == QEvent::WindowDeactivate) {
        dejaFaite_ = false;
    }
    return QObject::eventFilter(objet, evenement);
}
