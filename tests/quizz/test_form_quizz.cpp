/*
 * Drives Form_Quizz through BancQuizz. Each test writes a small quiz file and enters it as the
 * main window would, then presses keys, types answers and reads labels, message boxes and written
 * files. Random draws are queued ahead with t.random.feed and consumed in order by the question
 * draw and by the praise. Tests cover question sizing, keys under the rules, level quarters, exact
 * answer matching, stakes and score, the answers file, short or bad files, reloading at
 * activation, teacher mode and the launch from Form_Chiffrix.
 */
#include "quizz/helpers/banc_quizz.h"

#include "app/form_chiffrix.h"
#include "quizz/correction_quizz.h"
#include "quizz/verification_quizz.h"
#include "shell/historique.h"
#include "shell/platform/textfiles.h"
#include "shell/window_registry.h"
#include "support/disposition.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

Q_DECLARE_METATYPE(QList<int>)

namespace {

// This is the answers file that tests set in etat.Fichier_Reponses to make the game record each
// answer.
const QString kFichierReponses = QStringLiteral("Rep-Léa--05-03-06.MAT");

bool montre(QWidget *w) { return !w->isHidden(); }

QStringList lignes(const QString &texte) { return texte.split(QLatin1Char('\n')); }

// The number n of the question "Qn" on show.
int numero(const Form_Quizz &f) { return f.Question()->text().mid(1).toInt(); }

QStringList entete(const BancQuizz &b)
{
    // Builds the header the window writes, from its title, the fixed clock moment and the shared
    // state, so expected file contents can include it.
    return Historique::enteteReponses(b.f->windowTitle(), b.t.clock.moment, b.t.etat);
}

} // namespace

class TestFormQuizz : public QObject {
    Q_OBJECT
private slots:
    // A question of several lines is shown whole: its font shrinks to fit the box, never below the
    // readable minimum. One that cannot fit even then is what the teachers' check warns about.
    void questionLongueDansSaCase_data()
    {
        QTest::addColumn<int>("repetitions");
        QTest::addColumn<bool>("tient");
        QTest::newRow("deux phrases") << 2 << true;
        QTest::newRow("trois phrases") << 3 << true;
        QTest::newRow("beaucoup trop longue") << 8 << false;
    }
    void questionLongueDansSaCase()
    {
        QFETCH(int, repetitions);
        QFETCH(bool, tient);
        QString question;
        // The question grows with each repetition. All four pairs share it, so any draw shows the
        // same text.
        for (int i = 1; i <= repetitions; ++i)
            question += QStringLiteral("Combien font %1 fois le nombre de sommets d'un hexagone, ").arg(i);
        question += QStringLiteral("en tout ?");
        QByteArray octets;
        for (int i = 1; i <= 4; ++i)
            octets += "\"" + question.toLatin1() + "\"," + QByteArray::number(i) + "\r\n";
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("long.qiz"), octets);
        b.entrer(QStringLiteral("long.qiz"), {0.1});
        const QLabel *boite = b.f->Question();
        QCOMPARE(boite->text(), question);
        const QFontMetrics mesures(boite->font());
        // Measures the height the wrapped question takes at the box's width in its current font,
        // with an unbounded height.
        const QRect lignes = mesures.boundingRect(QRect(0, 0, boite->contentsRect().width(), 100000),
                                                  Qt::TextWordWrap | Qt::AlignHCenter, question);
        // Even the shortest row needs more than two lines, so the font must have shrunk from its
        // design size.
        QVERIFY(lignes.height() > 2 * mesures.lineSpacing()); // more than the two lines of the design size
        QCOMPARE(lignes.height() <= boite->contentsRect().height(), tient);
        // The font is reduced but kept between 10 and under 18 points, and bold.
        QVERIFY(boite->font().pointSizeF() >= 10);
        QVERIFY(boite->font().pointSizeF() < 18);
        QVERIFY(boite->font().bold());

        const RapportQuizz rapport = verifierQuizz(QStringLiteral("long.qiz"), QLatin1Char(','));
        const QStringList avertissements = rapport.lignes.filter(QStringLiteral("trop longue pour sa case"));
        // The check warns once per question, and only for the row that cannot fit at the minimum
        // size.
        QCOMPARE(avertissements.size(), tient ? 0 : 4);
        // Each warning names the line of its question, as every other warning of the check does.
        for (int i = 1; !tient && i <= 4; ++i)
            QVERIFY2(avertissements[i - 1].startsWith(
                         QStringLiteral("Attention, ligne %1 : Question %1 : trop longue").arg(i)),
                     qPrintable(avertissements[i - 1]));
    }

    // While the rules are shown no key reaches the answer box; keypad Enter plays.
    void aucuneToucheSousLaRegle()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(8));
        b.f->show();
        b.entrer(QStringLiteral("essai.qiz"), {0.6});
        // With the rules shown, the focus starts on the play button.
        QCOMPARE(b.f->focusWidget(), b.f->Bouton_Jouer());
        // Each key goes to the widget that has the focus when it is typed.
        const auto taper = [&](const QString &texte) {
            for (QChar c : texte)
                QTest::keyClick(b.f->focusWidget(), c.toLatin1());
        };
        // Tab moves the focus, but typed keys still never reach the answer box under the rules.
        b.touche(Qt::Key_Tab);
        taper(QStringLiteral("R2"));
        QCOMPARE(b.f->Reponse_Eleve()->text(), QString());
        // Keypad Enter plays, which closes the rules and lets the next keys reach the answer box.
        b.touche(Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!b.f->regleOuverte());
        taper(QStringLiteral("R2"));
        QCOMPARE(b.f->Reponse_Eleve()->text(), QStringLiteral("R2"));
        b.touche(Qt::Key_Return);
        // Draw 0.6 over level 1's two questions gave Q2. R2 right at the first try with a stake of
        // 2 gives 50 + 2 = 52.
        QCOMPARE(b.f->Total()->text(), QStringLiteral("52"));
    }

    // The open rules leave the level and quit buttons in sight, and every line of them is whole.
    void regleLisible()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(8));
        b.t.etat.Mode_Maitre = 1;
        b.f->show();
        b.entrer(QStringLiteral("essai.qiz"), {0.6});
        QVERIFY(b.f->regleOuverte());
        const QStringList defauts = defautsDuPanneauDeRegle(*b.f, {"Bouton_Niveau", "Niveau", "Commentaire_Niveau",
                                                                   "Bouton_Quitter", "Bouton_Fiche", "Bouton_Fichier",
                                                                   "Bouton_Affichage"});
        QVERIFY2(defauts.isEmpty(), qPrintable(defauts.join(QStringLiteral("; "))));
    }

    void premiereEntree()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(8));
        b.entrer(QStringLiteral("essai.qiz"), {0.6});
        Form_Quizz &f = *b.f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Maths à Zoum... [Quizz - essai.qiz]"));
        QCOMPARE(f.Label_Titre()->text(), QStringLiteral("essai"));
        // Level 1 is applied by a plain call: no level chooser is shown.
        QVERIFY(b.t.modalNames.isEmpty());
        QCOMPARE(b.t.etat.Niveau_Actuel, qint16(1));
        QCOMPARE(f.Niveau()->text(), QStringLiteral("1"));
        QCOMPARE(f.Commentaire_Niveau()->text(), QStringLiteral("1- Doucement, je commence..."));
        QVERIFY(f.regleOuverte());
        // The random source is seeded once on entry.
        QCOMPARE(b.t.random.seeds, 1);
        QCOMPARE(f.Nb_Questions(), 8);
        // With 8 pairs, level 1 draws among Q1 and Q2, and 0.6 lands on the second.
        QCOMPARE(f.Question()->text(), QStringLiteral("Q2"));
        QCOMPARE(f.texteReponseAttendue(), QStringLiteral("R2"));
        QCOMPARE(f.Nb_Calculs()->text(), QStringLiteral("1"));
        QCOMPARE(f.Total()->text(), QStringLiteral("50"));
        QCOMPARE(f.Mise()->text(), QStringLiteral("2"));
        QCOMPARE(f.Bad_Rep()->text(), QStringLiteral("0"));
        QVERIFY(f.premierEssai());
        QCOMPARE(f.Texte_Correcteur()->text(),
                 QStringLiteral("Utilise ton brouillon si tu veux,\net donne moi le résultat."));
        QVERIFY(!b.t.parametres.Recommencer);
        QVERIFY(b.t.messages.shown.isEmpty());
    }

    void quarts_data()
    {
        QTest::addColumn<int>("paires");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<QList<int>>("tirees");
        // With 8 pairs, each level owns two questions. With 10 pairs, level 1 draws among
        // questions 1 to 3.
        QTest::newRow("8 pairs, level 2") << 8 << 2 << QList<int>{3, 4};
        QTest::newRow("8 pairs, level 4") << 8 << 4 << QList<int>{7, 8};
        QTest::newRow("10 pairs, level 1") << 10 << 1 << QList<int>{1, 2, 3};
    }

    // Every draw of the level lands in its quarter, and every question of the quarter comes up.
    void quarts()
    {
        QFETCH(int, paires);
        QFETCH(int, niveau);
        QFETCH(QList<int>, tirees);
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(paires));
        b.entrer(QStringLiteral("essai.qiz"));
        b.f->afficherNiveau(static_cast<qint16>(niveau), QString());
        QSet<int> vues;
        for (int pas = 0; pas < 100; ++pas) {
            // The draws 0.00 to 0.99 sweep the whole range, so every question of the quarter must
            // turn up.
            b.t.random.feed({pas / 100.0});
            b.f->Nouvelle_Question();
            vues << numero(*b.f);
            QCOMPARE(b.f->texteReponseAttendue(), QStringLiteral("R%1").arg(numero(*b.f)));
        }
        QCOMPARE(vues, QSet<int>(tirees.begin(), tirees.end()));
        // The counter starts at 1 and each Nouvelle_Question adds one: 1 + 100 = 101.
        QCOMPARE(b.f->Nb_Calculs()->text(), QStringLiteral("101"));
    }

    void correspondanceExacte_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("juste");
        // The comparison is exact: case and a trailing blank both make the answer wrong.
        const QByteArray paris = "\"Capitale de la France ?\",\"Paris\"\r\nQ2,R2\r\n";
        QTest::newRow("same text") << paris << "Paris" << true;
        QTest::newRow("lower case") << paris << "paris" << false;
        QTest::newRow("a blank after it") << paris << "Paris " << false;
        // An unquoted number is expected in its shown form, with a comma and no trailing zero,
        // while a quoted one must be typed as written.
        QTest::newRow("unquoted 3.50 is expected as 3,5") << QByteArray("Q1,3.50\r\nQ2,R2\r\n") << "3,5" << true;
        QTest::newRow("unquoted 3.50 typed as written") << QByteArray("Q1,3.50\r\nQ2,R2\r\n") << "3,50" << false;
        QTest::newRow("quoted 3.50 is expected as written") << QByteArray("Q1,\"3.50\"\r\nQ2,R2\r\n") << "3.50" << true;
        QTest::newRow("quoted 3.50 is not 3,5") << QByteArray("Q1,\"3.50\"\r\nQ2,R2\r\n") << "3,5" << false;
        QTest::newRow("007 is expected as 7") << QByteArray("Q1,007\r\nQ2,R2\r\n") << "7" << true;
    }

    void correspondanceExacte()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(QString, tape);
        QFETCH(bool, juste);
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), fichier);
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        const QString question = b.f->Question()->text();
        b.t.random.feed({0.0, 0.0}); // praise, next question
        b.repondre(tape);
        QCOMPARE(b.f->Bad_Rep()->text(), juste ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(b.f->premierEssai(), juste);
        QCOMPARE(lignes(b.f->Texte_Correcteur()->text()).first(), juste ? QStringLiteral("Bravo !") : question);
        if (!juste)
            QCOMPARE(lignes(b.f->Texte_Correcteur()->text()).at(1),
                     QStringLiteral("Tu as répondu : ") + tape + QStringLiteral(". C'est faux !"));
        // The answer box is emptied after every correction, right or wrong.
        QVERIFY(b.f->Reponse_Eleve()->text().isEmpty());
    }

    void pointTapeUneVirgule_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modificateurs");
        QTest::addColumn<Qt::Key>("cle");
        // Both the full-stop key and the keypad decimal key type a comma in the answer box.
        QTest::newRow("full stop key") << Qt::KeyboardModifiers(Qt::NoModifier) << Qt::Key_Period;
        QTest::newRow("keypad decimal key") << Qt::KeyboardModifiers(Qt::KeypadModifier) << Qt::Key_Period;
    }

    void pointTapeUneVirgule()
    {
        QFETCH(Qt::KeyboardModifiers, modificateurs);
        QFETCH(Qt::Key, cle);
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), "\"La moitié de 1 ?\",0.5\r\nQ2,R2\r\n");
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.f->jouer();
        QLineEdit *boite = b.f->Reponse_Eleve();
        boite->setFocus();
        QTest::keyClick(boite, Qt::Key_0);
        QTest::keyClick(boite, cle, modificateurs);
        QTest::keyClick(boite, Qt::Key_5);
        QCOMPARE(boite->text(), QStringLiteral("0,5"));
        // Once something is typed, the corrector invites a click on the magnifier.
        QCOMPARE(b.f->Texte_Correcteur()->text(), CorrectionQuizz::kCliqueLoupe);
        b.t.random.feed({0.0, 0.0});
        QTest::keyClick(boite, Qt::Key_Return);
        QCOMPARE(b.f->Total()->text(), QStringLiteral("52"));
        QCOMPARE(b.f->Bad_Rep()->text(), QStringLiteral("0"));
    }

    // The game's header comes once, before its first answer line: the second try of the first
    // question goes on under it.
    void enteteDesReponses()
    {
        BancQuizz b;
        // Setting the answers file makes every answer of this game be written to it.
        b.t.etat.Fichier_Reponses = kFichierReponses;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(4));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.repondre(QStringLiteral("faux"));
        b.repondre(QStringLiteral("encore"));
        QCOMPARE(b.f->Nb_Calculs()->text(), QStringLiteral("2"));
        // What a screen reader says from the answer box.
        QCOMPARE(b.f->Reponse_Eleve()->accessibleDescription(), QStringLiteral("Question 2 : Q1"));
        b.repondre(QStringLiteral("R1")); // question 1 again, now the second of the game
        const QStringList attendu = entete(b) + QStringList{"Q1 : faux : NON, la bonne réponse était :R1",
                                                            "Q1 : encore : NON, la bonne réponse était :R1",
                                                            "Q1 : R1 : OK"};
        // The header appears once, followed by one line per try, including the two wrong ones on
        // the first question.
        QCOMPARE(fileBytes(kFichierReponses), crlf(attendu));
        // The second header line takes its date and time from the test clock.
        QCOMPARE(entete(b).at(1), QStringLiteral("Maths à Zoum... [Quizz - essai.qiz] du 05/03/06 à 14:30"));
    }

    void sansFichierDeReponses()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(4));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.repondre(QStringLiteral("R1"));
        QCOMPARE(b.f->Total()->text(), QStringLiteral("52"));
        // Without Fichier_Reponses, no .mat file is written, and no message is shown.
        QCOMPARE(TextFiles::matching(QStringLiteral("*.mat")), QStringList());
        QVERIFY(b.t.messages.shown.isEmpty());
    }

    void mises_data()
    {
        QTest::addColumn<int>("mise");
        QTest::addColumn<QStringList>("reponses");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("badRep");
        QTest::addColumn<QStringList>("message");
        // Right at once with stake 2: 50 + 2 = 52. Wrong then right: no change. Wrong twice with
        // stake 3: 50 − 3 = 47.
        QTest::newRow("right at the first try")
            << 2 << QStringList{"R1"} << "52"
            << "0" << QStringList{"Bravo !", "Tu as gagné du 1er coup, tu ajoutes donc 2 points à ton total !"};
        QTest::newRow("wrong once") << 2 << QStringList{"x"} << "50"
                                    << "1"
                                    << QStringList{"Q1", "Tu as répondu : x. C'est faux !",
                                                   "Retente une seconde fois..."};
        QTest::newRow("wrong then right, stake 2")
            << 2 << QStringList{"x", "R1"} << "50"
            << "1" << QStringList{"Bravo !", "Tu as gagné en deux coups, tu ne perds donc pas de points."};
        QTest::newRow("wrong twice, stake 3")
            << 3 << QStringList{"x", "y"} << "47"
            << "2"
            << QStringList{"Q1", "Tu as répondu : y. C'est faux !",
                           "Tu as perdu deux fois. La bonne réponse était : ", "R1", "Tu viens de perdre 3 points..."};
    }

    void mises()
    {
        QFETCH(int, mise);
        QFETCH(QStringList, reponses);
        QFETCH(QString, total);
        QFETCH(QString, badRep);
        QFETCH(QStringList, message);
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(8));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.f->jouer();
        // Each F6 press raises the stake by one until the row's stake is reached.
        while (b.f->Mise()->text().toInt() < mise)
            b.touche(Qt::Key_F6);
        b.t.random.feed({0.0, 0.0}); // praise "Bravo !" when right, then the next question
        for (const QString &reponse : reponses)
            b.repondre(reponse);
        // The question is settled after a right first try or after two tries. A single wrong try
        // leaves it open, with the total still at 50.
        const bool regle = reponses.size() == 2 || total != QStringLiteral("50");
        QCOMPARE(b.f->Total()->text(), total);
        QCOMPARE(b.f->Bad_Rep()->text(), badRep);
        QCOMPARE(lignes(b.f->Texte_Correcteur()->text()), message);
        QCOMPARE(b.f->Nb_Calculs()->text(), regle ? QStringLiteral("2") : QStringLiteral("1"));
        QCOMPARE(b.f->premierEssai(), regle);
        // The stake scrollbar comes back only once the question is settled and a new one starts.
        QCOMPARE(montre(b.f->Scroll_Mise()), regle);
        QCOMPARE(b.f->Mise()->text(), QString::number(mise));
        QVERIFY(b.f->Reponse_Eleve()->hasFocus() || b.f->focusWidget() == b.f->Reponse_Eleve());
    }

    // On a second try the stake can no longer change: the loss is the stake of the first try.
    void miseFigeeAuSecondEssai()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(8));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.f->jouer();
        b.repondre(QStringLiteral("x"));
        // F6 during a second try has no effect: the stake stays 2, and the loss brings 50 to 48.
        b.touche(Qt::Key_F6);
        b.touche(Qt::Key_F6);
        QCOMPARE(b.f->Mise()->text(), QStringLiteral("2"));
        b.repondre(QStringLiteral("y"));
        QCOMPARE(b.f->Total()->text(), QStringLiteral("48"));
    }

    void reponseVide()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(4));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        // Return closes the rules. The magnifier on an empty box only complains: no try is counted
        // and the question stays.
        b.touche(Qt::Key_Return);
        b.cliquer(b.f->Correcteur());
        QCOMPARE(b.f->Texte_Correcteur()->text(),
                 QStringLiteral("Comment veux-tu que je corrige,\ntu n'as pas rempli la première case..."));
        QVERIFY(b.f->premierEssai());
        QCOMPARE(b.f->Bad_Rep()->text(), QStringLiteral("0"));
        QCOMPARE(b.f->Question()->text(), QStringLiteral("Q1"));
    }

    void erreurDeFichier_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<bool>("existe");
        QTest::addColumn<QString>("question");
        QTest::newRow("empty file") << QByteArray() << true << QString();
        QTest::newRow("a single pair") << QByteArray("Seule,Une\r\n") << true << "Seule";
        QTest::newRow("a question without answer") << QByteArray("\"Q1\"\r\n") << true << QString();
        QTest::newRow("file gone") << QByteArray() << false << QString();
    }

    // Fewer than 2 pairs: "erreur de fichier", then the quit question. On No the game goes on
    // with what was read, and every draw gives pair 1.
    void erreurDeFichier()
    {
        QFETCH(QByteArray, octets);
        QFETCH(bool, existe);
        QFETCH(QString, question);
        BancQuizz b;
        if (existe)
            BancQuizz::ecrireFichier(QStringLiteral("court.qiz"), octets);
        // The replies are consumed in order: Ok for the file error, then Non to the quit question.
        b.t.messages.answer(Reponse::Ok);
        b.t.messages.answer(Reponse::Non);
        b.entrer(QStringLiteral("court.qiz"), {0.9});
        QCOMPARE(b.t.messages.texts(), (QStringList{"erreur de fichier", "Voulez-vous quitter le module court ?"}));
        QCOMPARE(b.t.messages.shown.at(0).buttons, Boutons::Ok);
        QCOMPARE(b.t.messages.shown.at(0).icon, Icone::Erreur);
        QCOMPARE(b.t.messages.shown.at(1).buttons, Boutons::OuiNon);
        QCOMPARE(b.t.messages.shown.at(1).icon, Icone::Question);
        QCOMPARE(b.t.messages.shown.at(1).title, QStringLiteral("Quitter le module"));
        QVERIFY(b.t.modalNames.isEmpty());
        QCOMPARE(b.f->Question()->text(), question);
        // Even at level 4 with a draw of 0.99, a quiz with fewer than two pairs gives pair 1 or an
        // empty question.
        b.f->afficherNiveau(4, QString());
        b.t.random.feed({0.99});
        b.f->Nouvelle_Question();
        QCOMPARE(b.f->Question()->text(), question);
        // Staying on after the error writes no result file.
        QVERIFY(!TextFiles::exists(QStringLiteral("RESULTAT.MAT")));
    }

    void erreurDeFichierPuisQuitter()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("vide.qiz"), QByteArray());
        b.f->show();
        b.t.messages.answer(Reponse::Ok);
        // With Oui the module is left: the main window shows and RESULTAT.MAT records the module
        // name and date.
        b.t.messages.answer(Reponse::Oui);
        b.entrer(QStringLiteral("vide.qiz"));
        QVERIFY(b.t.modalNames.isEmpty());
        QVERIFY(b.t.windows.existing(WindowId::Chiffrix)->isVisible());
        QVERIFY(fileBytes(QStringLiteral("RESULTAT.MAT")).contains("vide du 05/03/06"));
        // Once the module is left, the title no longer names the file.
        QCOMPARE(b.f->windowTitle(), QStringLiteral("Maths à Zoum... [Quizz]"));
    }

    // The file is read again at every activation; the question on show and the game stay.
    void rechargementSansRecommencer()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(4));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.repondre(QStringLiteral("R1"));
        b.f->jouer();
        // The file is rewritten with 12 pairs before F1, so the reload happens when the window
        // comes back from the help.
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(12));
        b.touche(Qt::Key_F1);
        QCOMPARE(b.t.modalNames, QStringList{"Form_Aide"});
        QCOMPARE(b.f->Nb_Questions(), 12);
        QCOMPARE(b.f->Question()->text(), QStringLiteral("Q1"));
        // Reloading keeps the score, the counter and the question on show.
        QCOMPARE(b.f->Total()->text(), QStringLiteral("52"));
        QCOMPARE(b.f->Nb_Calculs()->text(), QStringLiteral("2"));
        QVERIFY(!b.f->regleOuverte());
    }

    // Another quiz restarts the game; the stake keeps the value last chosen.
    void autreQuizz()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("un.qiz"), BancQuizz::paires(4));
        BancQuizz::ecrireFichier(QStringLiteral("deux.qiz"), BancQuizz::paires(8));
        b.entrer(QStringLiteral("un.qiz"), {0.0});
        b.f->jouer();
        b.touche(Qt::Key_F6);
        b.repondre(QStringLiteral("x"));
        // Entering the same file again does not restart the game: the wrong answer is still
        // counted.
        b.entrer(QStringLiteral("un.qiz"));
        QVERIFY(!b.f->regleOuverte());
        QCOMPARE(b.f->Bad_Rep()->text(), QStringLiteral("1"));
        b.entrer(QStringLiteral("deux.qiz"), {0.0});
        QCOMPARE(b.f->windowTitle(), QStringLiteral("Maths à Zoum... [Quizz - deux.qiz]"));
        QVERIFY(b.t.modalNames.isEmpty());
        QVERIFY(b.f->regleOuverte());
        QCOMPARE(b.f->Bad_Rep()->text(), QStringLiteral("0"));
        QCOMPARE(b.f->Nb_Calculs()->text(), QStringLiteral("1"));
        // The new quiz resets the score and the tries, but the stake raised by F6 stays at 3.
        QCOMPARE(b.f->Mise()->text(), QStringLiteral("3"));
        QVERIFY(b.f->premierEssai());
    }

    void triche()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), "Q1,0.5\r\nQ2,R2\r\n");
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.t.etat.Mode_Maitre = 1;
        b.t.etat.Mode_Triche = 1;
        // Under the rules the answer box is hidden: nothing is typed into it.
        b.touche(Qt::Key_F9);
        QCOMPARE(b.f->Reponse_Eleve()->text(), QString());
        b.touche(Qt::Key_Return);
        b.touche(Qt::Key_F9);
        // Once Return has closed the rules, F9 fills the expected answer as shown, with its
        // decimal comma.
        QCOMPARE(b.f->Reponse_Eleve()->text(), QStringLiteral("0,5"));
        QCOMPARE(b.f->Texte_Correcteur()->text(), CorrectionQuizz::kCliqueLoupe);
    }

    void maitre()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(4));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        QVERIFY(!montre(b.f->Bouton_Affichage()));
        b.touche(Qt::Key_M, Qt::ControlModifier);
        // The three teacher's buttons come together, in the strip below the window.
        QVERIFY(montre(b.f->Bouton_Fiche()) && montre(b.f->Bouton_Fichier()) && montre(b.f->Bouton_Affichage()));
        // The display button must lie inside the window's rectangle, not off its edge.
        QVERIFY(b.f->rect().contains(b.f->Bouton_Affichage()->geometry()));
        b.f->activer();
        QVERIFY(montre(b.f->Bouton_Affichage()));
        QCOMPARE(b.f->Bouton_Affichage()->text(), QStringLiteral("Interro (Shift + F5)"));

        QStringList menu;
        for (QAction *action : b.f->Mnu_Maitre()->actions())
            menu << action->objectName() + QLatin1Char('=') +
                        (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(menu, (QStringList{"SbMnu_Fiche_Papier=Fiche Papier", "SbMnu_Fiche_Texte=Fiche Texte",
                                    "SbMnu_Reimprimer_Fiche=Réimprimer une fiche...",
                                    "SbMnu_Interro_Projetee=Interro Projetée", "Separateur=-",
                                    "SbMnu_Voir_Reponses=Voir les réponses"}));
        // The fourth action, the projected quiz, carries the Shift+F5 shortcut.
        QCOMPARE(b.f->Mnu_Maitre()->actions().at(3)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
        b.t.etat.Fichier_Reponses = kFichierReponses;
        b.f->Mnu_Maitre()->findChild<QAction *>(QStringLiteral("SbMnu_Voir_Reponses"))->trigger();
        // The answers entry opens Fichier_Reponses through the launcher for editing.
        QCOMPARE(b.t.launcher.launched, QStringList{"edit:" + kFichierReponses});
    }

    // Shift+F5 belongs to the projected quiz: it never lowers the stake.
    void majF5()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(4));
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        b.f->jouer();
        b.touche(Qt::Key_F5, Qt::ShiftModifier);
        QCOMPARE(b.f->Mise()->text(), QStringLiteral("2"));
        b.touche(Qt::Key_F5);
        // F5 alone lowers the stake from 2 to 1, which proves Shift+F5 left it alone.
        QCOMPARE(b.f->Mise()->text(), QStringLiteral("1"));
    }

    // The level button and leaving both record the game, once while it does not change.
    void unEnregistrementParEtatDeLaPartie()
    {
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("essai.qiz"), BancQuizz::paires(8));
        b.f->show();
        b.entrer(QStringLiteral("essai.qiz"), {0.0});
        // Return closes the rules; the game starts but no answer has been given yet.
        b.touche(Qt::Key_Return);
        const auto records = [] {
            return QString::fromLatin1(fileBytes(QStringLiteral("RESULTAT.MAT")))
                .count(QStringLiteral("Total atteint"));
        };
        // F2 opens the level chooser, which applies niveauChoisi = 1. The level is the same, so
        // the game goes on after one record.
        b.touche(Qt::Key_F2); // the same level: the game goes on
        QCOMPARE(records(), 1);
        b.t.messages.answer(Reponse::Oui);
        // With Oui to the quit question the window hides, and no new record is written because the
        // game has not changed.
        b.touche(Qt::Key_Escape);
        QVERIFY(b.f->isHidden());
        QCOMPARE(records(), 1);
        b.entrer(QStringLiteral("essai.qiz"));
        b.f->show();
        b.t.random.feed({0.0, 0.0});
        b.repondre(QStringLiteral("x"));
        b.t.messages.answer(Reponse::Oui);
        b.touche(Qt::Key_Escape);
        // One more answer changes the game, so leaving again writes a second record.
        QCOMPARE(records(), 2);
    }

    // The main window names the file chosen in its list, whatever the case of its extension.
    void lancementDepuisLaFenetrePrincipale()
    {
        TestContext t;
        t.windows.add(WindowId::Quizz, [](AppContext &c) { return new Form_Quizz(c); });
        // A figurant takes the place of the level window, since only the quiz window is examined.
        t.windows.add(WindowId::Niveau, figurant(QStringLiteral("Form_Niveau")));
        BancQuizz::ecrireFichier(QStringLiteral("Tables.QIZ"), BancQuizz::paires(4));
        Form_Chiffrix principale(t.ctx);
        QListWidget *liste = principale.File_Quizz();
        // The list shows the one quiz file despite its upper-case extension.
        QCOMPARE(liste->count(), 1);
        liste->setCurrentRow(0);
        principale.lancerQuizz();
        auto *f = t.windows.existing<Form_Quizz>(WindowId::Quizz);
        QVERIFY(f);
        f->activer(); // the launch takes effect when the window comes to the front
        QCOMPARE(t.etat.No_Module, 24);
        QCOMPARE(f->Label_Titre()->text(), QStringLiteral("Tables"));
        QCOMPARE(f->fichierQuizz(), QStringLiteral("Tables.QIZ"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Maths à Zoum... [Quizz - Tables.QIZ]"));
        QCOMPARE(f->Nb_Questions(), 4);
        f->hide();
    }

    // Bad files never stop the window: it reads what it can and the game goes on.
    void mauvaisFichiers_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QByteArray binaire;
        quint32 graine = 7;
        for (int i = 0; i < 100000; ++i) {
            graine = graine * 1103515245u + 12345u;
            binaire += static_cast<char>(graine >> 24);
        }
        QTest::newRow("binary") << binaire;
        // A two-megabyte quoted question still leaves Q2,R2 to be read after it.
        QTest::newRow("a question of megabytes") << "\"" + QByteArray(2 * 1024 * 1024, 'x') + "\",R1\r\nQ2,R2\r\n";
        QTest::newRow("thousands of empty lines") << QByteArray(20000, '\n');
        QTest::newRow("unbalanced quotes") << QByteArray("\"Q1,R1\r\n\"Q2\",\"R2\r\nQ3,R3\r\n\"\"\"");
    }

    void mauvaisFichiers()
    {
        QFETCH(QByteArray, octets);
        BancQuizz b;
        BancQuizz::ecrireFichier(QStringLiteral("mauvais.qiz"), octets);
        b.entrer(QStringLiteral("mauvais.qiz"), {0.0});
        QVERIFY(b.f->Nb_Questions() <= 1000);
        const QString attendue = b.f->texteReponseAttendue();
        b.t.random.feed({0.0, 0.5});
        // The answer is typed if there is one; otherwise "x" is played against an empty
        // expectation.
        b.repondre(attendue.isEmpty() ? QStringLiteral("x") : attendue);
        // A right answer moves on to question 2, while a wrong first try keeps the counter at 1.
        QCOMPARE(b.f->Nb_Calculs()->text(), attendue.isEmpty() ? QStringLiteral("1") : QStringLiteral("2"));
    }
};

QTEST_MAIN(TestFormQuizz)
#include "test_form_quizz.moc"
