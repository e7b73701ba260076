/*
 * Tests how the report reads a class folder. Raw history bytes go through LecteurHistorique into a
 * Lecture, whose games and count of ignored records are compared. lireTitre is checked alone on
 * title lines, lireClasse on a whole folder with or without the old history, and lireReponses on
 * missed-question counts. Records come from the program's Historique writers, encoded by crlf, or
 * by utf8 to mimic a file resaved by an editor. The time zone is set to one with daylight saving
 * before any test.
 */
#include "bilan/lecture_bilan.h"
#include "helpers/classe_exemple.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

#include <ctime>

using namespace Bilan;

namespace {

EtatPartage joueurs(const QString &un, const QString &deux = {})
{
    EtatPartage etat;
    etat.Nom_Joueur[1] = un;
    etat.Nom_Joueur[2] = deux;
    return etat;
}

// One letter per kind keeps the rows short; every kind other than Rapide and Points prints T.
QString genre(Genre g) { return g == Genre::Rapide ? "R" : g == Genre::Points ? "P" : "T"; }

// "pupil|module|kind|value|date|mean time"
QStringList resumes(const QList<Partie> &parties)
{
    // One line per game in reading order. QString::number prints 3 for a time of 3 and 5.5 with a
    // point, and '-' marks a game without a mean time.
    QStringList r;
    for (const Partie &p : parties)
        r << QStringList{p.eleve,
                         p.module,
                         genre(p.genre),
                         p.texteValeur,
                         p.quand.toString("dd/MM/yy HH:mm"),
                         p.tempsMoyen ? QString::number(*p.tempsMoyen) : "-"}
                 .join('|');
    return r;
}

// The lines as an editor saves them in UTF-8.
QByteArray utf8(const QStringList &lignes) { return (lignes.join("\r\n") + "\r\n").toUtf8(); }

// A UTC instant. The expected texts show the same 09:07 even though the process zone is not UTC.
const QDateTime kQuand(QDate(2006, 3, 5), QTime(9, 7), Qt::UTC);

} // namespace

class TestLectureBilan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void historique_data();
    void historique();
    void titres_data();
    void titres();
    void ancienHistoriqueSurDemande();
    void questionsRatees();
    void reponsesEtrangeres();
    void fichiersQuiNeSontPasReguliers_data();
    void fichiersQuiNeSontPasReguliers();
};

void TestLectureBilan::initTestCase()
{
    // A zone with daylight saving: the times of the records must come out as they were written.
    qputenv("TZ", "Europe/Paris");
    // tzset makes the C library take the new TZ value at once.
    tzset();
}

void TestLectureBilan::historique_data()
{
    using namespace Historique;
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QStringList>("attendues");
    QTest::addColumn<int>("ignores");

    // A one-player Rapide game with 18 right and 2 wrong; its time is written "3," and read as 3.
    const QStringList rapide = partieRapide("Calcul Mental", kQuand, joueurs("Léa"), {"18", "2", "3,", ""});
    const QStringList tatonner = partieTatonner("Tâtonner", kQuand, "7", "40");

    QTest::newRow("inscription puis Tâtonner: les deux inscrits")
        << crlf(inscriptionJoueurs(joueurs("Léa", "Tom"), kQuand) + tatonner)
        << QStringList{"Léa|Tâtonner|T|7|05/03/06 09:07|40", "Tom|Tâtonner|T|7|05/03/06 09:07|40"} << 0;
    QTest::newRow("Tâtonner sans inscription au-dessus")
        << crlf(tatonner) << QStringList{"(sans nom)|Tâtonner|T|7|05/03/06 09:07|40"} << 0;
    QTest::newRow("la dernière inscription compte")
        << crlf(inscriptionJoueurs(joueurs("Léa"), kQuand) + inscriptionJoueurs(joueurs("Tom"), kQuand) + tatonner)
        << QStringList{"Tom|Tâtonner|T|7|05/03/06 09:07|40"} << 0;
    QTest::newRow("Rapide, un joueur, temps \"3,\"")
        << crlf(rapide) << QStringList{"Léa|Calcul Mental|R|18|05/03/06 09:07|3"} << 0;
    QTest::newRow("Rapide, temps \",25\" en locale point")
        << crlf(partieRapide("Calcul Mental", kQuand, joueurs("Léa"), {"0", "20", ".25", ""}))
        << QStringList{"Léa|Calcul Mental|R|0|05/03/06 09:07|0.25"} << 0;
    QTest::newRow("duel: chacun sa ligne") << crlf(duelRapide("Tables de Multiplication", kQuand, joueurs("Léa", "Tom"),
                                                              {"12", "8", "4,", "20"}, {"7", "13", "5,5", "9"}))
                                           << QStringList{"Léa|Tables de Multiplication|R|12|05/03/06 09:07|4",
                                                          "Tom|Tables de Multiplication|R|7|05/03/06 09:07|5.5"}
                                           << 0;
    // With both names empty, each duel row falls back to "(sans nom)" and keeps its own result and
    // time.
    QTest::newRow("duel sans noms") << crlf(duelRapide("Calcul Mental", kQuand, joueurs(""), {"1", "0", "1,", "2"},
                                                       {"0", "1", "2,", "0"}))
                                    << QStringList{"(sans nom)|Calcul Mental|R|1|05/03/06 09:07|1",
                                                   "(sans nom)|Calcul Mental|R|0|05/03/06 09:07|2"}
                                    << 0;
    QTest::newRow("total négatif d'un quizz dont le nom contient « du »")
        << crlf(partieAvecTotal("Questions du jour", kQuand, joueurs("Léa", "Tom"), "-5"))
        << QStringList{"Léa|Questions du jour|P|-5|05/03/06 09:07|-", "Tom|Questions du jour|P|-5|05/03/06 09:07|-"}
        << 0;
    QTest::newRow("noms en Windows-1252")
        << crlf(partieAvecTotal("Additions...", kQuand, joueurs("Œdipe", "Zoé"), "64"))
        << QStringList{"Œdipe|Additions...|P|64|05/03/06 09:07|-", "Zoé|Additions...|P|64|05/03/06 09:07|-"} << 0;
    QTest::newRow("réenregistré en UTF-8, puis une partie du programme")
        << utf8(inscriptionJoueurs(joueurs("Zoé", "Œdipe"), kQuand) + tatonner + rapide) +
               crlf(partieAvecTotal("Additions...", kQuand, joueurs("Léa"), "64"))
        << QStringList{"Zoé|Tâtonner|T|7|05/03/06 09:07|40", "Œdipe|Tâtonner|T|7|05/03/06 09:07|40",
                       "Léa|Calcul Mental|R|18|05/03/06 09:07|3", "Léa|Additions...|P|64|05/03/06 09:07|-"}
        << 0;
    QTest::newRow("fins de ligne LF seules")
        << crlf(rapide).replace("\r\n", "\n") << QStringList{"Léa|Calcul Mental|R|18|05/03/06 09:07|3"} << 0;

    // Only the record's first four lines, as if the write had stopped there.
    QStringList coupe = rapide.mid(0, 4);
    QTest::newRow("enregistrement coupé, puis une partie")
        << crlf(coupe + rapide) << QStringList{"Léa|Calcul Mental|R|18|05/03/06 09:07|3"} << 1;
    QTest::newRow("texte étranger avant le premier séparateur")
        << crlf(QStringList{"Notes du professeur", ""} + rapide)
        << QStringList{"Léa|Calcul Mental|R|18|05/03/06 09:07|3"} << 1;
    QStringList dateImpossible = rapide;
    // Day 32, month 13 and hour 25 cause the whole record to be ignored.
    dateImpossible[1] = "Calcul Mental du 32/13/06 à 25:00";
    QTest::newRow("date impossible") << crlf(dateImpossible) << QStringList{} << 1;
    // 19 right and 2 wrong make 21 answers, more than the 20 of a game, so the record is refused.
    QStringList tropDeReponses = partieRapide("Calcul Mental", kQuand, joueurs("Léa"), {"19", "2", "3,", ""});
    QTest::newRow("plus de vingt réponses") << crlf(tropDeReponses) << QStringList{} << 1;
    QTest::newRow("total illisible") << crlf(partieAvecTotal("Additions...", kQuand, joueurs("Léa"), "beaucoup"))
                                     << QStringList{} << 1;
    // A number in exponent form is refused.
    QTest::newRow("nombre en exposant") << crlf(partieAvecTotal("Additions...", kQuand, joueurs("Léa"), "1e300"))
                                        << QStringList{} << 1;
    QStringList ligneEnTrop = rapide;
    // An extra line at index 7 breaks the record's line layout, so the whole record is ignored.
    ligneEnTrop.insert(7, "  Réponses Justes :    3");
    QTest::newRow("ligne en trop") << crlf(ligneEnTrop) << QStringList{} << 1;
    QTest::newRow("lignes vides ajoutées à la fin")
        << crlf(rapide + QStringList{"", ""}) << QStringList{"Léa|Calcul Mental|R|18|05/03/06 09:07|3"} << 0;
}

void TestLectureBilan::historique()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QStringList, attendues);
    QFETCH(int, ignores);
    Lecture lecture;
    // The reader fills the Lecture given to its constructor.
    LecteurHistorique(lecture).lire(contenu);
    QCOMPARE(resumes(lecture.parties), attendues);
    QCOMPARE(lecture.enregistrementsIgnores, ignores);
}

void TestLectureBilan::titres_data()
{
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("titre"); // empty: not a title line
    QTest::addColumn<QString>("quand");
    QTest::newRow("module") << "Calcul Mental du 05/03/06 à 09:07"
                            << "Calcul Mental"
                            << "05/03/06 09:07";
    QTest::newRow("autres séparateurs du système") << "Calcul Mental du 05.03.06 à 09.07"
                                                   << "Calcul Mental"
                                                   << "05/03/06 09:07";
    // 02:30 does not exist in Paris that night; the record still says 02:30.
    QTest::newRow("nuit du passage à l'heure d'été") << "Calcul Mental du 26/03/06 à 02:30"
                                                     << "Calcul Mental"
                                                     << "26/03/06 02:30";
    QTest::newRow("29 février d'une année non bissextile") << "X du 29/02/07 à 09:07"
                                                           << ""
                                                           << "";
    QTest::newRow("sans titre") << " du 05/03/06 à 09:07"
                                << ""
                                << "";
    QTest::newRow("sans « à »") << "X du 05/03/06 a 09:07"
                                << ""
                                << "";
    QTest::newRow("trop court") << "du 05/03/06"
                                << ""
                                << "";
}

void TestLectureBilan::titres()
{
    QFETCH(QString, ligne);
    QFETCH(QString, titre);
    QFETCH(QString, quand);
    Textes textes;
    // lireTitre receives the line's bytes as the program encodes them, not a QString.
    const auto lu = lireTitre(TextFiles::encode(ligne), textes);
    // A value must come back exactly when a title is expected.
    QCOMPARE(lu.has_value(), !titre.isEmpty());
    if (lu) {
        QCOMPARE(lu->texte, titre);
        QCOMPARE(lu->quand.toString("dd/MM/yy HH:mm"), quand);
    }
}

void TestLectureBilan::ancienHistoriqueSurDemande()
{
    TestContext t;
    QVERIFY(Historique::ecrireHistorique(Historique::inscriptionJoueurs(joueurs("Léa"), kQuand)));
    QVERIFY(Historique::ecrireHistorique(Historique::partieAvecTotal("Additions...", kQuand, joueurs("Léa"), "60")));
    // After the rename, the registration and the Additions game exist only in the old history, and
    // the next write starts a new history.
    QVERIFY(QFile::rename("RESULTAT.MAT", "resultat.old"));
    // Written a day later into the new history, which has no registration.
    QVERIFY(Historique::ecrireHistorique(Historique::partieTatonner("Tâtonner", kQuand.addDays(1), "5", "30")));

    const Lecture sans = lireClasse(".", false);
    // Without the old history, this game has no registered pupil.
    QCOMPARE(resumes(sans.parties), QStringList{"(sans nom)|Tâtonner|T|5|06/03/06 09:07|30"});
    const Lecture avec = lireClasse(".", true);
    // With the old history, which is read first, its registration names the new history's game.
    QCOMPARE(resumes(avec.parties),
             (QStringList{"Léa|Additions...|P|60|05/03/06 09:07|-", "Léa|Tâtonner|T|5|06/03/06 09:07|30"}));
    QVERIFY(sans.historiqueTrouve && avec.historiqueTrouve);
}

void TestLectureBilan::questionsRatees()
{
    TestContext t;
    ecrireClasseExemple();
    const Lecture lecture = lireClasse(".", false);
    // Keys are pupil, module and question. 7 x 8 was wrong in both answer blocks of the first
    // session, and the quiz's wrong line counts once for each of the two players of its session.
    QHash<CleRatee, int> attendues{
        {{"Léa", "Tables de Multiplication", "7 x 8"}, 2},
        {{"Léa", "Tables de Multiplication", "6 x 9"}, 1},
        {{"Émile", "Capitales; pays", "Capitale : Italie ?"}, 1},
        {{"Jo \"le roi\"", "Capitales; pays", "Capitale : Italie ?"}, 1},
    };
    QCOMPARE(lecture.ratees, attendues); // right answers and duel lines count for nothing
    QCOMPARE(lecture.blocsReponsesIgnores, 0);
    QCOMPARE(lecture.enregistrementsIgnores, 1); // the cut record
    // 11 games, the same count the report window shows.
    QCOMPARE(lecture.parties.size(), 11);
    QCOMPARE(lecture.fichiersIgnores, 0);
}

void TestLectureBilan::reponsesEtrangeres()
{
    using namespace Historique;
    Lecture lecture;
    const EtatPartage etat = joueurs("Léa");
    // One stream holding lines before any header, then a block whose title is not a game, then a
    // game block. That block has a wrong line, a damaged line, a blank line, a line ending in '='
    // and a right answer.
    lireReponses(crlf(QStringList{"lignes sans en-tête : NON, la bonne réponse était :3"} +
                      enteteReponses("Journal de bord", kQuand, etat) +
                      QStringList{"7 x 8 = 5 : NON, la bonne réponse était :56"} +
                      enteteReponses("Calcul Mental", kQuand, etat) +
                      QStringList{"7 x 8 = 5 : NON, la bonne réponse était :56", "ligne abîmée", "",
                                  "3 x 3 =", ligneRapideJuste("2", "x", "2", "4")}),
                 lecture);
    // Only the wrong 7 x 8 under the game's own header counts.
    QCOMPARE(lecture.ratees, (QHash<CleRatee, int>{{{"Léa", "Calcul Mental", "7 x 8"}, 1}}));
    // The lines before any header, the foreign game, and the damaged line.
    QCOMPARE(lecture.blocsReponsesIgnores, 3);

    Lecture enUtf8;
    // The quiz's module is taken from inside the brackets, without the "Quizz - " prefix and
    // ".qiz".
    lireReponses(utf8(enteteReponses("Maths à Zoum... [Quizz - Capitales.qiz]", kQuand, etat) +
                      QStringList{"Capitale : Italie ? : Milan : NON, la bonne réponse était :Rome",
                                  "Capitale : Grèce ? : Athènes : OK"}),
                 enUtf8);
    // Only the line ending in NON counts; the OK line is a right answer.
    QCOMPARE(enUtf8.ratees, (QHash<CleRatee, int>{{{"Léa", "Capitales", "Capitale : Italie ?"}, 1}}));
    QCOMPARE(enUtf8.blocsReponsesIgnores, 0);
}

void TestLectureBilan::fichiersQuiNeSontPasReguliers_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("genre"); // tube, dossier, zero (a link to /dev/zero), enorme (above the bound)
    QTest::addColumn<bool>("historiqueTrouve");
    QTest::addColumn<int>("fichiersIgnores"); // refused unread, never waited on

    // The names mix upper and lower case, so the reader must match file names whatever their case.
    QTest::newRow("historique: tube") << "RESULTAT.MAT"
                                      << "tube" << true << 1;
    QTest::newRow("historique: dossier") << "RESULTAT.MAT"
                                         << "dossier" << true << 1;
    QTest::newRow("historique: /dev/zero") << "resultat.mat"
                                           << "zero" << true << 1;
    QTest::newRow("historique: trop grand") << "RESULTAT.MAT"
                                            << "enorme" << true << 1;
    QTest::newRow("réponses: tube") << "Rep-Tom--05-03-06.MAT"
                                    << "tube" << true << 1;
    QTest::newRow("réponses: dossier") << "Rep-Tom--05-03-06.MAT"
                                       << "dossier" << true << 1;
    QTest::newRow("réponses: /dev/zero") << "rep-tom--05-03-06.mat"
                                         << "zero" << true << 1;
    QTest::newRow("réponses: trop grand") << "Rep-Tom--05-03-06.MAT"
                                          << "enorme" << true << 1;
}

void TestLectureBilan::fichiersQuiNeSontPasReguliers()
{
    QFETCH(QString, nom);
    QFETCH(QString, genre);
    QFETCH(bool, historiqueTrouve);
    QFETCH(int, fichiersIgnores);
    TestContext t;
    // Only the history name is compared case-insensitively here; every other name is an answers
    // file.
    const bool historique = nom.compare("RESULTAT.MAT", Qt::CaseInsensitive) == 0;
    if (!historique)
        ecrireClasseExemple();
    const QByteArray chemin = QFile::encodeName(nom);
    if (genre == "tube")
        QVERIFY(::mkfifo(chemin.constData(), 0600) == 0); // reading it would wait for ever
    else if (genre == "dossier")
        QVERIFY(QDir().mkdir(nom));
    else if (genre == "zero")
        QVERIFY(QFile::link("/dev/zero", nom)); // endless
    else {
        QFile fichier(nom);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        // A hole: nothing written on the disk.
        QVERIFY(fichier.resize((historique ? kTailleMaxiHistorique : kTailleMaxiReponses) + 1));
    }

    const Lecture lecture = lireClasse(".", false);
    QCOMPARE(lecture.historiqueTrouve, historiqueTrouve);
    QCOMPARE(lecture.fichiersIgnores, fichiersIgnores);
    // The history is flagged unreadable only in history rows where a file was refused.
    QCOMPARE(lecture.historiqueIllisible, historique && fichiersIgnores > 0);
    if (historique)
        QVERIFY(lecture.parties.isEmpty());
    else // the readable files of the folder are read all the same
        QCOMPARE(lecture.parties.size(), 11);
}

QTEST_GUILESS_MAIN(TestLectureBilan)
#include "test_lecture_bilan.moc"
