#include "app/filigrane.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

void Filigrane::setTexte(const QString &motif, int repetitions)
{
    motif_ = motif;
    repetitions_ = std::max(0, repetitions);
    update();
}

// Enough repetitions to fill every line that fits, even if each line held the pattern whole
// plus a broken piece of it; never more than the whole text.
QString Filigrane::texteVisible() const
{
    const QFontMetrics mesures(font());
    const int largeurMotif = std::max(1, mesures.horizontalAdvance(motif_));
    const int lignes = height() / std::max(1, std::min(mesures.height(), mesures.lineSpacing())) + 2;
    const int parLigne = width() / largeurMotif + 2;
    return motif_.repeated(std::min(repetitions_, lignes * parLigne));
}

void Filigrane::paintEvent(QPaintEvent *)
{
    if (repetitions_ == 0 || motif_.isEmpty())
        return;
    QPainter peintre(this);
    peintre.setPen(palette().color(QPalette::WindowText));
    peintre.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texteVisible());
}
