/*
 * Shared base of the three windows. The constructor sets right-to-left layout, the lesson font and
 * delete-on-close, and a size converted from twips by a Twips helper scaled by the pupil's
 * appearance. The add helpers create children placed the same way, coloured unless strong contrast
 * is on. paintEvent fills the gradient, then calls paintLines, which subclasses override.
 * Subclasses call setBackground and the add helpers in their constructors, and raiseControls last.
 */
#include "segmira/lesson_window.h"

#include "segmira/fonts.h"
#include "segmira/segmira_windows.h"
#include "segmira/text_widgets.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QPainter>

namespace segmira {

LessonWindow::LessonWindow(SegmiraWindows &windows, const QString &title, QSize clientTwips)
    : QWidget(nullptr), windows_(windows), twips_(Twips::of(this, windows.apparence().echelle()))
{
    // close() frees the window, so pointers to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setFont(police(Taille_Par_Defaut));
    setWindowTitle(title);
    resize(twips_.size(clientTwips));
}

void LessonWindow::setBackground(const QColor &from, const QColor &to)
{
    // Strong contrast is read when the background is set, and forces black at both ends.
    from_ = contraste() ? QColor(Qt::black) : from;
    to_ = contraste() ? QColor(Qt::black) : to;
    update();
}

bool LessonWindow::contraste() const { return windows_.apparence().contraste; }

QFont LessonWindow::police(double points, bool bold) const { return lessonFont(points, bold, windows_.apparence()); }

TextLabel *LessonWindow::addLabel(const QString &name, const QString &text, const QRect &twips, double points,
                                  const QColor &color)
{
    auto *label = new TextLabel(text, this);
    label->setObjectName(name);
    label->setFont(police(points));
    label->setGeometry(twips_.rect(twips));
    // Strong contrast overrides any given colour; with no valid colour the label keeps its
    // default.
    if (contraste())
        label->setTextColor(Qt::white);
    else if (color.isValid())
        label->setTextColor(color);
    return label;
}

TextButton *LessonWindow::addButton(const QString &name, const QString &text, const QRect &twips, double points,
                                    const QColor &color)
{
    auto *button = new TextButton(text, this);
    button->setObjectName(name);
    button->setFont(police(points));
    button->setGeometry(twips_.rect(twips));
    // In strong contrast, buttons keep the system's colours.
    if (color.isValid() && !contraste())
        button->setButtonColor(color);
    return button;
}

QLineEdit *LessonWindow::addTextBox(const QString &name, const QRect &twips, double points)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(police(points));
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(twips_.rect(twips));
    return box;
}

void LessonWindow::raiseControls()
{
    // Only direct children are raised, one by one, so every text box and button ends above every
    // label.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractButton *>(w))
            w->raise();
    }
}

void LessonWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A window that never set a background gets no fill, only its lines.
    if (from_.isValid()) {
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, from_);
        // An invalid end colour gives a flat fill of the first colour.
        gradient.setColorAt(1, to_.isValid() ? to_ : from_);
        painter.fillRect(rect(), gradient);
    }
    paintLines(painter);
}

// By default the window draws no lines.
void LessonWindow::paintLines(QPainter &) {}

} // namespace segmira
