/*
 * Draws the item texts of a spaced font with a wider, fixed gap between lines, and leaves all
 * other drawing to the wrapped style. drawItemText removes the mnemonic marks itself and lays the
 * lines out with QTextLayout at the step pasDesLignes gives. It then places the block in the
 * rectangle by its alignment and paints it with the palette's colour. A text that lays out on a
 * single line goes back to the base style untouched.
 */
#include "shell/interligne.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// The text without its "&" marks ("&&" gives "&"), and the place of the letter a single "&" marks
// (-1 when none does).
std::pair<QString, int> sansMnemonique(const QString &texte)
{
    QString propre;
    propre.reserve(texte.size());
    int lettre = -1;
    // Only the first letter marked by a single "&" is kept as the mnemonic; a later one loses its
    // mark like any other. Example: "&Fichier && &Aide" gives "Fichier & Aide", with the letter at
    // 0.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == QLatin1Char('&')) {
            if (++i == texte.size())
                break; // a last "&" marks nothing
            // The place is counted in the cleaned text, so it still points at the right letter in
            // the layout built from that text.
            if (texte[i] != QLatin1Char('&') && lettre < 0)
                lettre = static_cast<int>(propre.size());
        }
        propre += texte[i];
    }
    return {propre, lettre};
}

} // namespace

// A font counts as spaced when its letter spacing is above zero, and its step never falls below
// its natural line spacing. Example: a 16-pixel font whose natural spacing is 19 gets max(19, 24)
// = 24.
double pasDesLignes(const QFont &police)
{
    const double naturel = QFontMetricsF(police).lineSpacing();
    if (police.letterSpacing() <= 0)
        return naturel;
    return std::max(naturel, 1.5 * QFontInfo(police).pixelSize());
}

void StyleInterligne::drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                                   bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    const QFont police = painter->font();
    QString texte = text;
    // Newlines become QChar::LineSeparator so that QTextLayout ends a line at each of them.
    texte.replace(QLatin1Char('\n'), QChar::LineSeparator);
    if (police.letterSpacing() <= 0 || texte.isEmpty()) {
        // The base style gets the untouched `text`, so its own newline and mnemonic handling
        // apply.
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    int lettre = -1;
    // Marks are stripped only when a mnemonic flag is set; with neither flag, each "&" is drawn as
    // typed.
    if (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))
        std::tie(texte, lettre) = sansMnemonique(texte);
    QTextLayout mise(texte, police, painter->device());
    // The marked letter is underlined only without TextHideMnemonic; that flag strips the marks
    // and draws no underline.
    if (lettre >= 0 && !(flags & Qt::TextHideMnemonic)) {
        QTextLayout::FormatRange souligne{lettre, 1, {}};
        souligne.format.setFontUnderline(true);
        mise.setFormats({souligne});
    }
    // Only the horizontal alignment goes to the layout; the vertical one is applied to the whole
    // block further down.
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    mise.setTextOption(option);
    const double pas = pasDesLignes(police);
    double hauteur = 0;
    int lignes = 0;
    mise.beginLayout();
    // Each line wraps at the rectangle's width and is placed a fixed step below the previous one,
    // whatever its own height. hauteur ends as the top of the last line plus that line's height.
    // Example: three lines at a step of 24, the last one 20 high, give 2 × 24 + 20 = 68.
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(rect.width());
        ligne.setPosition(QPointF(0, lignes * pas));
        hauteur = lignes * pas + ligne.height();
        ++lignes;
    }
    mise.endLayout();
    // A single line has no gap to widen, so the base style draws it and this layout is dropped.
    if (lignes <= 1) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The block is centred or bottom-aligned by its laid-out height; with neither flag it starts
    // at the rectangle's top. Example: a 68-high block centred in a 100-high rectangle starts 16
    // below rect.top().
    double haut = rect.top();
    if (flags & Qt::AlignVCenter)
        haut += (rect.height() - hauteur) / 2;
    else if (flags & Qt::AlignBottom)
        haut += rect.height() - hauteur;
    // save and restore keep the pen change from reaching later drawing with this painter.
    painter->save();
    // With NoRole the painter's current pen is kept; otherwise the colour comes from the Active or
    // the Disabled group.
    if (textRole != QPalette::NoRole)
        painter->setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, textRole));
    mise.draw(painter, QPointF(rect.left(), haut));
    painter->restore();
}
