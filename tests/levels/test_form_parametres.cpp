/*
 * Checks the settings dialog against the shared store of exercise settings held by a TestContext.
 * It covers the dialog's captions, that it shows the store rather than Chiffrix.ini, and the
 * coupling from Table_Maxi to Somme_Mini. It also covers how O. K., Enter, Annuler and Esc close
 * it. Confirming writes the store to Chiffrix.ini as CRLF lines and tags the store "OK";
 * cancelling creates no file, keeps the edits in the store and tags it "CANCEL". Every test builds
 * its own context, and the expectations rely on it starting with default store values and no
 * Chiffrix.ini.
 */
#include "levels/form_parametres.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The ten lines written for an untouched store, in file order. They are the same list
// lignesChiffrixIni yields for a default Parametres_Exercice in the level-table tests.
const QStringList kIniParDefaut = {"999", "9", "5", "1", "15", "7", "0", "False", "False", "10"};

// Registers the dialog factory under WindowId::Parametres and fetches the instance through the
// registry, so each test works on the very object the registry keeps and reuses. show() runs
// before any typing or clicking, and showing is also what checks Case_Recommencer.
struct Fixture {
    TestContext tc;
    Form_Parametres *dialogue;

    Fixture()
    {
        tc.windows.add(WindowId::Parametres, [](AppContext &c) { return new Form_Parametres(c); });
        dialogue = tc.windows.get<Form_Parametres>(WindowId::Parametres);
        dialogue->show();
    }
    // The dialog has no accessor for its buttons, so they are looked up by object name; findChild
    // returns null for a name it does not find.
    QPushButton *bouton(const char *nom) const { return dialogue->findChild<QPushButton *>(QLatin1String(nom)); }
    QLineEdit *boite(Champ c) const { return dialogue->boite(c); }
};

} // namespace

class TestFormParametres : public QObject {
    Q_OBJECT
private slots:
    void controles();
    void montreLeMagasinEtNonLeFichier();
    void couplageEnTapant();
    void okEcritLeFichierParDefaut_data();
    void okEcritLeFichierParDefaut();
    void okAvecDivisionsEtTextesTels();
    void annulerGardeLesModifications_data();
    void annulerGardeLesModifications();
    void activationCocheRecommencer();
    void okSansRecommencer();
    void fichierImpossibleAEcrire();
};

void TestFormParametres::controles()
{
    Fixture f;
    QCOMPARE(f.dialogue->windowTitle(), QStringLiteral("Paramètres"));
    const QList<std::pair<const char *, const char *>> labels = {
        {"Label1", "Premier nombre maxi :"}, {"Label2", "Diviseur maxi :"},  {"Label4", "Facteur Maxi  :"},
        {"Label7", "Nb facteurs :"},         {"Label3", "Base maxi :"},      {"Label5", "Table maxi :"},
        {"Label9", "Somme Mini :"},          {"Label6", "Délai maxi (s) :"}, {"Label_Valeur_Maxi", "Valeur Maxi :"},
        {"Label11", "Nombre maxi :"}};
    for (const auto &[nom, texte] : labels)
        QCOMPARE(f.dialogue->findChild<QLabel *>(QLatin1String(nom))->text(), QString::fromUtf8(texte));
    const QList<std::pair<const char *, const char *>> frames = {
        {"Frame_Divisions", "Opérations"}, {"Option_Virgule", "&Virgules"},
        {"Frame_Fractions", "Fractions"},  {"Frame_Rapide", "Calculs Rapides"},
        {"Frame1", "Soustractions"},       {"Frame2", "Multiplications"},
        {"Frame3", "Divisions"},           {"Frame4", "Décimaux"},
        {"Frame_Tatonner", "Tâtonner"},    {"Frame7", "&Décimaux"},
        {"Frame_Relatif", "&Relatifs"}};
    for (const auto &[nom, titre] : frames)
        QCOMPARE(f.dialogue->findChild<QGroupBox *>(QLatin1String(nom))->title(), QString::fromUtf8(titre));
    QCOMPARE(f.bouton("Bouton_OK")->text(), QStringLiteral("O. K."));
    QCOMPARE(f.bouton("Bouton_Annuler")->text(), QStringLiteral("&Annuler"));
    QVERIFY(f.bouton("Bouton_OK")->isDefault());
    QCOMPARE(f.dialogue->Case_Recommencer()->text(), QStringLiteral("Recommencer à zéro"));
    // Each yes/no pair is checked by name: the "_Oui" caption, and "_Non" checked from the start
    // because every yes/no field of a default store is off.
    for (const char *nom :
         {"Virgule", "Soustraction", "Multiplication", "Division", "Decimaux", "Decimal", "Relatif"}) {
        QCOMPARE(f.dialogue->findChild<QRadioButton *>(QLatin1String(nom) + QStringLiteral("_Oui"))->text(),
                 QStringLiteral("&Oui"));
        QVERIFY(f.dialogue->findChild<QRadioButton *>(QLatin1String(nom) + QStringLiteral("_Non"))->isChecked());
    }
}

void TestFormParametres::montreLeMagasinEtNonLeFichier()
{
    TestContext tc;
    // The file holds values that differ from every default, yet the boxes below show the defaults:
    // the dialog reads only the store, never Chiffrix.ini.
    QVERIFY(TextFiles::replaceLines(QStringLiteral("Chiffrix.ini"),
                                    {"1", "2", "3", "4", "5", "6", "7", "True", "True", "8"}));
    Form_Parametres dialogue(tc.ctx);
    dialogue.show();
    const QList<std::pair<Champ, const char *>> attendus = {{Champ::Dividende_Maxi, "999"}, {Champ::Diviseur_Maxi, "9"},
                                                            {Champ::Facteur_Maxi, "5"},     {Champ::Nb_Facteurs, "1"},
                                                            {Champ::Base_Maxi, "15"},       {Champ::Table_Maxi, "7"},
                                                            {Champ::Somme_Mini, "0"},       {Champ::Delai_Maxi, "10"},
                                                            {Champ::Valeur_Maxi, "10"},     {Champ::Nb_Maxi, "9999"}};
    for (const auto &[champ, texte] : attendus)
        QCOMPARE(dialogue.boite(champ)->text(), QString::fromLatin1(texte));

    // What the level chooser wrote while the dialog was hidden shows at the next opening.
    dialogue.hide();
    // Writing straight into the store while the dialog is hidden, as the level chooser does; the
    // next show() must refresh both the text boxes and the radio buttons from it.
    tc.parametres.Delai_Maxi = QStringLiteral("60");
    tc.parametres.Division = true;
    dialogue.show();
    QCOMPARE(dialogue.boite(Champ::Delai_Maxi)->text(), QStringLiteral("60"));
    QVERIFY(dialogue.choixOui(Champ::Division)->isChecked());
}

void TestFormParametres::couplageEnTapant()
{
    Fixture f;
    QLineEdit *table = f.boite(Champ::Table_Maxi);
    table->selectAll();
    // Each keystroke in Table_Maxi copies its new text into Somme_Mini, in the store and the box
    // alike: "1" gives "1", then "12" gives "12".
    QTest::keyClick(table, Qt::Key_1);
    QCOMPARE(f.tc.parametres.Table_Maxi(), QStringLiteral("1"));
    QCOMPARE(f.tc.parametres.Somme_Mini, QStringLiteral("1"));
    QCOMPARE(f.boite(Champ::Somme_Mini)->text(), QStringLiteral("1"));
    QTest::keyClick(table, Qt::Key_2);
    QCOMPARE(f.tc.parametres.Somme_Mini, QStringLiteral("12"));
    QCOMPARE(f.boite(Champ::Somme_Mini)->text(), QStringLiteral("12"));

    // Somme_Mini typed afterwards stands until Table_Maxi changes again.
    QLineEdit *somme = f.boite(Champ::Somme_Mini);
    // The coupling runs one way only: typing "4" into Somme_Mini leaves Table_Maxi at "12".
    somme->selectAll();
    QTest::keyClicks(somme, QStringLiteral("4"));
    QCOMPARE(f.tc.parametres.Somme_Mini, QStringLiteral("4"));
    QCOMPARE(f.tc.parametres.Table_Maxi(), QStringLiteral("12"));
}

void TestFormParametres::okEcritLeFichierParDefaut_data()
{
    QTest::addColumn<bool>("parEntree");
    QTest::newRow("O. K. button") << false;
    QTest::newRow("Enter in a text box") << true;
}

void TestFormParametres::okEcritLeFichierParDefaut()
{
    QFETCH(bool, parEntree);
    Fixture f;
    // Both rows must end the same way: same file bytes, "OK" tag and hidden dialog.
    if (parEntree)
        QTest::keyClick(f.boite(Champ::Nb_Maxi), Qt::Key_Return);
    else
        QTest::mouseClick(f.bouton("Bouton_OK"), Qt::LeftButton);
    QCOMPARE(fileBytes(QStringLiteral("Chiffrix.ini")), crlf(kIniParDefaut));
    // The byte literal spells out the expected file directly, so a fault in the crlf helper cannot
    // mask one in the dialog.
    QCOMPARE(fileBytes(QStringLiteral("Chiffrix.ini")),
             QByteArray("999\r\n9\r\n5\r\n1\r\n15\r\n7\r\n0\r\nFalse\r\nFalse\r\n10\r\n"));
    QCOMPARE(f.tc.parametres.Tag, QStringLiteral("OK"));
    QVERIFY(f.dialogue->isHidden());
    // Recommencer stays as show() set it, because nothing unchecks the box in this test.
    QVERIFY(f.tc.parametres.Recommencer);
    // Hidden, not destroyed: the registry still has it.
    QCOMPARE(f.tc.windows.existing(WindowId::Parametres), f.dialogue);
}

void TestFormParametres::okAvecDivisionsEtTextesTels()
{
    Fixture f;
    // Texts go to the file exactly as typed: the leading blank, comma, é and trailing blank are
    // kept. An emptied Delai_Maxi becomes an empty last line, and Division turned on becomes
    // "True" on the eighth line.
    QTest::mouseClick(f.dialogue->choixOui(Champ::Division), Qt::LeftButton);
    QVERIFY(f.tc.parametres.Division);
    QLineEdit *dividende = f.boite(Champ::Dividende_Maxi);
    dividende->selectAll();
    QTest::keyClicks(dividende, QStringLiteral(" 1,5"));
    QTest::sendKeyEvent(QTest::Click, dividende, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    QTest::keyClick(dividende, Qt::Key_Space);
    f.boite(Champ::Delai_Maxi)->selectAll();
    QTest::keyClick(f.boite(Champ::Delai_Maxi), Qt::Key_Delete);
    QTest::mouseClick(f.bouton("Bouton_OK"), Qt::LeftButton);
    QCOMPARE(fileBytes(QStringLiteral("Chiffrix.ini")),
             crlf({" 1,5é ", "9", "5", "1", "15", "7", "0", "True", "False", ""}));
    // The first seven bytes show é written as the single byte 0xE9, not as a two-byte UTF-8
    // sequence.
    QCOMPARE(fileBytes(QStringLiteral("Chiffrix.ini")).left(7), QByteArray(" 1,5\xe9 \r", 7));
}

void TestFormParametres::annulerGardeLesModifications_data()
{
    QTest::addColumn<bool>("parEchap");
    QTest::newRow("Annuler button") << false;
    QTest::newRow("Esc") << true;
}

void TestFormParametres::annulerGardeLesModifications()
{
    QFETCH(bool, parEchap);
    Fixture f;
    QLineEdit *delai = f.boite(Champ::Delai_Maxi);
    delai->selectAll();
    QTest::keyClicks(delai, QStringLiteral("25"));
    QTest::mouseClick(f.dialogue->choixOui(Champ::Relatif), Qt::LeftButton);
    if (parEchap)
        QTest::keyClick(delai, Qt::Key_Escape);
    else
        QTest::mouseClick(f.bouton("Bouton_Annuler"), Qt::LeftButton);

    // Cancelling rolls nothing back: the store keeps "25" and Relatif on, and still no file is
    // written.
    QCOMPARE(f.tc.parametres.Delai_Maxi, QStringLiteral("25"));
    QVERIFY(f.tc.parametres.Relatif);
    QVERIFY(!QFile::exists(QStringLiteral("Chiffrix.ini")));
    QCOMPARE(f.tc.parametres.Tag, QStringLiteral("CANCEL"));
    // Cancelling also clears Recommencer and unchecks its box.
    QVERIFY(!f.tc.parametres.Recommencer);
    QVERIFY(!f.dialogue->Case_Recommencer()->isChecked());
    QVERIFY(f.dialogue->isHidden());

    // The edits are still shown at the next opening.
    f.dialogue->show();
    QCOMPARE(f.boite(Champ::Delai_Maxi)->text(), QStringLiteral("25"));
    QVERIFY(f.dialogue->choixOui(Champ::Relatif)->isChecked());
}

void TestFormParametres::activationCocheRecommencer()
{
    Fixture f;
    QTest::mouseClick(f.bouton("Bouton_Annuler"), Qt::LeftButton);
    QVERIFY(!f.tc.parametres.Recommencer);
    // The next show() checks the box again and sets the store flag, so the flag is renewed at each
    // opening.
    f.dialogue->show();
    QVERIFY(f.dialogue->Case_Recommencer()->isChecked());
    QVERIFY(f.tc.parametres.Recommencer);

    // Through the registry, as the password dialog shows it.
    f.dialogue->hide();
    f.tc.parametres.Recommencer = false;
    // The callback only shows the widget. The registry's modal path must still record the window's
    // name and set Recommencer, just as a direct show() does.
    f.tc.onModal = [](QWidget *w) { w->show(); };
    f.tc.windows.show(WindowId::Parametres, true);
    QCOMPARE(f.tc.modalNames, QStringList{QStringLiteral("Form_Parametres")});
    QVERIFY(f.tc.parametres.Recommencer);
}

void TestFormParametres::okSansRecommencer()
{
    Fixture f;
    // Unchecking the box clears the flag at once, and O. K. keeps it cleared rather than setting
    // it again.
    f.dialogue->Case_Recommencer()->click();
    QVERIFY(!f.tc.parametres.Recommencer);
    QTest::mouseClick(f.bouton("Bouton_OK"), Qt::LeftButton);
    QVERIFY(!f.tc.parametres.Recommencer);
    QCOMPARE(f.tc.parametres.Tag, QStringLiteral("OK"));
}

void TestFormParametres::fichierImpossibleAEcrire()
{
    Fixture f;
    // With a folder in place of Chiffrix.ini the write fails, yet the dialog still closes as O.
    // K., shows no message and leaves the folder in place.
    QVERIFY(QDir().mkdir(QStringLiteral("Chiffrix.ini"))); // a folder stands where the file would go
    QTest::mouseClick(f.bouton("Bouton_OK"), Qt::LeftButton);
    QVERIFY(f.dialogue->isHidden());
    QCOMPARE(f.tc.parametres.Tag, QStringLiteral("OK"));
    QVERIFY(f.tc.messages.shown.isEmpty());
    QVERIFY(QFileInfo(QStringLiteral("Chiffrix.ini")).isDir());
}

QTEST_MAIN(TestFormParametres)
#include "test_form_parametres.moc"
