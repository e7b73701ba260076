/*
 * Tests QuestionsRapides, the question draw of modules 11 to 16. niveau() writes the parameters of
 * each module and level. ScriptedRandom replays a fixed list of draws, so tirageParModule and
 * questionRateeRevient can check exact questions, expected results and the four answer texts.
 * FixedSeedRandom runs hundreds or thousands of draws to check properties that hold for any draw.
 * Other tests cover the refusal of impossible parameters and its message, values far beyond the
 * levels, and the list of table facts, which must match what the draw gives.
 */
#include "rapide/questions.h"
#include "shell/parametres_exercice.h"
#include "support/scripted.h"

#include <QTest>

#include <cmath>
#include <set>
#include <utility>

namespace {

using Resultat = QuestionsRapides::Resultat;

// Parameters as the level chooser writes them for (module, level).
void niveau(Parametres_Exercice &p, int module, int n)
{
    switch (module) {
    case 11: {
        // Entry n is level n; entry 0 is level 0, where Table_Maxi and Somme_Mini get empty
        // strings.
        const char *tables[] = {"", "7", "10", "11", "13"};
        const char *sommes[] = {"", "0", "6", "12", "12"};
        p.setTable_Maxi(QString::fromLatin1(tables[n]));
        p.Somme_Mini = QString::fromLatin1(sommes[n]);
        break;
    }
    case 12:
        // Module 12 turns divisions on from level 3.
        p.Division = n >= 3;
        break;
    case 13:
        p.Soustraction = n >= 3;
        // Levels 2 and 4 use decimals and levels 3 and 4 subtraction; Valeur_Maxi is read from the
        // list by level, e.g. 25 at level 3.
        p.Decimaux = n == 2 || n == 4;
        p.Valeur_Maxi = QString::number(QList<int>{0, 10, 100, 25, 150}[n]);
        break;
    case 14:
        p.Soustraction = n == 2 || n == 4;
        p.Multiplication = n >= 3;
        p.Valeur_Maxi = n == 4 ? QStringLiteral("100") : QStringLiteral("25");
        break;
    case 15:
        p.Soustraction = n >= 3;
        p.Valeur_Maxi = QString::number(QList<int>{0, 10, 15, 100, 200}[n]);
        break;
    case 16:
        // Table_Maxi picks the kind of unit here: 5 gives m³ in tresGrandesValeurs, and 0 or 6 are
        // refused as Table_Maxi in parametresImpossibles.
        p.setTable_Maxi(QString::number(QList<int>{0, 1, 3, 4, 5}[n]));
        p.Nb_Facteurs = QString::number(QList<int>{0, 2, 5, 3, 2}[n]);
        p.Valeur_Maxi = n == 2 || n == 3 ? QStringLiteral("100") : QStringLiteral("10");
        break;
    // Other modules, such as module 1, keep the default parameters.
    default:
        break;
    }
}

// Expected results such as 0.0005 or 112.7 have no exact binary form, so they are compared within
// 1e-9.
bool proche(double a, double b) { return std::fabs(a - b) < 1e-9; }

} // namespace

class TestQuestions : public QObject {
    Q_OBJECT

private slots:
    void tirageParModule_data();
    void tirageParModule();
    void uneSeuleBonneProposition();
    void unitesRestentDansLeTableau();
    void questionRateeRevient();
    void parametresImpossibles_data();
    void parametresImpossibles();
    void messageImpossibilite();
    void tresGrandesValeurs();
    void faitsDesTables_data();
    void faitsDesTables();
};

void TestQuestions::tirageParModule_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("reglage"); // extra parameter "Champ=valeur", or empty
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<QList<double>>("tirages"); // draws of the module; every later draw is 0
    QTest::addColumn<QString>("question");      // Nb1 | Operation | Nb2 | Texte_Unite
    QTest::addColumn<double>("attendu");
    QTest::addColumn<QStringList>("reponses"); // the four answer texts of the duel

    const QChar virgule(QLatin1Char(','));
    // Module 11: 0 x 0 does not qualify at level 1 (sum must exceed 0); 10 x 7 does.
    QTest::newRow("11: 0 x 0 refused, then 10 x 7")
        << 11 << 1 << QString() << virgule << QList<double>{0.0, 0.0, 0.96, 0.99} << "10|x|7|" << 70.0
        << QStringList{"70", "71", "77", "63"};
    QTest::newRow("11: 7 x 6") << 11 << 1 << QString() << virgule << QList<double>{0.7, 6 / 7.0, 0.9, 0.9} << "7|x|6|"
                               << 42.0 << QStringList{"42", "44", "48", "36"};
    // Module 12 at level 1: only "x" with 10; the first number in hundredths.
    QTest::newRow("12: 0,35 x 10") << 12 << 1 << QString() << virgule << QList<double>{0.9, 0.035, 0.4, 0.9}
                                   << "0,35|x|10|" << 3.5 << QStringList{"3,5", "0,035", "35", "0,35"};
    QTest::newRow("12: point locale") << 12 << 1 << QString() << QChar(QLatin1Char('.'))
                                      << QList<double>{0.9, 0.035, 0.4, 0.9} << "0.35|x|10|" << 3.5
                                      << QStringList{"3.5", "0.035", "35", "0.35"};
    // Level 4 (divisions on): additions with 100 appear.
    QTest::newRow("12: 12,7 + 100") << 12 << 4 << QString() << virgule << QList<double>{0.7, 0.127, 0.0, 0.4}
                                    << "12,7|+|100|" << 112.7 << QStringList{"112,7", "101,27", "227", "1012,7"};
    // Level 0 gets divisions only through the Division=1 override.
    QTest::newRow("12: 0,5 : 1000 at level 0")
        << 12 << 0 << "Division=1" << virgule << QList<double>{0.5, 0.5, 0.9, 0.9} << "0,5|:|1000|" << 0.0005
        << QStringList{"0,0005", "1000,5", "0,00005", "0,005"};
    // Module 13: negatives in parentheses, decimals kept to one decimal.
    QTest::newRow("13: (-3,7) - 1,2") << 13 << 4 << QString() << virgule
                                      << QList<double>{0.6, 0.2467, 0.5, 0.081, 0.1, 0.0} << "(-3,7)|-|1,2|" << -4.9
                                      << QStringList{"-4,9", "-2,7", "2,7", "-3,9"};
    QTest::newRow("13: (-7) + (-3)") << 13 << 1 << QString() << virgule << QList<double>{0.7, 0.9, 0.3, 0.9, 0.7}
                                     << "(-7)|+|(-3)|" << -10.0 << QStringList{"-10", "-4", "4", "-12"};
    // Module 14: a subtraction never has a negative result: 3 and 8 show as 8 - 3.
    QTest::newRow("14: 8 - 3") << 14 << 2 << QString() << virgule << QList<double>{0.5, 0.13, 0.33, 0.9, 0.0}
                               << "8|-|3|" << 5.0 << QStringList{"5", "6", "11", "15"};
    QTest::newRow("14: level 0 draws among the three signs")
        << 14 << 0 << QString() << virgule << QList<double>{0.9, 0.5, 0.4, 0.5} << "12|x|4|" << 48.0
        << QStringList{"48", "36", "16", "49"};
    // Module 15: (-4) x (-3) expects 12; the distractor equal to 12 moves up to 13.
    QTest::newRow("15: (-4) x (-3)") << 15 << 1 << QString() << virgule << QList<double>{0.4, 0.5, 0.3, 0.5, 0.9, 0.0}
                                     << "(-4)|x|(-3)|" << 12.0 << QStringList{"12", "16", "8", "13"};
    QTest::newRow("15: x above 25 is drawn again")
        << 15 << 4 << "Soustraction=0" << virgule << QList<double>{0.5, 0.0, 0.3, 0.4, 0.0, 0.0, 0.0} << "10|x|3|"
        << 30.0 << QStringList{"30", "20", "40", "31"};
    QTest::newRow("15: (-2) - 5 with subtraction")
        << 15 << 3 << QString() << virgule << QList<double>{0.5, 0.02, 0.05, 0.9, 0.0, 0.7} << "(-2)|-|5|" << -7.0
        << QStringList{"-7", "3", "-3", "-9"};
    // Module 16: 200 m² asked in dam² (the example of the units table).
    QTest::newRow("16: 200 m² in dam²") << 16 << 3 << "Valeur_Maxi=10" << virgule << QList<double>{0.1, 0.3, 0.81, 0.61}
                                        << "200||m²| dam²" << 2.0
                                        << QStringList{"2 dam²", "0,2 dam²", "200 dam²", "0,02 dam²"};
    // Same unit on both sides (c = n) and a prefix off the table are drawn again.
    QTest::newRow("16: 0,05 km in dam") << 16 << 1 << QString() << virgule
                                        << QList<double>{0.4, 0.3, 0.5, 0.5, 0.0, 0.5} << "0,05||km| dam" << 5.0
                                        << QStringList{"5 dam", "0,5 dam", "500 dam", "0,05 dam"};
}

void TestQuestions::tirageParModule()
{
    QFETCH(int, module);
    QFETCH(int, niveau);
    QFETCH(QString, reglage);
    QFETCH(QChar, separateur);
    QFETCH(QList<double>, tirages);
    QFETCH(QString, question);
    QFETCH(double, attendu);
    QFETCH(QStringList, reponses);

    Parametres_Exercice p;
    ::niveau(p, module, niveau);
    // Only these three overrides are read; any other text leaves the level's parameters untouched.
    if (reglage == QLatin1String("Division=1"))
        p.Division = true;
    if (reglage == QLatin1String("Soustraction=0"))
        p.Soustraction = false;
    if (reglage == QLatin1String("Valeur_Maxi=10"))
        p.Valeur_Maxi = QStringLiteral("10");
    ScriptedRandom hasard;
    hasard.feed(tirages);
    QuestionsRapides q(hasard, separateur);
    q.effacerPropositions();
    QCOMPARE(q.suivante(module, p, niveau, QString()), Resultat::Nouvelle);

    // The question joins Nb1, Operation, Nb2 and Texte_Unite with |. In module 16, Operation is
    // empty, Nb2 holds the shown unit and Texte_Unite holds the asked one after a space.
    QCOMPARE(QStringList({q.Nb1(), q.Operation(), q.Nb2(), q.Texte_Unite()}).join(QLatin1Char('|')), question);
    QVERIFY2(proche(q.Resultat_Attendu(), attendu), qPrintable(QString::number(q.Resultat_Attendu(), 'g', 17)));
    QCOMPARE(QStringList(q.Textes_Reponses().begin(), q.Textes_Reponses().end()), reponses);
    // With these scripts the right answer is the first text, so Bonne_Proposition is 1.
    QCOMPARE(q.Bonne_Proposition(), 1);
    // Every scripted draw must be used; a draw left over means the code took fewer draws than the
    // row describes.
    QCOMPARE(hasard.remaining(), std::size_t(0));
}

// Over many random draws at every level: exactly one proposal equals the expected answer, and it
// is the one at Bonne_Proposition.
void TestQuestions::uneSeuleBonneProposition()
{
    FixedSeedRandom hasard;
    // One shared generator runs over modules 11 to 16 and levels 1 to 4, with 300 draws each: 7200
    // questions.
    for (int module = 11; module <= 16; ++module) {
        for (int n = 1; n <= 4; ++n) {
            Parametres_Exercice p;
            niveau(p, module, n);
            QuestionsRapides q(hasard, QLatin1Char(','));
            for (int i = 0; i < 300; ++i) {
                q.effacerPropositions();
                QCOMPARE(q.suivante(module, p, n, QString()), Resultat::Nouvelle);
                int egales = 0;
                // The == on doubles is exact: the right proposal must be the very expected value,
                // and every distractor must differ from it.
                for (double proposition : q.Propositions())
                    egales += proposition == q.Resultat_Attendu() ? 1 : 0;
                QCOMPARE(egales, 1);
                QCOMPARE(q.Propositions()[q.Bonne_Proposition() - 1], q.Resultat_Attendu());
            }
        }
    }
}

void TestQuestions::unitesRestentDansLeTableau()
{
    // Seven prefixes from k down to m, with the bare unit in the middle.
    const QStringList prefixes{"k", "h", "da", "", "d", "c", "m"};
    FixedSeedRandom hasard;
    for (int n = 1; n <= 4; ++n) {
        Parametres_Exercice p;
        niveau(p, 16, n);
        QuestionsRapides q(hasard, QLatin1Char(','));
        for (int i = 0; i < 500; ++i) {
            q.effacerPropositions();
            QCOMPARE(q.suivante(16, p, n, QString()), Resultat::Nouvelle);
            const QString montree = q.Nb2();
            // Texte_Unite is a space followed by the asked unit; mid(1) drops the space, which the
            // next line checks.
            const QString demandee = q.Texte_Unite().mid(1);
            QVERIFY(q.Texte_Unite().startsWith(QLatin1Char(' ')));
            QVERIFY2(montree != demandee, qPrintable(montree));
            // Both units must be one of the 7 × 5 = 35 texts built from a prefix and a base unit.
            for (const QString &unite : {montree, demandee}) {
                bool connue = false;
                for (const QString &prefixe : prefixes)
                    for (const char *base : {"m", "g", "l", "m²", "m³"})
                        connue = connue || unite == prefixe + QString::fromUtf8(base);
                QVERIFY2(connue, qPrintable(unite));
            }
        }
    }
}

void TestQuestions::questionRateeRevient()
{
    Parametres_Exercice p;
    ScriptedRandom hasard;
    QuestionsRapides q(hasard, QLatin1Char(','));
    // A first question, 7 x 6 at module 11 level 1 with default parameters, which retenirRatee(42)
    // then keeps as missed.
    hasard.feed({0.7, 6 / 7.0});
    q.suivante(11, p, 1, QString());
    q.retenirRatee(42);

    // The very next question: the missed one is still on show, so no repeat is drawn.
    hasard.feed({0.3, 4 / 7.0});
    // Zeros for the draws that follow the question.
    hasard.feed(QList<double>(15, 0.0));
    q.effacerPropositions();
    QCOMPARE(q.suivante(11, p, 1, QStringLiteral("7")), Resultat::Nouvelle);
    QCOMPARE(q.Nb1(), QStringLiteral("3"));

    // A draw of 0.6 (6 in ten) does not bring it back...
    hasard.feed({0.6, 0.2, 2 / 7.0});
    hasard.feed(QList<double>(15, 0.0));
    q.effacerPropositions();
    QCOMPARE(q.suivante(11, p, 1, QStringLiteral("3")), Resultat::Nouvelle);
    // The missed question is still kept after a question that did not bring it back.
    QCOMPARE(q.Question_Ratee.Nb1, QStringLiteral("7"));

    // ...a draw above 0.6 does, without drawing proposals; then it is forgotten.
    const auto reponsesAvant = q.Textes_Reponses();
    // Only one draw is fed, and the last check shows it was the only one taken: the repeat draws
    // neither numbers nor proposals.
    hasard.feed({0.61});
    q.effacerPropositions();
    // The question on show (2) is not the missed one, so the 0.61 draw can bring it back.
    QCOMPARE(q.suivante(11, p, 1, QStringLiteral("2")), Resultat::Repetee);
    QCOMPARE(QStringList({q.Nb1(), q.Operation(), q.Nb2()}), QStringList({"7", "x", "6"}));
    QCOMPARE(q.Resultat_Attendu(), 42.0);
    QVERIFY(q.Question_Ratee.vide());
    QCOMPARE(q.Textes_Reponses(), reponsesAvant);
    QCOMPARE(hasard.remaining(), std::size_t(0));

    // Never in the units module.
    q.retenirRatee(42);
    niveau(p, 16, 3);
    p.Valeur_Maxi = QStringLiteral("10");
    // These are the same four draws as the 200 m² row and they give the same 200, so the missed
    // question took no draw here.
    hasard.feed({0.1, 0.3, 0.81, 0.61});
    q.effacerPropositions();
    QCOMPARE(q.suivante(16, p, 3, QStringLiteral("1")), Resultat::Nouvelle);
    QCOMPARE(q.Nb1(), QStringLiteral("200"));
}

void TestQuestions::parametresImpossibles_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("somme");
    QTest::addColumn<QString>("facteurs");
    QTest::addColumn<Impossibilite>("cause");
    QTest::addColumn<bool>("tiragesEpuises"); // the bounded loop ran to its end

    // 17 = 10 + 7 is refused before the bounded loop runs.
    QTest::newRow("11: Somme_Mini = 10 + Table_Maxi") << 11 << "7"
                                                      << "17"
                                                      << "1" << Impossibilite::Somme_Mini << false;
    QTest::newRow("11: negative table") << 11 << "-3"
                                        << "10"
                                        << "1" << Impossibilite::Somme_Mini << false;
    // 16 is possible, with one fact (see faitsDesTables), but the script's zeros never hit it, so
    // every try is spent.
    QTest::newRow("11: possible but never drawn") << 11 << "7"
                                                  << "16"
                                                  << "1" << Impossibilite::Somme_Mini << true;
    // No factor is refused at once, whether the kind is 1 or 3.
    QTest::newRow("16: no factor") << 16 << "1"
                                   << ""
                                   << "0" << Impossibilite::Nb_Facteurs << false;
    QTest::newRow("16: no factor, random kind") << 16 << "3"
                                                << ""
                                                << "0" << Impossibilite::Nb_Facteurs << false;
    // A huge or negative factor is refused only once every try has failed.
    QTest::newRow("16: huge factor") << 16 << "2"
                                     << ""
                                     << "32767" << Impossibilite::Nb_Facteurs << true;
    QTest::newRow("16: negative factor") << 16 << "1"
                                         << ""
                                         << "-5" << Impossibilite::Nb_Facteurs << true;
    // 6 and 0 name no kind of unit and are refused at once.
    QTest::newRow("16: no such kind of unit") << 16 << "6"
                                              << ""
                                              << "2" << Impossibilite::Table_Maxi << false;
    QTest::newRow("16: kind 0") << 16 << "0"
                                << ""
                                << "2" << Impossibilite::Table_Maxi << false;
}

// Parameters that make every draw fail end in a bounded number of draws, name the parameter to
// change, and leave the question on show as it was.
void TestQuestions::parametresImpossibles()
{
    QFETCH(int, module);
    QFETCH(QString, table);
    QFETCH(QString, somme);
    QFETCH(QString, facteurs);
    QFETCH(Impossibilite, cause);
    QFETCH(bool, tiragesEpuises);

    Parametres_Exercice p;
    ScriptedRandom hasard;
    QuestionsRapides q(hasard, QLatin1Char(','));
    // A good question, 7 x 6, comes first, so the end of the test can check that it is left on
    // show.
    hasard.feed({0.7, 6 / 7.0});
    q.suivante(11, p, 1, QString());
    // draws is read here so that only the failing call's draws are counted.
    const int avant = hasard.draws;

    p.setTable_Maxi(table);
    if (!somme.isEmpty())
        p.Somme_Mini = somme;
    p.Nb_Facteurs = facteurs;
    q.effacerPropositions();
    // The row's module is drawn at level 1 with the row's parameters.
    QCOMPARE(q.suivante(module, p, 1, QString()), Resultat::Impossible);
    QCOMPARE(q.impossibilite(), cause);
    const int tirages = hasard.draws - avant;
    // The call is bounded by 2 × kEssaisMaxi + 3 draws. More than 2 × kEssaisMaxi − 1 means the
    // loop ran to its end, fewer means the refusal came before it, as the row states.
    QVERIFY(tirages <= 2 * QuestionsRapides::kEssaisMaxi + 3);
    QCOMPARE(tirages > 2 * QuestionsRapides::kEssaisMaxi - 1, tiragesEpuises);
    QCOMPARE(QStringList({q.Nb1(), q.Operation(), q.Nb2()}), QStringList({"7", "x", "6"}));
    QCOMPARE(q.Resultat_Attendu(), 42.0);
}

void TestQuestions::messageImpossibilite()
{
    Parametres_Exercice p;
    p.setTable_Maxi(QStringLiteral("7"));
    p.Somme_Mini = QStringLiteral("17");
    // The message names the parameter with its current value and, for Somme_Mini, the limit of 10
    // + Table maxi.
    QCOMPARE(::messageImpossibilite(Impossibilite::Somme_Mini, p),
             QStringLiteral("Impossible de tirer une question avec ces paramètres :\n"
                            "la « Somme Mini » (17) doit être inférieure à 10 + la « Table maxi » (7).\n"
                            "Changer la Somme Mini dans les paramètres (F3)."));
    // The other two causes are checked only for the parameter and value they quote.
    p.Nb_Facteurs = QStringLiteral("0");
    QVERIFY(::messageImpossibilite(Impossibilite::Nb_Facteurs, p).contains(QStringLiteral("« Nb facteurs » (0)")));
    p.setTable_Maxi(QStringLiteral("9"));
    QVERIFY(::messageImpossibilite(Impossibilite::Table_Maxi, p).contains(QStringLiteral("« Table maxi » (9)")));
}

// Values far beyond the level table, as a teacher may type them: questions are still drawn.
void TestQuestions::tresGrandesValeurs()
{
    FixedSeedRandom hasard;
    QuestionsRapides q(hasard, QLatin1Char(','));
    Parametres_Exercice p;
    // 2147483647 is the int maximum; modules 11 to 15 at level 4 must each still give a question.
    p.setTable_Maxi(QStringLiteral("2147483647"));
    p.Somme_Mini = QStringLiteral("32767");
    p.Valeur_Maxi = QStringLiteral("1e300");
    p.Nb_Facteurs = QStringLiteral("6");
    for (int module = 11; module <= 15; ++module) {
        q.effacerPropositions();
        QCOMPARE(q.suivante(module, p, 4, QString()), Resultat::Nouvelle);
        QVERIFY(!q.Nb1().isEmpty());
    }
    // Module 16 needs a kind of unit that exists; kind 5 asks for a unit in m³.
    p.setTable_Maxi(QStringLiteral("5"));
    q.effacerPropositions();
    QCOMPARE(q.suivante(16, p, 4, QString()), Resultat::Nouvelle);
    QVERIFY(q.Texte_Unite().endsWith(QStringLiteral("m³")));
}

void TestQuestions::faitsDesTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("somme");
    QTest::addColumn<int>("nbFaits");
    // The first three rows use the table and sum of levels 1, 2 and 4 in niveau().
    QTest::newRow("niveau 1") << "7"
                              << "0" << 87;
    QTest::newRow("niveau 2") << "10"
                              << "6" << 93;
    QTest::newRow("niveau 4") << "13"
                              << "12" << 66;
    QTest::newRow("table négative") << "-3"
                                    << "-2" << 41;
    QTest::newRow("un seul fait") << "7"
                                  << "16" << 1;
    // 17 = 10 + 7 leaves no fact, matching the draw's refusal.
    QTest::newRow("impossible") << "7"
                                << "17" << 0;
}

// The facts listed for the practice are exactly those the tables' draw gives.
void TestQuestions::faitsDesTables()
{
    QFETCH(QString, table);
    QFETCH(QString, somme);
    QFETCH(int, nbFaits);
    Parametres_Exercice p;
    p.setTable_Maxi(table);
    p.Somme_Mini = somme;
    const auto faits = QuestionsRapides::faitsDesTables(p, QLatin1Char(','));
    QCOMPARE(int(faits.size()), nbFaits);
    if (nbFaits == 0)
        return; // the draw's refusal is checked by parametresImpossibles
    // The set and the list having equal sizes shows that no fact is listed twice.
    const std::set<std::pair<int, int>> liste(faits.begin(), faits.end());
    QCOMPARE(liste.size(), faits.size());

    FixedSeedRandom hasard;
    QuestionsRapides q(hasard, QLatin1Char(','));
    std::set<std::pair<int, int>> tires;
    // 5000 draws from a fixed seed. Each drawn fact must be listed and written by texteTable as
    // Nb1 x Nb2, and by the end every listed fact must have been drawn.
    for (int i = 0; i < 5000; ++i) {
        QCOMPARE(q.suivante(11, p, 1, QString()), Resultat::Nouvelle);
        const std::pair<int, int> fait{q.Nb1().toInt(), q.Nb2().toInt()};
        QVERIFY2(liste.contains(fait), qPrintable(q.Nb1() + " x " + q.Nb2()));
        QCOMPARE(QuestionsRapides::texteTable(fait.first, fait.second, QLatin1Char(',')), q.Nb1() + " x " + q.Nb2());
        tires.insert(fait);
    }
    QCOMPARE(tires, liste);
}

QTEST_GUILESS_MAIN(TestQuestions)
#include "test_questions.moc"
