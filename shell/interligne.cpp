#include "shell/interligne.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>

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
    texte.replace(QLatin1Char('\n'), QChar::LineSeparator);
    if (police.letterSpacing() <= 0 || texte.isEmpty()) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    if (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic))
        texte.remove(QRegularExpression(QStringLiteral("&(?!&)"))); // "&&" gives "&"
    QTextLayout mise(texte, police, painter->device());
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::NoWrap);
    mise.setTextOption(option);
    const double pas = pasDesLignes(police);
    double hauteur = 0;
    int lignes = 0;
    mise.beginLayout();
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
        ligne.setLineWidth(rect.width());
        ligne.setPosition(QPointF(0, lignes * pas));
        hauteur = lignes * pas + ligne.height();
        ++lignes;
    }
    mise.endLayout();
    if (lignes <= 1) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    double haut = rect.top();
    if (flags & Qt::AlignVCenter)
        haut += (rect.height() - hauteur) / 2;
    else if (flags & Qt::AlignBottom)
        haut += rect.height() - hauteur;
    painter->save();
    if (textRole != QPalette::NoRole)
        painter->setPen(palette.color(enabled ? QPalette::Active : QPalette::Disabled, textRole));
    mise.draw(painter, QPointF(rect.left(), haut));
    painter->restore();
}
