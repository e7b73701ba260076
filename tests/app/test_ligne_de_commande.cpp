/*
 * Runs the built program in a child process and checks what it prints, its exit status and the
 * files it leaves behind. Poste points HOME and XDG_CONFIG_HOME into a temporary directory and
 * makes a "terminal" working directory there, and remplirClasse fills a class folder with history,
 * a facts journal and sample quiz files. dansLaClasse runs each command with the folder option
 * placed first and then last, and checks that its output file lands in the class folder. refusee
 * checks that a refused line exits with status 2, prints one line and creates nothing.
 * accessibilite checks that settings build up across calls, and the failures caused by a folder in
 * the file's place and by a FIFO at the lock.
 */
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "support/programme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The command line as a teacher types it in a terminal, with no display: every command that works
// on the class folder, with --classe or --dossier-classe before or after it; and the lines that do
// not fit, refused with one line before anything is done.

namespace {

// A home with its own settings, a class folder (the default one, or "classe" beside the terminal's
// directory) and the directory where the command is typed.
class Poste {
public:
    // Changes this process's own environment before any run, so every program started from the
    // test finds its settings and default class folder under the temporary root.
    Poste()
    {
        qputenv("HOME", QFile::encodeName(chemin("maison")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(chemin("maison/.config")));
        QDir().mkpath(chemin("terminal"));
        // Relative names typed on the command line, such as "--dossier-classe classe", resolve
        // against this directory.
        QDir::setCurrent(chemin("terminal"));
    }
    // Leaves the temporary root before racine_ is destroyed after this body, so the process never
    // keeps a deleted directory as its current one.
    ~Poste() { QDir::setCurrent(QDir::tempPath()); }

    // Joins a relative name under the temporary root, e.g. "terminal/classe" gives
    // <root>/terminal/classe.
    QString chemin(const QString &nom) const { return racine_.filePath(nom); }

    // The files a class works with: its history, its projected tests, a quiz.
    bool remplirClasse(const QString &dossier)
    {
        // Each step is chained with &&, so the first failure makes the whole fill report false.
        if (!QDir().mkpath(dossier))
            return false;
        // The history is written with the class folder as current directory, and the previous
        // directory is restored whatever the writes returned.
        const QString avant = QDir::currentPath();
        QDir::setCurrent(dossier);
        EtatPartage etat;
        // The same pupil name is used for the facts journal and the accessibility commands, so
        // reports have a pupil to show.
        etat.Nom_Joueur[1] = QStringLiteral("Léa");
        // A fixed date and time make the records the same on every run.
        const QDateTime quand(QDate(2026, 3, 5), QTime(9, 7));
        const bool historique = Historique::ecrireHistorique(Historique::inscriptionJoueurs(etat, quand)) &&
                                Historique::ecrireHistorique(
                                    Historique::partieAvecTotal(QStringLiteral("Additions..."), quand, etat, "60"));
        QDir::setCurrent(avant);
        // section(…, 0, -2) keeps everything before the last slash, so ".../samples/Tables.qiz"
        // becomes ".../samples".
        const QString exemples = QFINDTESTDATA("../../assets/samples/Tables.qiz").section(QLatin1Char('/'), 0, -2);
        QFile journal(dossier + "/Faits/Léa.txt"); // a pupil's facts journal, for --fluence
        const QByteArray ligne = "2026-03-05T09:07:00;11;7 x 8;56;56;1;2310\r\n";
        // mkdir fails if Faits already exists, so the fill expects a folder that has not been
        // filled before.
        const bool faits = QDir(dossier).mkdir("Faits") && journal.open(QIODevice::WriteOnly) &&
                           journal.write(ligne) == ligne.size() && journal.flush();
        // QFile::copy does not overwrite an existing file, which is another reason the folder must
        // be fresh.
        return historique && faits && QFile::copy(exemples + "/Tables.qiz", dossier + "/Tables.qiz") &&
               QFile::copy(exemples + "/interros.txt", dossier + "/interros.txt");
    }

private:
    // Removed with everything under it when the Poste is destroyed.
    QTemporaryDir racine_;
};

SortieProgramme chiffrix(const QStringList &arguments)
{
    return lancerProgramme(QStringLiteral(CHIFFRIX_PROGRAMME), arguments);
}

} // namespace

class TestLigneDeCommande : public QObject {
    Q_OBJECT
private slots:
    void dansLaClasse_data();
    void dansLaClasse();
    void refusee_data();
    void refusee();
    void aide();
    void accessibilite();
};

// Crosses 8 commands with 2 folder options and 2 positions, giving 32 rows. An empty "ecrit" skips
// the file checks, and an empty "extrait" matches any report.
void TestLigneDeCommande::dansLaClasse_data()
{
    QTest::addColumn<QStringList>("commande");
    QTest::addColumn<QString>("ecrit");   // a file the command writes in the class folder
    QTest::addColumn<QString>("extrait"); // what its report says
    const QList<std::tuple<const char *, QStringList, QString, QString>> commandes{
        {"bilan", {"--bilan", "bilan.csv"}, "bilan.csv", ""},
        {"bilan, older history", {"--bilan", "bilan.csv", "--avec-resultat-old"}, "bilan.csv", ""},
        {"facts", {"--fluence", "tables.csv"}, "tables.csv", ""},
        {"interros", {"--verifier-interros", "interros.txt"}, "", "interros.txt"},
        {"quiz", {"--verifier-quizz", "Tables.qiz"}, "", "Tables.qiz"},
        {"sheet to PDF", {"--fiche", "11", "--niveau", "2", "--pdf", "fiche.pdf"}, "fiche.pdf", "Fiche n°"},
        {"quiz sheet to text",
         {"--fiche", "24", "--quizz", "Tables.qiz", "--niveau", "3", "--texte", "fiche.txt", "--correction"},
         "fiche.txt",
         "Fiche n°"},
        {"accessibility", {"--accessibilite", "Léa", "--temps", "x2"}, "Accessibilite.ini", "Temps accordé : × 2"},
    };
    // --classe takes no value and means the default folder; --dossier-classe takes "classe",
    // resolved against the terminal directory.
    const QList<std::pair<const char *, QStringList>> dossiers{{"--classe", {"--classe"}},
                                                               {"--dossier-classe", {"--dossier-classe", "classe"}}};
    for (const auto &[nom, commande, ecrit, extrait] : commandes)
        for (const auto &[option, dossier] : dossiers) {
            // For example, "bilan, --classe first" runs {"--classe", "--bilan", "bilan.csv"}, and
            // the "last" row puts the folder option after the command.
            QTest::addRow("%s, %s first", nom, option) << dossier + commande << ecrit << extrait;
            QTest::addRow("%s, %s last", nom, option) << commande + dossier << ecrit << extrait;
        }
}

void TestLigneDeCommande::dansLaClasse()
{
    QFETCH(QStringList, commande);
    QFETCH(QString, ecrit);
    QFETCH(QString, extrait);
    Poste poste;
    // QStringList::contains matches whole elements, so "--dossier-classe" does not count as
    // "--classe" and its rows use terminal/classe.
    const QString classe = commande.contains("--classe") ? poste.chemin("maison/Chiffrix")
                                                         : poste.chemin("terminal/classe");
    QVERIFY(poste.remplirClasse(classe));

    const SortieProgramme sortie = chiffrix(commande);
    // Shows the program's stderr as the failure message when the status is not 0.
    QVERIFY2(sortie.statut == 0, sortie.erreurs.constData());
    QCOMPARE(sortie.erreurs, QByteArray());
    QVERIFY2(sortie.texte().contains(extrait), qPrintable(sortie.texte()));
    if (!ecrit.isEmpty()) {
        // A relative output name must resolve inside the class folder and not in the directory
        // where the command was typed.
        QVERIFY2(QFileInfo(classe + "/" + ecrit).size() > 0, qPrintable(ecrit));
        QVERIFY(!QFile::exists(poste.chemin("terminal/" + ecrit)));
    }
}

// Each refusal is checked by prefix, so rows such as "negative number" check only the start of the
// message.
void TestLigneDeCommande::refusee_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("raison");
    const QStringList fiche{"--fiche", "11", "--niveau", "2", "--pdf", "f.pdf"};
    QTest::newRow("unknown option") << QStringList{"--classe", "--inconnue"} << "option inconnue « --inconnue »";
    QTest::newRow("no argument") << QStringList{"--bilan"} << "--bilan attend FICHIER.csv";
    QTest::newRow("an option for an argument") << QStringList{"--bilan", "--classe"} << "--bilan attend FICHIER.csv";
    QTest::newRow("given twice") << QStringList{"--classe", "--bilan", "b.csv", "--classe"}
                                 << "--classe est donnée deux fois";
    QTest::newRow("two class folders") << QStringList{"--classe", "--dossier-classe", "d", "--bilan", "b.csv"}
                                       << "--classe et --dossier-classe ne vont pas ensemble";
    QTest::newRow("two commands") << QStringList{"--bilan", "b.csv"} + fiche
                                  << "--bilan et --fiche ne vont pas ensemble";
    QTest::newRow("detail alone") << QStringList{"--classe", "--niveau", "2"} << "--niveau ne sert qu'avec --fiche";
    QTest::newRow("detail of another command")
        << fiche + QStringList{"--avec-resultat-old"} << "--avec-resultat-old ne sert qu'avec --bilan";
    QTest::newRow("password in the class")
        << QStringList{"--classe", "--mot-de-passe"} << "--classe ne sert pas avec --mot-de-passe";
    QTest::newRow("code in the class") << QStringList{"--code-horaire", "oui", "--dossier-classe", "d"}
                                       << "--dossier-classe ne sert pas avec --code-horaire";
    // Module 21 and a name that is not a number get the same refusal.
    QTest::newRow("guessing module") << QStringList{"--fiche", "21", "--niveau", "1", "--pdf", "f.pdf"}
                                     << "--fiche attend un module qui a des fiches";
    QTest::newRow("no such module") << QStringList{"--fiche", "deux", "--niveau", "1", "--pdf", "f.pdf"}
                                    << "--fiche attend un module qui a des fiches";
    // 0 and 5 are the values just outside the 1 to 4 range, one on each side.
    QTest::newRow("level 0") << QStringList{"--fiche", "3", "--niveau", "0", "--texte", "f.txt"}
                             << "--fiche attend --niveau N, de 1 à 4";
    QTest::newRow("level 5") << QStringList{"--fiche", "3", "--niveau", "5", "--texte", "f.txt"}
                             << "--fiche attend --niveau N, de 1 à 4";
    QTest::newRow("no level") << QStringList{"--fiche", "3", "--texte", "f.txt"} << "--fiche attend --niveau N";
    // 29999 is one past the largest accepted number, 29998.
    QTest::newRow("number too large") << fiche + QStringList{"--numero", "29999"}
                                      << "--numero attend le numéro d'une fiche, de 0 à 29998";
    QTest::newRow("negative number") << fiche + QStringList{"--numero", "-1"} << "--numero attend";
    QTest::newRow("progressive Efficace") << QStringList{"--fiche", "1", "--progressive", "--pdf", "f.pdf"}
                                          << "--progressive ne sert qu'avec les modules 11 à 16";
    QTest::newRow("quiz without its file") << QStringList{"--fiche", "24", "--niveau", "1", "--pdf", "f.pdf"}
                                           << "--quizz FICHIER.qiz va avec le module 24";
    QTest::newRow("quiz file for a Rapide sheet")
        << fiche + QStringList{"--quizz", "Tables.qiz"} << "--quizz FICHIER.qiz va avec le module 24";
    const QStringList lea{"--accessibilite", "Léa"};
    // A name made only of a space counts as no name.
    QTest::newRow("accessibility without a pupil")
        << QStringList{"--accessibilite", " ", "--temps", "X2"} << "--accessibilite attend le nom d'un élève";
    QTest::newRow("time factor") << lea + QStringList{"--temps", "X4"} << "--temps attend X1, X1.5";
    // Only a decimal point is accepted, so "X1,5" is refused.
    QTest::newRow("time with a comma") << lea + QStringList{"--temps", "X1,5"} << "--temps attend X1, X1.5";
    QTest::newRow("text size") << lea + QStringList{"--taille", "175"} << "--taille attend 100, 125, 150 ou 200";
    QTest::newRow("spacing") << lea + QStringList{"--espace", "1"} << "--espace attend oui ou non";
    QTest::newRow("animations") << lea + QStringList{"--animations", "off"} << "--animations attend oui ou non";
    QTest::newRow("accessibility detail alone")
        << QStringList{"--taille", "150"} << "--taille ne sert qu'avec --accessibilite";
    QTest::newRow("nowhere to write") << QStringList{"--classe", "--fiche", "11", "--niveau", "1"}
                                      << "--fiche attend --pdf FICHIER.pdf ou --texte FICHIER.txt";
}

// One line, exit status 2, and nothing done: no class folder made, no file written.
void TestLigneDeCommande::refusee()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, raison);
    // No class folder is filled, so the refusal must come before any folder is made.
    Poste poste;
    const SortieProgramme sortie = chiffrix(arguments);
    QCOMPARE(sortie.statut, 2);
    QCOMPARE(sortie.sortie, QByteArray());
    const QString erreurs = QString::fromUtf8(sortie.erreurs);
    QVERIFY2(erreurs.startsWith("chiffrix : " + raison), qPrintable(erreurs));
    // Exactly one newline means the refusal is a single line.
    QCOMPARE(erreurs.count(QLatin1Char('\n')), 1);
    // Neither the default class folder nor any file in the terminal directory may appear.
    QVERIFY(!QFile::exists(poste.chemin("maison/Chiffrix")));
    QCOMPARE(QDir(poste.chemin("terminal")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestLigneDeCommande::aide()
{
    Poste poste;
    // --help succeeds without a class folder.
    const SortieProgramme sortie = chiffrix({"--help"});
    QCOMPARE(sortie.statut, 0);
    // A sheet made at level 0 or with edited parameters needs them again to be made again.
    QVERIFY(sortie.texte().contains("Une fiche faite au niveau 0 ou après un changement des paramètres ne se refait"));
}

// Each call changes what it names and keeps the rest; with no setting, it only tells them.
void TestLigneDeCommande::accessibilite()
{
    Poste poste;
    // Returns the trimmed report, or "statut N" when the run fails, so a failure shows its status
    // in the comparison.
    const auto lire = [&] {
        // Slash, equals sign and brackets in the pupil's name must come back unchanged in the
        // report.
        const SortieProgramme sortie = chiffrix({"--accessibilite", "Léa/2=[b]"});
        return sortie.statut == 0 ? sortie.texte().trimmed() : QStringLiteral("statut %1").arg(sortie.statut);
    };
    QCOMPARE(lire(), QStringLiteral("Léa/2=[b] : Temps accordé : × 1, taille du texte : 100 %, texte espacé : non, "
                                    "animations : oui"));
    // Reading the settings alone writes no file.
    QVERIFY(!QFile::exists(poste.chemin("terminal/Accessibilite.ini")));
    // Upper-case values such as SANS-LIMITE and NON are accepted, like the lower-case x2 in the
    // data rows.
    QCOMPARE(chiffrix({"--accessibilite", "Léa/2=[b]", "--taille", "150", "--temps", "SANS-LIMITE"}).statut, 0);
    QCOMPARE(chiffrix({"--accessibilite", "Léa/2=[b]", "--espace", "oui", "--animations", "NON"}).statut, 0);
    // Tom's settings must leave Léa's as they are.
    QCOMPARE(chiffrix({"--accessibilite", "Tom", "--taille", "200"}).statut, 0);
    // Holds the size and time from the first call together with the spacing and animations from
    // the second.
    QCOMPARE(lire(), QStringLiteral("Léa/2=[b] : Temps accordé : sans limite, taille du texte : 150 %, "
                                    "texte espacé : oui, animations : non"));

    // A folder in the file's place: told, nothing written, exit status 1.
    QVERIFY(QDir().mkpath(poste.chemin("classe/Accessibilite.ini")));
    // From the terminal directory, "../classe" resolves to the folder made just above.
    const SortieProgramme refus = chiffrix(
        {"--dossier-classe", "../classe", "--accessibilite", "Tom", "--taille", "125"});
    // Status 1 marks a command that failed while running, unlike status 2 for a refused line.
    QCOMPARE(refus.statut, 1);
    QVERIFY2(QString::fromUtf8(refus.erreurs).contains("Accessibilite.ini ne peut pas être lu"),
             refus.erreurs.constData());
    QVERIFY(QFileInfo(poste.chemin("classe/Accessibilite.ini")).isDir());

    // A FIFO at the lock: the command ends at once, says why, and the settings stay as they were.
    const QByteArray avant = lire().toUtf8();
    // mkfifo returns 0 on success. The lock sits beside the settings file in the terminal
    // directory.
    QCOMPARE(::mkfifo(QFile::encodeName(poste.chemin("terminal/Accessibilite.ini.lock")).constData(), 0600), 0);
    const SortieProgramme bloque = chiffrix({"--accessibilite", "Léa/2=[b]", "--taille", "200"});
    QCOMPARE(bloque.statut, 1);
    // The expected path is canonical and uses native separators, as the message prints it.
    const QString verrou = QDir::toNativeSeparators(QFileInfo(poste.chemin("terminal")).canonicalFilePath() +
                                                    "/Accessibilite.ini.lock");
    QVERIFY2(QString::fromUtf8(bloque.erreurs)
                 .contains(QStringLiteral("Le verrou « %1 » n'est pas un fichier ordinaire").arg(verrou)),
             bloque.erreurs.constData());
    // Reading again gives the same report, so the blocked call changed nothing.
    QCOMPARE(lire().toUtf8(), avant);
}

// Runs the tests without a display.
QTEST_GUILESS_MAIN(TestLigneDeCommande)
#include "test_ligne_de_commande.moc"
