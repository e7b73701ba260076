/*
 * Checks the three ways, button, menu item and Shift+F5, in which the Rapide and Quiz windows
 * write an interro of ten questions to interro.txt and open the projection window. Each bench
 * feeds the context's random source with fixed draws, enters a module and then clears the modal
 * record, so the only opening recorded is the one under test. The written file is then read back,
 * through passePremierTest or as raw bytes compared with crlf lines.
 */
#include "projection/fichier_interros.h"
#include "projection/form_affichage.h"
#include "quizz/form_quizz.h"
#include "rapide/form_rapide.h"
#include "shell/etat_partage.h"
#include "shell/window_registry.h"
#include "support/test_context.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Plenty of varied draws, the same at every run.
QList<double> tiragesVaries(int nombre)
{
    QList<double> tirages;
    quint32 x = 12345;
    for (int i = 0; i < nombre; ++i) {
        // Each step multiplies and adds in 32 bits, wrapping modulo 2^32; shifting out the low 8
        // bits keeps 24 of them, and dividing by 2^24 gives a draw in [0, 1).
        x = x * 1103515245u + 12345u;
        tirages << (x >> 8) / double(1u << 24);
    }
    return tirages;
}

// A Rapide window entered for the multiplication tables.
struct BancRapide {
    TestContext t;
    std::unique_ptr<Form_Rapide> w;

    explicit BancRapide(const QString &sommeMini = QStringLiteral("0"))
    {
        // The projection window is registered so that every way of opening it under test has a
        // window to show.
        t.windows.add(WindowId::Affichage, [](AppContext &c) { return new Form_Affichage(c); });
        t.random.feed(tiragesVaries(5000));
        t.etat.No_Module = 11;
        t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
        w = std::make_unique<Form_Rapide>(t.ctx);
        lancerModule(*w, t.etat, 11);
        // The parameters are set after Activation, so the interro draws with these values and not
        // with those set on entry.
        w->Activation(); // a new module: its level 1, then the parameters of the test
        t.parametres.setTable_Maxi(QStringLiteral("10"));
        t.parametres.Somme_Mini = sommeMini;
        // Openings made while entering the module are dropped from the record.
        t.modalNames.clear();
    }
};

// A quiz window playing a file of 40 pairs at level 1, so that its questions come from the first
// ten pairs; each question holds commas, each answer is an unquoted number.
struct BancQuizz {
    TestContext t;
    std::unique_ptr<Form_Quizz> f;

    BancQuizz()
    {
        t.windows.add(WindowId::Affichage, [](AppContext &c) { return new Form_Affichage(c); });
        t.windows.add(WindowId::Niveau, [](AppContext &) {
            auto *w = new QWidget;
            w->setObjectName("Form_Niveau");
            return w;
        });
        // When the level window is shown as modal, the quiz is given level 1 directly, as if the
        // user had chosen it.
        t.onModal = [this](QWidget *w) {
            if (w->objectName() == "Form_Niveau")
                f->afficherNiveau(1, QString());
        };
        QByteArray octets;
        for (int i = 1; i <= 40; ++i)
            octets += "\"Combien font " + QByteArray::number(i) + ",5 + 0,25 ?\"," + QByteArray::number(i) + ".75\r\n";
        QFile fichier(QStringLiteral("Décimaux.qiz"));
        if (fichier.open(QIODevice::WriteOnly))
            fichier.write(octets);
        fichier.close();

        t.etat.No_Module = 24;
        t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
        f = std::make_unique<Form_Quizz>(t.ctx);
        f->choisirFichierQuizz(QStringLiteral("Décimaux.qiz"));
        f->activer();
        // Openings made on entry are dropped, so only the projection's opening is recorded.
        t.modalNames.clear();
    }
};

} // namespace

class TestOuvreurs : public QObject {
    Q_OBJECT
private slots:
    void rapide_data();
    void rapide();
    void rapideSansQuestionPossible();
    void rapideGardeSaQuestion();
    void quizz_data();
    void quizz();
};

void TestOuvreurs::rapide_data()
{
    QTest::addColumn<QString>("voie");
    QTest::newRow("button") << "bouton";
    QTest::newRow("menu item") << "menu";
    QTest::newRow("Shift+F5") << "touche";
}

void TestOuvreurs::rapide()
{
    QFETCH(QString, voie);
    BancRapide b;
    Form_Rapide &w = *b.w;
    QCOMPARE(w.Label_Titre()->text(), QString("Tables de Multiplication"));

    if (voie == "bouton")
        w.Bouton_Affichage()->click();
    else if (voie == "menu")
        w.findChild<QAction *>("SbMnu_Interro_Projetee")->trigger();
    else
        QTest::keyClick(&w, Qt::Key_F5, Qt::ShiftModifier);

    QCOMPARE(b.t.modalNames, QStringList{"Form_Affichage"});
    QCOMPARE(b.t.etat.tags.Form_Affichage, QString("interro.txt"));
    // Opening the projection turns the chrono off and hides its display.
    QVERIFY(!w.Case_Chrono()->isChecked());
    QVERIFY(w.Temps()->isHidden());
    QVERIFY(w.Label6()->isHidden());
    QVERIFY(w.Label7()->isHidden());

    // The file starts with the quoted title on its own line, followed by the first quoted
    // question.
    QVERIFY(fileBytes("interro.txt").startsWith("\"Tables de Multiplication\"\r\n\""));
    QuestionsInterro q;
    const PassePremierTest lu = passePremierTest("interro.txt", q);
    QVERIFY(!lu.echec);
    QCOMPARE(*lu.titre, QString("Tables de Multiplication"));
    const QRegularExpression forme(QStringLiteral("^(\\d+) x (\\d+) =$"));
    QString precedentes;
    for (int i = 1; i <= 10; ++i) {
        const QRegularExpressionMatch m = forme.match(q.Enonces[i]);
        QVERIFY2(m.hasMatch(), qPrintable(q.Enonces[i]));
        // Each answer is the product followed by one space: "7 x 8 =" must have the solution "56
        // ".
        QCOMPARE(q.Solutions[i], QString::number(m.captured(1).toInt() * m.captured(2).toInt()) + " ");
        // No statement may repeat an earlier one.
        QVERIFY2(!precedentes.contains(q.Enonces[i]), qPrintable(q.Enonces[i]));
        precedentes += q.Enonces[i];
    }
}

void TestOuvreurs::rapideSansQuestionPossible()
{
    BancRapide b(QStringLiteral("100")); // no pair of factors reaches this sum
    const qsizetype avant = b.t.messages.shown.size();
    b.w->Interro_Projetee();
    // The window says once why it cannot draw; the test holds its title only.
    QCOMPARE(b.t.messages.shown.size(), avant + 1);
    // Only the title line is written.
    QCOMPARE(fileBytes("interro.txt"), crlf({"\"Tables de Multiplication\""}));
    // The projection window opens even without questions.
    QCOMPARE(b.t.modalNames, QStringList{"Form_Affichage"});
}

// The projected interro draws from its own source: the game on show keeps its question.
void TestOuvreurs::rapideGardeSaQuestion()
{
    BancRapide b;
    Form_Rapide &w = *b.w;
    // A game is started so that a question is on screen before the interro is drawn.
    QTest::keyClick(&w, Qt::Key_Return); // "Jouer maintenant !"
    QVERIFY(!w.Nb1()->text().isEmpty());
    const QString question = w.Nb1()->text() + w.Operation()->text() + w.Nb2()->text();
    const double attendu = w.Resultat_Attendu();
    const QString numero = w.Nb_Rep()->text();
    // The statement, the expected result and the answer count must be the same after the interro
    // is written.
    QTest::keyClick(&w, Qt::Key_F5, Qt::ShiftModifier);
    QCOMPARE(b.t.modalNames, QStringList{"Form_Affichage"});
    QCOMPARE(w.Nb1()->text() + w.Operation()->text() + w.Nb2()->text(), question);
    QCOMPARE(w.Resultat_Attendu(), attendu);
    QCOMPARE(w.Nb_Rep()->text(), numero);
}

void TestOuvreurs::quizz_data()
{
    QTest::addColumn<QString>("voie");
    QTest::newRow("button") << "bouton";
    QTest::newRow("menu item") << "menu";
    QTest::newRow("Shift+F5") << "touche";
}

void TestOuvreurs::quizz()
{
    QFETCH(QString, voie);
    BancQuizz b;
    QCOMPARE(b.f->Nb_Questions(), 40);
    // The draws are 0.05, 0.15, …, 0.95, one in the middle of each tenth of [0, 1); for k = 3 the
    // draw is 0.35.
    for (int k = 0; k < 10; ++k)
        b.t.random.feed({0.05 + k / 10.0}); // pairs 1 to 10 in order

    if (voie == "bouton")
        b.f->Bouton_Affichage()->click();
    else if (voie == "menu")
        b.f->findChild<QAction *>("SbMnu_Interro_Projetee")->trigger();
    else
        QTest::keyClick(b.f.get(), Qt::Key_F5, Qt::ShiftModifier);

    QCOMPARE(b.t.modalNames, QStringList{"Form_Affichage"});
    QCOMPARE(b.t.etat.tags.Form_Affichage, QString("interro.txt"));
    // The title is the quiz file's name without its extension. Every text is written quoted, and
    // the answer's point becomes a comma: 3.75 is written "3,75".
    QStringList lignes{"\"Décimaux\""};
    for (int i = 1; i <= 10; ++i)
        lignes << QStringLiteral("\"Combien font %1,5 + 0,25 ?\"").arg(i) << QStringLiteral("\"%1,75\"").arg(i);
    QCOMPARE(fileBytes("interro.txt"), crlf(lignes));
}

QTEST_MAIN(TestOuvreurs)
#include "test_ouvreurs.moc"
