// The "Révisions" game of module 11 played with the keys on a prepared facts journal.
#include "rapide/helpers/partie.h"

#include "faits/fichier_journal.h"
#include "faits/journal.h"
#include "shell/etat_partage.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>

namespace {

// The game's day is 5 March 2006 (the scripted clock).
QDateTime le(int jour, int seconde) { return QDateTime(QDate(2006, 3, jour), QTime(10, 0).addSecs(seconde)); }

ReponseFait reponse(int a, int b, QDateTime quand, bool juste)
{
    return {quand,
            11,
            QStringLiteral("%1 x %2").arg(a).arg(b),
            QString::number(a * b),
            juste ? QString::number(a * b) : QStringLiteral("1"),
            juste,
            1200};
}

// Léa missed 3 x 4 on the 2nd and 7 x 6 on the 3rd, answered 2 x 5 to 9 x 5 right and fluently on
// the 4th ("en cours": one day only), and never met the other facts of level 1.
std::set<QString> ecrireJournal()
{
    std::vector<ReponseFait> lignes{reponse(3, 4, le(2, 0), false), reponse(7, 6, le(3, 0), false)};
    std::set<QString> enCours;
    for (int a = 2; a <= 9; ++a) {
        lignes.push_back(reponse(a, 5, le(4, a), true));
        enCours.insert(lignes.back().question);
    }
    lignes.push_back(reponse(12, 5, le(4, 0), false)); // not a fact of the draw
    const QString chemin = cheminJournal(QDir::currentPath(), QStringLiteral("Léa"));
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    for (const ReponseFait &r : lignes)
        f.write((ligneJournal(r) + QStringLiteral("\r\n")).toUtf8());
    return enCours;
}

QString question(const Form_Rapide &w) { return w.Nb1()->text() + QStringLiteral(" x ") + w.Nb2()->text(); }

} // namespace

class TestRevisionsRapide : public QObject {
    Q_OBJECT
private slots:
    void partieAuClavier();
    void offerteAUnSeulJoueurEnModule11_data();
    void offerteAUnSeulJoueurEnModule11();
};

void TestRevisionsRapide::partieAuClavier()
{
    Partie p;
    Form_Rapide &w = *p.w;
    const std::set<QString> enCours = ecrireJournal();
    QVERIFY(!enCours.empty());
    QVERIFY(!w.Case_Revisions()->isHidden());
    // Tab goes from this box to the chronometer's, then to the validation's, as they are read.
    QCOMPARE(w.Case_Revisions()->nextInFocusChain(), w.Case_Chrono());
    QCOMPARE(w.Case_Chrono()->nextInFocusChain(), w.Case_Validation_Auto());

    // F6 checks the box; the game starts anew on its rules, Enter plays.
    p.touche(Qt::Key_F6);
    QVERIFY(w.Case_Revisions()->isChecked());
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Regle);
    p.touche(Qt::Key_Return);
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Question);

    // Every answer right after 1 s, but the fifth question's.
    QStringList questions;
    while (w.partie().etat() == PartieRapide::Etat::Question) {
        questions << question(w);
        p.attendre(1);
        const bool juste = questions.size() != 5;
        p.taper(juste ? QString::number(std::lround(w.Resultat_Attendu())) : QStringLiteral("99"));
    }
    QCOMPARE(questions.size(), 20);
    QCOMPARE(w.partie().etat(), PartieRapide::Etat::Finie);
    QCOMPARE(w.partie().score(1).justes, 19);

    // The facts missed on earlier days first, the longest waiting first.
    QCOMPARE(questions.mid(0, 2), (QStringList{"3 x 4", "7 x 6"}));
    // The missed fact comes back 3 to 5 questions later, not sooner.
    const QString ratee = questions[4];
    QVERIFY(!questions.mid(5, 2).contains(ratee));
    QVERIFY(questions.mid(7, 3).contains(ratee));
    // After the opening, 7 known facts (the missed one back among them), then a new one; the 8
    // known facts do not fill the game, so at most 4 new facts come in, then all come again.
    for (int i = 2; i < 10; ++i)
        QVERIFY2(enCours.contains(questions[i]), qPrintable(questions[i]));
    QVERIFY(!enCours.contains(questions[10]));
    std::set<QString> nouveaux;
    for (const QString &q : questions) {
        if (!enCours.contains(q) && q != "3 x 4" && q != "7 x 6")
            nouveaux.insert(q);
    }
    QCOMPARE(nouveaux.size(), std::size_t(4));

    // The record is module 11's under its own title; the answers file is module 11's.
    QFile resultat(QStringLiteral("RESULTAT.MAT"));
    QVERIFY(resultat.open(QIODevice::ReadOnly));
    const QByteArray historique = resultat.readAll();
    QVERIFY(historique.contains("R\xe9visions - Tables de Multiplication du 05/03/06"));
    QVERIFY(historique.contains("R\xe9ponses Justes :    19"));
    QFile reponses(QStringLiteral("Rep-Léa--05-03-06.MAT"));
    QVERIFY(reponses.open(QIODevice::ReadOnly));
    const QByteArray lignesReponses = reponses.readAll();
    QVERIFY(lignesReponses.contains("\nTables de Multiplication du 05/03/06"));
    QVERIFY(!lignesReponses.contains("R\xe9visions"));

    // What moved: the "en cours" facts answered right and fluently today are acquired.
    const QString fin = p.t.messages.last();
    QVERIFY2(fin.contains(QStringLiteral(" tables de plus acquises aujourd'hui : ")), qPrintable(fin));
    for (const QString &fait : enCours) {
        if (questions.contains(fait))
            QVERIFY2(fin.contains(fait), qPrintable(fait));
    }

    // Unchecked (F6 again): the random draw, whatever the journal.
    p.touche(Qt::Key_F6);
    QVERIFY(!w.Case_Revisions()->isChecked());
    p.tables(1, 1);
    p.touche(Qt::Key_Return);
    QCOMPARE(question(w), QStringLiteral("1 x 1"));
}

void TestRevisionsRapide::offerteAUnSeulJoueurEnModule11_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("joueurs");
    QTest::newRow("duel") << 11 << "2";
    QTest::newRow("module 12") << 12 << "1";
}

void TestRevisionsRapide::offerteAUnSeulJoueurEnModule11()
{
    QFETCH(int, module);
    QFETCH(QString, joueurs);
    Partie p(module, joueurs, QStringLiteral("Léa"), joueurs == "2" ? QStringLiteral("Tom") : QString());
    QVERIFY(p.w->Case_Revisions()->isHidden());
    const auto etat = p.w->partie().etat();
    p.touche(Qt::Key_F6);
    QVERIFY(!p.w->Case_Revisions()->isChecked());
    QCOMPARE(p.w->partie().etat(), etat);
}

QTEST_MAIN(TestRevisionsRapide)
#include "test_revisions_rapide.moc"
