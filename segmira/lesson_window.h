// What the three windows of Segmira share: right to left, the lesson's font, destroyed when
// closed, a client area and controls placed in twips, and a drawn background.
#pragma once

#include "segmira/twips.h"

#include <QColor>
#include <QLineEdit>
#include <QWidget>

namespace segmira {

class SegmiraWindows;
class TextButton;
class TextLabel;

class LessonWindow : public QWidget {
    Q_OBJECT
public:
    LessonWindow(SegmiraWindows &windows, const QString &title, QSize clientTwips);

    const Twips &twips() const { return twips_; }
    SegmiraWindows &windows() const { return windows_; }

    // A decorative background: a diagonal gradient between two colours, or one colour. Black in
    // strong contrast, where every text is white and buttons keep the system's colours.
    void setBackground(const QColor &from, const QColor &to);
    bool contraste() const;
    // The lesson's font at the pupil's text size and spacing.
    QFont police(double points, bool bold = false) const;

protected:
    TextLabel *addLabel(const QString &name, const QString &text, const QRect &twips, double points,
                        const QColor &color = QColor());
    TextButton *addButton(const QString &name, const QString &text, const QRect &twips, double points,
                          const QColor &color = QColor());
    QLineEdit *addTextBox(const QString &name, const QRect &twips, double points);
    // As on the original forms, text boxes and buttons lie above every label.
    void raiseControls();

    void paintEvent(QPaintEvent *event) override;
    // Lines drawn on the window itself, under every control.
    virtual void paintLines(class QPainter &painter);

private:
    SegmiraWindows &windows_;
    Twips twips_;
    QColor from_;
    QColor to_;
};

} // namespace segmira
