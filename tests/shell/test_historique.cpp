/*
 * Checks the records written to the history file RESULTAT.MAT and to the per-player answers files.
 * It covers the lines built for each kind of game, the average-time format, answers file names
 * made from player names and the date, and purges that ask for confirmation through TestContext's
 * messages. It also covers opening files through its launcher, and how control characters in a
 * title become blanks. Before each test function, init gives a fresh shared state with player 1
 * named Léa at level 2, and every record uses one fixed moment.
 */
#include "shell/historique.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Historique;

class TestHistorique : public QObject {
    Q_OBJECT
private slots:
    void init();
    void inscription();
    void partieRapideUnJoueur();
    void duel();
    void partieAvecTotalEtTatonner();
    void lignesDeReponses();
    void tempsMoyen_data();
    void tempsMoyen();
    void nomsDeFichiers_data();
    void nomsDeFichiers();
    void purgerDeuxFois();
    void purgeSansCopieGardeHistorique();
    void purgerLesReponses();
    void consulter();
    void texteQuiForgeDesLignes_data();
    void texteQuiForgeDesLignes();

private:
    // This shared state is rebuilt by init before every test function, so a name set in one test
    // never reaches the next.
    EtatPartage etat;
    // A fixed moment keeps the headings and the file names identical on every run.
    const QDateTime quand = QDateTime(QDate(2006, 3, 5), QTime(9, 7));
};

void TestHistorique::init()
{
    etat = EtatPartage();
    etat.Nom_Joueur[1] = QStringLiteral("Léa");
    etat.Niveau_Actuel = 2;
}

void TestHistorique::inscription()
{
    TestContext t;
    // TestContext makes the working directory a private folder, so RESULTAT.MAT is written there.
    // crlf builds the expected bytes with each line ended by CR LF.
    QVERIFY(ecrireHistorique(inscriptionJoueurs(etat, quand)));
    QCOMPARE(fileBytes("RESULTAT.MAT"), crlf({QString(42, '-'), "Inscription de joueurs du 05/03/06 à 09:07", "",
                                              "  Joueur 1 :    Léa", "  Joueur 2 :    "}));
    // The history is written in an 8-bit encoding where é is the single byte 0xE9; UTF-8 would
    // give two bytes.
    QCOMPARE(fileBytes("RESULTAT.MAT").count('\xE9'), 1); // é written as one byte
}

void TestHistorique::partieRapideUnJoueur()
{
    // The counts arrive as ready-made text and appear verbatim, so "3," prints as "3, s". The
    // expected record for this call has no Points line.
    const QStringList lignes = partieRapide("Calcul Mental", quand, etat, {"18", "2", "3,", ""});
    QCOMPARE(lignes, QStringList({QString(42, '-'), "Calcul Mental du 05/03/06 à 09:07", "Niveau 2",
                                  "  Joueur 1 :    Léa", "  Joueur 2 :    ", "", "  Réponses Justes :    18",
                                  "  Mauvaises Réponses : 2", "  Temps_Moyen : 3, s"}));
}

void TestHistorique::duel()
{
    etat.Nom_Joueur[2] = QStringLiteral("Tom");
    // mid(4) skips the separator, the heading, the level and player 1's line. Each player then
    // gets a labelled block of four values, points included.
    const QStringList lignes = duelRapide("Les unités de mesure...", quand, etat, {"8", "3", "2,5", "11"},
                                          {"9", "1", ",75", "11"});
    QCOMPARE(lignes.mid(4), QStringList({"  Joueur 2 :    Tom", "", "Joueur 1:", "  Réponses Justes :    8",
                                         "  Mauvaises Réponses : 3", "  Temps_Moyen : 2,5 s", "  Points : 11", "",
                                         "Joueur 2:", "  Réponses Justes :    9", "  Mauvaises Réponses : 1",
                                         "  Temps_Moyen : ,75 s", "  Points : 11"}));
}

void TestHistorique::partieAvecTotalEtTatonner()
{
    // Only the last line is checked; it carries the total given as text.
    QCOMPARE(partieAvecTotal("Additions...", quand, etat, "57").last(), QStringLiteral("  Total atteint :    57"));
    // No state is passed, so the record has no level or player lines, only the heading, a blank
    // line and the two values.
    QCOMPARE(partieTatonner("Tâtonner", quand, "8", "40"),
             QStringList({QString(42, '-'), "Tâtonner du 05/03/06 à 09:07", "", "  Nb essais moyens : 8",
                          "  Temps moyen      : 40"}));
}

void TestHistorique::lignesDeReponses()
{
    QCOMPARE(ligneRapideJuste("7", "x", "6", "42"), QStringLiteral("7 x 6 = 42 : OK"));
    // The wrong-answer line keeps "était :" with no space before the correct answer, since the
    // expected bytes are fixed.
    QCOMPARE(ligneRapideFausse("7", "x", "6", "41", "42"),
             QStringLiteral("7 x 6 = 41 : NON, la bonne réponse était :42"));
    QCOMPARE(ligneDuel("(-4)", "x", "(-3)"), QStringLiteral("(-4) x (-3) = "));
    QCOMPARE(ligneQuizz("Capitale ?", "Paris", true, "Paris"), QStringLiteral("Capitale ? : Paris : OK"));
    QCOMPARE(ligneQuizz("Capitale ?", "paris", false, "Paris"),
             QStringLiteral("Capitale ? : paris : NON, la bonne réponse était :Paris"));
    // The answers file header is six lines long.
    QCOMPARE(enteteReponses("Tables de Multiplication", quand, etat).size(), 6);
}

void TestHistorique::tempsMoyen_data()
{
    // With the separator ',', whole seconds keep a bare separator ("3,"), there is no leading zero
    // (",25"), results are rounded to two decimals (4.666 gives "4,67"), and zero is just ",".
    QTest::addColumn<double>("secondes");
    QTest::addColumn<QString>("texte");
    QTest::newRow("entier") << 3.0 << "3,";
    QTest::newRow("une décimale") << 2.5 << "2,5";
    QTest::newRow("sous une seconde") << 0.25 << ",25";
    QTest::newRow("arrondi") << 4.666 << "4,67";
    QTest::newRow("zéro") << 0.0 << ",";
}

void TestHistorique::tempsMoyen()
{
    QFETCH(double, secondes);
    QFETCH(QString, texte);
    QCOMPARE(Historique::tempsMoyen(secondes, QChar(',')), texte);
}

void TestHistorique::nomsDeFichiers_data()
{
    QTest::addColumn<QString>("joueur1");
    QTest::addColumn<QString>("joueur2");
    QTest::addColumn<QString>("attendu");
    // Names follow the pattern Rep-, player 1, '-', player 2, '-', then the day, month and
    // two-digit year joined by '-', ending in .MAT; an empty second name leaves two dashes.
    QTest::newRow("deux joueurs") << "Léa"
                                  << "Tom"
                                  << "Rep-Léa-Tom-05-03-06.MAT";
    QTest::newRow("un joueur") << "Léa"
                               << ""
                               << "Rep-Léa--05-03-06.MAT";
    QTest::newRow("noms non rognés") << " Léa"
                                     << "Tom "
                                     << "Rep- Léa-Tom -05-03-06.MAT";
    // Each '.', '/', '\', ':' and each character forbidden in Windows file names becomes '_'. For
    // example, "../x" gives "___x", so no name can leave the working directory.
    QTest::newRow("remonter d'un dossier") << "../x"
                                           << "a/b"
                                           << "Rep-___x-a_b-05-03-06.MAT";
    QTest::newRow("séparateur Windows") << "..\\..\\x"
                                        << "c:y"
                                        << "Rep-______x-c_y-05-03-06.MAT";
    // Tab and newline are replaced by '_' like the forbidden characters.
    QTest::newRow("caractères interdits") << "a*b?c\"d<e>f|g"
                                          << "t\tu\nv"
                                          << "Rep-a_b_c_d_e_f_g-t_u_v-05-03-06.MAT";
    // Each name is cut to 32 UTF-16 units without splitting a pair. 300 '€' keep 32, and 20 emoji
    // of two units each keep 16.
    QTest::newRow("nom très long") << QString(300, 'a') << "b"
                                   << "Rep-" + QString(32, 'a') + "-b-05-03-06.MAT";
    QTest::newRow("noms longs de caractères larges")
        << QString(300, QChar(0x20AC)) << QString("😀").repeated(20)
        << "Rep-" + QString(32, QChar(0x20AC)) + "-" + QString("😀").repeated(16) + "-05-03-06.MAT";
    QTest::newRow("interdits Windows") << "a:b*?"
                                       << "<\"|>"
                                       << "Rep-a_b__-____-05-03-06.MAT";
}

void TestHistorique::nomsDeFichiers()
{
    QFETCH(QString, joueur1);
    QFETCH(QString, joueur2);
    QFETCH(QString, attendu);
    const QString nom = nomFichierReponses(joueur1, joueur2, QDate(2006, 3, 5));
    QCOMPARE(nom, attendu);

    // The file is made in the working directory itself.
    TestContext t;
    // The sanitised name creates exactly one file, directly in the working directory.
    QVERIFY(ecrireReponses(nom, {"ligne"}));
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{nom});
}

void TestHistorique::purgerDeuxFois()
{
    TestContext t;
    // After Oui, the history moves to resultat.old. A second purge with no history leaves that
    // backup as it was.
    QVERIFY(ecrireHistorique({"première"}));
    t.messages.answer(Reponse::Oui);
    purgerHistorique(t.messages);
    QVERIFY(!QFile::exists("RESULTAT.MAT"));
    // The backup holds the history's bytes, with è as the single byte 0xE8.
    QCOMPARE(fileBytes("resultat.old"), QByteArray("premi\xE8re\r\n"));
    t.messages.answer(Reponse::Oui);
    purgerHistorique(t.messages);
    QCOMPARE(fileBytes("resultat.old"), QByteArray("premi\xE8re\r\n"));
    // The two purges show two messages in all; the first is the confirmation question.
    QCOMPARE(t.messages.shown.size(), 2);
    QCOMPARE(t.messages.shown[0].text, QStringLiteral("Voulez-vous vraiment purger l'historique ?"));
    QCOMPARE(t.messages.shown[0].title, QStringLiteral("Purger l'historique"));
    QCOMPARE(t.messages.shown[0].icon, Icone::Question);
}

void TestHistorique::purgeSansCopieGardeHistorique()
{
    TestContext t;
    QVERIFY(ecrireHistorique({"précieux"}));
    // A folder under the backup's name makes the copy fail, so the history must stay and a warning
    // is shown.
    QVERIFY(QDir().mkdir("resultat.old")); // the backup cannot be written
    t.messages.answer(Reponse::Oui);
    purgerHistorique(t.messages);
    QCOMPARE(fileBytes("RESULTAT.MAT"), QByteArray("pr\xE9"
                                                   "cieux\r\n"));
    QCOMPARE(t.messages.shown.size(), 2);
    QCOMPARE(t.messages.shown[1].icon, Icone::Avertissement);

    // With Non, nothing is purged, even though the backup could now be written.
    t.messages.answer(Reponse::Non);
    QVERIFY(QDir().rmdir("resultat.old"));
    purgerHistorique(t.messages);
    QVERIFY(QFile::exists("RESULTAT.MAT"));
}

void TestHistorique::purgerLesReponses()
{
    TestContext t;
    // Writing an empty list creates each file; only names starting with "Rep-" and ending in
    // ".MAT", in any case, are answers files.
    for (const char *nom : {"Rep-Léa-Tom-05-03-06.MAT", "rep-x--01-01-07.mat", "RESULTAT.MAT", "repere.txt"})
        QVERIFY(TextFiles::replaceLines(QString::fromUtf8(nom), {}));
    Historique::purgerReponses(t.messages); // answered No: nothing deleted
    QCOMPARE(QDir().entryList(QDir::Files).size(), 4);
    t.messages.answer(Reponse::Oui);
    Historique::purgerReponses(t.messages);
    QCOMPARE(QDir().entryList(QDir::Files, QDir::Name), QStringList({"RESULTAT.MAT", "repere.txt"}));
    QCOMPARE(t.messages.shown.last().title, QStringLiteral("Purger les reponses"));
}

void TestHistorique::consulter()
{
    TestContext t;
    QVERIFY(ecrireHistorique({"x"}));
    // The launcher only records "edit:" plus each file name it is asked to open. The answers file
    // it opens comes from Fichier_Reponses in the state.
    consulterHistorique(t.launcher);
    t.etat.Fichier_Reponses = "Rep-Léa--05-03-06.MAT";
    consulterReponses(t.launcher, t.etat);
    QCOMPARE(t.launcher.launched, QStringList({"edit:RESULTAT.MAT", "edit:Rep-Léa--05-03-06.MAT"}));
}

void TestHistorique::texteQuiForgeDesLignes_data()
{
    QTest::addColumn<QString>("rupture");
    QTest::addColumn<QString>("blancs"); // what the record holds in its place
    // Each control character becomes one blank, so CR LF gives two blanks, while NEL and U+2028
    // give one each.
    QTest::newRow("CR LF") << QStringLiteral("\r\n") << QStringLiteral("  ");
    QTest::newRow("LF") << QStringLiteral("\n") << QStringLiteral(" ");
    QTest::newRow("CR") << QStringLiteral("\r") << QStringLiteral(" ");
    QTest::newRow("NEL") << QStringLiteral("\u0085") << QStringLiteral(" ");
    QTest::newRow("line separator") << QStringLiteral("\u2028") << QStringLiteral(" ");
    // ESC and tab become blanks, but the printable "[2J" after ESC stays.
    QTest::newRow("escape and tab") << QStringLiteral("\x1b[2J\t") << QStringLiteral(" [2J ");
}

// A quiz named with line breaks and the lines of another record (its title goes into the history
// and the answers file) adds no line to either: every control character becomes a blank.
void TestHistorique::texteQuiForgeDesLignes()
{
    QFETCH(QString, rupture);
    QFETCH(QString, blancs);
    TestContext t;
    const QStringList forgees = {"Niveau 1", "  Joueur 1 :    Victime", "  Réponses Justes :    20", QString(42, '-')};
    // After the break, the title carries lines imitating a record: a level, a player, a score and
    // a separator.
    const QString titre = QStringLiteral("Capitales") + rupture + forgees.join(rupture);
    const QString attendu = QStringLiteral("Capitales") + blancs + forgees.join(blancs);
    QVERIFY(ecrireHistorique(partieAvecTotal(titre, quand, etat, "12")));
    QVERIFY(ecrireReponses("Rep-Léa--05-03-06.MAT", enteteReponses(titre, quand, etat)));
    QCOMPARE(fileBytes("RESULTAT.MAT"), crlf(partieAvecTotal(attendu, quand, etat, "12")));
    QCOMPARE(fileBytes("Rep-Léa--05-03-06.MAT"), crlf(enteteReponses(attendu, quand, etat)));
    // Seven CR LF are exactly the lines of one partieAvecTotal record, so the forged lines added
    // none.
    QCOMPARE(fileBytes("RESULTAT.MAT").count("\r\n"), 7);
}

QTEST_GUILESS_MAIN(TestHistorique)
#include "test_historique.moc"
