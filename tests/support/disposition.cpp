#include "support/disposition.h"

#include "shell/contraste.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

QString nom(const QWidget *w) { return w->objectName(); }

// The text of a label or button drawn whole in its control, on one line.
bool texteCoupe(const QWidget *w)
{
    QString texte;
    if (auto *label = qobject_cast<const QLabel *>(w))
        texte = label->text();
    else if (auto *bouton = qobject_cast<const QAbstractButton *>(w))
        texte = bouton->text();
    else
        return false;
    const QFontMetrics mesures(w->font());
    return mesures.horizontalAdvance(texte) > w->contentsRect().width() ||
           mesures.height() > w->contentsRect().height();
}

} // namespace

QStringList defautsDuPanneauDeRegle(const QWidget &fenetre, const QStringList &resteVisibles)
{
    QStringList defauts;
    const auto *panneau = fenetre.findChild<QGroupBox *>(QStringLiteral("Frame_Regle"));
    if (!panneau || panneau->isHidden())
        return {QStringLiteral("no rules panel on show")};
    QList<const QWidget *> dedans;
    for (const QWidget *w : panneau->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        if (!panneau->contentsRect().contains(w->geometry()))
            defauts << nom(w) + QStringLiteral(" leaves the panel");
        if (texteCoupe(w))
            defauts << nom(w) + QStringLiteral(" cuts its text");
        for (const QWidget *autre : dedans) {
            if (autre->geometry().intersects(w->geometry()))
                defauts << nom(w) + QStringLiteral(" overlaps ") + nom(autre);
        }
        dedans << w;
    }
    const QObjectList pile = fenetre.children(); // from the bottom of the stack to its top
    for (const QString &visible : resteVisibles) {
        const auto *w = fenetre.findChild<QWidget *>(visible);
        if (!w) {
            defauts << visible + QStringLiteral(" not found");
            continue;
        }
        if (w->isHidden() || !panneau->geometry().intersects(w->geometry()))
            continue;
        if (pile.indexOf(w) < pile.indexOf(panneau))
            defauts << visible + QStringLiteral(" is covered by the rules");
        for (const QWidget *dans : dedans) {
            if (dans->geometry().translated(panneau->pos()).intersects(w->geometry()))
                defauts << visible + QStringLiteral(" overlaps ") + nom(dans);
        }
    }
    return defauts;
}

QStringList textesIlisibles(const QWidget &fenetre)
{
    QStringList ilisibles;
    for (QWidget *w : fenetre.findChildren<QWidget *>()) {
        const bool texte = qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w) ||
                           qobject_cast<QGroupBox *>(w);
        // A disabled control needs no contrast: it is greyed on purpose.
        if (!texte || !w->isVisibleTo(&fenetre) || !w->isEnabledTo(&fenetre))
            continue;
        if (const auto *etiquette = qobject_cast<QLabel *>(w); etiquette && etiquette->text().trimmed().isEmpty())
            continue; // a picture
        const QPalette::ColorRole role = qobject_cast<QPushButton *>(w) ? QPalette::ButtonText : w->foregroundRole();
        const double rapport = rapportDeContraste(w->palette().color(QPalette::Active, role), fondDerriere(w));
        if (rapport < contrasteRequis(w->font()))
            ilisibles << w->objectName() + QStringLiteral(": ") + QString::number(rapport, 'f', 2);
    }
    return ilisibles;
}
