#include "shell/dossiers.h"
#include "shell/reglages.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QVERIFY(QDir().mkpath(QFileInfo(chemin).path()));
    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    QCOMPARE(fichier.write(octets), octets.size());
}

// A folder of samples as the program carries them.
struct DossierExemples {
    QTemporaryDir dossier;
    DossierExemples()
    {
        ecrire(dossier.filePath("Tables.qiz"), "\"2 x 3\",6\r\n");
        ecrire(dossier.filePath("interros.txt"), "exemple\r\n");
    }
};

} // namespace

class TestDossiers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
        QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
        qputenv("HOME", QFile::encodeName(reglages_.path())); // the settings stay in the test's own home
    }

    void donneesBesideOrInstalled()
    {
        QTemporaryDir racine;
        // Build tree: the pictures lie beside the program.
        ecrire(racine.filePath("build/degradé gris.jpg"), "jpg");
        QCOMPARE(Folders::donnees(racine.filePath("build")), QDir(racine.filePath("build")).absolutePath());
        // Installed: bin/ holds only programs, the data is in share/chiffrix.
        QVERIFY(QDir().mkpath(racine.filePath("usr/bin")));
        QCOMPARE(Folders::donnees(racine.filePath("usr/bin")),
                 QDir(racine.filePath("usr/share/chiffrix")).absolutePath());
    }

    void nouveauDossierGarniDesExemples()
    {
        TestContext t;
        DossierExemples exemples;
        const QString classe = t.path("partage/Chiffrix");
        QCOMPARE(Folders::preparerDossierClasse(classe, exemples.dossier.path(), Folders::Exemples::SiCree),
                 std::nullopt);
        QCOMPARE(fileBytes(classe + "/Tables.qiz"), QByteArray("\"2 x 3\",6\r\n"));
        QCOMPARE(fileBytes(classe + "/interros.txt"), QByteArray("exemple\r\n"));
        QCOMPARE(QDir(classe).entryList(QDir::Files | QDir::Hidden), QStringList({"interros.txt", "Tables.qiz"}));
    }

    // A folder in use keeps what the teacher made of it: a deleted sample does not come back.
    void dossierExistantLaisseTelQuel()
    {
        TestContext t;
        DossierExemples exemples;
        QVERIFY(QDir().mkdir("classe"));
        QCOMPARE(Folders::preparerDossierClasse("classe", exemples.dossier.path(), Folders::Exemples::SiCree),
                 std::nullopt);
        QVERIFY(QDir("classe").isEmpty());
    }

    // A folder the teacher chooses gets the samples it lacks; the teacher's own files win,
    // whatever the case of their names.
    void dossierChoisiCompleteSansRemplacer()
    {
        TestContext t;
        DossierExemples exemples;
        ecrire("classe/TABLES.QIZ", "mon quizz");
        QCOMPARE(Folders::preparerDossierClasse("classe", exemples.dossier.path(), Folders::Exemples::SiChoisi),
                 std::nullopt);
        QCOMPARE(fileBytes("classe/TABLES.QIZ"), QByteArray("mon quizz"));
        QCOMPARE(fileBytes("classe/interros.txt"), QByteArray("exemple\r\n"));
        QCOMPARE(QDir("classe").entryList(QDir::Files), QStringList({"interros.txt", "TABLES.QIZ"}));
    }

    void dossierInutilisable_data()
    {
        QTest::addColumn<QString>("dossier");
        // A plain file stands where the folder would be, or on its way.
        QTest::newRow("file") << "fichier";
        QTest::newRow("under a file") << "fichier/classe";
        // A folder where nobody, not even root, can create a file.
        QTest::newRow("read-only folder") << "/proc";
    }
    void dossierInutilisable()
    {
        QFETCH(QString, dossier);
        TestContext t;
        DossierExemples exemples;
        ecrire("fichier", "x");
        const QString chemin = QDir(dossier).absolutePath();
        const auto erreur = Folders::entrerDansDossierClasse(dossier, exemples.dossier.path(),
                                                             Folders::Exemples::SiChoisi);
        QVERIFY(erreur);
        QVERIFY2(erreur->contains(QStringLiteral("« %1 »").arg(chemin)), qPrintable(*erreur));
        QCOMPARE(QDir::currentPath(), QDir(t.path(".")).absolutePath()); // still where it was
    }

    void dossierRetenu()
    {
        const auto reglages = Reglages::ouvrir();
        QVERIFY(reglages);
        reglages->remove(Folders::kCleDossierClasse);
        QCOMPARE(Folders::dossierClasse(*reglages), QDir::homePath() + "/Chiffrix");
        TestContext t;
        QVERIFY(Folders::retenirDossierClasse(*reglages, "classe"));
        QCOMPARE(Folders::dossierClasse(), t.path("classe")); // kept absolute
    }

private:
    QTemporaryDir reglages_;
};

QTEST_GUILESS_MAIN(TestDossiers)
#include "test_dossiers.moc"
