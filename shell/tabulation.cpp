/*
 * Keeps the controls that a panel covers out of Tab navigation while the panel is on show. A
 * filter object owned by the panel watches the panel being shown, hidden, moved, resized and
 * restacked. Each time, it checks every visible, tabbable widget of the window outside the panel.
 * It stores the focus policy of each widget lying under the panel and sets it to click focus, then
 * restores the stored policy to each widget that is no longer covered.
 */
#include "shell/tabulation.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace {

class CouvertureTabulation : public QObject {
public:
    explicit CouvertureTabulation(QWidget *panneau) : QObject(panneau), panneau_(panneau)
    {
        panneau->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        switch (evenement->type()) {
        case QEvent::Hide:
            // Nothing covered any more: the controls are back at once, before the next key.
            mettreAJour();
            break;
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ZOrderChange:
            // After the window has finished placing and stacking its controls.
            QTimer::singleShot(0, this, [this] { mettreAJour(); });
            break;
        default:
            break;
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    struct Retenu {
        QPointer<QWidget> controle;
        Qt::FocusPolicy politique;
    };

    bool couvert(QWidget *fenetre, QWidget *controle) const
    {
        if (!panneau_->isVisible())
            return false;
        // Only the control's centre point is tested: the control counts as covered when the
        // topmost widget at that point is the panel or one of its descendants.
        const QWidget *dessus = fenetre->childAt(controle->mapTo(fenetre, controle->rect().center()));
        return dessus && (dessus == panneau_ || panneau_->isAncestorOf(dessus));
    }

    void mettreAJour()
    {
        QWidget *fenetre = panneau_->window();
        for (Retenu &r : retenus_) {
            if (r.controle && !couvert(fenetre, r.controle))
                r.controle->setFocusPolicy(r.politique);
        }
        // An entry is dropped once its control is destroyed or has its stored policy back; entries
        // for controls still covered stay.
        std::erase_if(retenus_,
                      [&](const Retenu &r) { return !r.controle || r.controle->focusPolicy() == r.politique; });
        for (QWidget *controle : fenetre->findChildren<QWidget *>()) {
            if (controle == panneau_ || panneau_->isAncestorOf(controle) || !(controle->focusPolicy() & Qt::TabFocus) ||
                !controle->isVisible() || !couvert(fenetre, controle))
                continue;
            retenus_.push_back({controle, controle->focusPolicy()});
            // Click focus clears the TabFocus bit, so the next pass skips this control and never
            // records it a second time.
            controle->setFocusPolicy(Qt::ClickFocus);
        }
    }

    QWidget *panneau_;
    std::vector<Retenu> retenus_;
};

} // namespace

void tenirHorsTabulationSous(QWidget *panneau) { new CouvertureTabulation(panneau); }
