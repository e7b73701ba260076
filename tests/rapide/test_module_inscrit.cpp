// A module is its catalogue row and its generator: a module inscribed by this test only is played
// through the real Rapide window with the keys, from its rules to its records.
#include "rapide/form_rapide.h"
#include "rapide/questions.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

constexpr int kDoubles = 17;

// Doubles of 1 to Table_Maxi: "7 x 2". The duel's wrong proposals are the window's usual ones.
bool doubles(QuestionsRapides &tirage, const Parametres_Exercice &parametres, int, QuestionsRapides::Brouillon &q)
{
    const double n = tirage.entier(parametres.Table_Maxi().toDouble()) + 1;
    q.nb1 = tirage.general(n);
    q.operation = QStringLiteral("x");
    q.nb2 = QStringLiteral("2");
    q.attendu = 2 * n;
    return true;
}

Module ligneDoubles()
{
    const auto niveau = [](const char *tableMaxi, const char *delai) {
        return NiveauModule{
            QStringLiteral("Doubles jusqu'à %1").arg(QLatin1String(tableMaxi)),
            {{Champ::Delai_Maxi, QString::fromLatin1(delai)}, {Champ::Table_Maxi, QString::fromLatin1(tableMaxi)}}};
    };
    return Module{.numero = kDoubles,
                  .famille = Famille::Rapide,
                  .titre = QStringLiteral("Doubles"),
                  .infoBulle = QStringLiteral("Double chaque nombre"),
                  .lettre = QLatin1Char('Z'),
                  .niveaux = {niveau("10", "8"), niveau("20", "6"), niveau("50", "5"), niveau("100", "4")},
                  .personnalise = {},
                  .aide = QStringLiteral("Ajoute le nombre à lui-même."),
                  .regle = {QStringLiteral("(Tape le double)"), 3}};
}

QStringList lignesDe(const QString &fichier)
{
    QStringList lignes;
    TextFiles::readLines(fichier, lignes);
    return lignes;
}

} // namespace

class TestModuleInscrit : public QObject {
    Q_OBJECT
private slots:
    void unePartieDuModuleInscrit()
    {
        const ModuleInscrit ligne(ligneDoubles());
        const GenerateurInscrit generateur({kDoubles, doubles, true});
        QCOMPARE(modulesDeFamille(Famille::Rapide).back()->titre, QStringLiteral("Doubles"));

        TestContext t;
        t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
        t.etat.Fichier_Reponses = QStringLiteral("Rep-Léa--05-03-06.MAT");
        t.etat.tags.Form_Rapide = QStringLiteral("1");
        Form_Rapide w(t.ctx);
        lancerModule(w, t.etat, kDoubles);
        w.Activation();

        // Its title, its level 1 and its rules, from its row.
        QCOMPARE(w.Label_Titre()->text(), QStringLiteral("Doubles"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Maths à Zoum... [Doubles]"));
        QCOMPARE(w.Niveau()->text(), QStringLiteral("1"));
        QCOMPARE(t.parametres.Table_Maxi(), QStringLiteral("10"));
        QVERIFY(w.Label_Regle(1)->text().endsWith(QStringLiteral("(Tape le double)")));
        QVERIFY(w.Label_Objectif(1)->text().contains(QStringLiteral("inférieure à 3 secondes")));

        // Enter plays; every question is a double from its generator, answered right by the keys.
        t.random.feed({0.65});
        QTest::keyClick(w.Bouton_Jouer(), Qt::Key_Return);
        QCOMPARE(w.partie().etat(), PartieRapide::Etat::Question);
        for (int question = 1; question <= 20; ++question) {
            QCOMPARE(w.Nb2()->text(), QStringLiteral("2"));
            const int n = w.Nb1()->text().toInt();
            QVERIFY(n >= 1 && n <= 10);
            for (int dixieme = 0; dixieme < 10; ++dixieme)
                w.Timer1_Timer();
            t.random.feed({(question % 10) / 10.0});
            QTest::keyClicks(w.Reponse(), QString::number(2 * n));
            QCOMPARE(w.partie().score(1).justes, question); // validated as the last digit is typed
        }
        QCOMPARE(w.partie().etat(), PartieRapide::Etat::Finie);
        QCOMPARE(w.partie().score(1).justes, 20);

        // Its records carry its title: the answers file's header and the class history.
        const QStringList reponses = lignesDe(t.etat.Fichier_Reponses);
        QVERIFY2(reponses.size() > 1 && reponses.at(1).startsWith(QStringLiteral("Doubles du ")),
                 qPrintable(reponses.join(QLatin1Char('|'))));
        QVERIFY(lignesDe(QStringLiteral("RESULTAT.MAT")).filter(QStringLiteral("Doubles du ")).size() == 1);
    }
};

QTEST_MAIN(TestModuleInscrit)
#include "test_module_inscrit.moc"
