/*
 * Checks the module catalogue: each row has its own number and its own upper-case letter,
 * non-empty texts for every level, a level 0 that matches its writer, and a rule for the Rapide
 * family. It then checks the family order and the lookups by letter and number.
 */
#include "shell/catalogue.h"

#include <QSet>
#include <QTest>

// What every row must carry for the main window, the help and the level chooser to show it.
class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    void chaqueLigneEstComplete()
    {
        // These are the numbers and letters already seen, so a row reusing either fails with that
        // row's number as the message.
        QSet<int> numeros;
        QSet<QChar> lettres;
        for (const Module &m : catalogue()) {
            const QByteArray nom = QByteArray::number(m.numero);
            QVERIFY2(!numeros.contains(m.numero), nom);
            QVERIFY2(!lettres.contains(m.lettre), nom);
            numeros.insert(m.numero);
            lettres.insert(m.lettre);
            QVERIFY2(m.lettre.isUpper() && !m.titre.isEmpty() && !m.infoBulle.isEmpty(), nom);
            for (const NiveauModule &niveau : m.niveaux)
                QVERIFY2(!niveau.explication.isEmpty() && !niveau.ecritures.isEmpty(), nom);
            // Level 0 is offered exactly when it has parameters to write.
            QCOMPARE(m.personnalise.niveauZero, m.personnalise.ecritures != nullptr);
            if (m.famille == Famille::Rapide)
                QVERIFY2(!m.regle.touches.isEmpty() && m.regle.moyenneVisee > 0, nom);
        }
        // Any duplicate fails inside the loop, so 15 distinct numbers means exactly 15 rows.
        QCOMPARE(numeros.size(), 15);
    }

    void lesFamillesGardentLOrdreDeLEcran()
    {
        QList<int> rapides;
        for (const Module *m : modulesDeFamille(Famille::Rapide))
            rapides << m->numero;
        // This is screen order, not numeric order: 14 comes before 13.
        QCOMPARE(rapides, (QList<int>{11, 12, 14, 13, 15, 16}));
        QCOMPARE(modulesDeFamille(Famille::Quizz).front()->numero, kModuleQuizz);
        // Letters are stored upper case, so a lower-case 'c' still finds module 14.
        QCOMPARE(moduleLettre(QLatin1Char('c'))->numero, 14);
        QVERIFY(!moduleNumero(17));
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
