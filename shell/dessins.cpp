/*
 * Draws the program's pictures in code: a transparent canvas, a speech bubble, a slate, a set
 * square and the program icon. dessinerALaTaille attaches a filter object to a label, and that
 * object repaints the label's picture whenever the picture's size no longer matches the label, so
 * drawings stay sharp at any text size.
 */
#include "shell/dessins.h"

#include "shell/ui.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {

// Draws its label's picture again when the label's size changes: at once when it is resized
// after a change of appearance, though hidden (its resize events wait until it is shown).
class DessinALaTaille : public QObject {
public:
    DessinALaTaille(QLabel *image, std::function<QPixmap(QSize)> dessin)
        : QObject(image), image_(image), dessin_(std::move(dessin))
    {
        image->installEventFilter(this);
        // Drawing at once gives the label a picture at its current size before any resize event
        // arrives.
        dessiner();
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        const bool taille = evenement->type() == QEvent::Resize || evenement->type() == evenementApparence();
        // Redraws only when the picture's size differs from the label's, so an event that leaves
        // the size unchanged costs no repaint.
        if (taille && image_->pixmap().size() != image_->size())
            dessiner();
        // The event is never consumed, so the label still handles its own resize.
        return QObject::eventFilter(objet, evenement);
    }

private:
    void dessiner() { image_->setPixmap(dessin_(image_->size())); }

    QLabel *image_;
    std::function<QPixmap(QSize)> dessin_;
};

} // namespace

void dessinerALaTaille(QLabel *image, std::function<QPixmap(QSize)> dessin)
{
    // The filter is a child of the label and is deleted with it.
    new DessinALaTaille(image, std::move(dessin));
}

QPixmap toileTransparente(QSize taille, QSize minimum)
{
    // expandedTo keeps each side at least the minimum, so a zero or negative size from a label not
    // yet laid out still gives a picture that can be painted.
    QPixmap pixmap(taille.expandedTo(minimum));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap dessinBulle(QSize taille, const FormeBulle &forme)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath corps;
    corps.addRoundedRect(forme.corps, forme.arrondi, forme.arrondi);
    QPainterPath pointe;
    pointe.addPolygon(forme.pointe);
    pointe.closeSubpath();
    p.setPen(forme.trait);
    p.setBrush(forme.fond);
    // Uniting body and tail before drawing gives one outline, with no border line where the tail
    // joins the body.
    p.drawPath(corps.united(pointe).simplified());
    return pixmap;
}

QPixmap dessinArdoise(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The frame is inset by 2 px, then by 3 more, so the outer half of the 6 px pen stays inside
    // the canvas.
    const QRectF cadre(2, 2, pixmap.width() - 4, pixmap.height() - 4);
    p.setPen(QPen(QColor(139, 90, 43), 6));
    p.setBrush(QColor(40, 70, 55));
    p.drawRoundedRect(cadre.adjusted(3, 3, -3, -3), 6, 6);
    QFont f(QStringLiteral("Comic Neue"));
    // Text is a quarter of the canvas height, never under 8 px: a 60 px slate gets 15 px text.
    f.setPixelSize(qMax(8, pixmap.height() / 4));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(245, 245, 235));
    p.drawText(cadre.adjusted(8, 6, -8, -cadre.height() / 2), Qt::AlignCenter, QStringLiteral("7 x 6"));
    p.setPen(QColor(255, 230, 120));
    p.drawText(cadre.adjusted(8, cadre.height() / 2 - 4, -8, -8), Qt::AlignCenter, QStringLiteral("= 42"));
    return pixmap;
}

QPixmap dessinEquerre(QSize taille)
{
    QPixmap pixmap = toileTransparente(taille);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = pixmap.width();
    const double h = pixmap.height();
    QPainterPath equerre;
    // Coordinates are fractions of the canvas, so the drawing scales with it; the right angle sits
    // at the lower left.
    equerre.moveTo(w * 0.08, h * 0.92);
    equerre.lineTo(w * 0.08, h * 0.15);
    equerre.lineTo(w * 0.85, h * 0.92);
    equerre.closeSubpath();
    p.setPen(QPen(QColor(30, 80, 160), 2));
    p.setBrush(QColor(120, 180, 240, 170));
    p.drawPath(equerre);
    p.setPen(QPen(QColor(30, 80, 160), 1));
    for (int i = 1; i < 8; ++i) {
        const double y = h * 0.92 - i * h * 0.09;
        p.drawLine(QPointF(w * 0.08, y), QPointF(w * 0.14, y));
    }
    // save and restore keep the pencil's rotation and translation from affecting anything drawn
    // after it.
    p.save();
    p.translate(w * 0.62, h * 0.45);
    p.rotate(-35);
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(-w * 0.06, -h * 0.38, w * 0.12, h * 0.62));
    QPainterPath pointe;
    pointe.moveTo(-w * 0.06, h * 0.24);
    pointe.lineTo(w * 0.06, h * 0.24);
    pointe.lineTo(0, h * 0.36);
    pointe.closeSubpath();
    p.setBrush(QColor(240, 210, 170));
    p.drawPath(pointe);
    p.restore();
    return pixmap;
}

namespace {

// The program's icon at one size, drawn from the shapes of its menu-entry icon
// (assets/desktop/icons/chiffrix.svg, 256 units square): a disk and a "Z", with a "+" and a "x".
QPixmap dessinIcone(int cote)
{
    QPixmap pixmap = toileTransparente(QSize(cote, cote));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets the shapes be written in a fixed 256-unit square, whatever pixel
    // size is asked for.
    p.scale(cote / 256.0, cote / 256.0);
    QRadialGradient disque(QPointF(8 + 0.38 * 240, 8 + 0.32 * 240), 0.75 * 240);
    disque.setColorAt(0, QColor(0xf5, 0x8a, 0x52));
    disque.setColorAt(1, QColor(0xd2, 0x48, 0x1c));
    p.setPen(QPen(QColor(0xa8, 0x36, 0x0f), 6));
    p.setBrush(disque);
    p.drawEllipse(QPointF(128, 128), 120, 120);
    const QPolygonF z{{82, 58},   {202, 58}, {197, 84}, {108, 172}, {186, 172},
                      {180, 200}, {54, 200}, {59, 174}, {148, 86},  {76, 86}};
    p.setPen(QPen(QColor(0x8e, 0x2c, 0x0b), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(z);
    const QColor jaune(0xff, 0xe2, 0x7a);
    p.setPen(QPen(jaune, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(196, 150), QPointF(196, 186));
    p.drawLine(QPointF(178, 168), QPointF(214, 168));
    p.setPen(QPen(jaune, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(48, 70), QPointF(70, 92));
    p.drawLine(QPointF(70, 70), QPointF(48, 92));
    return pixmap;
}

} // namespace

// Drawn once, for a title bar and for a task bar (other sizes are scaled from these), with no font
// and no picture file to read at start; kept to the end: never destroyed after the application.
QIcon iconeChiffrix()
{
    // The lambda runs on the first call only, and that first initialisation is thread-safe under
    // the language's rules for local statics.
    static const QIcon *icone = [] {
        auto *dessinee = new QIcon;
        for (int cote : {16, 64})
            dessinee->addPixmap(dessinIcone(cote));
        return dessinee;
    }();
    return *icone;
}
