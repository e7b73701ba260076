/*
 * Layout checks for tests that build a window. textesCoupes walks every visible descendant and
 * reports controls that leave their parent or the window, and texts that do not fit.
 * defautsDuPanneauDeRegle checks the "Frame_Regle" panel and the named widgets that must stay
 * visible beside it. textesIlisibles reports texts whose contrast is below the level their font
 * requires. Each function returns one readable line per defect, and an empty list when the window
 * has none.
 */
#include "support/disposition.h"

#include "shell/contraste.h"
#include "shell/interligne.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>
#include <QtMath>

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
    // A single line is measured and any '&' is counted as drawn. The text is cut if it is wider
    // than the contents rectangle or if one font height is taller.
    const QFontMetrics mesures(w->font());
    return mesures.horizontalAdvance(texte) > w->contentsRect().width() ||
           mesures.height() > w->contentsRect().height();
}

QString sansMnemonique(QString texte)
{
    // "&&" is a literal ampersand. It is parked in \x01 while the mnemonic '&' markers are
    // removed, then restored, so "Sauver && &Quitter" becomes "Sauver & Quitter".
    return texte.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QChar(1), QLatin1Char('&'));
}

// Inside a scrolled view the contents move under the view: they may lie beyond it.
bool dansUneVueDefilante(const QWidget *w, const QWidget &fenetre)
{
    // The walk stops at the window, so a scroll area outside it does not count.
    for (const QWidget *p = w->parentWidget(); p && p != &fenetre; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    }
    return false;
}

// Why the text of `w` is not seen whole; empty when it is.
QString pourquoiCoupe(const QWidget *w)
{
    const QFontMetrics mesures(w->font());
    const QRect place = w->contentsRect();
    if (auto *label = qobject_cast<const QLabel *>(w)) {
        // Rich text is not measured: it becomes an empty text and is reported as fine.
        QString texte = label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()) ? QString()
                                                                                                  : label->text();
        // Mnemonic markers are stripped only for a label that has a buddy.
        if (label->buddy())
            texte = sansMnemonique(texte);
        if (texte.trimmed().isEmpty())
            return {};
        const int marge = 2 * label->margin();
        // A wrapped label is measured within its usable width with an unbounded height. Otherwise
        // the box is unbounded and each explicit newline adds a line.
        QRect besoin = label->wordWrap()
                           ? mesures.boundingRect(QRect(0, 0, place.width() - marge, 100000), Qt::TextWordWrap, texte)
                           : mesures.boundingRect(QRect(0, 0, 100000, 100000), 0, texte);
        // The lines of a spaced text stand further apart (StyleInterligne).
        const int lignes = qRound(besoin.height() / double(mesures.lineSpacing()));
        if (lignes > 1)
            besoin.setHeight(qCeil((lignes - 1) * pasDesLignes(w->font())) + mesures.height());
        // The margin is removed from both sides before the comparison.
        if (besoin.width() > place.width() - marge)
            return QStringLiteral("text too wide (%1 px in %2)").arg(besoin.width()).arg(place.width());
        if (besoin.height() > place.height() - marge)
            return QStringLiteral("text too high (%1 px in %2)").arg(besoin.height()).arg(place.height());
        return {};
    }
    QString texte;
    int autour = 0; // what the control draws beside its text
    if (auto *groupe = qobject_cast<const QGroupBox *>(w)) {
        texte = groupe->title();
        autour = mesures.height();
    } else if (auto *bouton = qobject_cast<const QAbstractButton *>(w)) {
        texte = bouton->text();
        // A check box or radio button also draws its indicator and the gap after it.
        if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
            autour = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                     w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        else if (!bouton->icon().isNull())
            autour = bouton->iconSize().width();
    } else {
        return {};
    }
    texte = sansMnemonique(texte);
    if (texte.trimmed().isEmpty())
        return {};
    const QRect besoin = mesures.boundingRect(QRect(0, 0, 100000, 100000), 0, texte);
    // Buttons and group boxes are compared with the whole widget size, not the contents rectangle.
    if (besoin.width() + autour > w->width())
        return QStringLiteral("text too wide (%1 px in %2)").arg(besoin.width() + autour).arg(w->width());
    // A group box title's height is not checked.
    if (!qobject_cast<const QGroupBox *>(w) && besoin.height() > w->height())
        return QStringLiteral("text too high (%1 px in %2)").arg(besoin.height()).arg(w->height());
    return {};
}

} // namespace

QStringList textesCoupes(const QWidget &fenetre)
{
    QStringList defauts;
    for (const QWidget *w : fenetre.findChildren<QWidget *>()) {
        // Hidden widgets, separate windows and scrolled contents are skipped.
        if (!w->isVisibleTo(&fenetre) || w->isWindow() || dansUneVueDefilante(w, fenetre))
            continue;
        const QWidget *parent = w->parentWidget();
        // A direct child of the window, or of a scroll area, is checked against the window
        // instead. The else ensures a widget that leaves its parent is not also reported for
        // leaving the window.
        if (parent != &fenetre && !qobject_cast<const QAbstractScrollArea *>(parent) &&
            !parent->rect().contains(w->geometry()))
            defauts << nom(w) + QStringLiteral(": leaves ") + nom(parent);
        else if (!fenetre.rect().contains(QRect(w->mapTo(&fenetre, QPoint(0, 0)), w->size())))
            defauts << nom(w) + QStringLiteral(": leaves the window");
        // The text is checked whether or not a position defect was found.
        if (const QString pourquoi = pourquoiCoupe(w); !pourquoi.isEmpty())
            defauts << nom(w) + QStringLiteral(": ") + pourquoi;
    }
    return defauts;
}

QStringList defautsDuPanneauDeRegle(const QWidget &fenetre, const QStringList &resteVisibles)
{
    QStringList defauts;
    const auto *panneau = fenetre.findChild<QGroupBox *>(QStringLiteral("Frame_Regle"));
    // Without a shown panel there is one defect and no other check.
    if (!panneau || panneau->isHidden())
        return {QStringLiteral("no rules panel on show")};
    QList<const QWidget *> dedans;
    // Only direct children are checked, in the panel's own coordinates; contentsRect keeps them
    // clear of the frame.
    for (const QWidget *w : panneau->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden())
            continue;
        if (!panneau->contentsRect().contains(w->geometry()))
            defauts << nom(w) + QStringLiteral(" leaves the panel");
        if (texteCoupe(w))
            defauts << nom(w) + QStringLiteral(" cuts its text");
        // Each earlier child is compared once, so an overlapping pair is reported once, naming the
        // later child first.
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
        // A widget that comes before the panel in the window's children lies below it.
        if (pile.indexOf(w) < pile.indexOf(panneau))
            defauts << visible + QStringLiteral(" is covered by the rules");
        for (const QWidget *dans : dedans) {
            // Panel children are moved by the panel's position into the window's coordinates
            // before being compared.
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
        // Push buttons draw with ButtonText; other controls use their own foreground role.
        const QPalette::ColorRole role = qobject_cast<QPushButton *>(w) ? QPalette::ButtonText : w->foregroundRole();
        const double rapport = rapportDeContraste(w->palette().color(QPalette::Active, role), fondDerriere(w));
        // The required level depends on the font. A defect line reads like "titre: 3.12", with the
        // ratio to two decimals.
        if (rapport < contrasteRequis(w->font()))
            ilisibles << w->objectName() + QStringLiteral(": ") + QString::number(rapport, 'f', 2);
    }
    return ilisibles;
}
