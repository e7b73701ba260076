#include "shell/modules.h"
#include "shell/platform/module_imprimante.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// This build's modules are found beside the tests; a folder that holds no loadable module is passed over.
class TestModules : public QObject {
    Q_OBJECT
private slots:
    void trouvesOuIgnores();
};

void TestModules::trouvesOuIgnores()
{
    // Installed, the modules sit in a folder of their own in the library folder beside bin/.
    const QStringList installe = Modules::dossiers("/usr/bin");
    QVERIFY2(installe.first().startsWith("/usr/lib") && installe.first().endsWith("/chiffrix/modules"),
             qPrintable(installe.join(' ')));
    // This build's modules, beside the tests' folder.
    const QStringList ici = Modules::dossiers(QCoreApplication::applicationDirPath());
    QObject *module = Modules::charger(nomModuleImprimante(), ici);
    QVERIFY(qobject_cast<ModuleImprimante *>(module));
    QCOMPARE(Modules::charger<ModuleImprimante>(nomModuleImprimante()), qobject_cast<ModuleImprimante *>(module));

    // A folder without it, a folder or a pipe under its name (never opened: reading a pipe would wait),
    // a file that is not a module: passed over, in order.
    QTemporaryDir vide, dossierAuNom, tube, illisible;
    QVERIFY(QDir(dossierAuNom.path()).mkdir(nomModuleImprimante()));
    QCOMPARE(::mkfifo(QFile::encodeName(QDir(tube.path()).filePath(nomModuleImprimante())).constData(), 0600), 0);
    QFile faux(QDir(illisible.path()).filePath(nomModuleImprimante()));
    QVERIFY(faux.open(QIODevice::WriteOnly) && faux.write(QByteArray(4096, '\x7f')) == 4096);
    faux.close();
    const QStringList sansModule{vide.path(), dossierAuNom.path(), tube.path(), illisible.path()};
    QCOMPARE(Modules::charger(nomModuleImprimante(), sansModule), nullptr);
    QCOMPARE(Modules::charger(nomModuleImprimante(), sansModule + ici), module);
}

QTEST_MAIN(TestModules)
#include "test_modules.moc"
