// The remembered names file, the lists it feeds, and the answers-file name built from the names.
#include "dialogs/fichier_joueurs.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using Blocs = std::array<QStringList, 2>;
// Registering the pair of name lists as a metatype lets QTest rows carry it as a column and QFETCH
// read it back.
Q_DECLARE_METATYPE(Blocs)

class TestFichierJoueurs : public QObject {
    Q_OBJECT
private slots:
    void lectureDesBlocs_data();
    void lectureDesBlocs();
    void ecritureRelue();
    void fichierBinaireGardeLeDebut();
    void listesSansDoublonsEtTriees();
    void dernierNomLuParJoueur();
};

void TestFichierJoueurs::lectureDesBlocs_data()
{
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<Blocs>("attendu");
    // Each block is a count line followed by that many name lines, the first block for player 1
    // and the second for player 2: "2, Ali, Léa" fills list 0 and "1, Tom" fills list 1.
    QTest::newRow("deux joueurs") << QStringList{"2", "Ali", "Léa", "1", "Tom"} << Blocs{{{"Ali", "Léa"}, {"Tom"}}};
    QTest::newRow("blancs autour des comptes et des noms")
        << QStringList{" 2 ", "  Ali ", "\tLéa", "1", "Tom  "} << Blocs{{{"Ali", "Léa"}, {"Tom"}}};
    // An empty name line still counts as a name, so block 2 holds one empty string rather than
    // nothing.
    QTest::newRow("champ du joueur 2 vide") << QStringList{"1", "Léa", "1", ""} << Blocs{{{"Léa"}, {""}}};
    QTest::newRow("fichier vide") << QStringList{} << Blocs{};
    QTest::newRow("compte absent") << QStringList{""} << Blocs{};
    // An unreadable first count gives two empty lists, even though the lines after it look valid.
    QTest::newRow("compte qui n'est pas un nombre") << QStringList{"deux", "Ali", "1", "Tom"} << Blocs{};
    QTest::newRow("compte négatif") << QStringList{"-1", "Ali"} << Blocs{};
    // A bad second count keeps the first block and leaves the second empty.
    QTest::newRow("second compte illisible") << QStringList{"1", "Ali", "x", "Tom"} << Blocs{{{"Ali"}, {}}};
    // A count larger than the lines left keeps the names that are there, and then nothing is read
    // as block 2.
    QTest::newRow("moins de lignes qu'annoncé") << QStringList{"5", "Ali", "Léa"} << Blocs{{{"Ali", "Léa"}, {}}};
    QTest::newRow("compte énorme") << QStringList{"2000000000", "Ali", "Léa"} << Blocs{{{"Ali", "Léa"}, {}}};
    // A count beyond any integer's range is not refused: the name after it is still kept, as with
    // a count that is merely too large.
    QTest::newRow("compte plus grand que tout entier")
        << QStringList{"99999999999999999999999999", "Ali"} << Blocs{{{"Ali"}, {}}};
    // A name line with control characters ends the reading: the names before it stay, and
    // everything after it, block 2 included, is dropped.
    QTest::newRow("octets binaires au milieu")
        << QStringList{"3", "Ali", QString("L") + QChar(0) + QChar(1) + "a", "Tom", "1", "Zoé"} << Blocs{{{"Ali"}, {}}};
    // The same rule in block 2: Tom is kept and the reading stops at the bad line.
    QTest::newRow("octets binaires dans le bloc 2")
        << QStringList{"1", "Ali", "2", "Tom", QString(QChar(2))} << Blocs{{{"Ali"}, {"Tom"}}};
}

void TestFichierJoueurs::lectureDesBlocs()
{
    QFETCH(QStringList, lignes);
    QFETCH(Blocs, attendu);
    const Blocs lus = FichierJoueurs::lire(lignes);
    QCOMPARE(lus[0], attendu[0]);
    QCOMPARE(lus[1], attendu[1]);
}

void TestFichierJoueurs::ecritureRelue()
{
    TestContext t;
    const Blocs listes{{{"Ali", "Léa"}, {}}};
    // The second argument gives the last name typed for each player; it is added to that player's
    // block, so block 1 grows to three names and block 2 becomes one empty name.
    QVERIFY(FichierJoueurs::enregistrer(listes, {"Zoé", ""}));
    // Lines end in CRLF, and the empty player-2 name is still written as a block of one.
    QCOMPARE(fileBytes("Joueurs.dat"), crlf({"3", "Ali", "Léa", "Zoé", "1", ""}));
    const Blocs relus = FichierJoueurs::charger();
    QCOMPARE(relus[0], (QStringList{"Ali", "Léa", "Zoé"}));
    QCOMPARE(relus[1], QStringList{""});

    // Found whatever the case of its name, and removed under any case as well.
    QVERIFY(QFile::rename("Joueurs.dat", "JOUEURS.DAT"));
    QCOMPARE(FichierJoueurs::charger()[0].size(), 3);
    FichierJoueurs::supprimer();
    // supprimer removed the file even under its capitalised name, so the current folder holds no
    // file at all.
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
    // With no file, charger gives empty lists.
    QCOMPARE(FichierJoueurs::charger()[0], QStringList{});
}

void TestFichierJoueurs::fichierBinaireGardeLeDebut()
{
    TestContext t;
    QFile fichier("Joueurs.dat");
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    // The third line's bytes still give "Léa" according to the check below; the control bytes on
    // the fourth line end the reading, so the "1, Tom" block is never reached.
    const char octets[] = "3\r\nAli\r\nL\xe9"
                          "a\r\n\x00\x01\xff\xfe\x7f garbage\r\n1\r\nTom\r\n";
    // The size minus one drops the literal's closing null; the null inside the data is still
    // written, because write takes an explicit length.
    fichier.write(octets, sizeof octets - 1);
    fichier.close();
    const Blocs lus = FichierJoueurs::charger();
    QCOMPARE(lus[0], (QStringList{"Ali", "Léa"}));
    QCOMPARE(lus[1], QStringList{});
}

void TestFichierJoueurs::listesSansDoublonsEtTriees()
{
    ListesJoueurs listes;
    listes.ajouter({{{"Tom", "léa", "Ali"}, {}}});
    listes.ajouter({{{" Tom ", "Léa", "Émile", "zoé", "Ali"}, {"Tom"}}});
    // Blanks aside a name is known; another case is another name; accents and case do not
    // change the alphabetical place.
    QCOMPARE(listes.liste(1), (QStringList{"Ali", "Émile", "Léa", "léa", "Tom", "zoé"}));
    QCOMPARE(listes.liste(2), QStringList{"Tom"});
    // effacer empties both lists.
    listes.effacer();
    QCOMPARE(listes.liste(1), QStringList{});
    QCOMPARE(listes.liste(2), QStringList{});
}

void TestFichierJoueurs::dernierNomLuParJoueur()
{
    ListesJoueurs listes;
    // ajouter returns, for each player, the last name of its block, so "Ali" here even though it
    // appears twice; an empty block gives no value, not an empty string.
    const auto derniers = listes.ajouter({{{"Ali", "Léa", "Ali"}, {}}});
    QCOMPARE(derniers[0], std::optional<QString>("Ali"));
    QVERIFY(!derniers[1].has_value());
}

QTEST_MAIN(TestFichierJoueurs)
#include "test_fichier_joueurs.moc"
