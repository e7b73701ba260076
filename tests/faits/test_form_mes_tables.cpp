/*
 * Drives two windows on real files inside a TestContext. Form_Mes_Tables shows the pupil a grid of
 * multiplication facts marked by state. Form_Journaux_Faits is the teacher's dialog for the
 * fluency time and for merging, renaming and archiving journals. Journals and settings go to disk
 * before each window is built so that it finds them. The keyboard tests use Alt shortcuts and
 * arrows, and message boxes are answered in advance through t.messages.
 */
#include "faits/form_journaux.h"
#include "faits/form_mes_tables.h"
#include "faits/gestion_journaux.h"
#include "faits/reglages_faits.h"
#include "shell/contraste.h"
#include "shell/etat_partage.h"
#include "support/test_context.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray ligne(int jour, const QString &question, bool juste, qint64 ms)
{
    // Module 11 and "?" answers: only the day, question, correctness and time affect the states.
    const ReponseFait r{QDateTime(QDate(2026, 12, jour), QTime(9, 0)), 11, question, "?", "?", juste, ms};
    return ligneJournal(r).toUtf8() + "\r\n";
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    // Creates the Faits folder first, since the journal path lies inside it.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush();
}

// Léa: 7 x 8 acquired, 8 x 7 to review, 2 x 3 on its way (fluent in 4 s only).
QByteArray journalLea()
{
    // With the default 3000 ms limit, "2 x 3" at 3500 and 3800 ms stays EnCours. "12 x 3" lies
    // outside the 10 by 10 grid and isn't counted; otherwise the counts would show 2 en cours.
    return ligne(1, "7 x 8", true, 2000) + ligne(2, "7 x 8", true, 1500) + ligne(1, "8 x 7", false, 2000) +
           ligne(1, "2 x 3", true, 3500) + ligne(2, "2 x 3", true, 3800) + ligne(2, "12 x 3", true, 900);
}

QString nomAccessible(QTableWidget *table, int ligne, int colonne)
{
    // The text given to screen readers for one cell.
    return table->item(ligne, colonne)->data(Qt::AccessibleTextRole).toString();
}

} // namespace

class TestFormMesTables : public QObject {
    Q_OBJECT
private slots:
    void couleursLisiblesEtLettresDistinctes()
    {
        QStringList lettres;
        for (EtatFait etat : {EtatFait::Acquis, EtatFait::EnCours, EtatFait::ARevoir, EtatFait::JamaisVu}) {
            // Each state's background must reach a 4.5:1 contrast with black text. Each state also
            // needs its own letter, so no state relies on color alone.
            QVERIFY2(rapportDeContraste(Qt::black, fondEtat(etat)) >= 4.5, qPrintable(texteEtat(etat)));
            QVERIFY(!lettres.contains(lettreEtat(etat)));
            lettres << lettreEtat(etat);
        }
    }

    void grilleDeLEleveAuClavier()
    {
        TestContext t;
        t.etat.Nom_Joueur[1] = "Léa";
        QVERIFY(ecrire(cheminJournal(QDir::currentPath(), "Léa"), journalLea()));
        Form_Mes_Tables fenetre(t.ctx);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));

        QTableWidget *grille = fenetre.Grille();
        // Row i, column j holds (i+1) x (j+1): (6,7) is 7 x 8, (7,6) is 8 x 7 and (1,2) is 2 x 3.
        // A fact never seen shows "·".
        QCOMPARE(grille->item(6, 7)->text(), QStringLiteral("A"));
        QCOMPARE(grille->item(7, 6)->text(), QStringLiteral("R"));
        QCOMPARE(grille->item(1, 2)->text(), QStringLiteral("C"));
        QCOMPARE(grille->item(0, 0)->text(), QStringLiteral("·"));
        QCOMPARE(nomAccessible(grille, 6, 7), QStringLiteral("7 x 8 : acquis"));
        QCOMPARE(nomAccessible(grille, 9, 9), QStringLiteral("10 x 10 : jamais vu"));
        QCOMPARE(grille->item(6, 7)->background().color(), fondEtat(EtatFait::Acquis));
        QCOMPARE(fenetre.Comptes()->text(), QStringLiteral("1 acquis, 1 en cours, 1 à revoir"));

        // The arrows go from fact to fact; Tab leaves the grid; Esc closes.
        QCOMPARE(QApplication::focusWidget(), grille);
        QTest::keyClick(grille, Qt::Key_Down);
        QTest::keyClick(grille, Qt::Key_Right);
        // From (0,0), one Down and one Right land on (1,1).
        QCOMPARE(grille->currentRow(), 1);
        QCOMPARE(grille->currentColumn(), 1);
        QTest::keyClick(grille, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Bouton_Fermer"));
        QTest::keyClick(&fenetre, Qt::Key_Escape);
        QVERIFY(!fenetre.isVisible());
    }

    void tempsDeFluenceDuDossier()
    {
        TestContext t;
        t.etat.Nom_Joueur[1] = "Léa";
        QVERIFY(ecrire(cheminJournal(QDir::currentPath(), "Léa"), journalLea()));
        // Stores 4 s in the class folder's settings. The 3500 and 3800 ms answers to "2 x 3" then
        // count as fluent, so the fact becomes A.
        QVERIFY(ReglagesFaits::retenirFluence(QDir::currentPath(), 4));
        Form_Mes_Tables fenetre(t.ctx);
        fenetre.show();
        QCOMPARE(fenetre.Grille()->item(1, 2)->text(), QStringLiteral("A"));
        QCOMPARE(fenetre.Comptes()->text(), QStringLiteral("2 acquis, 0 en cours, 1 à revoir"));
    }

    // A FIFO at the lock of Faits/Reglages.ini: the teacher's change is refused at once, the box shows
    // the time still in force, and the message names the lock.
    void tempsDeFluenceRefuseDitPourquoi()
    {
        TestContext t;
        QVERIFY(QDir().mkdir("Faits"));
        // With a FIFO at the lock path, the settings write fails at once instead of waiting.
        QCOMPARE(::mkfifo("Faits/Reglages.ini.lock", 0600), 0);
        Form_Journaux_Faits dialogue(t.ctx);
        dialogue.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogue));
        // Alt+T reaches the fluency box, and Up asks to raise it by one second.
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        // Exactly one message is shown, and it names the lock by its native absolute path.
        QCOMPARE(t.messages.shown.size(), 1);
        const QString verrou = QDir::toNativeSeparators(QDir::current().absoluteFilePath("Faits/Reglages.ini.lock"));
        QVERIFY2(
            t.messages.last().contains(QStringLiteral("Le verrou « %1 » n'est pas un fichier ordinaire").arg(verrou)),
            qPrintable(t.messages.last()));
        // The box shows 3 again, the value that is still stored.
        QCOMPARE(dialogue.Fluence()->value(), 3);
        QCOMPARE(ReglagesFaits::fluenceSecondes(QDir::currentPath()), 3);
    }

    void journauxDuProfesseurAuClavier()
    {
        TestContext t;
        // "Lea" and "Léa" are two separate journals with one line each.
        QVERIFY(ecrire(cheminJournal(QDir::currentPath(), "Lea"), ligne(1, "7 x 8", true, 900)));
        QVERIFY(ecrire(cheminJournal(QDir::currentPath(), "Léa"), ligne(2, "7 x 8", true, 900)));
        Form_Journaux_Faits dialogue(t.ctx);
        dialogue.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialogue));
        // 3 s is the value shown when nothing is stored.
        QCOMPARE(dialogue.Fluence()->value(), 3);
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(ReglagesFaits::fluenceSecondes(QDir::currentPath()), 4);

        // "Lea" is chosen first: merged into "Léa".
        QCOMPARE(dialogue.Liste_Journaux()->currentItem()->text(), QStringLiteral("Lea"));
        // type pre-fills the name asked next. Alt+U merges the selected journal into it, and the
        // result keeps both lines.
        t.messages.type(QStringLiteral("Léa"));
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_U, Qt::AltModifier);
        // QTRY_COMPARE retries until the list matches or its timeout ends.
        QTRY_COMPARE(GestionJournaux::eleves(QDir::currentPath()), QStringList{"Léa"});
        QCOMPARE(lireJournal(cheminJournal(QDir::currentPath(), "Léa")).size(), std::size_t(2));

        t.messages.type(QStringLiteral("Léa Martin"));
        // Alt+R renames, and the renamed journal stays selected.
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(GestionJournaux::eleves(QDir::currentPath()), QStringList{"Léa Martin"});
        QCOMPARE(dialogue.Liste_Journaux()->currentItem()->text(), QStringLiteral("Léa Martin"));

        // A new school year only once confirmed.
        t.messages.answer(Reponse::Non);
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(t.messages.shown.size(), 1);
        QCOMPARE(dialogue.Liste_Journaux()->count(), 1);
        t.messages.answer(Reponse::Oui);
        QTest::keyClick(dialogue.focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(dialogue.Liste_Journaux()->count(), 0);
        QVERIFY(QFile::exists("Faits/ancien/Léa Martin.txt"));
    }
};

QTEST_MAIN(TestFormMesTables)
#include "test_form_mes_tables.moc"
