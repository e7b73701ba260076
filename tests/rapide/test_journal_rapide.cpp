/*
 * Tests the fast-quiz window's answer journal: how a question reads as text, the line each answer
 * appends to the player's file under Faits, that a duel writes none, that every queued line is on
 * disk once the window is destroyed, and when the Mes tables button is shown or enabled. Each test
 * builds a Partie, advances its clock and types the answers, then waits on the journal before
 * reading the file.
 */
#include "faits/fichier_journal.h"
#include "rapide/form_rapide.h"
#include "rapide/helpers/partie.h"
#include "rapide/journal_rapide.h"
#include "shell/window_registry.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString kJournalLea = QStringLiteral("Faits/Léa.txt");

// `secondes` of the question clock, and as much on the program's clock, tick by tick.
void attendre(Partie &p, double secondes)
{
    // Each tick is 100 ms on both clocks, so 2.3 seconds gives 23 ticks, 2300 ms.
    for (int i = 0; i < qRound(secondes * 10); ++i) {
        p.t.clock.moment = p.t.clock.moment.addMSecs(100);
        p.attendre(0.1);
    }
}

void repondre(Partie &p, const QString &texte)
{
    p.taper(texte);
    // With auto-validation off, typing alone does not validate, so Enter on the keypad is sent.
    if (!p.w->Case_Validation_Auto()->isChecked())
        QTest::keyClick(p.w->Reponse(), Qt::Key_Enter, Qt::KeypadModifier);
}

} // namespace

class TestJournalRapide : public QObject {
    Q_OBJECT
private slots:
    void questionCommeAffichee_data()
    {
        QTest::addColumn<QStringList>("morceaux");
        QTest::addColumn<QString>("question");
        QTest::newRow("tables") << QStringList{"7", "x", "8", ""} << "7 x 8";
        QTest::newRow("relatifs") << QStringList{"-3", "-", "(-5)", ""} << "-3 - (-5)";
        // The units row has an empty second piece, and its result shows " en " before the fourth
        // piece.
        QTest::newRow("unités") << QStringList{"3,5", "", "m", " cm"} << "3,5 m en cm";
    }
    void questionCommeAffichee()
    {
        QFETCH(QStringList, morceaux);
        QFETCH(QString, question);
        QCOMPARE(texteQuestionRapide(morceaux[0], morceaux[1], morceaux[2], morceaux[3]), question);
    }

    void justeFausseTropTardAuClavier()
    {
        Partie p; // Léa, module 11, question 1: 1 x 1
        // A 10 second limit is why the unanswered question is logged with 10000 ms.
        p.t.parametres.Delai_Maxi = QStringLiteral("10");
        // Each tables call sets the question after the current one: the journal shows 3 x 4
        // second, then 8 x 5.
        p.tables(3, 4);
        attendre(p, 2.3);
        // The extra 10 ms on top of the 2300 ticked gives the 2310 on the first line.
        p.t.clock.moment = p.t.clock.moment.addMSecs(10); // the program's clock is finer than the ticks
        repondre(p, "1");
        p.tables(8, 5); // a missed question never comes back straight after
        attendre(p, 4);
        // 13 is wrong for 3 x 4, so its line carries 0 and 4000 ms.
        repondre(p, "13");
        p.tables(2, 7, true);
        attendre(p, 5);
        p.taper("4"); // too late, with a digit typed
        attendre(p, 5);
        // Lines are queued, so the file is read only after the journal has written them.
        p.w->journal().attendre();

        QCOMPARE(fileBytes(kJournalLea), QByteArray("2006-03-05T14:30:02;11;1 x 1;1;1;1;2310\r\n"
                                                    "2006-03-05T14:30:06;11;3 x 4;12;13;0;4000\r\n"
                                                    "2006-03-05T14:30:16;11;8 x 5;40;;0;10000\r\n"));
    }

    void aucuneLigneDUnDuel()
    {
        Partie p(11, "2", "Léa", "Tom");
        p.finir(12, 5);
        QCOMPARE(p.w->partie().etat(), PartieRapide::Etat::Finie);
        p.w->journal().attendre();
        // With two players, not even the Faits directory is created.
        QVERIFY(!QFileInfo::exists("Faits"));
    }

    void lignesEntieresApresLaPartie()
    {
        Partie p;
        p.finir(15);
        QCOMPARE(p.w->partie().etat(), PartieRapide::Etat::Finie);
        p.w.reset(); // the window goes with the program: what it queued is written first

        const QByteArray octets = fileBytes(kJournalLea);
        QVERIFY(octets.endsWith("\r\n"));
        // Finishing with 15 right still gives 20 answers, one line each, each ended by CRLF.
        QCOMPARE(octets.count("\r\n"), 20);
        const std::vector<ReponseFait> lues = lireJournal(kJournalLea);
        QCOMPARE(lues.size(), std::size_t(20));
        QCOMPARE(std::count_if(lues.begin(), lues.end(), [](const ReponseFait &r) { return r.juste; }), 15);
        QCOMPARE(lues[1].question, QStringLiteral("3 x 4"));
        QVERIFY(lues.back().tapee.isEmpty());
    }

    void mesTablesHorsDesQuestions()
    {
        Partie p;
        Form_Rapide &w = *p.w;
        p.t.windows.add(WindowId::Mes_Tables, figurant(QStringLiteral("Form_Mes_Tables")), true);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.Bouton_Mes_Tables()->isVisible());
        QVERIFY(!w.Bouton_Mes_Tables()->isEnabled()); // no look at the grid while a question waits
        p.finir(20);
        QVERIFY(w.Bouton_Mes_Tables()->isEnabled());
        // A mnemonic clicks its button as a mouse would, once the button has shown itself pressed.
        QTest::keyClick(w.focusWidget(), Qt::Key_M, Qt::AltModifier);
        // QTRY_COMPARE is needed because the dialog opens only after the button has shown itself
        // pressed.
        QTRY_COMPARE(p.t.modalNames, QStringList{"Form_Mes_Tables"});
    }

    void mesTablesDuModule11AUnJoueur_data()
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("joueurs");
        QTest::newRow("duel") << 11 << "2";
        QTest::newRow("module 12") << 12 << "1";
    }
    void mesTablesDuModule11AUnJoueur()
    {
        QFETCH(int, module);
        QFETCH(QString, joueurs);
        Partie p(module, joueurs, "Léa", joueurs == "2" ? "Tom" : "");
        // isVisibleTo checks the button against the window even though the window is never shown.
        QVERIFY(!p.w->Bouton_Mes_Tables()->isVisibleTo(p.w.get()));
    }
};

QTEST_MAIN(TestJournalRapide)
#include "test_journal_rapide.moc"
