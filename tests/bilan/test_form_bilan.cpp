/*
 * Drives the class report window over a sample folder and checks what the teacher sees and gets.
 * The checks cover the table rows, the status line, and the chart and missed-question list of the
 * chosen row. They also cover the pupil, module and sort choices by mouse and keyboard, refresh,
 * CSV export, printing to the test printer and to a real PDF, and opening from the main menu. Banc
 * writes the folder before building the window, since the window reads it when built. The helpers
 * read the widgets back through their object names.
 */
#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "helpers/classe_exemple.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/platform/impression.h"
#include "support/test_context.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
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
    // Grey levels only. b is read within a's bounds, so both pictures must have the same size.
    double somme = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            somme += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return somme / (a.width() * a.height());
}

QStringList lignesDe(const QTableView *table)
{
    // Reads through the view's model, so rows come in the displayed sort and filter order, each as
    // display strings joined by '|', like tableauClasseExemple.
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
    // An empty list both when no chart series exists and when there are several; the cast takes
    // the single series to be a line.
    if (series.size() != 1)
        return {};
    return static_cast<QLineSeries *>(series.first())->points();
}

// Every job into bilan.pdf, as when the school has no printer.
class ImprimanteVersPdf final : public Imprimante {
public:
    // The document name is ignored, so every print lands in the same file, which the multi-page
    // test then reads.
    std::unique_ptr<PrintFlow> nouveauTravail(const QString &) override { return fluxPdf("bilan.pdf"); }
};

void cliquerLigne(QTableView *table, int rangee)
{
    // Clicks column 1 of a row counted in display order, so after sorting the same number picks a
    // different game.
    const QRect cellule = table->visualRect(table->model()->index(rangee, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellule.center());
}

// Members are built in declaration order: the test context first, then the sample folder in the
// constructor body, then the window that reads it. In reverse order, the window is destroyed
// before the context.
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
    void triAuClavier();
    void rafraichirRelitLeDossier();
    void exporterEtImprimer();
    void tableauSurPlusieursPages();
    void ouvertDepuisLeMenuEnseignant();
};

void TestFormBilan::tableauALOuverture()
{
    Banc b;
    QCOMPARE(b.fenetre->windowTitle(), QString("Bilan de la classe"));
    QCOMPARE(lignesDe(b.table), tableauClasseExemple());
    // 11 games: two Rapide games and one Tâtonner for the single pupil of the first session, then
    // two rows each for the duel, both totals and the last Tâtonner. The cut record is the one
    // unreadable record.
    QCOMPARE(b.fenetre->findChild<QLabel *>("Label_Etat")->text(),
             QString("11 parties lues ; 1 enregistrement illisible ignoré."));
    // The first row is chosen at once.
    QCOMPARE(pointsDuGraphique(*b.fenetre).size(), 1);
}

void TestFormBilan::ligneChoisieMontreGraphiqueEtQuestions()
{
    Banc b;
    const QPointer<QChart> premier = b.fenetre->findChild<QChartView *>("Graphique")->chart();
    // Row 4 is the fifth row of the sample table, the Tables de Multiplication pair of the first
    // session.
    cliquerLigne(b.table, 4);
    QVERIFY2(premier.isNull(), "the chart replaced by a new choice is deleted, not piled up at each choice");
    const auto ligne = b.fenetre->ligneChoisie();
    QVERIFY(ligne);
    QCOMPARE(ligne->eleve + " / " + ligne->module, QString("Léa / Tables de Multiplication"));
    const QList<QPointF> points = pointsDuGraphique(*b.fenetre);
    // One point per game, in time order: 15, then 14, the results out of 20.
    QCOMPARE(points.size(), 2);
    QCOMPARE(points[0].y(), 15.0);
    QCOMPARE(points[1].y(), 14.0);
    QVERIFY(points[0].x() < points[1].x());
    // 7 x 8 was wrong in both answer blocks, and 6 x 9 was wrong once and right once; only wrong
    // answers count.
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
    // Three steps down from the all-pupils entry pass the two names that sort earlier (É sorts
    // with E) and reach the fourth entry.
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
    // The middle of section 2, the games column, in viewport coordinates.
    const int x = entete->sectionViewportPosition(2) + entete->sectionSize(2) / 2;
    QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(x, entete->height() / 2));
    // The first click may sort either way, depending on the header's starting order, so a second
    // click is made only when the result is ascending.
    if (entete->sortIndicatorOrder() == Qt::AscendingOrder)
        QTest::mouseClick(entete->viewport(), Qt::LeftButton, {}, QPoint(x, entete->height() / 2));
    QCOMPARE(entete->sortIndicatorOrder(), Qt::DescendingOrder);
    // Only one row has 2 games, so descending order puts it first.
    QVERIFY(lignesDe(b.table).first().startsWith("Léa|Tables de Multiplication|2|"));
    auto *tri = b.fenetre->findChild<QComboBox *>("Choix_Tri");
    QCOMPARE(tri->currentText(), QString("Parties, décroissant")); // it follows the header
}

// The same order from the keyboard: Alt+R reaches the choice, the arrows pick an order.
void TestFormBilan::triAuClavier()
{
    Banc b;
    b.fenetre->activateWindow();
    // The Alt shortcut reaches the combo box only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(b.fenetre.get()));
    QTest::keyClick(b.fenetre.get(), Qt::Key_R, Qt::AltModifier);
    auto *tri = b.fenetre->findChild<QComboBox *>("Choix_Tri");
    QCOMPARE(QApplication::focusWidget(), tri);
    for (int i = 0; i < 6; ++i) // past the pupils' and the modules' orders, to the games' decreasing one
        QTest::keyClick(tri, Qt::Key_Down);
    QCOMPARE(tri->currentText(), QString("Parties, décroissant"));
    QCOMPARE(b.table->horizontalHeader()->sortIndicatorSection(), 2);
    QCOMPARE(b.table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(lignesDe(b.table).first().startsWith("Léa|Tables de Multiplication|2|"));
    QTest::keyClick(tri, Qt::Key_Home);
    // Home goes back to the first entry, and the header then shows no sort column (-1).
    QCOMPARE(b.table->horizontalHeader()->sortIndicatorSection(), -1);
}

void TestFormBilan::rafraichirRelitLeDossier()
{
    Banc b;
    EtatPartage etat;
    etat.Nom_Joueur[1] = "Léa";
    QVERIFY(Historique::ecrireHistorique(
        Historique::partieRapide("Tables de Multiplication", le(8, 14, 0), etat, {"19", "1", "2,", ""})));
    // The window keeps the table it read at opening until refresh is pressed.
    QVERIFY(!lignesDe(b.table).contains("Léa|Tables de Multiplication|3|19/20|19/20|2,6 s|08/03/06 14:00"));
    QTest::mouseClick(b.bouton("Bouton_Rafraichir"), Qt::LeftButton);
    QVERIFY(lignesDe(b.table).contains("Léa|Tables de Multiplication|3|19/20|19/20|2,6 s|08/03/06 14:00"));
}

void TestFormBilan::exporterEtImprimer()
{
    Banc b;
    // The test context's messages supply the file name the export asks for.
    b.t.messages.type(QString("export.csv"));
    QTest::mouseClick(b.bouton("Bouton_Exporter"), Qt::LeftButton);
    QVERIFY(fileBytes("export.csv").startsWith("\xEF\xBB\xBF\xC3\x89l\xC3\xA8ve;Module;Parties;"));
    // The exported row has no mean-time cell: the best result is followed directly by the date.
    QVERIFY(fileBytes("export.csv").contains("Léa;Tables de Multiplication;2;14/20;15/20;05/03/06 09:20\r\n"));
    QCOMPARE(b.t.messages.last(), QString("Le bilan est enregistré dans export.csv."));

    b.t.messages.type(QString("absent/export.csv"));
    QTest::mouseClick(b.bouton("Bouton_Exporter"), Qt::LeftButton);
    // A path inside a missing folder fails, and the message begins with that path.
    QVERIFY(b.t.messages.last().startsWith("Le bilan n'a pas pu être enregistré dans absent/export.csv"));

    cliquerLigne(b.table, 4);
    QTest::mouseClick(b.bouton("Bouton_Imprimer"), Qt::LeftButton);
    QCOMPARE(b.t.printer.documents, QStringList{"Bilan de la classe"});
    const QString imprime = FluxEnregistre::texteImprime(*b.t.printer.travaux.first());
    // The chosen row's games in time order, then its missed questions.
    QVERIFY(imprime.contains("05/03/06 09:10 : 15/20\n05/03/06 09:20 : 14/20\n7 x 8 : manquée 2 fois\n"));
    // The table as a table: its header, repeated on each page, then one cell a column.
    const QStringList pas = FluxEnregistre::resume(*b.t.printer.travaux.first());
    const QStringList cellules{"Léa", "Tables de Multiplication", "2", "14/20", "15/20", "2,9 s", "05/03/06 09:20"};
    QStringList rangee;
    for (int c = 0; c < cellules.size(); ++c)
        rangee << QStringLiteral("Arial 9 --- «%1» %2").arg(cellules[c], c + 1 < cellules.size() ? "reste" : "ligne");
    const qsizetype entete = pas.indexOf("en-tête «Élève|Module|Parties|Dernier résultat|Meilleur résultat|Temps "
                                         "moyen|Dernière partie»");
    // The row is searched only after the table header step.
    QVERIFY2(entete >= 0 && pas.mid(entete).join('\n').contains(rangee.join('\n')), qPrintable(pas.join('\n')));
    // Exactly one step carries an empty header.
    QCOMPARE(pas.count("en-tête «»"), 1);
    const QList<FluxEnregistre::Pas> &etapes = *b.t.printer.travaux.first();
    const qsizetype lea = pas.indexOf(rangee.first(), entete);
    for (int c = 0; c < cellules.size(); ++c)
        QCOMPARE(etapes[lea + c].colonne, (PrintFlow::Colonne{c, 7}));
    // The chart of the chosen row, as a picture below its title.
    const qsizetype titre = pas.indexOf("Arial 12 G-- «Léa : Tables de Multiplication» ligne");
    QVERIFY2(titre >= 0 && titre + 1 < pas.size() && pas[titre + 1].startsWith("image "), qPrintable(pas.join('\n')));
    // The chart as on screen, three times finer.
    const QImage image = b.t.printer.travaux.first()->at(titre + 1).image;
    const QImage ecran = b.fenetre->findChild<QWidget *>("Graphique")->grab().toImage();
    // The printed picture is three times the on-screen grab in each direction; scaled back down,
    // its mean grey difference must stay under 12 out of 255.
    QCOMPARE(image.size(), ecran.size() * 3);
    const double ecart = ecartMoyen(image.scaled(ecran.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), ecran);
    QVERIFY2(ecart < 12, qPrintable(QString::number(ecart)));
    QCOMPARE(b.t.printer.montres, 1);
}

// A class too long for one page: every page of the PDF starts with the table's header, and
// every pupil's row is printed once.
void TestFormBilan::tableauSurPlusieursPages()
{
    // pdftotext is needed to read the PDF's text; without it the test is skipped.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    TestContext t;
    for (int i = 1; i <= 90; ++i) {
        EtatPartage etat;
        // Names run from 01 to 90 and totals from 41 to 130. The zero padding keeps text order
        // equal to numeric order.
        etat.Nom_Joueur[1] = QStringLiteral("Élève %1").arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY(Historique::ecrireHistorique(Historique::partieAvecTotal(
            "Additions...", QDateTime(QDate(2006, 3, 5), QTime(9, 0)), etat, QString::number(40 + i))));
    }
    ImprimanteVersPdf imprimante;
    // The window prints through the PDF printer, which is set in the context before the window is
    // built.
    t.ctx.printer = &imprimante;
    Form_Bilan fenetre(t.ctx);
    fenetre.show();
    QTest::mouseClick(fenetre.findChild<QPushButton *>("Bouton_Imprimer"), Qt::LeftButton);

    QProcess p;
    // -layout keeps a table row's cells on one text line, as the row pattern needs; '-' sends the
    // text to standard output.
    p.start("pdftotext", {"-layout", "bilan.pdf", "-"});
    QVERIFY(p.waitForFinished(30000) && p.exitCode() == 0);
    // pdftotext ends each page with a form feed, so splitting on it gives one text per page.
    const QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    const QRegularExpression entete("^\\s*Élève\\s+Module\\s+Parties\\s+Dernier");
    // Every page from the second on must open with the repeated table header.
    for (int i = 1; i < pages.size(); ++i) {
        const QString premiere = pages[i].trimmed().section('\n', 0, 0);
        QVERIFY2(entete.match(premiere).hasMatch(), qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(premiere)));
    }
    const QString tout = pages.join('\n');
    for (int i = 1; i <= 90; ++i) {
        const QRegularExpression rangee(QStringLiteral("Élève %1\\s+Additions\\.\\.\\.\\s+1\\s+%2 points")
                                            .arg(i, 2, 10, QLatin1Char('0'))
                                            .arg(40 + i));
        // Exactly one match: a row that is lost or repeated at a page break fails here.
        QCOMPARE(tout.count(rangee), 1);
    }
}

void TestFormBilan::ouvertDepuisLeMenuEnseignant()
{
    TestContext t;
    ecrireClasseExemple();
    // Window factories registered in the context; the menu action gets the Bilan window through
    // them.
    t.windows.add(WindowId::Bilan, [](AppContext &c) { return new Form_Bilan(c); });
    t.windows.add(WindowId::Noms_Joueurs, [](AppContext &) { return new QWidget; });
    Form_Chiffrix principale(t.ctx);
    principale.show();
    auto *action = principale.findChild<QAction *>("SbMnu_Bilan");
    QVERIFY(action);
    QCOMPARE(action->text(), QString("Bilan de la classe..."));
    action->trigger();
    // The window made by the registered factory, looked up by its id.
    auto *bilan = t.windows.existing<Form_Bilan>(WindowId::Bilan);
    QVERIFY(bilan && bilan->isVisible());
    // 10 rows, the size of the sample table.
    QCOMPARE(bilan->findChild<QTableView *>("Table_Bilan")->model()->rowCount(), 10);
}

QTEST_MAIN(TestFormBilan)
#include "test_form_bilan.moc"
