#pragma once

#include <QProxyStyle>

class QFont;

// The distance from one line of a text to the next in `police`: 1.5 times the size of a spaced
// font (one made spaced by police(), whose letters are spaced), the font's own otherwise.
double pasDesLignes(const QFont &police);

// The program's style: the texts of several lines that a spaced font draws (labels, buttons)
// have their lines 1.5 times the size apart; every other text is drawn by the style it wraps.
class StyleInterligne : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette, bool enabled,
                      const QString &text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
