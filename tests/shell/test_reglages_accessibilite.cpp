#include "shell/accessibilite.h"
#include "support/pieges.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Temps = ReglagesAccessibilite::Temps;

// The pupils' settings in the class folder: each name keeps its own section whatever it holds, the
// file is read back as written, and a file in a bad state is never read nor written.
class TestReglagesAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(dossier_.isValid());
        QDir::setCurrent(dossier_.path());
    }
    void cleanup()
    {
        QDir::setCurrent(QDir::tempPath());
        QDir(dossier_.path()).removeRecursively();
        QDir().mkpath(dossier_.path());
    }

    void chaqueNomGardeSaSection();
    void memeEleveSansRegardALaCasse();
    void valeursAbimees();
    void fichierDeQSettings();
    void fichierEnorme();
    void piegeAuFichierOuAuVerrou_data();
    void piegeAuFichierOuAuVerrou();
    void nomSansSection();
    void delai_data();
    void delai();
    void motsDeLaLigneDeCommande();
    void deuxJoueurs();

private:
    QTemporaryDir dossier_;
};

// The same pupil typed with other capitals has the settings of the name first typed, and changes
// them in place; a name with other accents is another pupil.
void TestReglagesAccessibilite::memeEleveSansRegardALaCasse()
{
    const ReglagesAccessibilite lents{Temps::X10, 150, true, true};
    QVERIFY(Accessibilite::ecrire("Léa", lents));
    QVERIFY(Accessibilite::lire("léa") == lents);
    QVERIFY(Accessibilite::lire(" LÉA ") == lents);
    QVERIFY(Accessibilite::pourJoueurs("léa", {}) == lents);
    QVERIFY(Accessibilite::lire("Lea") == ReglagesAccessibilite{});
    const ReglagesAccessibilite changes{Temps::X2, 200, false, true};
    QVERIFY(Accessibilite::ecrire("léa", changes));
    QCOMPARE(Accessibilite::eleves(), QStringList{QStringLiteral("Léa")});
    QVERIFY(Accessibilite::lire("Léa") == changes);
}

void TestReglagesAccessibilite::chaqueNomGardeSaSection()
{
    // Names that QSettings would read as groups, keys, sections or its own root group.
    const QList<std::pair<QString, ReglagesAccessibilite>> eleves{
        {"Léa", {Temps::X1_5, 125, true, true}},
        {"a/b", {Temps::X2, 150, false, false}},
        {"a", {Temps::X3, 200, true, false}},
        {"a\\b", {Temps::X5, 100, true, true}},
        {"x=y", {Temps::X10, 125, false, true}},
        {"[classe]", {Temps::SansLimite, 150, true, true}},
        {"General", {Temps::X2, 200, false, true}},
        {"%41", {Temps::X1, 125, true, false}},
        {"Zoé ; #1 \"Ü\"", {Temps::X1_5, 200, true, false}},
    };
    for (const auto &[nom, reglages] : eleves)
        QVERIFY2(Accessibilite::ecrire(nom, reglages), qPrintable(nom));
    for (const auto &[nom, reglages] : eleves)
        QVERIFY2(Accessibilite::lire(nom) == reglages, qPrintable(nom));

    QStringList attendus;
    for (const auto &[nom, reglages] : eleves)
        attendus << nom;
    QStringList lus = Accessibilite::eleves();
    attendus.sort();
    lus.sort();
    QCOMPARE(lus, attendus);
    // A pupil with no section has the defaults; blanks around a name do not make another pupil.
    QVERIFY(Accessibilite::lire("Inconnu") == ReglagesAccessibilite{});
    QVERIFY(Accessibilite::lire("  Léa ") == eleves.first().second);
}

// A teacher's hand edit gone wrong: each bad value gives its default, the good ones stay, and a
// section with no name is no pupil.
void TestReglagesAccessibilite::valeursAbimees()
{
    QFile fichier(Accessibilite::kFichier);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write("[Tom]\ntemps=X7\ntaille=130\nespace=peut-etre\nanimations=NON\n"
                  "[Ana]\ntemps=x2\ntaille=abc\n[ ]\ntemps=X3\n");
    fichier.close();
    QVERIFY(Accessibilite::lire("Tom") == (ReglagesAccessibilite{Temps::X1, 100, false, false}));
    QVERIFY(Accessibilite::lire("Ana") == (ReglagesAccessibilite{Temps::X2, 100, false, true}));
    QStringList eleves = Accessibilite::eleves();
    eleves.sort();
    QCOMPARE(eleves, (QStringList{"Ana", "Tom"}));
}

// The settings that QSettings itself wrote, before: each pupil keeps them, and a file written now
// holds the same bytes as QSettings would have written (the names' sections escaped as it does).
void TestReglagesAccessibilite::fichierDeQSettings()
{
    const QList<std::pair<QString, ReglagesAccessibilite>> eleves{
        {"Léa", {Temps::X1_5, 125, true, true}},
        {"a/b", {Temps::X2, 150, false, false}},
        {"x=y", {Temps::X10, 125, false, true}},
        {"General", {Temps::X2, 200, false, true}},
        {"%41", {Temps::X1, 125, true, false}},
        {"[classe]", {Temps::SansLimite, 150, true, true}},
        {"Zoé ; #1 \"Ü\"", {Temps::X1_5, 200, true, false}},
    };
    {
        QSettings ancien("ancien.ini", QSettings::IniFormat);
        for (const auto &[nom, r] : eleves) {
            ancien.beginGroup(Accessibilite::section(nom));
            ancien.setValue("temps", Accessibilite::motTemps(r.temps));
            ancien.setValue("taille", QString::number(r.tailleTexte));
            ancien.setValue("espace", r.texteEspace ? "oui" : "non");
            ancien.setValue("animations", r.animations ? "oui" : "non");
            ancien.endGroup();
        }
    }
    for (const auto &[nom, r] : eleves) {
        QVERIFY2(Accessibilite::lire(nom, "ancien.ini") == r, qPrintable(nom));
        QVERIFY2(Accessibilite::ecrire(nom, r, "nouveau.ini"), qPrintable(nom));
    }
    QCOMPARE(fileBytes("nouveau.ini"), fileBytes("ancien.ini"));
}

void TestReglagesAccessibilite::fichierEnorme()
{
    QFile enorme(Accessibilite::kFichier);
    QVERIFY(enorme.open(QIODevice::WriteOnly) && enorme.resize(64LL * 1024 * 1024));
    enorme.close();
    QCOMPARE(Accessibilite::lire("Tom"), std::nullopt);
    QVERIFY(Accessibilite::pourJoueurs("Tom", "") == ReglagesAccessibilite{});
    QCOMPARE(Accessibilite::ecrire("Tom", {Temps::X10, 200, true, false}).status, TextFiles::WriteStatus::Failed);
    QCOMPARE(QFileInfo(Accessibilite::kFichier).size(), 64LL * 1024 * 1024);
}

void TestReglagesAccessibilite::piegeAuFichierOuAuVerrou_data() { lignesPieges(Accessibilite::kFichier); }

// Whatever a pupil leaves at the file or at its lock: no call hangs, nothing outside the class
// folder is read or written, a trap at the file gives the defaults, and a trap at the lock leaves
// the reading as it was (it needs no lock) and refuses the write, saying why.
void TestReglagesAccessibilite::piegeAuFichierOuAuVerrou()
{
    QFETCH(QString, nom);
    QFETCH(Piege, piege);
    QFETCH(TextFiles::WriteStatus, ecriture);
    const bool auVerrou = nom != Accessibilite::kFichier;
    const ReglagesAccessibilite avant{Temps::X2, 150, true, true};
    if (auVerrou)
        QVERIFY(Accessibilite::ecrire("Tom", avant));
    const QByteArray octetsAvant = auVerrou ? fileBytes(Accessibilite::kFichier) : QByteArray();
    QTemporaryDir ailleurs;
    const QString dehors = ailleurs.filePath("cible.ini");
    QVERIFY(poserPiege(piege, nom, dehors));
    const unsigned type = typeA(nom);

    const ReglagesAccessibilite lu = auVerrou ? avant : ReglagesAccessibilite{};
    QVERIFY(Accessibilite::lire("Tom") == (auVerrou ? std::optional(avant) : std::nullopt));
    QVERIFY(Accessibilite::pourJoueurs("Tom", "") == lu);
    QCOMPARE(Accessibilite::eleves(), auVerrou ? QStringList{"Tom"} : QStringList());

    const ReglagesAccessibilite nouveaux{Temps::X10, 200, false, false};
    QCOMPARE(Accessibilite::ecrire("Tom", nouveaux).status, ecriture);
    if (ecriture == TextFiles::WriteStatus::Ok) {
        QVERIFY(Accessibilite::lire("Tom") == nouveaux);
        QCOMPARE(typeA(nom), 0u); // the lock taken over is gone with the write
    } else {
        QCOMPARE(typeA(nom), type);
        if (auVerrou)
            QCOMPARE(fileBytes(Accessibilite::kFichier), octetsAvant);
    }
    if (piege == Piege::LienDehors)
        QCOMPARE(fileBytes(dehors), kOctetsDehors);
}

void TestReglagesAccessibilite::nomSansSection()
{
    const ReglagesAccessibilite reglages{Temps::X2, 150, true, true};
    for (const QString &nom : {QString(), QStringLiteral("   "), QString(Accessibilite::kLongueurMaxiNom + 1, 'a')})
        QVERIFY2(!Accessibilite::ecrire(nom, reglages), qPrintable(nom.left(10)));
    QVERIFY(!QFile::exists(Accessibilite::kFichier));
    QVERIFY(Accessibilite::ecrire(QString(Accessibilite::kLongueurMaxiNom, 'a'), reglages));
}

void TestReglagesAccessibilite::delai_data()
{
    QTest::addColumn<int>("secondes");
    QTest::addColumn<Temps>("temps");
    QTest::addColumn<qint64>("millisecondes"); // -1: no limit
    QTest::newRow("x 1") << 7 << Temps::X1 << qint64{7000};
    QTest::newRow("x 1.5") << 7 << Temps::X1_5 << qint64{10500};
    QTest::newRow("x 10 of the largest limit") << 32767 << Temps::X10 << qint64{327670000};
    QTest::newRow("x 10 of the least limit") << -32768 << Temps::X10 << qint64{-327680000};
    QTest::newRow("no limit") << 32767 << Temps::SansLimite << qint64{-1};
}

void TestReglagesAccessibilite::delai()
{
    QFETCH(int, secondes);
    QFETCH(Temps, temps);
    QFETCH(qint64, millisecondes);
    QCOMPARE(Accessibilite::delaiAccorde(secondes, temps).value_or(-1), millisecondes);
}

void TestReglagesAccessibilite::motsDeLaLigneDeCommande()
{
    for (Temps temps : Accessibilite::kTemps)
        QCOMPARE(Accessibilite::lireMotTemps(Accessibilite::motTemps(temps)), temps);
    QCOMPARE(Accessibilite::lireMotTemps("x1.5"), Temps::X1_5);
    QCOMPARE(Accessibilite::lireMotTemps("sans-limite"), Temps::SansLimite);
    for (const char *faux : {"", "X7", "1.5", "X1,5"})
        QCOMPARE(Accessibilite::lireMotTemps(faux), std::nullopt);
    QCOMPARE(Accessibilite::lireTailleTexte("125"), 125);
    for (const char *faux : {"", "130", "0", "-100", "1e2"})
        QCOMPARE(Accessibilite::lireTailleTexte(faux), std::nullopt);
}

// Two pupils at one screen: each gets at least what was granted to them.
void TestReglagesAccessibilite::deuxJoueurs()
{
    QVERIFY(Accessibilite::ecrire("Léa", {Temps::X3, 125, false, true}));
    QVERIFY(Accessibilite::ecrire("Tom", {Temps::X1_5, 200, true, false}));
    QVERIFY(Accessibilite::pourJoueurs("Léa", "Tom") == (ReglagesAccessibilite{Temps::X3, 200, true, false}));
    QVERIFY(Accessibilite::pourJoueurs("Tom", "Léa") == Accessibilite::pourJoueurs("Léa", "Tom"));
    QVERIFY(Accessibilite::pourJoueurs("Léa", "") == (ReglagesAccessibilite{Temps::X3, 125, false, true}));
    QVERIFY(Accessibilite::pourJoueurs("Léa", "Inconnu") == (ReglagesAccessibilite{Temps::X3, 125, false, true}));
    QCOMPARE(Accessibilite::combiner({Temps::SansLimite, 100, false, true}, {Temps::X10, 100, false, true}).temps,
             Temps::SansLimite);
}

QTEST_GUILESS_MAIN(TestReglagesAccessibilite)
#include "test_reglages_accessibilite.moc"
