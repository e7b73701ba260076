/*
 * Draws one black line as a small child widget placed over the segment's box, and places it again
 * from its twips whenever the appearance event arrives.
 */
#include "efficace/trait.h"

#include "shell/ui.h"

#include <QPainter>

Trait::Trait(QWidget *parent, const QString &nom, QPointF debut, QPointF fin, int epaisseur)
    : QWidget(parent), debutTwips_(debut), finTwips_(fin), epaisseur_(epaisseur)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placerTrait();
}

void Trait::placerTrait()
{
    const QPointF a(twips(debutTwips_.x()), twips(debutTwips_.y()));
    const QPointF b(twips(finTwips_.x()), twips(finTwips_.y()));
    const int marge = epaisseur_;
    // The box grows by the thickness on every side so that the pen width and the round caps stay
    // inside it; the endpoints are then taken relative to its corner.
    const QRect boite = QRectF(a, b).normalized().toAlignedRect().adjusted(-marge, -marge, marge, marge);
    setGeometry(boite);
    debut_ = a - boite.topLeft();
    fin_ = b - boite.topLeft();
}

bool Trait::event(QEvent *evenement)
{
    if (evenement->type() == evenementApparence())
        placerTrait();
    return QWidget::event(evenement);
}

void Trait::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(Qt::black, epaisseur_, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(debut_, fin_);
}
