#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "helpers/classe_exemple.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "support/test_context.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>

#include <cmath>

using namespace Bilan;

namespace {

// The mean difference of grey between two pictures of one size, from 0 to 255.
double ecartMoyen(const QImage &a, const QImage &b)
{
    double somme = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            somme += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return somme / (a.width() * a.height());
}

QStringList lignesDe(const QTableView *table)
{
    const QAbstractItemModel *m = table->model();
    QStringList lignes;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cellules;
        for (int c = 0; c < m->columnCount(); ++c)
            cellules << m->index(r, c).data().toString();
        lignes << cellules.join('|');
    }
    return lignes;
}

QStringList textesDe(const QListWidget *liste)
{
    QStringList textes;
    for (int i = 0; i < liste->count(); ++i)
        textes << liste->item(i)->text();
    return textes;
}

QList<QPointF> pointsDuGraphique(const Form_Bilan &f)
{
    const auto series = f.findChild<QChartView *>("Graphique")->chart()->series();
    if (series.size() != 1)
        return {};
    return static_cast<QLineSeries *>(series.first())->points();
}

void cliquerLigne(QTableView *table, int rangee)
{
    const QRect cellule = table->visualRect(table->model()->index(rangee, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellule.center());
}

struct Banc {
    TestContext t;
    std::unique_ptr<Form_Bilan> fenetre;
    QTableView *table = nullptr;

    Banc()
    {
        ecrireClasseExemple();
        fenetre = std::make_unique<Form_Bilan>(t.ctx);
        fenetre->show();
        table = fenetre->findChild<QTableView *>("Table_Bilan");
    }
    QPushButton *bouton(const char *nom) const { return fenetre->findChild<QPushButton *>(nom); }
};

} // namespace

class TestFormBilan : public QObject {
    Q_OBJECT
private slots:
    void tableauALOuverture();
    void ligneChoisieMontreGraphiqueEtQuestions();
    void filtreParEleveAuClavier();
    void triParColonne();
    void rafraichirRelitLeDossier();
    void exporterEtImprimer();
    void ouvertDepuisLeMenuEnseignant();
};

void TestFormBilan::tableauALOuverture()
{
    Banc b;
    QCOMPARE(b.fenetre->windowTitle(), QString("Bilan de la classe"));
    QCOMPARE(lignesDe(b.table), tableauClasseExemple());
    QCOMPARE(b.fenetre->findChild<QLabel *>("Label_Etat")->text(),
             QString("11 parties lues ; 1 enregistrement illisible ignoré."));
    // The first row is chosen at once.
    QCOMPARE(pointsDuGraphique(*b.fenetre).size(), 1);
}

void TestFormBilan::ligneChoisieMontreGraphiqueEtQuestions()
{
    Banc b;
    const QPointer<QChart> premier = b.fenetre->findChild<QChartView *>("Graphique")->chart();
    cliquerLigne(b.table, 4);
    QVERIFY2(premier.isNull(), "the chart replaced by a new choice is deleted, not piled up at each choice");
    const auto ligne = b.fenetre->ligneChoisie();
    QVERIFY(ligne);
    QCOMPARE(ligne->eleve + " / " + ligne->module, QString("Léa / Tables de Multiplication"));
    const QList<QPointF> points = pointsDuGraphique(*b.fenetre);
    QCOMPARE(points.size(), 2);
    QCOMPARE(points[0].y(), 15.0);
    QCOMPARE(points[1].y(), 14.0);
    QVERIFY(points[0].x() < points[1].x());
    QCOMPARE(textesDe(b.fenetre->findChild<QListWidget *>("Liste_Ratees")),
             (QStringList{"7 x 8 : manquée 2 fois", "6 x 9 : manquée 1 fois"}));

    cliquerLigne(b.table, 9); // Zoé in a duel: no verdict logged, so nothing missed
    QCOMPARE(textesDe(b.fenetre->findChild<QListWidget *>("Liste_Ratees")), QStringList{"Aucune question manquée"});
}

void TestFormBilan::filtreParEleveAuClavier()
{
    Banc b;
    auto *eleve = b.fenetre->findChild<QComboBox *>("Choix_Eleve");
    QCOMPARE(eleve->currentText(), QString("Tous les élèves"));
    eleve->setFocus();
    QTest::keyClick(eleve, Qt::Key_Down);
    QTest::keyClick(eleve, Qt::Key_Down);
    QTest::keyClick(eleve, Qt::Key_Down);
    QCOMPARE(eleve->currentText(), QString("Léa"));
    QCOMPARE(lignesDe(b.table), (QStringList{"Léa|Tables de Multiplication|2|14/20|15/20|2,9 s|05/03/06 09:20",
                                             "Léa|Tâtonner|1|7 essais|7 essais|40,0 s|05/03/06 09:30"}));
    auto *module = b.fenetre->findChild<QComboBox *>("Choix_Module");
    module->setFocus();
    QTest::keyClick(module, Qt::Key_End); // "Tâtonner", the last module in French order
    QCOMPARE(lignesDe(b.table), QStringList{"Léa|Tâtonner|1|7 essais|7 essais|40,0 s|05/03/06 09:30"});
}

void TestFormBilan::triParColonne()
{
    Banc b;
    QHeaderView *entete = b.table->horizontalHeader();
    const int x = entete->sectionViewportPosition(2) + entete->sectionSize(2) / 2;
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(x, entete->height() / 2));
    if (entete->sortIndicatorOrder() == Qt::AscendingOrder)
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(x, entete->height() / 2));
    QCOMPARE(entete->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(lignesDe(b.table).first().startsWith("Léa|Tables de Multiplication|2|"));
}

void TestFormBilan::rafraichirRelitLeDossier()
{
    Banc b;
    EtatPartage etat;
    etat.Nom_Joueur[1] = "Léa";
    QVERIFY(Historique::ecrireHistorique(
        Historique::partieRapide("Tables de Multiplication", le(8, 14, 0), etat, {"19", "1", "2,", ""})));
    QVERIFY(!lignesDe(b.table).contains("Léa|Tables de Multiplication|3|19/20|19/20|2,6 s|08/03/06 14:00"));
    QTest::mouseClick(b.bouton("Bouton_Rafraichir"), Qt::LeftButton);
    QVERIFY(lignesDe(b.table).contains("Léa|Tables de Multiplication|3|19/20|19/20|2,6 s|08/03/06 14:00"));
}

void TestFormBilan::exporterEtImprimer()
{
    Banc b;
    b.t.messages.type(QString("export.csv"));
    QTest::mouseClick(b.bouton("Bouton_Exporter"), Qt::LeftButton);
    QVERIFY(fileBytes("export.csv").startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;Module;Parties;"));
    QVERIFY(fileBytes("export.csv").contains("Léa;Tables de Multiplication;2;14/20;15/20;05/03/06 09:20\r\n"));
    QCOMPARE(b.t.messages.last(), QString("Le bilan est enregistré dans export.csv."));

    b.t.messages.type(QString("absent/export.csv"));
    QTest::mouseClick(b.bouton("Bouton_Exporter"), Qt::LeftButton);
    QVERIFY(b.t.messages.last().startsWith("Le bilan n'a pas pu être enregistré dans absent/export.csv"));

    cliquerLigne(b.table, 4);
    QTest::mouseClick(b.bouton("Bouton_Imprimer"), Qt::LeftButton);
    QCOMPARE(b.t.printer.documents, QStringList{"Bilan de la classe"});
    const QString imprime = FluxEnregistre::texteImprime(*b.t.printer.travaux.first());
    QVERIFY2(imprime.contains("Léa - Tables de Multiplication : 2 parties, dernier résultat 14/20, meilleur 15/20, "
                              "temps moyen 2,9 s, le 05/03/06 09:20\n"),
             qPrintable(imprime));
    QVERIFY(imprime.contains("05/03/06 09:10 : 15/20\n05/03/06 09:20 : 14/20\n7 x 8 : manquée 2 fois\n"));
    // The chart of the chosen row, as a picture below its title.
    const QStringList pas = FluxEnregistre::resume(*b.t.printer.travaux.first());
    const qsizetype titre = pas.indexOf("Arial 12 G-- «Léa : Tables de Multiplication» ligne");
    QVERIFY2(titre >= 0 && titre + 1 < pas.size() && pas[titre + 1].startsWith("image "), qPrintable(pas.join('\n')));
    // The chart as on screen, three times finer.
    const QImage image = b.t.printer.travaux.first()->at(titre + 1).image;
    const QImage ecran = b.fenetre->findChild<QWidget *>("Graphique")->grab().toImage();
    QCOMPARE(image.size(), ecran.size() * 3);
    const double ecart = ecartMoyen(image.scaled(ecran.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), ecran);
    QVERIFY2(ecart < 12, qPrintable(QString::number(ecart)));
    QCOMPARE(b.t.printer.montres, 1);
}

void TestFormBilan::ouvertDepuisLeMenuEnseignant()
{
    TestContext t;
    ecrireClasseExemple();
    t.windows.add(WindowId::Bilan, [](AppContext &c) { return new Form_Bilan(c); });
    t.windows.add(WindowId::Noms_Joueurs, [](AppContext &) { return new QWidget; });
    Form_Chiffrix principale(t.ctx);
    principale.show();
    auto *action = principale.findChild<QAction *>("SbMnu_Bilan");
    QVERIFY(action);
    QCOMPARE(action->text(), QString("Bilan de la classe..."));
    action->trigger();
    auto *bilan = t.windows.existing<Form_Bilan>(WindowId::Bilan);
    QVERIFY(bilan && bilan->isVisible());
    QCOMPARE(bilan->findChild<QTableView *>("Table_Bilan")->model()->rowCount(), 10);
}

QTEST_MAIN(TestFormBilan)
#include "test_form_bilan.moc"
