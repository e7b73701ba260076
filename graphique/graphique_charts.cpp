// The class overview's chart drawn by Qt Charts, built as a module that the program loads at the
// overview's first opening.

#include "bilan/graphique_bilan.h"

#include <QDateTime>
#include <QGraphicsScene>
#include <QPainter>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <memory>

namespace {

// A chart view that also serves as the overview's graph interface; widget returns the view itself
// so the caller can place it in a layout.
class VueCharts : public QChartView, public Bilan::VueGraphique {
public:
    explicit VueCharts(QWidget *parent) : QChartView(parent)
    {
        setRenderHint(QPainter::Antialiasing);
        chart()->legend()->hide();
    }

    QWidget *widget() override { return this; }

    void montrer(const Bilan::CourbeBilan &courbe) override
    {
        // The view hands its previous chart back when given a new one, without deleting it.
        const std::unique_ptr<QChart> precedent(chart());
        auto *graphique = new QChart;
        graphique->legend()->hide();
        graphique->setTitle(courbe.titre);
        // Without axes, the chart shows only its title.
        if (courbe.axes)
            tracer(graphique, courbe);
        setChart(graphique);
    }

    QImage image(int echelle) const override
    {
        // The image is echelle times the view's size: a 400 by 300 view at 2 gives 800 by 600, and
        // the scene rect is stretched onto it.
        QImage image(size() * echelle, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter peintre(&image);
        peintre.setRenderHint(QPainter::Antialiasing);
        scene()->render(&peintre, QRectF(image.rect()), sceneRect());
        return image;
    }

private:
    static void tracer(QChart *graphique, const Bilan::CourbeBilan &courbe)
    {
        // The series and both axes are parented to the chart, so they are deleted along with it.
        auto *serie = new QLineSeries(graphique);
        serie->setPointsVisible(true);
        serie->append(courbe.points);
        graphique->addSeries(serie);
        auto *axeTemps = new QDateTimeAxis(graphique);
        axeTemps->setFormat(courbe.formatDates);
        axeTemps->setTitleText(courbe.titreDates);
        axeTemps->setRange(QDateTime::fromMSecsSinceEpoch(courbe.debutMs),
                           QDateTime::fromMSecsSinceEpoch(courbe.finMs));
        axeTemps->setTickCount(courbe.graduationsDates);
        auto *axeValeurs = new QValueAxis(graphique);
        axeValeurs->setTitleText(courbe.titreValeurs);
        axeValeurs->setRange(courbe.mini, courbe.maxi);
        // applyNiceNumbers may widen the range from mini to maxi to round values.
        axeValeurs->applyNiceNumbers();
        axeValeurs->setLabelFormat(QStringLiteral("%d"));
        graphique->addAxis(axeTemps, Qt::AlignBottom);
        graphique->addAxis(axeValeurs, Qt::AlignLeft);
        // A series can attach only to axes already added to its chart, hence this order.
        serie->attachAxis(axeTemps);
        serie->attachAxis(axeValeurs);
    }
};

} // namespace

class FabriqueCharts : public QObject, public Bilan::FabriqueGraphique {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CHIFFRIX_IID_GRAPHIQUE)
    Q_INTERFACES(Bilan::FabriqueGraphique)
public:
    // Each call makes a new view owned by the given parent.
    Bilan::VueGraphique *creer(QWidget *parent) override { return new VueCharts(parent); }
};

#include "graphique_charts.moc"
