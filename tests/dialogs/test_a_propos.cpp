// The about window (links, hourly cheat code) and the start-up window.
#include "app/enregistrement.h"
#include "dialogs/a_propos.h"
#include "dialogs/form_a_propos.h"
#include "dialogs/form_ouverture.h"
#include "dialogs/label_cliquable.h"
#include "shell/reglages.h"
#include "shell/ui.h"
#include "support/disposition.h"
#include "support/test_context.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

class TestAPropos : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void codeDeLHeure_data();
    void codeDeLHeure();
    void interrupteurDuModeTriche_data();
    void interrupteurDuModeTriche();
    void liensVersNotreDocumentation_data();
    void liensVersNotreDocumentation();
    void courriel_data();
    void courriel();
    void ouvertureEnPoliceEnfantine();
    void rienDeCoupe();

private:
    // Temporary folder used as HOME for the whole run. It must outlive every test, because
    // settings and copied pages are written under it.
    QTemporaryDir reglages_;
};

void TestAPropos::initTestCase()
{
    // Settings and copied pages stay away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    // HOME points at the temporary folder before any settings are opened, so settings files and
    // copied pages land there.
    qputenv("HOME", QFile::encodeName(reglages_.path()));
    // QSettings uses the organisation and application names to locate its file, so they are set
    // before any test touches settings.
    QCoreApplication::setOrganizationName("Chiffrix");
    QCoreApplication::setApplicationName("Chiffrix");
    // Font substitutions are installed once, before any window is built, so font checks such as
    // the Comic Neue one below see the substituted family.
    installerSubstitutionsPolices();
}

void TestAPropos::codeDeLHeure_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("reponse");
    QTest::addColumn<int>("maitre");
    QTest::addColumn<bool>("accepte");
    // The rows pin the code to the two-digit day followed by the two-digit hour. 5 March at 14:30
    // gives 0514, 30 November at 00:05 gives 3000, and 9 March at 9:59 gives 0909.
    const QDateTime cinqMars(QDate(2006, 3, 5), QTime(14, 30));
    QTest::newRow("code de l'heure") << cinqMars << "0514" << 1 << true;
    // Only the first four characters count; anything typed after them is ignored.
    QTest::newRow("suivi d'autres caractères") << cinqMars << "0514 merci" << 1 << true;
    // The previous hour's code is refused, so a code works only within its own hour.
    QTest::newRow("code d'une heure plus tôt") << cinqMars << "0513" << 1 << false;
    // Outside master mode even the right code is refused.
    QTest::newRow("hors mode maître") << cinqMars << "0514" << 0 << false;
    QTest::newRow("trop court") << cinqMars << "051" << 1 << false;
    QTest::newRow("vide") << cinqMars << "" << 1 << false;
    QTest::newRow("minuit") << QDateTime(QDate(2006, 11, 30), QTime(0, 5)) << "3000" << 1 << true;
    QTest::newRow("un chiffre de jour et d'heure") << QDateTime(QDate(2006, 3, 9), QTime(9, 59)) << "0909" << 1 << true;
}

void TestAPropos::codeDeLHeure()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, reponse);
    QFETCH(int, maitre);
    QFETCH(bool, accepte);
    // Mode_Maitre is a qint16 in the shared state, hence the cast of the int column.
    QCOMPARE(APropos::codeAccepte(reponse, moment, static_cast<qint16>(maitre)), accepte);
}

void TestAPropos::interrupteurDuModeTriche_data()
{
    QTest::addColumn<int>("maitre");
    QTest::addColumn<QVariant>("saisie"); // null: the input box is cancelled
    QTest::addColumn<int>("triche");
    QTest::newRow("code de l'heure en mode maître") << 1 << QVariant("0514") << 1;
    QTest::newRow("code d'une heure plus tôt") << 1 << QVariant("0513") << 0;
    QTest::newRow("code de l'heure hors mode maître") << 0 << QVariant("0514") << 0;
    QTest::newRow("saisie annulée") << 1 << QVariant() << 0;
}

void TestAPropos::interrupteurDuModeTriche()
{
    QFETCH(int, maitre);
    QFETCH(QVariant, saisie);
    QFETCH(int, triche);
    TestContext t;
    t.etat.Mode_Maitre = static_cast<qint16>(maitre);
    // 14:59 is the last minute of the hour, so 0514 is still the current code.
    t.clock.moment = QDateTime(QDate(2006, 3, 5), QTime(14, 59));
    // Scripts the answer to the input box: the string, or nullopt to act as Cancel.
    t.messages.type(saisie.isNull() ? std::nullopt : std::optional<QString>(saisie.toString()));
    Form_A_Propos fenetre(t.ctx);
    // Double-clicking the post-it icon asks for the code with an empty default.
    QTest::mouseDClick(fenetre.Icone_Post_It(), Qt::LeftButton);

    QCOMPARE(t.messages.prompts, QStringList{"code ?"});
    QCOMPARE(t.messages.inputDefaults, QStringList{""});
    // Cheat mode becomes 1 only for the right code in master mode. A wrong code, master mode off
    // or a cancelled box all leave it at 0.
    QCOMPARE(t.etat.Mode_Triche, qint16(triche));
    // The confirmation message appears only when cheat mode was switched on.
    QCOMPARE(t.messages.texts(), triche ? QStringList{"Mode Triche Activé (F9)"} : QStringList{});
    // Whatever the answer, the program's page opens afterwards.
    QCOMPARE(t.launcher.launched.size(), 1);
    QVERIFY(t.launcher.launched.first().endsWith("/chiffrix.html"));
}

void TestAPropos::liensVersNotreDocumentation_data()
{
    QTest::addColumn<QString>("lien");
    QTest::addColumn<QString>("page");
    QTest::newRow("logo") << "Image_Editeur"
                          << "equipe.html";
    QTest::newRow("adresse de l'équipe") << "Label_Web_Editeur"
                                         << "equipe.html";
    QTest::newRow("page du programme") << "Label_Page_WEB_Auteur"
                                       << "chiffrix.html";
}

void TestAPropos::liensVersNotreDocumentation()
{
    QFETCH(QString, lien);
    QFETCH(QString, page);
    TestContext t;
    Form_A_Propos fenetre(t.ctx);
    QTest::mouseClick(fenetre.findChild<LabelCliquable *>(lien), Qt::LeftButton);
    QCOMPARE(t.launcher.launched.size(), 1);
    // Launched entries carry an open: prefix. Removing it leaves the local path of the page, which
    // must exist and be an HTML page naming the program.
    const QString cible = t.launcher.launched.first().mid(QString("open:").size());
    QCOMPARE(QFileInfo(cible).fileName(), page);
    QFile fichier(cible);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    QVERIFY(contenu.startsWith("<!DOCTYPE html>"));
    QVERIFY(contenu.contains("Chiffrix"));
}

void TestAPropos::courriel_data()
{
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<QStringList>("ouverts");
    QTest::newRow("sans adresse") << "" << QStringList{};
    QTest::newRow("blancs seuls") << "   " << QStringList{};
    QTest::newRow("adresse réglée") << " prof@college.fr "
                                    << QStringList{"open:mailto:prof@college.fr?Subject=à propos de Maths à Zoum..."};
}

void TestAPropos::courriel()
{
    QFETCH(QString, adresse);
    QFETCH(QStringList, ouverts);
    // The address is stored before the window is built and removed at the end, so the next row
    // starts without it.
    Reglages::ouvrir()->setValue(APropos::kCleCourriel, adresse);
    TestContext t;
    Form_A_Propos fenetre(t.ctx);
    QTest::mouseClick(fenetre.Label_Mail_Auteur(), Qt::LeftButton);
    // The address is trimmed, and an empty or blank one opens nothing; otherwise a mailto link
    // with a fixed subject is opened.
    QCOMPARE(t.launcher.launched, ouverts);
    Reglages::ouvrir()->remove(APropos::kCleCourriel);
}

void TestAPropos::ouvertureEnPoliceEnfantine()
{
    Form_Ouverture ouverture;
    ouverture.montrer();
    QVERIFY(ouverture.isVisible());
    const auto *titre = ouverture.findChild<QLabel *>("Label1");
    QCOMPARE(titre->text(), QString("Ouverture de Maths à Zoum"));
    // QFontInfo reports the family actually used, so this checks that the substitution took
    // effect.
    QCOMPARE(QFontInfo(titre->font()).family(), QString("Comic Neue"));
    QCOMPARE(ouverture.findChild<QLabel *>("Label2")->text(), QString("Merci de patienter..."));
    // The stand-in font is wider than the original: the title is not cut.
    QVERIFY(QFontMetrics(titre->font()).horizontalAdvance(titre->text()) <= titre->width());
    QVERIFY(titre->font().pointSizeF() >= 14);
    // At the largest half point that leaves its margin, as a walk down from 19.5 finds it.
    const int place = titre->width() - twips(60);
    QFont plusGrande = titre->font();
    plusGrande.setPointSizeF(titre->font().pointSizeF() + 0.5);
    QVERIFY(QFontMetrics(titre->font()).horizontalAdvance(titre->text()) <= place);
    // Either the title is still at the 19.5 start, or half a point more would overflow the room.
    // So the chosen size is the largest half-point step that fits.
    QVERIFY(titre->font().pointSizeF() == 19.5 || QFontMetrics(plusGrande).horizontalAdvance(titre->text()) > place);
    // The second line stays at 19.5 whatever size the title needed.
    QCOMPARE(ouverture.findChild<QLabel *>("Label2")->font().pointSizeF(), 19.5);
}

// The fonts here are wider than the window was drawn for: every text still shows whole, the title
// between the logo and the note, the two lines about the manual across the window.
void TestAPropos::rienDeCoupe()
{
    TestContext t;
    Form_A_Propos fenetre(t.ctx);
    fenetre.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // textesCoupes lists the texts that do not fit their widget, and that list becomes the failure
    // message.
    const QStringList coupes = textesCoupes(fenetre);
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QLatin1String(", "))));
    const QWidget *titre = fenetre.findChild<QLabel *>(QStringLiteral("Label_Titre"));
    // The title's box must not overlap the post-it icon.
    QVERIFY(!titre->geometry().intersects(fenetre.findChild<QWidget *>(QStringLiteral("Icone_Post_It"))->geometry()));
}

QTEST_MAIN(TestAPropos)
#include "test_a_propos.moc"
