// The lock beside a shared file: who takes it, when a waiter may take over a lock whose program
// is gone, and that a program only ever removes its own lock.
#include "shell/platform/filelock.h"
#include "support/test_context.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <atomic>
#include <thread>
#include <unistd.h>

namespace {

void ecrire(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(fichier.write(octets), qint64(octets.size()));
}

} // namespace

class TestVerrou : public QObject {
    Q_OBJECT
private slots:
    void prisEtRendu();
    void verrouFigeRepris();
    void verrouVivantAttendu();
    void verrouTenuLongtempsGarde();
    void seulLeSienEstRetire();
    void quiLeTient_data();
    void quiLeTient();
};

void TestVerrou::prisEtRendu()
{
    TestContext t;
    {
        const FileLock::Lock verrou(QStringLiteral("f.lock"));
        QVERIFY(verrou.held());
        QCOMPARE(fileBytes(QStringLiteral("f.lock")), FileLock::ownContent());
        const FileLock::Lock autre(QStringLiteral("f.lock"), 200, 10000);
        QCOMPARE(autre.status(), FileLock::Status::Busy);
    }
    QVERIFY(!QFileInfo::exists(QStringLiteral("f.lock")));
}

// A lock that nothing changes is taken over once it has stayed the same for the stale time, even
// with file times far in the future (another computer's clock).
void TestVerrou::verrouFigeRepris()
{
    TestContext t;
    ecrire(QStringLiteral("f.lock"), "autre-poste\nchiffrix\n4242\n");
    QFile f(QStringLiteral("f.lock"));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addYears(1), QFileDevice::FileModificationTime));
    f.close();
    const FileLock::Lock verrou(QStringLiteral("f.lock"), 5000, 300);
    QVERIFY(verrou.held());
    QCOMPARE(fileBytes(QStringLiteral("f.lock")), FileLock::ownContent());
}

// A holder that is alive changes its lock (here: rewrites it) and keeps it, however long it takes.
void TestVerrou::verrouVivantAttendu()
{
    TestContext t;
    ecrire(QStringLiteral("f.lock"), "vivant 0\n");
    std::atomic<bool> fin = false;
    std::thread vivant([&fin] {
        for (int i = 1; !fin; ++i) {
            QFile fichier(QStringLiteral("f.lock"));
            if (fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
                fichier.write("vivant " + QByteArray::number(i) + '\n');
            fichier.close();
            ::usleep(20000);
        }
    });
    const FileLock::Lock verrou(QStringLiteral("f.lock"), 1500, 300);
    fin = true;
    vivant.join();
    QCOMPARE(verrou.status(), FileLock::Status::Busy);
    QVERIFY(fileBytes(QStringLiteral("f.lock")).startsWith("vivant "));
}

// A program that holds its lock longer than the stale time (a large merge) keeps it: the lock is
// refreshed while held, so that a waiter never takes it from under it.
void TestVerrou::verrouTenuLongtempsGarde()
{
    TestContext t;
    const FileLock::Lock tenu(QStringLiteral("f.lock"));
    QVERIFY(tenu.held());
    const FileLock::Lock attente(QStringLiteral("f.lock"), 3 * FileLock::kRefreshMs + 500, 2 * FileLock::kRefreshMs);
    QCOMPARE(attente.status(), FileLock::Status::Busy);
    QCOMPARE(fileBytes(QStringLiteral("f.lock")), FileLock::ownContent());
}

// When a waiter has taken over our lock (we were too slow) and another program made a new one, our
// release leaves that new lock in place.
void TestVerrou::seulLeSienEstRetire()
{
    TestContext t;
    {
        const FileLock::Lock verrou(QStringLiteral("f.lock"));
        QVERIFY(verrou.held());
        QVERIFY(QFile::remove(QStringLiteral("f.lock")));
        ecrire(QStringLiteral("f.lock"), "poste-2\nchiffrix\n7\n");
    }
    QCOMPARE(fileBytes(QStringLiteral("f.lock")), QByteArray("poste-2\nchiffrix\n7\n"));
}

void TestVerrou::quiLeTient_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QString>("poste");
    QTest::addColumn<QString>("programme");
    QTest::addColumn<QString>("processus");
    QTest::newRow("ours") << QByteArray("salle-3\nchiffrix\n812\n") << "salle-3"
                          << "chiffrix"
                          << "812";
    QTest::newRow("Qt's") << QByteArray("4242\nchiffrix\nautre-poste\n") << "autre-poste"
                          << "chiffrix"
                          << "4242";
    QTest::newRow("control characters") << QByteArray("a\x1b[2Jb\nc\td\n") << "a [2Jb"
                                        << "c d"
                                        << "";
    QTest::newRow("empty") << QByteArray() << ""
                           << ""
                           << "";
}

void TestVerrou::quiLeTient()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QString, poste);
    QFETCH(QString, programme);
    QFETCH(QString, processus);
    TestContext t;
    ecrire(QStringLiteral("f.lock"), contenu);
    const FileLock::Seen vu = FileLock::inspect(QStringLiteral("f.lock"));
    QCOMPARE(vu.kind, FileLock::Seen::Kind::Lock);
    QCOMPARE(vu.holder.host, poste);
    QCOMPARE(vu.holder.program, programme);
    QCOMPARE(vu.holder.process, processus);
}

QTEST_GUILESS_MAIN(TestVerrou)
#include "test_verrou.moc"
