#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "projection/ecran_projection.h"
#include "projection/form_affichage.h"
#include "shell/reglages.h"
#include "support/test_context.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The projected quiz on the projector: the screen the teacher chose, else the one the main window
// is not on. Played for real on two X screens of one Xvfb (a laptop of 1280x800 and a projector
// of 1920x1080), where Qt sees two screens (one with +xinerama).

namespace {

using namespace EcranProjection;

const QString kPortable = QStringLiteral("screen 1280x800");
const QString kProjecteur = QStringLiteral("screen 1920x1080");

// An Xvfb of two X screens on a free display, stopped with the object.
class DeuxEcrans {
public:
    DeuxEcrans()
    {
        for (int n = 87; n < 120 && display_.isEmpty(); ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), "-nolisten", "tcp", "-screen", "0",
                                                 "1280x800x24", "-screen", "1", "1920x1080x24"});
            QTest::qWait(1500);
            if (xvfb_.state() == QProcess::Running)
                display_ = QStringLiteral(":%1").arg(n);
        }
    }
    ~DeuxEcrans()
    {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
    QString display() const { return display_; }

private:
    QProcess xvfb_;
    QString display_;
};

// Counts the Hide events a window receives: the modal loop of a projection ends on one.
class CompteurDeMasquages : public QObject {
public:
    CompteurDeMasquages(QWidget *fenetre, int &compte) : compte_(compte) { fenetre->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Hide)
            ++compte_;
        return false;
    }

private:
    int &compte_;
};

} // namespace

class TestEcranProjection : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void choix_data();
    void choix();
    void numeroTape();
    void deuxEcrans();

private:
    QTemporaryDir reglages_;
};

void TestEcranProjection::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
    // The user's settings of this run only (never those of the machine's user).
    qputenv("XDG_CONFIG_HOME", reglages_.path().toLocal8Bit());
}

void TestEcranProjection::choix_data()
{
    QTest::addColumn<QStringList>("ecrans");
    QTest::addColumn<int>("principal");
    QTest::addColumn<QString>("choisi");
    QTest::addColumn<int>("attendu");
    const QStringList deux{kPortable, kProjecteur};
    QTest::newRow("nothing chosen: not the main window's") << deux << 0 << "" << 1;
    QTest::newRow("main window on the second screen") << deux << 1 << "" << 0;
    QTest::newRow("chosen kept") << deux << 1 << kProjecteur << 1;
    QTest::newRow("chosen the main window's") << deux << 0 << kPortable << 0;
    QTest::newRow("chosen screen gone") << deux << 0 << "HDMI-1 1024x768" << 1;
    QTest::newRow("one screen") << QStringList{kPortable} << 0 << kProjecteur << 0;
    QTest::newRow("main window's screen unknown") << deux << -1 << "" << 0;
    QTest::newRow("no screen") << QStringList{} << -1 << "" << -1;
}

void TestEcranProjection::choix()
{
    QFETCH(QStringList, ecrans);
    QFETCH(int, principal);
    QFETCH(QString, choisi);
    QFETCH(int, attendu);
    QCOMPARE(choisir(ecrans, principal, choisi), attendu);
}

void TestEcranProjection::numeroTape()
{
    QCOMPARE(lireNumero(" 2 ", 2), std::optional<int>(1));
    QCOMPARE(lireNumero("1", 2), std::optional<int>(0));
    for (const char *faux : {"0", "3", "-1", "", "deux"})
        QCOMPARE(lireNumero(faux, 2), std::nullopt);
    QCOMPARE(suivant(2, 1), 0);
    QCOMPARE(suivant(2, 0), 1);
    QCOMPARE(suivant(1, 0), 0);
}

// Run again in a child on the two screens of an Xvfb: this process may have none to show on.
void TestEcranProjection::deuxEcrans()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            QSKIP("Xvfb is not installed");
        DeuxEcrans xvfb;
        QVERIFY2(!xvfb.display().isEmpty(), "Xvfb did not start");
        QProcess enfant;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", xvfb.display());
        env.insert("QT_QPA_PLATFORM", "xcb");
        enfant.setProcessEnvironment(env);
        enfant.setProcessChannelMode(QProcess::MergedChannels);
        enfant.start(QCoreApplication::applicationFilePath(), {"deuxEcrans"});
        QVERIFY(enfant.waitForFinished(120000));
        QVERIFY2(enfant.exitStatus() == QProcess::NormalExit && enfant.exitCode() == 0, enfant.readAll().constData());
        return;
    }

    const QList<QScreen *> ecrans = QGuiApplication::screens();
    QCOMPARE(ecrans.size(), 2);
    QCOMPARE(ecrans[1]->size(), QSize(1920, 1080));
    TestContext t;
    registerWindows(t.windows);
    t.onModal = [](QWidget *w) { w->show(); };
    QFile(QFINDTESTDATA("../../assets/samples/interros.txt")).copy("interros.txt");
    Form_Chiffrix principale(t.ctx);
    principale.show();
    principale.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&principale));
    QCOMPARE(principale.screen(), ecrans[0]);

    // Nothing chosen: the projector, the whole of it.
    QAction *interro = principale.findChild<QAction *>("SbMnu_Interro");
    interro->trigger();
    QVERIFY2(!t.modalWindows.isEmpty(), qPrintable(t.messages.last()));
    auto *f = qobject_cast<Form_Affichage *>(t.modalWindows.last());
    QVERIFY(f);
    QVERIFY(f->isVisible());
    QCOMPARE(f->screen(), ecrans[1]);
    QTRY_COMPARE(f->geometry(), ecrans[1]->geometry());

    // F6 moves among the screens of one desktop; two X screens are two desktops, and reaching the
    // other would hide the window, which ends the projection: it stays where it is, shown.
    QCOMPARE(ecrans[1]->virtualSiblings(), QList<QScreen *>{ecrans[1]});
    int caches = 0;
    CompteurDeMasquages compteur(f, caches);
    QTest::keyClick(f, Qt::Key_F6);
    QCOMPARE(f->screen(), ecrans[1]);
    QVERIFY(f->isVisible());
    QCOMPARE(caches, 0);
    QTest::keyClick(f, Qt::Key_Escape);

    // The teacher chooses the laptop's screen: kept, and the next projection opens there.
    t.messages.type(QStringLiteral("1"));
    principale.findChild<QAction *>("SbMnu_Ecran_Projection")->trigger();
    QVERIFY2(t.messages.shown.isEmpty(), qPrintable(t.messages.last()));
    QVERIFY(t.messages.prompts.last().contains("1 : screen 1280x800 (fenêtre principale)\n"
                                               "2 : screen 1920x1080 (projection)\n"));
    QCOMPARE(t.messages.inputDefaults.last(), QString("2"));
    QCOMPARE(Reglages::ouvrir()->value(kCle).toString(), kPortable);
    interro->trigger();
    QCOMPARE(f->screen(), ecrans[0]);
    QTRY_COMPARE(f->geometry(), ecrans[0]->geometry());
}

QTEST_MAIN(TestEcranProjection)
#include "test_ecran_projection.moc"
