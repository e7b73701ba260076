/*
 * Checks that each module of the Rapide family can be played. The module must claim its own draw,
 * and at levels 1 to 4, fifty draws from a fixed seed must never be refused. Each draw must show
 * both numbers and a finite expected result, and must mark as right exactly the one proposal equal
 * to it. A second test checks that module 1 has no draw and is refused at once.
 */
#include "levels/table_niveaux.h"
#include "rapide/questions.h"
#include "shell/catalogue.h"
#include "shell/parametres_exercice.h"
#include "support/scripted.h"

#include <QTest>

#include <cmath>

// Every Rapide row of the catalogue is playable: at each of its levels, its own draw gives
// questions whose answer is among the duel's four proposals.
class TestModulesRapides : public QObject {
    Q_OBJECT
private slots:
    void chaqueNiveauTireDesQuestions()
    {
        for (const Module *module : modulesDeFamille(Famille::Rapide)) {
            QVERIFY2(QuestionsRapides::tireLesQuestionsDe(module->numero), qPrintable(module->titre));
            for (int niveau = 1; niveau <= 4; ++niveau) {
                const QByteArray cas = module->titre.toUtf8() + " niveau " + QByteArray::number(niveau);
                Parametres_Exercice parametres;
                ecrireNiveau(parametres, module->numero, niveau);
                // Each level restarts from seed 7, so a failing case replays the same draws.
                FixedSeedRandom hasard(7);
                QuestionsRapides questions(hasard, QLatin1Char(','));
                for (int i = 0; i < 50; ++i) {
                    // The Nb1 still on show is passed back as the last argument, so each draw
                    // follows the one before it.
                    QCOMPARE_NE(questions.suivante(module->numero, parametres, niveau, questions.Nb1()),
                                QuestionsRapides::Resultat::Impossible);
                    QVERIFY2(!questions.Nb1().isEmpty() && !questions.Nb2().isEmpty(), cas);
                    QVERIFY2(std::isfinite(questions.Resultat_Attendu()), cas);
                    const int bonne = questions.Bonne_Proposition();
                    QVERIFY2(bonne >= 1 && bonne <= 4, cas);
                    // The comparison is exact: the right proposal must hold the very expected
                    // value, and no other proposal may equal it.
                    for (int k = 1; k <= 4; ++k)
                        QVERIFY2((questions.Propositions()[k - 1] == questions.Resultat_Attendu()) == (k == bonne),
                                 cas);
                }
            }
        }
    }

    void unModuleSansTirageNaPasDeQuestion()
    {
        QVERIFY(!QuestionsRapides::tireLesQuestionsDe(1));
        FixedSeedRandom hasard(7);
        QuestionsRapides questions(hasard, QLatin1Char(','));
        QCOMPARE(questions.suivante(1, Parametres_Exercice{}, 1, {}), QuestionsRapides::Resultat::Impossible);
    }
};

QTEST_GUILESS_MAIN(TestModulesRapides)
#include "test_modules_rapides.moc"
