#include "efficace/trait.h"

#include "shell/ui.h"

#include <QPainter>

Trait::Trait(QWidget *parent, const QString &nom, QPointF debut, QPointF fin, int epaisseur)
    : QWidget(parent), epaisseur_(epaisseur)
{
    setObjectName(nom);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPointF a(twips(debut.x()), twips(debut.y()));
    const QPointF b(twips(fin.x()), twips(fin.y()));
    const int marge = epaisseur;
    const QRect boite = QRectF(a, b).normalized().toAlignedRect().adjusted(-marge, -marge, marge, marge);
    setGeometry(boite);
    debut_ = a - boite.topLeft();
    fin_ = b - boite.topLeft();
}

void Trait::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(Qt::black, epaisseur_, Qt::SolidLine, Qt::RoundCap));
    peintre.drawLine(debut_, fin_);
}
