/*
 * Checks the guessing game with Qt data-driven tests. It covers how a mystery number is drawn and
 * worded for modules 21 and 22, and how each proposal is answered and when it is reproached as
 * pointless. It also covers how the tries and time averages evolve, which events the game state
 * machine accepts in each state, and how typed proposals are parsed. Every draw comes from a
 * ScriptedRandom fed with fixed values, so each expected number is worked out from those values
 * and from the parameters set by appliquer.
 */
#include "shell/parametres_exercice.h"
#include "shell/platform/nombres.h"
#include "support/scripted.h"
#include "tatonner/partie_tatonner.h"

#include <QtTest>

#include <cmath>

namespace {

// The decimal separator passed to every parsing and formatting call, which is why expected texts
// such as "12,5" carry a comma.
const QChar kVirgule(QLatin1Char(','));

// Settings a row can vary. The defaults give whole numbers from 0 to 9999 with one factor, neither
// signed nor decimal, and JeuDe21 relies on these defaults.
struct Regle {
    QString nbMaxi = QStringLiteral("9999");
    QString nbFacteurs = QStringLiteral("1");
    bool relatif = false;
    bool decimal = false;
};

// Copies only these four settings; every other field of the parameters keeps its default.
void appliquer(Parametres_Exercice &p, const Regle &r)
{
    p.Nb_Maxi = r.nbMaxi;
    p.Nb_Facteurs = r.nbFacteurs;
    p.Relatif = r.relatif;
    p.Decimal = r.decimal;
}

} // namespace

// Each pair of slots follows the QtTest data-driven pattern: the _data slot declares columns and
// rows, and the slot with the same name runs once per row and reads them with QFETCH.
class TestPartieTatonner : public QObject {
    Q_OBJECT
private slots:
    void nouveauNombre_data();
    void nouveauNombre();
    void propositions_data();
    void propositions();
    void moyennes_data();
    void moyennes();
    void transitionsDuJeu_data();
    void transitionsDuJeu();
    void lireProposition_data();
    void lireProposition();
};

// In module 21 rows the mystery is the second draw times Nb_Maxi, rounded half to even: 0.5 gives
// 4 with a maximum of 9 and 6 with 11. With Relatif, 4999 is taken off, giving -4999 to 5000. With
// Decimal, the first draw sets the decimal count (0.1, 0.5 and 0.8 give none, two and three), so
// 4567 becomes 45.67. Without Decimal that draw is still taken but ignored.
void TestPartieTatonner::nouveauNombre_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("nbMaxi");
    QTest::addColumn<QString>("nbFacteurs");
    QTest::addColumn<bool>("relatif");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<QList<double>>("tirages");
    QTest::addColumn<double>("mystere");
    QTest::addColumn<qint64>("carre");
    QTest::addColumn<QString>("ouverture");
    QTest::addColumn<int>("tiragesUtilises");

    const QString deviner = QStringLiteral("Essaie de deviner le nombre que j'ai en tête...");
    // Module 21: the first draw gives the decimals (0 to 3), the second the number.
    QTest::newRow("21 smallest") << 21 << "9999"
                                 << "1" << false << false << QList<double>{0.99, 0.0} << 0.0 << qint64(0) << deviner
                                 << 2;
    QTest::newRow("21 largest") << 21 << "9999"
                                << "1" << false << false << QList<double>{0.0, 0.99999} << 9999.0 << qint64(0)
                                << deviner << 2;
    QTest::newRow("21 half goes to even, down")
        << 21 << "9"
        << "1" << false << false << QList<double>{0.0, 0.5} << 4.0 << qint64(0) << deviner << 2;
    QTest::newRow("21 half goes to even, up")
        << 21 << "11"
        << "1" << false << false << QList<double>{0.0, 0.5} << 6.0 << qint64(0) << deviner << 2;
    QTest::newRow("21 relatif lowest") << 21 << "9999"
                                       << "1" << true << false << QList<double>{0.0, 0.0} << -4999.0 << qint64(0)
                                       << deviner << 2;
    QTest::newRow("21 relatif highest") << 21 << "9999"
                                        << "1" << true << false << QList<double>{0.0, 0.99999} << 5000.0 << qint64(0)
                                        << deviner << 2;
    QTest::newRow("21 decimal, two decimals")
        << 21 << "9999"
        << "1" << false << true << QList<double>{0.5, 4567.0 / 9999} << 45.67 << qint64(0) << deviner << 2;
    QTest::newRow("21 decimal, none drawn")
        << 21 << "9999"
        << "1" << false << true << QList<double>{0.1, 4567.0 / 9999} << 4567.0 << qint64(0) << deviner << 2;
    QTest::newRow("21 decimal and relatif")
        << 21 << "9999"
        << "1" << true << true << QList<double>{0.8, 0.0} << -4.999 << qint64(0) << deviner << 2;
    QTest::newRow("21 without decimal ignores the first draw")
        << 21 << "9999"
        << "1" << false << false << QList<double>{0.8, 4567.0 / 9999} << 4567.0 << qint64(0) << deviner << 2;

    // In module 22 rows the square is the whole part of the draw times Nb_Maxi (0.999 × 100 gives
    // 99). Its root is rounded to Nb_Facteurs decimals, so 70.7107 gives 70.711. A maximum of
    // 1E+20 is held so that 0.5 yields 500000000000000. A negative or unreadable maximum yields
    // square 0, and each of these rows takes a single draw.
    const QString racine = QStringLiteral("Essaie de deviner la racine carrée de ");
    QTest::newRow("22 level 1, 50") << 22 << "100"
                                    << "1" << false << false << QList<double>{0.5} << 7.1 << qint64(50) << racine + "50"
                                    << 1;
    QTest::newRow("22 level 1, 99") << 22 << "100"
                                    << "1" << false << false << QList<double>{0.999} << 9.9 << qint64(99)
                                    << racine + "99" << 1;
    QTest::newRow("22 number 0") << 22 << "100"
                                 << "1" << false << false << QList<double>{0.0} << 0.0 << qint64(0) << racine + "0"
                                 << 1;
    QTest::newRow("22 hundredths") << 22 << "1000"
                                   << "2" << false << false << QList<double>{0.5} << 22.36 << qint64(500)
                                   << racine + "500" << 1;
    QTest::newRow("22 thousandths") << 22 << "10000"
                                    << "3" << false << false << QList<double>{0.5} << 70.711 << qint64(5000)
                                    << racine + "5000" << 1;
    QTest::newRow("22 beyond 16 bits") << 22 << "100000"
                                       << "1" << false << false << QList<double>{0.5} << 223.6 << qint64(50000)
                                       << racine + "50000" << 1;
    QTest::newRow("22 huge maximum is bounded") << 22 << "1E+20"
                                                << "3" << false << false << QList<double>{0.5} << 22360679.775
                                                << qint64(500000000000000) << racine + "500000000000000" << 1;
    QTest::newRow("22 negative maximum draws 0")
        << 22 << "-50"
        << "1" << false << false << QList<double>{0.5} << 0.0 << qint64(0) << racine + "0" << 1;
    QTest::newRow("22 maximum not a number draws 0")
        << 22 << "cent"
        << "1" << false << false << QList<double>{0.5} << 0.0 << qint64(0) << racine + "0" << 1;
    // An unknown module returns an error text naming it, takes no draw and leaves mystery and
    // square at 0.
    QTest::newRow("other module") << 13 << "9999"
                                  << "1" << false << false << QList<double>{0.5} << 0.0 << qint64(0)
                                  << "ERREUR DE No_Module 13" << 0;
}

// Builds the parameters from the row and feeds the draws. It then checks the opening text, the
// mystery, the square, the number of draws taken, and that both the proposal counter and the
// pointless-proposal counter start at zero.
void TestPartieTatonner::nouveauNombre()
{
    QFETCH(int, module);
    QFETCH(QString, nbMaxi);
    QFETCH(QString, nbFacteurs);
    QFETCH(bool, relatif);
    QFETCH(bool, decimal);
    QFETCH(QList<double>, tirages);
    QFETCH(double, mystere);
    QFETCH(qint64, carre);
    QFETCH(QString, ouverture);
    QFETCH(int, tiragesUtilises);

    Parametres_Exercice p;
    appliquer(p, {nbMaxi, nbFacteurs, relatif, decimal});
    // Returns the fed values in order; its draws field counts how many were taken, catching one
    // draw too many or too few.
    ScriptedRandom hasard;
    hasard.feed(tirages);
    Partie_Tatonner partie;
    QCOMPARE(partie.Nouveau_Nombre(module, p, hasard, kVirgule), ouverture);
    QCOMPARE(partie.Nb_Mystere(), mystere);
    QCOMPARE(partie.Nb_Carre(), carre);
    QCOMPARE(hasard.draws, tiragesUtilises);
    QCOMPARE(partie.Nb_Rep(), 0);
    QCOMPARE(partie.Nb_Stupide(), 0);
}

// A proposal is reproached when it lies strictly below the last too-small proposal or strictly
// above the last too-big one. The bound moves to each new too-small or too-big proposal, even a
// reproached one. In the third row, 3000 is reproached against 5000 and becomes the bound, so 3500
// passes and 2000 is reproached against 3500. Repeating a value, or huge first values, draws no
// reproach.
void TestPartieTatonner::propositions_data()
{
    QTest::addColumn<int>("entier");     // drawn among 0..9999
    QTest::addColumn<bool>("centiemes"); // Decimal on, two decimals drawn
    QTest::addColumn<QStringList>("tapes");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QStringList>("reproches");
    QTest::addColumn<int>("stupides");
    QTest::addColumn<bool>("gagne");

    const QString petit = QStringLiteral(
        "Ne sois pas stupide !\nTu avais déjà proposé %1 et je t'avais dis qu'il était trop petit !");
    const QString grand = QStringLiteral(
        "Ne sois pas stupide !\nTu avais déjà proposé %1 et je t'avais dis qu'il était trop grand !");

    QTest::newRow("below the last too small, then above it")
        << 6000 << false << QStringList{"5000", "3000", "4000"}
        << QStringList{"5000 est trop petit", "3000 est trop petit", "4000 est trop petit"}
        << QStringList{petit.arg("5000")} << 1 << false;
    QTest::newRow("the same too small twice")
        << 6000 << false << QStringList{"100", "100"} << QStringList{"100 est trop petit", "100 est trop petit"}
        << QStringList{} << 0 << false;
    QTest::newRow("above the last too big")
        << 6000 << false << QStringList{"8000", "9000", "7000"}
        << QStringList{"8000 est trop grand", "9000 est trop grand", "7000 est trop grand"}
        << QStringList{grand.arg("8000")} << 1 << false;
    QTest::newRow("the bound follows a useless proposal")
        << 6000 << false << QStringList{"5000", "3000", "3500", "2000"}
        << QStringList{"5000 est trop petit", "3000 est trop petit", "3500 est trop petit", "2000 est trop petit"}
        << QStringList{petit.arg("5000"), petit.arg("3500")} << 2 << false;
    QTest::newRow("each side has its own bound")
        << 6000 << false << QStringList{"5000", "7000", "5500", "6500"}
        << QStringList{"5000 est trop petit", "7000 est trop grand", "5500 est trop petit", "6500 est trop grand"}
        << QStringList{} << 0 << false;
    QTest::newRow("decimal bound shown with a comma")
        << 6000 << false << QStringList{"12,5", "12,25"} << QStringList{"12,5 est trop petit", "12,25 est trop petit"}
        << QStringList{petit.arg("12,5")} << 1 << false;
    QTest::newRow("far beyond, first proposal")
        << 6000 << false << QStringList{"-2000000000", "3000000000"}
        << QStringList{"-2000000000 est trop petit", "3000000000 est trop grand"} << QStringList{} << 0 << false;
    QTest::newRow("found") << 6000 << false << QStringList{"5000", "6000"}
                           << QStringList{"5000 est trop petit", "GAGNE !"} << QStringList{} << 0 << true;
    QTest::newRow("found, decimal") << 4567 << true << QStringList{"45,6", "45,67"}
                                    << QStringList{"45,6 est trop petit", "GAGNE !"} << QStringList{} << 0 << true;
}

// Each typed text is parsed strictly, proposed, and its lines and any reproach are collected.
// Reproached proposals still count in Nb_Rep, as the final check shows.
void TestPartieTatonner::propositions()
{
    QFETCH(int, entier);
    QFETCH(bool, centiemes);
    QFETCH(QStringList, tapes);
    QFETCH(QStringList, lignes);
    QFETCH(QStringList, reproches);
    QFETCH(int, stupides);
    QFETCH(bool, gagne);

    Parametres_Exercice p;
    p.Decimal = centiemes;
    ScriptedRandom hasard;
    // The first value 0.5 asks for two decimals when Decimal is on and is ignored otherwise. The
    // second, entier/9999, times the default maximum 9999 gives entier back.
    hasard.feed({centiemes ? 0.5 : 0.0, entier / 9999.0});
    Partie_Tatonner partie;
    partie.Nouveau_Nombre(Tatonner::kMystere, p, hasard, kVirgule);
    // With two decimals 4567 becomes 45.67, which is why the decimal row proposes "45,67" to win.
    QCOMPARE(partie.Nb_Mystere(), centiemes ? entier / 100.0 : entier);

    QStringList vus;
    QStringList messages;
    bool fini = false;
    for (const QString &tape : tapes) {
        const auto x = Nombres::valeurStricte(tape, kVirgule);
        QVERIFY(x);
        const Partie_Tatonner::Avis avis = partie.proposer(Tatonner::kMystere, *x, tape, kVirgule);
        vus << avis.lignes;
        if (!avis.reproche.isEmpty())
            messages << avis.reproche;
        // The short comment is the first answer line, except on a win, where it reads "Gagné !"
        // while the line itself is "GAGNE !".
        QCOMPARE(avis.commentaire, avis.gagne ? QStringLiteral("Gagné !") : avis.lignes.value(0));
        fini = avis.gagne;
    }
    QCOMPARE(vus, lignes);
    QCOMPARE(messages, reproches);
    QCOMPARE(partie.Nb_Stupide(), stupides);
    QCOMPARE(partie.Nb_Rep(), tapes.size());
    QCOMPARE(fini, gagne);
}

void TestPartieTatonner::moyennes_data()
{
    QTest::addColumn<bool>("entiere");
    QTest::addColumn<QList<int>>("parties");    // proposals, seconds, proposals, seconds...
    QTest::addColumn<QList<double>>("attendu"); // tries average, time average after each game

    QTest::newRow("21: 8 and 40, then 5 and 21") << true << QList<int>{8, 40, 5, 21} << QList<double>{8, 40, 6, 30};
    QTest::newRow("21: whole part of the quotient")
        << true << QList<int>{3, 10, 4, 11, 4, 12} << QList<double>{3, 10, 3, 10, 3, 10};
    QTest::newRow("22: 8 and 40, then 5 and 21")
        << false << QList<int>{8, 40, 5, 21} << QList<double>{8, 40, 6.5, 30.5};
    QTest::newRow("22: cut to one decimal, never rounded up")
        << false << QList<int>{8, 40, 5, 21, 6, 20} << QList<double>{8, 40, 6.5, 30.5, 6.3, 27};
    QTest::newRow("22: two thirds cut to 0,6")
        << false << QList<int>{1, 1, 1, 0, 0, 1} << QList<double>{1, 1, 1, 0.5, 0.6, 0.6};
}

// Adds the games two values at a time and checks, after each, the count of games and both
// averages. The real variant calls couperAUneDecimale after each addition to reach the one-decimal
// values, and effacer brings all three back to zero.
void TestPartieTatonner::moyennes()
{
    QFETCH(bool, entiere);
    QFETCH(QList<int>, parties);
    QFETCH(QList<double>, attendu);

    Moyennes_Tatonner moyennes;
    for (int i = 0; i < parties.size(); i += 2) {
        if (entiere) {
            moyennes.ajouterPartieEntiere(parties[i], parties[i + 1]);
        } else {
            moyennes.ajouterPartieReelle(parties[i], parties[i + 1]);
            moyennes.couperAUneDecimale();
        }
        QCOMPARE(moyennes.Rep_OK(), i / 2 + 1);
        QCOMPARE(moyennes.Nb_Essais_Moyen(), attendu[i]);
        QCOMPARE(moyennes.Temps_Moyen(), attendu[i + 1]);
    }
    moyennes.effacer();
    QCOMPARE(moyennes.Rep_OK(), 0);
    QCOMPARE(moyennes.Nb_Essais_Moyen(), 0.0);
    QCOMPARE(moyennes.Temps_Moyen(), 0.0);
}

using Etat = Jeu_Tatonner::Etat;

namespace {

// A game of module 21 in `etat`, its clock at 3 seconds: the rules shown again after 3 seconds
// of play, a game under way for 3 seconds, or a game won in 3 seconds.
struct JeuDe21 {
    // The draw 0.0 asks for no decimals and 0.6 sets the number. Three seconds tick before the
    // game is sent to the rules or won by proposing the mystery itself, so every starting state
    // has its clock at 3.
    explicit JeuDe21(Etat etat)
    {
        appliquer(parametres, Regle{});
        hasard.feed({0.0, 0.6});
        jeu.jouer(Tatonner::kMystere, parametres, hasard, kVirgule);
        for (int i = 0; i < 3; ++i)
            jeu.seconde();
        if (etat == Etat::Regle)
            jeu.montrerRegle();
        else if (etat == Etat::Fini)
            proposer(jeu.partie().Nb_Mystere());
    }
    // Proposes x with its own text and reports whether the game took it, that is whether an answer
    // came back.
    bool proposer(double x) { return jeu.proposer(Tatonner::kMystere, x, QString::number(x), kVirgule).has_value(); }

    Parametres_Exercice parametres;
    ScriptedRandom hasard;
    Jeu_Tatonner jeu;
};

} // namespace

// Three starting states crossed with eight events give 24 rows. Here agit says whether the call
// acts, and temps and repOk are the clock and the count of won games afterwards. From 3, a second
// leads to 4 and a penalty to 8, so a penalty adds five seconds.
void TestPartieTatonner::transitionsDuJeu_data()
{
    QTest::addColumn<Etat>("depart");
    QTest::addColumn<QString>("evenement");
    QTest::addColumn<bool>("agit");
    QTest::addColumn<Etat>("arrivee");
    QTest::addColumn<int>("temps");
    QTest::addColumn<int>("repOk");

    const struct {
        const char *nom;
        Etat etat;
        int repOk;
    } departs[] = {{"rules", Etat::Regle, 0}, {"question", Etat::Question, 0}, {"won", Etat::Fini, 1}};
    for (const auto &d : departs) {
        const auto ligne = [&](const char *evenement, bool agit, Etat arrivee, int temps, int repOk) {
            QTest::addRow("%s, %s", d.nom, evenement)
                << d.etat << QString::fromLatin1(evenement) << agit << arrivee << temps << repOk;
        };
        const bool regle = d.etat == Etat::Regle, question = d.etat == Etat::Question, fini = d.etat == Etat::Fini;
        // The activation and the rules act in every state; the activation clears every count.
        ligne("activate", true, Etat::Regle, 0, 0);
        ligne("rules", true, Etat::Regle, 3, d.repOk);
        // A game starts from the rules only, or again after a win, its clock at zero.
        ligne("play", regle, regle ? Etat::Question : d.etat, regle ? 0 : 3, d.repOk);
        ligne("restart", fini, fini ? Etat::Question : d.etat, fini ? 0 : 3, d.repOk);
        // The clock and the proposals act only while a number is to be found.
        ligne("second", question, d.etat, question ? 4 : 3, d.repOk);
        ligne("penalty", question, d.etat, question ? 8 : 3, d.repOk);
        ligne("wrong proposal", question, d.etat, 3, d.repOk);
        // A win ends the game once: no second win, no second count in the averages.
        ligne("right proposal", question, question ? Etat::Fini : d.etat, 3, question ? 1 : d.repOk);
    }
}

// Starts the game in the row's state, applies one event and checks what it did.
void TestPartieTatonner::transitionsDuJeu()
{
    QFETCH(Etat, depart);
    QFETCH(QString, evenement);
    QFETCH(bool, agit);
    QFETCH(Etat, arrivee);
    QFETCH(int, temps);
    QFETCH(int, repOk);

    JeuDe21 j(depart);
    Jeu_Tatonner &jeu = j.jeu;
    QCOMPARE(jeu.etat(), depart);
    const int essais = jeu.partie().Nb_Rep();
    // Queued before the event so that a new game finds both values it draws.
    j.hasard.feed({0.0, 0.2});
    // activer and montrerRegle return nothing, so those rows keep a at true, matching agit.
    bool a = true;
    if (evenement == QLatin1String("activate"))
        jeu.activer();
    else if (evenement == QLatin1String("rules"))
        jeu.montrerRegle();
    else if (evenement == QLatin1String("play"))
        a = jeu.jouer(Tatonner::kMystere, j.parametres, j.hasard, kVirgule).has_value();
    else if (evenement == QLatin1String("restart"))
        a = jeu.recommencer(Tatonner::kMystere, j.parametres, j.hasard, kVirgule).has_value();
    else if (evenement == QLatin1String("second"))
        a = jeu.seconde();
    else if (evenement == QLatin1String("penalty"))
        a = jeu.penalite();
    else if (evenement == QLatin1String("wrong proposal"))
        a = j.proposer(jeu.partie().Nb_Mystere() + 1);
    else
        a = j.proposer(jeu.partie().Nb_Mystere());

    QCOMPARE(a, agit);
    QCOMPARE(jeu.etat(), arrivee);
    // The clock runs only in the Question state, whatever the event was.
    QCOMPARE(jeu.horlogeEnMarche(), arrivee == Etat::Question);
    QCOMPARE(jeu.Temps(), temps);
    QCOMPARE(jeu.moyennes().Rep_OK(), repOk);
    const bool nouvellePartie = agit && (evenement == QLatin1String("play") || evenement == QLatin1String("restart"));
    // Two draws were taken by the constructor; only a new game that starts takes the two queued
    // ones.
    QCOMPARE(j.hasard.draws, nouvellePartie ? 4 : 2); // a number is drawn only for a new game
    if (nouvellePartie)
        QCOMPARE(jeu.partie().Nb_Rep(), 0);
    else if (evenement == QLatin1String("activate"))
        QCOMPARE(jeu.partie().Nb_Rep(), 0);
    else
        QCOMPARE(jeu.partie().Nb_Rep(), essais + (agit && evenement.endsWith(QLatin1String("proposal")) ? 1 : 0));
}

// The given separator and a point are both accepted as decimal mark, but not both in one text.
// Empty text and trailing letters are refused.
void TestPartieTatonner::lireProposition_data()
{
    QTest::addColumn<QChar>("separateur");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("nombre");
    QTest::addColumn<double>("valeur");

    QTest::newRow("comma") << kVirgule << "4,5" << true << 4.5;
    QTest::newRow("point in a comma locale") << kVirgule << "4.5" << true << 4.5;
    QTest::newRow("point in a point locale") << QChar(QLatin1Char('.')) << "4.5" << true << 4.5;
    QTest::newRow("negative with a point") << kVirgule << "-0.25" << true << -0.25;
    QTest::newRow("whole") << kVirgule << "6000" << true << 6000.0;
    QTest::newRow("two separators") << kVirgule << "4.5,1" << false << 0.0;
    QTest::newRow("empty") << kVirgule << "" << false << 0.0;
    QTest::newRow("letters") << kVirgule << "12abc" << false << 0.0;
}

void TestPartieTatonner::lireProposition()
{
    QFETCH(QChar, separateur);
    QFETCH(QString, tape);
    QFETCH(bool, nombre);
    QFETCH(double, valeur);

    // No value comes back on refusal, so the value column is compared only when nombre is true.
    const std::optional<double> x = Tatonner::lireProposition(tape, separateur);
    QCOMPARE(x.has_value(), nombre);
    if (nombre)
        QCOMPARE(*x, valeur);
}

// Runs every private slot as a test; the macro sets up a QCoreApplication rather than a GUI
// application.
QTEST_GUILESS_MAIN(TestPartieTatonner)
#include "test_partie_tatonner.moc"
