/*
 * Lays out and draws wrapped right-to-left text with QTextLayout, using a line step measured from
 * the ink of sample glyphs rather than from the font's declared metrics. fitText shrinks the point
 * size in steps of 0.25 until the laid-out text fits its box. drawFittedText lays the text out
 * again with the chosen font, putting the first baseline one gap plus the ink ascent below the
 * top. TextLabel and TextButton each cache the result of fitText under a key built from their
 * text, font and text box, so a paint recomputes the fit only after one of these changes.
 */
#include "segmira/text_widgets.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>
#include <QTextOption>

namespace segmira {

namespace {

struct Ink {
    double ascent = 0;
    double descent = 0;
    double gap = 0;
};

// The ink of tall and deep Arabic letters, digits and brackets, rather than the declared
// ascent and descent.
Ink inkOf(const QFont &font)
{
    const QFontMetricsF fm(font);
    // The sample holds letters, a digit and brackets, so the tight box spans the highest and
    // lowest ink of ordinary text. Its top is negative because it lies above the baseline.
    const QRectF r = fm.tightBoundingRect(QStringLiteral("أإآلطكقجيمع0()"));
    const double em = QFontInfo(font).pixelSize();
    // The gap above and below each line is 6 % of the pixel size: a 20 px font gives 1.2 px.
    return {-r.top(), r.bottom(), 0.06 * em};
}

int layoutLines(QTextLayout &layout, double width, double *widest, double lineStep, double baseline)
{
    layout.beginLayout();
    int n = 0;
    *widest = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        // setPosition takes the line's top, so the ascent is subtracted to put the baseline of
        // line n at n * lineStep + baseline. The widest natural width can exceed the given width
        // when a single word is longer than it.
        line.setPosition(QPointF(0, n * lineStep + baseline - line.ascent()));
        *widest = qMax(*widest, line.naturalTextWidth());
        ++n;
    }
    layout.endLayout();
    return n;
}

void prepare(QTextLayout &layout, Qt::Alignment alignment, Qt::LayoutDirection direction)
{
    // QTextLayout takes the alignment as it is: "leading" is made visual here.
    QTextOption option(QStyle::visualAlignment(direction, alignment) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
}

} // namespace

double lineHeight(const QFont &font)
{
    const Ink ink = inkOf(font);
    return ink.ascent + ink.descent + 2 * ink.gap;
}

TextFit fitText(const QFont &font, const QString &text, const QSizeF &box)
{
    // Empty text fits at once, with the given font and zero lines.
    TextFit fit{font, true, 0};
    if (text.isEmpty())
        return fit;
    // A font set in pixels reports no positive point size, so 8.25 pt is used as the starting size
    // instead.
    const double given = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    // With 10 pt given, the loop tries 10, 9.75 and so on down to 6, then returns that last try
    // with fits false.
    const double smallest = given * 0.6;
    QFont f = font;
    for (double size = given;; size -= 0.25) {
        f.setPointSizeF(size);
        QTextLayout layout(text, f);
        prepare(layout, Qt::AlignLeft, Qt::RightToLeft);
        double widest = 0;
        const double step = lineHeight(f);
        const int n = layoutLines(layout, box.width(), &widest, step, 0);
        // Half a pixel of slack lets a text that overshoots the box by less than that still count
        // as fitting.
        fit = {f, widest <= box.width() + 0.5 && n * step <= box.height() + 0.5, n};
        if (fit.fits || size - 0.25 < smallest)
            return fit;
    }
}

void drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                    Qt::Alignment alignment, Qt::LayoutDirection direction)
{
    if (text.isEmpty())
        return;
    const Ink ink = inkOf(font);
    // This is the same step as lineHeight, so the lines drawn match the ones fitText counted.
    const double step = ink.ascent + ink.descent + 2 * ink.gap;
    QTextLayout layout(text, font);
    prepare(layout, alignment, direction);
    double widest = 0;
    const int n = layoutLines(layout, box.width(), &widest, step, ink.gap + ink.ascent);
    double top = box.top();
    // Vertical centring puts the block of n lines in the middle: a 60 px box holding 2 lines of 20
    // px starts 10 px down. Bottom alignment makes the block flush with the lower edge, and
    // otherwise it stays at the top.
    if (alignment & Qt::AlignVCenter)
        top += (box.height() - n * step) / 2;
    else if (alignment & Qt::AlignBottom)
        top += box.height() - n * step;
    layout.draw(&painter, QPointF(box.left(), top));
}

// --- TextLabel ---

TextLabel::TextLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setWordWrap(true);
}

void TextLabel::setTextColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
    update();
}

void TextLabel::setBackgroundColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
    // On a coloured ground the text keeps off the edges.
    setContentsMargins(3, 0, 3, 0);
}

TextFit TextLabel::displayedFit() const
{
    // U+001F separates the parts, so two different text and font strings cannot join into the same
    // key.
    const QString key = text() + QChar(0x1f) + font().toString() + QChar(0x1f) +
                        QString::number(contentsRect().width()) + u'x' + QString::number(contentsRect().height());
    if (key != key_) {
        key_ = key;
        // contentsRect excludes the margins set by setBackgroundColor, so a coloured label fits
        // its text into a box 6 px narrower.
        fit_ = fitText(font(), text(), contentsRect().size());
    }
    return fit_;
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    drawFittedText(painter, contentsRect(), text(), displayedFit().font, alignment(), layoutDirection());
}

// --- TextButton ---

TextButton::TextButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void TextButton::setButtonColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, color);
    setPalette(p);
}

QRect TextButton::textBox() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // The contents rectangle the style gives for this push button, inside its frame and padding.
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

TextFit TextButton::displayedFit() const
{
    const QRect box = textBox();
    const QString key = text() + QChar(0x1f) + font().toString() + QChar(0x1f) + QString::number(box.width()) + u'x' +
                        QString::number(box.height());
    if (key != key_) {
        key_ = key;
        fit_ = fitText(font(), text(), box.size());
    }
    return fit_;
}

void TextButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the button with no text, and the text is then drawn fitted and centred
    // inside textBox.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(QPalette::ButtonText));
    drawFittedText(painter, textBox(), text(), displayedFit().font, Qt::AlignCenter, layoutDirection());
}

} // namespace segmira
