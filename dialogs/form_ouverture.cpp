#include "dialogs/form_ouverture.h"

#include "shell/dessins.h"
#include "shell/ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <cmath>

namespace {

QLabel *creerLabel(QWidget *parent, const QString &nom, const QString &texte, bool gras)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    QFont f = police(QStringLiteral("Kidprint"), 19.5, gras);
    f.setStyleHint(QFont::Fantasy);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The child-like font that stands in is wider than the one the window was drawn for: a title
// that would not fit its label is set a little smaller, at the largest half point that fits, down
// to 8 points. Widths grow with the size: the first guess is the size scaled to the room, then a
// few half points up or down, not every half point from the top.
void ajusterALaLargeur(QLabel *label)
{
    const QFont depart = label->font();
    const int place = label->width() - twips(60);
    auto largeur = [&](double points) {
        QFont f = depart;
        f.setPointSizeF(points);
        return QFontMetrics(f).horizontalAdvance(label->text());
    };
    auto tient = [&](double points) { return points <= 8 || largeur(points) <= place; };
    const double haut = depart.pointSizeF();
    const int largeurDepart = largeur(haut);
    if (largeurDepart <= place)
        return;
    const double estimee = haut * place / largeurDepart;
    double points = std::min(haut - 0.5, haut - 0.5 * std::ceil((haut - estimee) / 0.5));
    points = std::max(points, haut - 0.5 * std::ceil((haut - 8) / 0.5));
    while (!tient(points))
        points -= 0.5;
    while (points + 0.5 < haut && tient(points + 0.5))
        points += 0.5;
    QFont f = depart;
    f.setPointSizeF(points);
    label->setFont(f);
}

} // namespace

Form_Ouverture::Form_Ouverture(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form_Ouverture"));
    setWindowTitle(QStringLiteral("Ouverture de Maths à ZoUm !"));
    setWindowIcon(iconeChiffrix());
    QLabel *titre = creerLabel(this, QStringLiteral("Label1"), QStringLiteral("Ouverture de Maths à Zoum"), true);
    placer(titre, 0, 120, 4455, 495);
    QLabel *patienter = creerLabel(this, QStringLiteral("Label2"), QStringLiteral("Merci de patienter..."), false);
    placer(patienter, 360, 600, 3735, 495);
    for (QLabel *label : {titre, patienter})
        ajusterALaLargeur(label);
    tailleClient(this, 4470, 1215);
    setFixedSize(size());
}

void Form_Ouverture::montrer()
{
    centrerSurEcran(this);
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}
