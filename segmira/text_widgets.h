// Labels and buttons that draw their text the way the lesson needs it: wrapped at words inside
// the control's box, right to left, with a line height taken from the ink of Arabic text
// (the Arabic fonts here declare very tall lines), and a font made smaller step by step only
// when the text would not fit the box at its own size.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

class QPainter;

namespace segmira {

struct TextFit {
    QFont font;       // the font the text is drawn with
    bool fits = true; // false when even the smallest step does not fit
    int lines = 0;
};

// The font, at most the given one, at which the text fits the box (steps of 0.25 pt, down to
// 60 % of the given size).
TextFit fitText(const QFont &font, const QString &text, const QSizeF &box);
// The height of one line of text in this font, in pixels.
double lineHeight(const QFont &font);
// Draws the text with a font from fitText inside the box, with the painter's pen.
void drawFittedText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font,
                    Qt::Alignment alignment, Qt::LayoutDirection direction);

class TextLabel : public QLabel {
    Q_OBJECT
public:
    // Top-aligned, leading-aligned (right, in a right-to-left window), transparent.
    explicit TextLabel(const QString &text, QWidget *parent = nullptr);

    void setTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color); // makes the label opaque

    TextFit displayedFit() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    mutable QString key_;
    mutable TextFit fit_;
};

class TextButton : public QPushButton {
    Q_OBJECT
public:
    explicit TextButton(const QString &text, QWidget *parent = nullptr);

    void setButtonColor(const QColor &color);
    TextFit displayedFit() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textBox() const;
    mutable QString key_;
    mutable TextFit fit_;
};

} // namespace segmira
