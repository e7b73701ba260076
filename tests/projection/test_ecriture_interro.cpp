/*
 * Tests the writing of a projected quiz. lignesInterro asks a TirageQuestion callback for
 * questions until it holds ten distinct ones, the generator fails, or the draw budget is spent.
 * ecrireInterro saves the result to interro.txt as Windows-1252 with CR LF line ends.
 * projeterInterro writes that file and then opens the projection window on it. The scripted
 * Generateur feeds the draws and counts them, so each test checks both the lines kept and the
 * number of draws asked.
 */
#include "projection/ecriture_interro.h"
#include "projection/fichier_interros.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QDir>
#include <QTest>

namespace {

// A generator that gives the questions of a script in order, then the last one again and again;
// after `panne` calls it has nothing more to give.
struct Generateur {
    // Given in order; once exhausted, the last one repeats, so every later draw of a short script
    // is a repeat.
    QStringList enonces;
    // Calls after the first panne return nullopt; 1000 is far above the 50-draw budget, so by
    // default none fails.
    int panne = 1000;
    // Counts every call, failed ones included.
    int appels = 0;

    std::optional<QuestionProjetee> operator()()
    {
        if (++appels > panne)
            return std::nullopt;
        // appels was just incremented, so appels - 1 is the zero-based index, clamped to the last
        // question.
        const QString e = enonces.at(std::min<qsizetype>(appels - 1, enonces.size() - 1));
        // The answer is the question prefixed with "R ", which lets the tests predict it.
        return QuestionProjetee{e, QStringLiteral("R ") + e};
    }
    TirageQuestion tirage()
    {
        // The lambda captures this, so the Generateur must outlive the callback; each test keeps g
        // alive across the call.
        return [this] { return (*this)(); };
    }
};

// The trailing " =" keeps "Q1 =" from lying inside "Q10 =", which would count as a repeat.
QStringList numerotees(int n, const QString &prefixe = QStringLiteral("Q"))
{
    QStringList liste;
    for (int i = 1; i <= n; ++i)
        liste << prefixe + QString::number(i) + QStringLiteral(" =");
    return liste;
}

} // namespace

class TestEcritureInterro : public QObject {
    Q_OBJECT
private slots:
    void dixQuestionsEntreGuillemets();
    void questionContenueDansUneAutre();
    void budgetDeTirages_data();
    void budgetDeTirages();
    void generateurEnPanne();
    void fichierWindows1252CrLf();
    void relectureDesVirgules();
    void textesRapide();
    void projeterOuvreLaProjection();
    void fichierImpossibleAEcrire();
};

void TestEcritureInterro::dixQuestionsEntreGuillemets()
{
    Generateur g{numerotees(12)};
    const QStringList lignes = lignesInterro("Tables", g.tirage());
    // Ten distinct draws end the loop, so Q11 and Q12 are never asked.
    QCOMPARE(g.appels, 10);
    // One title line plus ten pairs of two lines gives 21.
    QCOMPARE(lignes.size(), 21);
    QCOMPARE(lignes[0], QString("\"Tables\""));
    QCOMPARE(lignes[1], QString("\"Q1 =\""));
    QCOMPARE(lignes[2], QString("\"R Q1 =\""));
    QCOMPARE(lignes[20], QString("\"R Q10 =\""));
}

void TestEcritureInterro::questionContenueDansUneAutre()
{
    // "2 x 3 =" lies inside "12 x 3 =", "5 =" inside "9 + 5 =" and "1" inside both: all count as repeats.
    Generateur g{{"12 x 3 =", "2 x 3 =", "9 + 5 =", "5 =", "12 x 3 =", "4 x 4 =", "1",
                  "3 - 1 =", "6 x 7 =", "8 x 9 =", "2 + 2 =", "10 x 10 =", "7 x 7 =", "11 x 2 ="}};
    const QStringList lignes = lignesInterro("T", g.tirage());
    QStringList gardees;
    for (int i = 1; i < lignes.size(); i += 2)
        gardees << lignes[i];
    QCOMPARE(gardees, (QStringList{"\"12 x 3 =\"", "\"9 + 5 =\"", "\"4 x 4 =\"", "\"3 - 1 =\"", "\"6 x 7 =\"",
                                   "\"8 x 9 =\"", "\"2 + 2 =\"", "\"10 x 10 =\"", "\"7 x 7 =\"", "\"11 x 2 =\""}));
    // Four draws are dropped ("2 x 3 =", "5 =", the second "12 x 3 =" and "1"), so the tenth
    // keeper arrives on draw 14.
    QCOMPARE(g.appels, 14);
}

void TestEcritureInterro::budgetDeTirages_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("paires");
    QTest::addColumn<int>("appels");

    // A single distinct question repeats until the 50-draw budget is spent, which leaves one pair.
    QTest::newRow("one question only") << QStringList{"7 x 8 ="} << 1 << 50;
    QTest::newRow("six different questions") << numerotees(6) << 6 << 50;

    // Nine different questions, then repeats, then a tenth one on the 50th or the 51st draw.
    QStringList au50 = numerotees(9);
    for (int i = 0; i < 40; ++i)
        au50 << "Q1 =";
    QStringList au51 = au50;
    au50 << "Q10 =";
    au51 << "Q1 ="
         << "Q10 =";
    QTest::newRow("tenth question on the 50th draw") << au50 << 10 << 50;
    // au50 holds 9 + 40 + 1 entries, so Q10 is draw 50 and is kept. au51 adds one more repeat,
    // which puts Q10 at draw 51, past the budget, so only nine pairs remain.
    QTest::newRow("tenth question on the 51st draw") << au51 << 9 << 50;
}

void TestEcritureInterro::budgetDeTirages()
{
    QFETCH(QStringList, script);
    QFETCH(int, paires);
    QFETCH(int, appels);
    Generateur g{script};
    const QStringList lignes = lignesInterro("T", g.tirage());
    QCOMPARE(lignes.size(), 1 + 2 * paires);
    // The draw count stops at 50 even when fewer than ten pairs were found.
    QCOMPARE(g.appels, appels);
}

void TestEcritureInterro::generateurEnPanne()
{
    // A generator that cannot draw is not asked again: its window would complain at every call.
    Generateur g{numerotees(10), 4};
    const QStringList lignes = lignesInterro("T", g.tirage());
    QCOMPARE(lignes.size(), 1 + 2 * 4);
    // Four successful draws and the failing fifth make 5 calls and 4 pairs, with no draw after the
    // failure.
    QCOMPARE(g.appels, 5);
}

void TestEcritureInterro::fichierWindows1252CrLf()
{
    TestContext t;
    QStringList enonces;
    for (int i = 1; i <= 10; ++i)
        enonces << QString::number(2 * i) + QStringLiteral(" hm  = ? dam²");
    Generateur g{enonces};
    QVERIFY(ecrireInterro("Les unités de mesure...", g.tirage()));

    // In Windows-1252, é is the single byte E9, and every line ends with CR LF.
    QByteArray attendu = "\"Les unit\xe9s de mesure...\"\r\n";
    for (const QString &e : enonces) {
        // ² takes two bytes in UTF-8 but one in Windows-1252, so the expected bytes swap them.
        const QByteArray octets = e.toUtf8().replace("\xc2\xb2", "\xb2");
        attendu += "\"" + octets + "\"\r\n\"R " + octets + "\"\r\n";
    }
    QCOMPARE(fileBytes("interro.txt"), attendu);
}

void TestEcritureInterro::relectureDesVirgules()
{
    TestContext t;
    Generateur g{{"Combien font 0,5 + 0,25 ?", "Ecris 3,14 arrondi à 0,1 près", "1,5 x 2 =", "0,1 x 10 =",
                  "5,5 - 0,5 =", "2,25 + 1 =", "9,9 + 0,1 =", "4,4 : 2 =", "7,5 x 2 =", "0,3 + 0,4 ="}};
    QVERIFY(ecrireInterro("Décimaux, niveau 2", g.tirage()));

    // Reading the file back checks that the commas inside the quoted fields did not split them;
    // the arrays are indexed from 1.
    QuestionsInterro q;
    const PassePremierTest lu = passePremierTest("interro.txt", q);
    QVERIFY(!lu.echec);
    QCOMPARE(*lu.titre, QString("Décimaux, niveau 2"));
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(q.Enonces[i], g.enonces[i - 1]);
        QCOMPARE(q.Solutions[i], QStringLiteral("R ") + g.enonces[i - 1]);
    }
}

void TestEcritureInterro::textesRapide()
{
    QCOMPARE(enonceRapide("7", "x", "6", "="), QString("7 x 6 ="));
    QCOMPARE(enonceRapide("(-4)", "x", "(-3)", "="), QString("(-4) x (-3) ="));
    // The units module has no operation sign and a unit text that starts with a blank.
    QCOMPARE(enonceRapide("200", "", "m²", "="), QString("200  m² ="));
    // The answer and unit are joined by one blank, and the unit's own leading blank makes two.
    QCOMPARE(solutionRapide("2", " dam²"), QString("2  dam²"));
    // An empty unit still leaves the trailing blank.
    QCOMPARE(solutionRapide("3,5", ""), QString("3,5 "));
}

void TestEcritureInterro::projeterOuvreLaProjection()
{
    TestContext t;
    // The tag names the list file before the call; projeterInterro switches it to interro.txt
    // before showing the window.
    t.etat.tags.Form_Affichage = "interros.txt";
    t.windows.add(WindowId::Affichage, [](AppContext &) {
        auto *w = new QWidget;
        w->setObjectName("Form_Affichage");
        return w;
    });
    QByteArray ecritAvant;
    // Runs when the window is shown modally. By then the file must already be written and the tag
    // switched, so the window reads the new quiz.
    t.onModal = [&](QWidget *) {
        ecritAvant = fileBytes("interro.txt");
        QCOMPARE(t.etat.tags.Form_Affichage, QString("interro.txt"));
    };
    Generateur g{numerotees(10)};
    projeterInterro(t.ctx, "Calcul Mental", g.tirage());

    QCOMPARE(t.modalNames, QStringList{"Form_Affichage"});
    QVERIFY(ecritAvant.startsWith("\"Calcul Mental\"\r\n\"Q1 =\"\r\n"));
    QVERIFY(t.messages.shown.isEmpty());
}

void TestEcritureInterro::fichierImpossibleAEcrire()
{
    TestContext t;
    QVERIFY(QDir().mkdir("interro.txt")); // a folder where the file should go
    t.etat.tags.Form_Affichage = "interros.txt";
    t.windows.add(WindowId::Affichage, [](AppContext &) { return new QWidget; });
    Generateur g{numerotees(10)};
    projeterInterro(t.ctx, "Calcul Mental", g.tirage());

    // The failure gives one error message naming the file, no window opens, and the tag keeps its
    // former value.
    QCOMPARE(t.messages.shown.size(), 1);
    QCOMPARE(t.messages.shown[0].icon, Icone::Erreur);
    QVERIFY(t.messages.last().contains("interro.txt"));
    QVERIFY(t.modalWindows.isEmpty());
    QCOMPARE(t.etat.tags.Form_Affichage, QString("interros.txt"));
}

QTEST_MAIN(TestEcritureInterro)
#include "test_ecriture_interro.moc"
