#include "faits/etat_fait.h"
#include "faits/revisions.h"
#include "shell/platform/random.h"

#include <QTest>

#include <QSet>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

const QDate kAujourdhui(2026, 12, 10);

// The facts of the tables at level 2: first factor 0 to 10, second 0 to 10, sum above 6.
std::vector<QString> faitsNiveau2()
{
    std::vector<QString> faits;
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            if (a + b > 6)
                faits.push_back(QStringLiteral("%1 x %2").arg(a).arg(b));
    return faits;
}

ReponseFait reponse(const QString &question, QDateTime quand, bool juste, qint64 ms = 1500)
{
    return {quand, Revisions::kModule, question, "0", juste ? "0" : "1", juste, ms};
}

QDateTime jour(int j, int seconde = 0) { return QDateTime(QDate(2026, 12, j), QTime(9, 0).addSecs(seconde)); }

// A pupil who knows the first `acquis` facts (fluent on the 1st and 2nd), missed the next
// `aRevoir` ones on the 3rd (the first one earliest), and never saw the others.
std::vector<ReponseFait> journal(const std::vector<QString> &faits, int acquis, int aRevoir)
{
    std::vector<ReponseFait> lignes;
    for (int i = 0; i < acquis; ++i) {
        lignes.push_back(reponse(faits[i], jour(1, i), true));
        lignes.push_back(reponse(faits[i], jour(2, i), true));
    }
    for (int i = acquis; i < acquis + aRevoir; ++i)
        lignes.push_back(reponse(faits[i], jour(3, i), false));
    return lignes;
}

// Answers right in 1.5 s, except at the question numbers listed.
using Politique = std::function<bool(int numero)>;
Politique toutJuste()
{
    return [](int) { return true; };
}

struct Partie {
    std::vector<int> questions;      // the fact of each question, from question 1
    std::vector<EtatFait> etats;     // the state of that fact when it was asked
    std::vector<ReponseFait> lignes; // the answers, for the next game's journal
};

Partie jouer(Revisions &revisions, const Politique &juste, QDate date = kAujourdhui)
{
    Partie partie;
    for (int numero = 1; numero <= Revisions::kNbQuestions; ++numero) {
        const std::optional<int> fait = revisions.suivante();
        if (!fait)
            break;
        partie.questions.push_back(*fait);
        partie.etats.push_back(revisions.etat(*fait));
        const ReponseFait r = reponse(revisions.faits()[*fait], QDateTime(date, QTime(14, 0, numero)), juste(numero));
        partie.lignes.push_back(r);
        revisions.noter(r);
    }
    return partie;
}

bool connu(EtatFait etat) { return etat == EtatFait::EnCours || etat == EtatFait::Acquis; }

} // namespace

class TestRevisions : public QObject {
    Q_OBJECT
private slots:
    // Up to 3 facts missed on earlier days open the game, the longest waiting first; then one fact
    // to learn after every 7 known ones.
    void ouvertureEtProportion()
    {
        const auto faits = faitsNiveau2();
        const auto lignes = journal(faits, 60, 5);
        for (int graine = 1; graine <= 20; ++graine) {
            SeededRandom hasard(graine);
            Revisions revisions(lignes, faits, kAujourdhui, 3000, hasard);
            const Partie partie = jouer(revisions, toutJuste());
            QCOMPARE(partie.questions.size(), std::size_t(20));
            QCOMPARE(partie.questions[0], 60);
            QCOMPARE(partie.questions[1], 61);
            QCOMPARE(partie.questions[2], 62);
            for (int q = 4; q <= 20; ++q) {
                const bool inconnu = !connu(partie.etats[q - 1]);
                QCOMPARE(inconnu, q == 11 || q == 19);
            }
            // Each fact at most once when nothing was missed.
            QCOMPARE(std::set<int>(partie.questions.begin(), partie.questions.end()).size(), std::size_t(20));
        }
    }

    // A missed fact comes back 3 to 5 questions later, and not sooner.
    void rateRevientTroisACinqQuestionsPlusTard_data()
    {
        QTest::addColumn<int>("acquis");
        QTest::addColumn<QList<int>>("ratees");
        QTest::newRow("un élève avancé, une erreur") << 60 << QList<int>{5};
        QTest::newRow("erreurs serrées") << 60 << QList<int>{4, 5, 6, 7, 9};
        QTest::newRow("le retour raté aussi") << 60 << QList<int>{2, 5, 8, 11};
        QTest::newRow("un débutant") << 0 << QList<int>{1, 2, 6, 7};
    }
    void rateRevientTroisACinqQuestionsPlusTard()
    {
        QFETCH(int, acquis);
        QFETCH(QList<int>, ratees);
        const auto faits = faitsNiveau2();
        const auto lignes = journal(faits, acquis, 0);
        for (int graine = 1; graine <= 30; ++graine) {
            SeededRandom hasard(graine);
            Revisions revisions(lignes, faits, kAujourdhui, 3000, hasard);
            const Partie partie = jouer(revisions, [&](int n) { return !ratees.contains(n); });
            for (int m : ratees) {
                const int fait = partie.questions[m - 1];
                QVERIFY2(partie.questions[m] != fait && partie.questions[m + 1] != fait,
                         qPrintable(QStringLiteral("seed %1: question %2 back too soon").arg(graine).arg(m)));
                bool revenu = false;
                for (int q = m + 3; q <= m + 5; ++q)
                    revenu = revenu || partie.questions[q - 1] == fait;
                QVERIFY2(revenu,
                         qPrintable(QStringLiteral("seed %1: question %2 did not come back").arg(graine).arg(m)));
            }
        }
    }

    // A pupil with no journal gets 4 new facts, asked again and again; those still missed come
    // back in the next game before any other new fact.
    void debutantPetitEnsemble()
    {
        const auto faits = faitsNiveau2();
        SeededRandom hasard(7);
        Revisions premiere({}, faits, kAujourdhui, 3000, hasard);
        const Partie p1 = jouer(premiere, [](int) { return false; });
        const std::set<int> ensemble(p1.questions.begin(), p1.questions.end());
        QCOMPARE(ensemble.size(), std::size_t(4));
        for (std::size_t q = 1; q < p1.questions.size(); ++q)
            QVERIFY(p1.questions[q] != p1.questions[q - 1]);

        // The same day, then the next day (where they open the game too).
        for (QDate date : {kAujourdhui, kAujourdhui.addDays(1)}) {
            Revisions seconde(p1.lignes, faits, date, 3000, hasard);
            const Partie p2 = jouer(seconde, toutJuste(), date);
            std::set<int> vus;
            for (int q = 0; q < 4; ++q)
                vus.insert(p2.questions[q]);
            QCOMPARE(vus, ensemble);
            // Answered right, they are "en cours": 4 new facts join, and no more.
            const std::set<int> tous(p2.questions.begin(), p2.questions.end());
            QCOMPARE(tous.size(), std::size_t(8));
        }
    }

    void petitesReserves_data()
    {
        QTest::addColumn<int>("nbFaits");
        QTest::addColumn<int>("acquis");
        QTest::newRow("aucun fait") << 0 << 0;
        QTest::newRow("un fait") << 1 << 0;
        QTest::newRow("trois faits nouveaux") << 3 << 0;
        QTest::newRow("douze faits acquis") << 12 << 12;
    }
    void petitesReserves()
    {
        QFETCH(int, nbFaits);
        QFETCH(int, acquis);
        std::vector<QString> faits = faitsNiveau2();
        faits.resize(nbFaits);
        SeededRandom hasard(3);
        Revisions revisions(journal(faits, acquis, 0), faits, kAujourdhui, 3000, hasard);
        const Partie partie = jouer(revisions, [](int n) { return n % 3 != 0; });
        QCOMPARE(partie.questions.size(), std::size_t(nbFaits == 0 ? 0 : 20));
        std::set<int> vus(partie.questions.begin(), partie.questions.end());
        QCOMPARE(vus.size(), std::size_t(std::min(nbFaits, 4 + acquis)));
        for (std::size_t q = 1; nbFaits > 1 && q < partie.questions.size(); ++q)
            QVERIFY(partie.questions[q] != partie.questions[q - 1]);
    }

    // Everything acquired: 20 different known facts, nothing new, nothing moved.
    void toutAcquis()
    {
        const auto faits = faitsNiveau2();
        SeededRandom hasard(11);
        Revisions revisions(journal(faits, static_cast<int>(faits.size()), 0), faits, kAujourdhui, 3000, hasard);
        const Partie partie = jouer(revisions, toutJuste());
        QCOMPARE(std::set<int>(partie.questions.begin(), partie.questions.end()).size(), std::size_t(20));
        for (EtatFait e : partie.etats)
            QCOMPARE(e, EtatFait::Acquis);
        QVERIFY(revisions.acquisAujourdhui().isEmpty());
    }

    // Other modules' answers and facts outside the draw do not count.
    void seulesLesTablesDuTirageComptent()
    {
        const std::vector<QString> faits{"7 x 8", "8 x 7"};
        std::vector<ReponseFait> lignes{reponse("7 x 8", jour(1), true), reponse("7 x 8", jour(2), true)};
        lignes[1].module = 14;
        lignes.push_back(reponse("12 x 8", jour(2), false));
        SeededRandom hasard(1);
        Revisions revisions(lignes, faits, kAujourdhui, 3000, hasard);
        QCOMPARE(revisions.etat(0), EtatFait::EnCours);
        QCOMPARE(revisions.etat(1), EtatFait::JamaisVu);
    }

    // What moved today: the facts acquired by this game or an earlier one of the day, not those
    // acquired before today nor those lost again.
    void acquisAujourdhui()
    {
        const std::vector<QString> faits{"7 x 8", "6 x 9", "3 x 4", "2 x 5", "9 x 9"};
        std::vector<ReponseFait> lignes{reponse("9 x 9", jour(8), true)}; // acquired yesterday
        for (const QString &f : faits)
            lignes.push_back(reponse(f, jour(9), true));
        lignes.push_back(reponse("2 x 5", QDateTime(kAujourdhui, QTime(8, 0)), true)); // an earlier game today
        SeededRandom hasard(5);
        Revisions revisions(lignes, faits, kAujourdhui, 3000, hasard);
        // Each fact answered right becomes acquired; "3 x 4" is missed from its second time on.
        std::map<int, int> fois;
        for (int n = 1; n <= 20; ++n) {
            const int fait = *revisions.suivante();
            const bool juste = faits[fait] != "3 x 4" || ++fois[fait] == 1;
            revisions.noter(reponse(faits[fait], QDateTime(kAujourdhui, QTime(14, 0, n)), juste));
        }
        const QStringList acquis = revisions.acquisAujourdhui();
        QCOMPARE(acquis.first(), QStringLiteral("2 x 5"));
        QCOMPARE(QSet<QString>(acquis.begin(), acquis.end()), (QSet<QString>{"2 x 5", "7 x 8", "6 x 9"}));
    }

    void texteDesAcquis()
    {
        QCOMPARE(texteAcquisDuJour({}), QStringLiteral("Aucune table de plus acquise aujourd'hui."));
        QCOMPARE(texteAcquisDuJour({"7 x 8"}), QStringLiteral("1 table de plus acquise aujourd'hui : 7 x 8"));
        QCOMPARE(texteAcquisDuJour({"7 x 8", "6 x 9"}),
                 QStringLiteral("2 tables de plus acquises aujourd'hui : 7 x 8, 6 x 9"));
    }
};

QTEST_GUILESS_MAIN(TestRevisions)
#include "test_revisions.moc"
