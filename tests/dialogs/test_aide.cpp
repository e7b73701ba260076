// The key list and the pupils' help strip of the Rapide window.
#include "app/enregistrement.h"
#include "dialogs/form_aide.h"
#include "dialogs/form_aide_eleve.h"
#include "dialogs/label_cliquable.h"
#include "dialogs/textes_aide.h"
#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "shell/ui.h"
#include "support/test_context.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Stands for the Rapide window: the game whose help is shown.
class RapideFictif : public QWidget, public FenetreModule {
public:
    RapideFictif() { setObjectName("Form_Rapide"); }
    void lancer(const Lancement &lancement) override { lancement_ = lancement; }
    const Lancement &lancement() const override { return lancement_; }
    // A level change keeps the module; the name argument is ignored.
    void afficherNiveau(qint16 niveau, const QString &) override { lancement_.niveau = niveau; }
    // Sets both the shared module number and the launch data, as the game would when showing a
    // module and level.
    void afficher(int module, qint16 niveau, EtatPartage &etat)
    {
        etat.No_Module = static_cast<qint16>(module);
        // Launch data with this module and level, and empty remaining fields.
        lancement_ = Lancement{module, niveau, {}, {}};
    }
    Lancement lancement_;
};

struct Banc {
    Banc()
    {
        // The real windows are registered first, then the Rapide entry is added. The static_cast
        // below assumes the registry now returns the RapideFictif from this factory.
        registerWindows(t.windows);
        t.windows.add(WindowId::Rapide, [](AppContext &) { return new RapideFictif; });
        rapide = static_cast<RapideFictif *>(t.windows.window(WindowId::Rapide));
        // The help window comes from the registry, so every test drives the same instance that
        // windows.show displays.
        aide = t.windows.get<Form_Aide_Eleve>(WindowId::Aide_Eleve);
    }
    TestContext t;
    RapideFictif *rapide = nullptr;
    Form_Aide_Eleve *aide = nullptr;
};

// Lines joined with '\n', the form texteAideEleve returns.
QString texte(const QStringList &lignes) { return lignes.join('\n'); }

} // namespace

class TestAide : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installerSubstitutionsPolices(); }
    void textesParModuleEtNiveau_data();
    void textesParModuleEtNiveau();
    void tablesDesUnitesAlignees();
    void aideEleveSuitLeModule();
    void premiereActivationRendLeFocus();
    void toujoursVisible();
    void touchesQuiFermentAideEleve_data();
    void touchesQuiFermentAideEleve();
    void messageDeLaListeDesTouches_data();
    void messageDeLaListeDesTouches();
    void policesDesFonctionsAMotDePasse();
    void lienVersAPropos_data();
    void lienVersAPropos();
};

void TestAide::textesParModuleEtNiveau_data()
{
    QTest::addColumn<int>("module");
    // The level is passed as text, so an empty string is a separate case from 0.
    QTest::addColumn<QString>("niveau");
    QTest::addColumn<QStringList>("lignes"); // empty: the text on show stays
    const QString desole = "Désolé, il n'y a pas d'aide dans ce module...";
    QTest::newRow("11") << 11 << "3" << QStringList{"Les tables sont à connaître par coeur..."};
    QTest::newRow("12") << 12 << "1"
                        << QStringList{
                               "Pour multiplier par 10, 100 ou 1000, on décale la virgule de 1, 2 ou 3 crans vers "
                               "le droite...",
                               " Attention à ne pas mélanger les multiplications et les additions (plus "
                               "simples...)",
                               "Exemple :  2,3 x 100 = 230  ", "-------    2,3 + 100 = 102,3"};
    QTest::newRow("13") << 13 << "2"
                        << QStringList{"Exemples :  (-2) + (-3) = (-5)", "-------- :   (2) + (-3) = (-1)",
                                       "            (-2) +  (3) = (+1)"};
    QTest::newRow("14") << 14 << "0"
                        << QStringList{"Mets ton cerveau en action...",
                                       "Je ne peux pas te donner d'autres conseils..."};
    QTest::newRow("15 produits") << 15 << "1"
                                 << QStringList{"Exemples :  (-2) x (-3) = (+6)", "-------- :   (2) x (-3) = (-6)",
                                                "            (-2) x  (3) = (-6)"};
    // Module 16 has one table per level from 1 to 4. Level 0 or no level gives no text, so the
    // window keeps what it shows.
    QTest::newRow("16 niveau 1") << 16 << "1"
                                 << QStringList{"|  km |  hm | dam |  m  |  dm |  cm |  mm |",
                                                "|     |  0  |  2  |     |     |     |     |", "",
                                                "   0,2 hm = 0,02 km = 20 m = 2000 cm"};
    QTest::newRow("16 niveau 2") << 16 << "2"
                                 << QStringList{"|  km |  hm | dam |  m  |  dm |  cm |  mm |",
                                                "|  kg |  hg | dag |  g  |  dg |  cg |  mg |",
                                                "|  kl |  hl | dal |  l  |  dl |  cl |  ml |",
                                                "|     |     |     |     |     |     |     |"};
    QTest::newRow("16 niveau 3") << 16 << "3"
                                 << QStringList{"| km² | hm² |dam² | m²  | dm² | cm² | mm² |",
                                                "|     |   0 | 0 2 | 0 0 | 0 0 |     |     |", "",
                                                "2 dam² = 0,02 hm² = 200 m² = 20 000 dm²"};
    QTest::newRow("16 niveau 4") << 16 << "4"
                                 << QStringList{"| km³ | hm³ |dam³ | m³  | dm³ | cm³ | mm³ |",
                                                "|     |   0 | 002 | 000 | 000 |     |     |", "",
                                                "2 dam³ = 0,002 hm³ = 2 000 m³ = 2 000 000 dm³"};
    QTest::newRow("16 niveau 0") << 16 << "0" << QStringList{};
    QTest::newRow("16 sans niveau") << 16 << "" << QStringList{};
    // Modules without help, and no module at all, all get the same apology line.
    QTest::newRow("Efficace") << 1 << "1" << QStringList{desole};
    QTest::newRow("Quizz") << 24 << "1" << QStringList{desole};
    QTest::newRow("aucun module") << 0 << "" << QStringList{desole};
}

void TestAide::textesParModuleEtNiveau()
{
    QFETCH(int, module);
    QFETCH(QString, niveau);
    QFETCH(QStringList, lignes);
    const std::optional<QString> obtenu = texteAideEleve(module, niveau);
    // An empty expected list means nullopt: no text at all, not an empty text.
    if (lignes.isEmpty())
        QVERIFY(!obtenu);
    else
        QCOMPARE(obtenu, std::optional<QString>(texte(lignes)));
}

void TestAide::tablesDesUnitesAlignees()
{
    // The literals convert to QString one by one. In each level's text, every table row (a line
    // starting with '|') must be 43 characters.
    for (const QString niveau : {"1", "2", "3", "4"}) {
        const QStringList lignes = texteAideEleve(16, niveau)->split('\n');
        for (const QString &ligne : lignes) {
            if (ligne.startsWith('|'))
                QCOMPARE(ligne.size(), 43);
        }
    }
    Banc banc;
    // Equal lengths only line up on screen if the label's font is fixed pitch.
    QVERIFY(QFontInfo(banc.aide->Texte_Aide()->font()).fixedPitch());
}

void TestAide::aideEleveSuitLeModule()
{
    Banc banc;
    // Before any activation the label shows its own apology, worded differently from the one
    // texteAideEleve returns.
    QCOMPARE(banc.aide->Texte_Aide()->text(), QString("Désolé, pas d'aide sur ce module..."));
    banc.rapide->afficher(16, 3, banc.t.etat);
    // activer picks up the module and level the game shows, and updates the title and text.
    banc.aide->activer();
    QCOMPARE(banc.aide->windowTitle(), QString("Petite Aide - Les unités de mesure..."));
    const QString niveau3 = *texteAideEleve(16, "3");
    QCOMPARE(banc.aide->Texte_Aide()->text(), niveau3);
    // At a level without its own table, the last table stays on show.
    banc.rapide->afficher(16, 0, banc.t.etat);
    banc.aide->activer();
    QCOMPARE(banc.aide->Texte_Aide()->text(), niveau3);
    // Switching module replaces both the title and the text.
    banc.rapide->afficher(11, 1, banc.t.etat);
    banc.aide->activer();
    QCOMPARE(banc.aide->windowTitle(), QString("Petite Aide - Tables de Multiplication"));
    QCOMPARE(banc.aide->Texte_Aide()->text(), QString("Les tables sont à connaître par coeur..."));
}

void TestAide::premiereActivationRendLeFocus()
{
    Banc banc;
    banc.rapide->afficher(11, 1, banc.t.etat);
    banc.rapide->show();
    banc.rapide->activateWindow();
    // Pending events are processed so the game window is really active before the help appears.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), banc.rapide);

    // false shows the help without a modal loop.
    banc.t.windows.show(WindowId::Aide_Eleve, false);
    QCoreApplication::processEvents();
    // The help comes up, then hands the keyboard back to the game.
    QCOMPARE(banc.aide->Tag(), QString("OK"));
    QCOMPARE(banc.aide->Texte_Aide()->text(), QString("Les tables sont à connaître par coeur..."));
    QVERIFY(banc.aide->isVisible());
    // Another pass lets the hand-back to the game take effect before the active window is checked.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), banc.rapide);

    // Later, the pupil clicks into the help: it keeps the keyboard.
    banc.aide->activateWindow();
    QCoreApplication::processEvents();
    // Two passes let the activation settle before the check.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), banc.aide);
}

void TestAide::toujoursVisible()
{
    Banc banc;
    banc.t.windows.show(WindowId::Aide_Eleve, false);
    // The geometry is saved so the test can check that toggling the option neither moves nor
    // resizes the window.
    const QRect avant = banc.aide->geometry();

    QTest::mouseClick(banc.aide->Case_Toujours_Visible(), Qt::LeftButton);
    // The shared flag uses -1 for on and 0 for off.
    QCOMPARE(banc.t.etat.Toujours_Visible, qint16(-1));
    // In Qt, changing window flags hides a window, so the visibility and geometry checks confirm
    // it comes back in place.
    QVERIFY(banc.aide->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(banc.aide->Case_Toujours_Visible()->isChecked());
    QVERIFY(banc.aide->isVisible());
    QCOMPARE(banc.aide->geometry(), avant);

    // OK hides the help. Showing it again keeps the stay-on-top flag and the ticked box.
    QTest::mouseClick(banc.aide->Bouton_OK(), Qt::LeftButton);
    QVERIFY(!banc.aide->isVisible());
    banc.t.windows.show(WindowId::Aide_Eleve, false);
    QVERIFY(banc.aide->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(banc.aide->Case_Toujours_Visible()->isChecked());

    // A second click turns the option off the same way, still without moving the window.
    QTest::mouseClick(banc.aide->Case_Toujours_Visible(), Qt::LeftButton);
    QCOMPARE(banc.t.etat.Toujours_Visible, qint16(0));
    QVERIFY(!(banc.aide->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!banc.aide->Case_Toujours_Visible()->isChecked());
    QVERIFY(banc.aide->isVisible());
    QCOMPARE(banc.aide->geometry(), avant);
}

void TestAide::touchesQuiFermentAideEleve_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("ferme");
    QTest::newRow("F1") << int(Qt::Key_F1) << true;
    QTest::newRow("Entrée") << int(Qt::Key_Return) << true;
    QTest::newRow("Entrée du pavé") << int(Qt::Key_Enter) << true;
    QTest::newRow("Echap") << int(Qt::Key_Escape) << true;
    QTest::newRow("autre touche") << int(Qt::Key_F2) << false;
}

void TestAide::touchesQuiFermentAideEleve()
{
    QFETCH(int, touche);
    QFETCH(bool, ferme);
    Banc banc;
    banc.aide->show();
    // The key goes to the checkbox, not the window, so the close keys act from a child widget too.
    QTest::keyClick(banc.aide->Case_Toujours_Visible(), Qt::Key(touche));
    QCOMPARE(banc.aide->isVisible(), !ferme);
    // Hidden, never destroyed: the registry gives back the same window.
    QCOMPARE(banc.t.windows.window(WindowId::Aide_Eleve), banc.aide);
}

void TestAide::messageDeLaListeDesTouches_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("surLaTouche");
    QTest::addColumn<QString>("message");
    // Index 2 is the F3 row; clicking its name or its key gives the same message.
    QTest::newRow("F3, sur le nom") << 2 << false << "Pour la fonction Paramètres, utilisez la touche F3";
    QTest::newRow("F3, sur la touche") << 2 << true << "Pour la fonction Paramètres, utilisez la touche F3";
    QTest::newRow("niveau") << 4 << true << "Pour la fonction Niveau, utilisez la touche F2 + F1 ou F2...";
    QTest::newRow("mode maître") << 9 << false
                                 << "Pour la fonction Passer en mode maître, utilisez la touche [CTRL] + M";
    QTest::newRow("corriger") << 8 << true << "Pour la fonction Corriger, utilisez la touche <---";
}

void TestAide::messageDeLaListeDesTouches()
{
    QFETCH(int, index);
    QFETCH(bool, surLaTouche);
    QFETCH(QString, message);
    TestContext t;
    registerWindows(t.windows);
    // onModal is called with each window shown modally, so the click happens while the key list is
    // up.
    t.onModal = [&](QWidget *w) {
        auto *aide = qobject_cast<Form_Aide *>(w);
        QVERIFY(aide);
        // surLaTouche picks the key cell; otherwise the function name is clicked.
        QTest::mouseClick(surLaTouche ? aide->Fonction(index) : aide->Label_Fonction(index), Qt::LeftButton);
    };
    t.windows.show(WindowId::Aide, true);
    QCOMPARE(t.messages.texts(), QStringList{message});
    // The message offers only an OK button.
    QCOMPARE(t.messages.shown.first().buttons, Boutons::Ok);
}

void TestAide::policesDesFonctionsAMotDePasse()
{
    TestContext t;
    Form_Aide aide(t.ctx);
    // Every row's name label must match lignesTouches, keeping the list and the window in step.
    for (const LigneTouche &ligne : lignesTouches()) {
        QCOMPARE(aide.Label_Fonction(ligne.index)->text(), ligne.fonction);
        // Rows 2 and 5 are italic, on both the name and the key; every other row is upright.
        const bool italique = ligne.index == 2 || ligne.index == 5;
        QCOMPARE(aide.Label_Fonction(ligne.index)->font().italic(), italique);
        // Row 0 has only its name checked. The other rows also have their key cell checked, and it
        // must be bold.
        if (ligne.index != 0) {
            QCOMPARE(aide.Fonction(ligne.index)->font().italic(), italique);
            QVERIFY(aide.Fonction(ligne.index)->font().bold());
        }
    }
}

void TestAide::lienVersAPropos_data()
{
    QTest::addColumn<QString>("lien");
    // Three different links must each open the about window.
    QTest::newRow("Cliquer ici") << "Clic_Ici_0";
    QTest::newRow("crédits") << "Label21";
    QTest::newRow("ligne A propos") << "Label_Fonction_0";
}

void TestAide::lienVersAPropos()
{
    QFETCH(QString, lien);
    TestContext t;
    registerWindows(t.windows);
    // QPointer turns null when the window is deleted, which is how the check below sees it gone.
    QPointer<QWidget> aide;
    bool aideCacheeAvantAPropos = false;
    // The first modal is the key list: it is shown and the link is clicked. The next modal is the
    // about window, which records whether the key list was hidden by then.
    t.onModal = [&](QWidget *w) {
        if (w->objectName() == "Form_Aide") {
            aide = w;
            w->show();
            QTest::mouseClick(w->findChild<LabelCliquable *>(lien), Qt::LeftButton);
        } else {
            aideCacheeAvantAPropos = aide && !aide->isVisible();
        }
    };
    t.windows.show(WindowId::Aide, true);
    // Exactly two modal windows open, the key list first and the about window second.
    QCOMPARE(t.modalNames, (QStringList{"Form_Aide", "Form_A_Propos"}));
    QVERIFY(aideCacheeAvantAPropos);
    // Made fresh at each opening: gone once closed.
    QVERIFY(!aide);
    // No message box appears along the way.
    QVERIFY(t.messages.shown.isEmpty());
}

QTEST_MAIN(TestAide)
#include "test_aide.moc"
