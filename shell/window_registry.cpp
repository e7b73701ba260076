#include "shell/fenetres.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>

namespace {

// Ends a local event loop when the watched window hides or is destroyed.
class FinAuMasquage : public QObject {
public:
    FinAuMasquage(QWidget *fenetre, QEventLoop &boucle) : boucle_(boucle) { fenetre->installEventFilter(this); }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Hide || evenement->type() == QEvent::Close)
            boucle_.quit();
        return QObject::eventFilter(objet, evenement);
    }

private:
    QEventLoop &boucle_;
};

} // namespace

void executerModalement(QWidget *fenetre)
{
    if (auto *dialogue = qobject_cast<QDialog *>(fenetre)) {
        dialogue->exec();
        return;
    }
    QPointer<QWidget> garde(fenetre);
    QEventLoop boucle;
    FinAuMasquage fin(fenetre, boucle);
    QObject::connect(fenetre, &QObject::destroyed, &boucle, &QEventLoop::quit);
    const Qt::WindowModality avant = fenetre->windowModality();
    fenetre->setWindowModality(Qt::ApplicationModal);
    fenetre->show();
    if (fenetre->isVisible())
        boucle.exec();
    if (garde)
        garde->setWindowModality(avant);
}

Fenetres::~Fenetres()
{
    for (auto &[fenetre, entree] : fabriques_)
        delete entree.instance.data();
}

void Fenetres::enregistrer(Fenetre fenetre, Fabrique fabrique, bool fraiche)
{
    Entree &entree = fabriques_[fenetre];
    entree.fabrique = std::move(fabrique);
    entree.fraiche = fraiche;
}

QWidget *Fenetres::fenetre(Fenetre fenetre)
{
    auto it = fabriques_.find(fenetre);
    if (it == fabriques_.end() || !contexte_)
        return nullptr;
    Entree &entree = it->second;
    if (entree.fraiche)
        return entree.fabrique(*contexte_);
    if (!entree.instance)
        entree.instance = entree.fabrique(*contexte_);
    return entree.instance;
}

QWidget *Fenetres::existante(Fenetre fenetre) const
{
    auto it = fabriques_.find(fenetre);
    return it == fabriques_.end() ? nullptr : it->second.instance.data();
}

void Fenetres::oublier(Fenetre fenetre)
{
    auto it = fabriques_.find(fenetre);
    if (it != fabriques_.end() && it->second.instance) {
        it->second.instance->deleteLater();
        it->second.instance = nullptr;
    }
}

void Fenetres::executerModal(QWidget *fenetre)
{
    if (executeurModal_)
        executeurModal_(fenetre);
    else
        executerModalement(fenetre);
}

void Fenetres::montrer(Fenetre quelle, bool modal)
{
    auto it = fabriques_.find(quelle);
    const bool fraiche = it != fabriques_.end() && it->second.fraiche;
    QWidget *w = fenetre(quelle);
    if (!w)
        return;
    if (fraiche) {
        QPointer<QWidget> garde(w);
        executerModal(w);
        delete garde.data();
        return;
    }
    if (modal) {
        executerModal(w);
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
}
