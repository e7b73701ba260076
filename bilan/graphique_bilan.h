#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtPlugin>

class QWidget;

namespace Bilan {

// What the chart of one row shows, computed by the window: its points (x: the game's wall-clock
// time in ms since the epoch, as the axis shows it; y: its result) and its axes. Without axes,
// the chart shows its title alone ("Choisis une ligne du tableau").
struct CourbeBilan {
    QString titre;
    bool axes = false;
    QList<QPointF> points;
    QString formatDates;
    QString titreDates;
    qint64 debutMs = 0;
    qint64 finMs = 0;
    int graduationsDates = 2;
    QString titreValeurs;
    double mini = 0;
    double maxi = 1;
};

// The chart in the window, drawn by the chart module.
class VueGraphique {
public:
    virtual ~VueGraphique() = default;
    virtual QWidget *widget() = 0;
    virtual void montrer(const CourbeBilan &courbe) = 0;
    // The chart drawn again `echelle` times larger, for paper.
    virtual QImage image(int echelle) const = 0;
};

// The chart module (Qt Charts and the OpenGL libraries it brings) is loaded at the first opening
// of the class overview, not at the program's start.
class FabriqueGraphique {
public:
    virtual ~FabriqueGraphique() = default;
    // A chart owned by `parent`.
    virtual VueGraphique *creer(QWidget *parent) = 0;
};

// The chart module's file (loaded through Modules::charger).
inline QString nomModuleGraphique() { return QStringLiteral("libchiffrix_graphique.so"); }

} // namespace Bilan

#define CHIFFRIX_IID_GRAPHIQUE "fr.chiffrix.Bilan.FabriqueGraphique/1"
Q_DECLARE_INTERFACE(Bilan::FabriqueGraphique, CHIFFRIX_IID_GRAPHIQUE)
