/*
 * Tests the level chooser Form_Niveau and the plain call appliquerNiveau. Each test builds a
 * TestContext whose window registry makes a real chooser and two FauxModule windows, for Rapide
 * and Efficace, and sets the current module and level before opening the chooser through the
 * registry. A tag in etat.tags.Form_Niveau makes the chooser apply that level at once and stay
 * hidden. Without a tag it is shown and driven by mouse and keys. The checks read the parameters,
 * the current level, what each FauxModule was told to display, and whether the chooser is kept
 * hidden or destroyed.
 */
#include "levels/appliquer_niveau.h"
#include "levels/form_niveau.h"
#include "levels/niveaux.h"
#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "support/test_context.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

namespace {

// Stands for a module window: keeps what the level chooser writes on its labels.
class FauxModule : public QWidget, public FenetreModule {
public:
    void lancer(const Lancement &) override {}
    const Lancement &lancement() const override { return lancement_; }
    Lancement lancement_;
    // Records the level as text and counts the calls, so tests can tell whether labels were
    // written and how many times.
    void afficherNiveau(qint16 niveau, const QString &commentaire) override
    {
        Niveau = QString::number(niveau);
        Commentaire_Niveau = commentaire;
        ++ecritures;
    }
    // Starts at "?" so that labels never written differ from any level.
    QString Niveau = QStringLiteral("?");
    QString Commentaire_Niveau = QStringLiteral("?");
    int ecritures = 0;
};

struct Fixture {
    TestContext tc;
    FauxModule *rapide = nullptr;
    FauxModule *efficace = nullptr;

    explicit Fixture(int module)
    {
        tc.etat.No_Module = static_cast<qint16>(module);
        // The chooser's factory only registers it here; it is made when montrer shows it.
        tc.windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
        tc.windows.add(WindowId::Rapide, [](AppContext &) { return new FauxModule; });
        tc.windows.add(WindowId::Efficace, [](AppContext &) { return new FauxModule; });
        // The casts hold because the factories for these two ids return FauxModule, and window()
        // hands them out before the chooser exists.
        rapide = static_cast<FauxModule *>(tc.windows.window(WindowId::Rapide));
        efficace = static_cast<FauxModule *>(tc.windows.window(WindowId::Efficace));
    }
    // Shows the chooser as a module window does, interactively unless `tag` asks for a level.
    Form_Niveau *montrer(const QString &tag = {})
    {
        // The tag is set before showing; applicationImmediate checks that it is cleared
        // afterwards.
        tc.etat.tags.Form_Niveau = tag;
        tc.windows.show(WindowId::Niveau, false);
        // Returns whatever the registry holds after showing, which is null once the chooser has
        // been removed.
        return qobject_cast<Form_Niveau *>(tc.windows.existing(WindowId::Niveau));
    }
    Form_Niveau *dialogue() const { return qobject_cast<Form_Niveau *>(tc.windows.existing(WindowId::Niveau)); }
    // Looks a child up by object name through dialogue() on each call, so it follows a chooser
    // that was recreated.
    template <class T> T *controle(const char *nom) const { return dialogue()->findChild<T *>(QLatin1String(nom)); }
    QString explications() const { return controle<QLabel>("Explications")->text(); }
};

} // namespace

class TestFormNiveau : public QObject {
    Q_OBJECT
private slots:
    void appelDirect();
    void applicationImmediate_data();
    void applicationImmediate();
    void choixInteractif_data();
    void choixInteractif();
    void memeNiveauSansRecommencer();
    void annulerRepartDesValeursDeCreation_data();
    void annulerRepartDesValeursDeCreation();
    void niveauZeroOffertOuNon_data();
    void niveauZeroOffertOuNon();
    void niveauPersonnalise();
    void maximumLaisseParLeModule3();
    void curseurCacheRepartDeSesValeurs();
    void niveauZeroCourant();
    void explicationsAuSurvol();
};

void TestFormNiveau::applicationImmediate_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("commentaire");
    QTest::addColumn<QString>("delai");

    // Each row pairs a module and a level tag with the comment every module window must show and
    // the Delai_Maxi that level writes. For example, module 11 at level 2 gives "5".
    QTest::newRow("13, level 1") << 13 << QStringLiteral("1") << QStringLiteral("1- Doucement, je commence...")
                                 << QStringLiteral("60");
    QTest::newRow("11, level 2") << 11 << QStringLiteral("2") << QStringLiteral("2- Je me débrouille.")
                                 << QStringLiteral("5");
    QTest::newRow("11, level 3") << 11 << QStringLiteral("3") << QStringLiteral("3- Facile, pour moi...")
                                 << QStringLiteral("7");
    QTest::newRow("15, level 4") << 15 << QStringLiteral("4") << QStringLiteral("4- Je suis vraiment trop fort !")
                                 << QStringLiteral("20");
}

void TestFormNiveau::applicationImmediate()
{
    QFETCH(int, module);
    QFETCH(QString, tag);
    QFETCH(QString, commentaire);
    QFETCH(QString, delai);
    Fixture f(module);
    // Already at that level: the labels are written all the same.
    f.tc.etat.Niveau_Actuel = static_cast<qint16>(tag.toInt());
    // Set beforehand so the test can see that an immediate application neither sets nor clears it.
    f.tc.parametres.Recommencer = true;

    Form_Niveau *dialogue = f.montrer(tag);
    QVERIFY(dialogue);
    QVERIFY(!dialogue->isVisible());
    QCOMPARE(f.tc.etat.tags.Form_Niveau, QString());
    QCOMPARE(f.tc.etat.Niveau_Actuel, static_cast<qint16>(tag.toInt()));
    QCOMPARE(f.tc.parametres.Delai_Maxi, delai);
    QVERIFY(f.tc.parametres.Recommencer); // untouched
    for (FauxModule *m : {f.rapide, f.efficace}) {
        QCOMPARE(m->Niveau, tag);
        QCOMPARE(m->Commentaire_Niveau, commentaire);
    }
    // The free function commentaireNiveau gives the same text as the labels.
    QCOMPARE(commentaireNiveau(tag.toInt()), commentaire);
}

void TestFormNiveau::choixInteractif_data()
{
    QTest::addColumn<QString>("maniere");
    // F3 is pressed on the level 1 button and alone must choose level 3. The other rows click
    // level 3 and then confirm by O. K., Return or keypad Enter.
    QTest::newRow("F3") << QStringLiteral("F3");
    QTest::newRow("click and O. K.") << QStringLiteral("clic");
    QTest::newRow("click and Enter") << QStringLiteral("entree");
    QTest::newRow("keypad Enter") << QStringLiteral("pave");
}

void TestFormNiveau::choixInteractif()
{
    QFETCH(QString, maniere);
    Fixture f(11);
    f.tc.parametres.Recommencer = false;
    Form_Niveau *dialogue = f.montrer();
    QVERIFY(dialogue->isVisible());
    QVERIFY(dialogue->Niveau(1)->isChecked());
    QCOMPARE(f.explications(), QStringLiteral("Tables jusqu'au 7, 10 secondes maximum"));

    if (maniere == QStringLiteral("F3")) {
        QTest::keyClick(dialogue->Niveau(1), Qt::Key_F3);
    } else {
        QTest::mouseClick(dialogue->Niveau(3), Qt::LeftButton);
        // Clicking a level changes the explanation at once, before anything is applied.
        QCOMPARE(f.explications(), QStringLiteral("Tables jusqu'au 11 !\n7 secondes maximum..."));
        QVERIFY(f.tc.etat.Niveau_Actuel == 1); // nothing applied before O. K.
        if (maniere == QStringLiteral("clic"))
            QTest::mouseClick(f.controle<QPushButton>("Bouton_OK"), Qt::LeftButton);
        else if (maniere == QStringLiteral("entree"))
            QTest::keyClick(dialogue->Niveau(3), Qt::Key_Return);
        else
            QTest::keyClick(dialogue->Niveau(3), Qt::Key_Enter, Qt::KeypadModifier);
    }
    QVERIFY(!dialogue->isVisible());
    // After a confirmed choice, the chooser is hidden and stays in the registry.
    QCOMPARE(f.tc.windows.existing(WindowId::Niveau), dialogue); // hidden, kept
    QCOMPARE(f.tc.etat.Niveau_Actuel, qint16(3));
    // Recommencer goes from false to true because the chosen level differs from the current one.
    QVERIFY(f.tc.parametres.Recommencer);
    QCOMPARE(f.tc.parametres.Delai_Maxi, QStringLiteral("7"));
    // Level 3 of module 11 writes table 11 and Somme_Mini 12.
    QCOMPARE(f.tc.parametres.Table_Maxi(), QStringLiteral("11"));
    QCOMPARE(f.tc.parametres.Somme_Mini, QStringLiteral("12"));
    QCOMPARE(f.rapide->Niveau, QStringLiteral("3"));
    QCOMPARE(f.rapide->Commentaire_Niveau, QStringLiteral("3- Facile, pour moi..."));
    QCOMPARE(f.efficace->Commentaire_Niveau, QStringLiteral("3- Facile, pour moi..."));
}

void TestFormNiveau::memeNiveauSansRecommencer()
{
    Fixture f(11);
    f.tc.etat.Niveau_Actuel = 2;
    f.tc.parametres.Recommencer = false;
    // The teacher's value must be overwritten by the level, while Nb_Maxi must survive.
    f.tc.parametres.Delai_Maxi = QStringLiteral("99"); // the teacher's change
    f.tc.parametres.Nb_Maxi = QStringLiteral("123");   // a field level 2 of module 11 does not write
    Form_Niveau *dialogue = f.montrer();
    QVERIFY(dialogue->Niveau(2)->isChecked());
    // The current level's button is both checked and focused on opening.
    QCOMPARE(dialogue->focusWidget(), dialogue->Niveau(2));
    QTest::mouseClick(f.controle<QPushButton>("Bouton_OK"), Qt::LeftButton);
    QCOMPARE(f.tc.parametres.Delai_Maxi, QStringLiteral("5"));
    QCOMPARE(f.tc.parametres.Nb_Maxi, QStringLiteral("123"));
    QVERIFY(!f.tc.parametres.Recommencer);
    // Confirming the level already current writes no label, and Recommencer stays false.
    QCOMPARE(f.rapide->ecritures, 0);
    QVERIFY(!dialogue->isVisible());
}

void TestFormNiveau::annulerRepartDesValeursDeCreation_data()
{
    QTest::addColumn<QString>("maniere");
    QTest::newRow("Annuler") << QStringLiteral("bouton");
    QTest::newRow("Esc") << QStringLiteral("echap");
    QTest::newRow("closing the window") << QStringLiteral("fermer");
    QTest::newRow("Enter on Annuler") << QStringLiteral("entree");
}

void TestFormNiveau::annulerRepartDesValeursDeCreation()
{
    QFETCH(QString, maniere);
    Fixture f(11);
    const QString delai = f.tc.parametres.Delai_Maxi;
    QPointer<Form_Niveau> dialogue = f.montrer();
    // Choosing level 0 shows the custom frame, whose slider is then moved to 15.
    QTest::mouseClick(dialogue->Niveau(0), Qt::LeftButton);
    QVERIFY(f.controle<QGroupBox>("Cadre_Personnalise")->isVisible());
    f.controle<QScrollBar>("Scroll1")->setValue(15);
    QCOMPARE(f.controle<QLabel>("Nb1")->text(), QStringLiteral("15"));

    auto *annuler = f.controle<QPushButton>("Bouton_Annuler");
    if (maniere == QStringLiteral("bouton")) {
        QTest::mouseClick(annuler, Qt::LeftButton);
    } else if (maniere == QStringLiteral("echap")) {
        QTest::keyClick(dialogue->Niveau(0), Qt::Key_Escape);
    } else if (maniere == QStringLiteral("fermer")) {
        dialogue->close();
    } else {
        annuler->setFocus();
        QTest::keyClick(annuler, Qt::Key_Return);
    }
    // Every cancelling path removes the chooser from the registry and applies nothing.
    QVERIFY(!f.tc.windows.existing(WindowId::Niveau));
    // The chooser is destroyed by a deferred delete; sending those events lets the QPointer turn
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialogue.isNull());
    QCOMPARE(f.tc.etat.Niveau_Actuel, qint16(1));
    QCOMPARE(f.tc.parametres.Delai_Maxi, delai);
    QCOMPARE(f.rapide->ecritures, 0);

    // The next opening creates it afresh, then sets the frame up for the module.
    Form_Niveau *nouveau = f.montrer();
    QVERIFY(nouveau);
    // A fresh chooser for module 11 starts its slider at 7 out of 20, not at the 15 set before
    // cancelling.
    QCOMPARE(f.controle<QScrollBar>("Scroll1")->value(), 7);
    QCOMPARE(f.controle<QScrollBar>("Scroll1")->maximum(), 20);
    QCOMPARE(f.controle<QLabel>("Nb1")->text(), QStringLiteral("7"));
    QVERIFY(nouveau->Niveau(1)->isChecked());
    QVERIFY(!f.controle<QGroupBox>("Cadre_Personnalise")->isVisible());
}

void TestFormNiveau::niveauZeroOffertOuNon_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("offert");
    // Level 0 is offered only for modules 1, 2, 3, 11, 12 and 14 among those listed.
    for (int module : {1, 2, 3, 11, 12, 14})
        QTest::addRow("%d", module) << module << true;
    for (int module : {4, 5, 6, 13, 15, 16, 21, 22, 24})
        QTest::addRow("%d", module) << module << false;
}

void TestFormNiveau::niveauZeroOffertOuNon()
{
    QFETCH(int, module);
    QFETCH(bool, offert);
    Fixture f(module);
    Form_Niveau *dialogue = f.montrer();
    QCOMPARE(dialogue->Niveau(0)->isVisible(), offert);
    QCOMPARE(dialogue->Niveau(0)->text(), QStringLiteral("0- Personnalisé..."));
    // The custom frame stays hidden until level 0 is chosen, while levels 1 to 4 are always shown.
    QVERIFY(!f.controle<QGroupBox>("Cadre_Personnalise")->isVisible());
    for (int k = 1; k <= 4; ++k)
        QVERIFY(dialogue->Niveau(k)->isVisible());
}

void TestFormNiveau::niveauPersonnalise()
{
    Fixture f(11);
    f.tc.parametres.Recommencer = false;
    Form_Niveau *dialogue = f.montrer();
    QTest::mouseClick(dialogue->Niveau(0), Qt::LeftButton);
    // On module 11, level 0 offers two sliders and no yes/no pair.
    QCOMPARE(f.explications(), QStringLiteral("Pour choisir ses paramètres personnalisés..."));
    QCOMPARE(f.controle<QLabel>("Label1")->text(), QStringLiteral("Table maxi :"));
    QCOMPARE(f.controle<QLabel>("Label2")->text(), QStringLiteral("Temps maxi :"));
    QVERIFY(!f.controle<QGroupBox>("Cadre_Oui_Non")->isVisible());
    f.controle<QScrollBar>("Scroll1")->setValue(15);
    f.controle<QScrollBar>("Scroll2")->setValue(8);
    QCOMPARE(f.controle<QLabel>("Nb2")->text(), QStringLiteral("8"));
    QTest::mouseClick(f.controle<QPushButton>("Bouton_OK"), Qt::LeftButton);
    QCOMPARE(f.tc.parametres.Delai_Maxi, QStringLiteral("8"));
    QCOMPARE(f.tc.parametres.Table_Maxi(), QStringLiteral("15"));
    // Somme_Mini comes out as 10 with a custom table of 15, although no slider sets it.
    QCOMPARE(f.tc.parametres.Somme_Mini, QStringLiteral("10"));
    QCOMPARE(f.tc.etat.Niveau_Actuel, qint16(0));
    QVERIFY(f.tc.parametres.Recommencer);
    QCOMPARE(f.rapide->Niveau, QStringLiteral("0"));
    QCOMPARE(f.rapide->Commentaire_Niveau, QStringLiteral("0- Personnalisé..."));

    // Module 1: one slider, the yes/no pair captioned "Virgules".
    f.tc.etat.No_Module = 1;
    f.montrer();
    QTest::mouseClick(f.dialogue()->Niveau(0), Qt::LeftButton);
    QCOMPARE(f.controle<QLabel>("Label1")->text(), QStringLiteral("Nombre de chiffres"));
    QVERIFY(!f.controle<QScrollBar>("Scroll2")->isVisible());
    QVERIFY(!f.controle<QLabel>("Label2")->isVisible());
    QCOMPARE(f.controle<QGroupBox>("Cadre_Oui_Non")->title(), QStringLiteral("Virgules"));
    // With four digits and commas allowed, Dividende_Maxi becomes "9999".
    f.controle<QScrollBar>("Scroll1")->setValue(4);
    QTest::mouseClick(f.controle<QRadioButton>("Option_Oui"), Qt::LeftButton);
    QTest::mouseClick(f.controle<QPushButton>("Bouton_OK"), Qt::LeftButton);
    QCOMPARE(f.tc.parametres.Dividende_Maxi, QStringLiteral("9999"));
    QVERIFY(f.tc.parametres.Virgule);
}

void TestFormNiveau::maximumLaisseParLeModule3()
{
    Fixture f(3);
    // The tag applies level 1 for module 3 and sets Scroll2's maximum to 3 without showing the
    // chooser.
    f.montrer(QStringLiteral("1")); // entering module 3
    QCOMPARE(f.controle<QScrollBar>("Scroll2")->maximum(), 3);
    for (int module : {11, 12, 14}) {
        f.tc.etat.No_Module = static_cast<qint16>(module);
        Form_Niveau *dialogue = f.montrer();
        QCOMPARE(f.controle<QLabel>("Label2")->text(), QStringLiteral("Temps maxi :"));
        QCOMPARE(f.controle<QScrollBar>("Scroll2")->maximum(), 3);
        // It was never hidden: its value 10 came down to the new maximum.
        QCOMPARE(f.controle<QScrollBar>("Scroll2")->value(), 3);
        QCOMPARE(f.controle<QLabel>("Nb2")->text(), QStringLiteral("3"));
        // Each round confirms level 1 so that the chooser is hidden before the next module.
        QTest::mouseClick(dialogue->Niveau(1), Qt::LeftButton);
        QTest::mouseClick(f.controle<QPushButton>("Bouton_OK"), Qt::LeftButton);
    }
}

void TestFormNiveau::curseurCacheRepartDeSesValeurs()
{
    // A fresh dialog for module 1: the slider was never hidden, so it comes down to 7.
    Fixture f(1);
    f.montrer();
    QCOMPARE(f.controle<QScrollBar>("Scroll1")->value(), 7);
    QCOMPARE(f.controle<QScrollBar>("Scroll1")->maximum(), 7);
    QCOMPARE(f.controle<QLabel>("Nb1")->text(), QStringLiteral("7"));
    QCOMPARE(f.controle<QLabel>("Label1")->text(), QStringLiteral("Nombre de chiffres"));
    QTest::keyClick(f.dialogue(), Qt::Key_F1);

    // Module 12 hides the first slider; module 14 then starts it again from 25 out of 200.
    f.tc.etat.No_Module = 12;
    f.montrer();
    // Module 12 hides the first slider and captions the yes/no pair "Divisions".
    QVERIFY(f.controle<QScrollBar>("Scroll1")->isHidden());
    QCOMPARE(f.controle<QGroupBox>("Cadre_Oui_Non")->title(), QStringLiteral("Divisions"));
    QTest::keyClick(f.dialogue(), Qt::Key_F1);
    f.tc.etat.No_Module = 14;
    f.montrer();
    QVERIFY(!f.controle<QScrollBar>("Scroll1")->isHidden());
    QCOMPARE(f.controle<QScrollBar>("Scroll1")->maximum(), 200);
    // Once hidden, the slider restarts from its module's value, unlike a slider never hidden,
    // which only comes down to a new maximum.
    QCOMPARE(f.controle<QScrollBar>("Scroll1")->value(), 25);
    QCOMPARE(f.controle<QLabel>("Nb1")->text(), QStringLiteral("25"));
    QCOMPARE(f.controle<QLabel>("Label1")->text(), QStringLiteral("Nombre maxi :"));
}

void TestFormNiveau::niveauZeroCourant()
{
    Fixture f(11);
    f.tc.etat.Niveau_Actuel = 0;
    // A custom level is already on the labels, as a module would show after level 0.
    f.rapide->afficherNiveau(0, QStringLiteral("0- Personnalisé..."));
    f.tc.parametres.Recommencer = false;
    Form_Niveau *dialogue = f.montrer();
    // Opening without a tag turns a current level 0 into 1 and checks that button.
    QCOMPARE(f.tc.etat.Niveau_Actuel, qint16(1));
    QVERIFY(dialogue->Niveau(1)->isChecked());
    QTest::mouseClick(f.controle<QPushButton>("Bouton_OK"), Qt::LeftButton);
    QCOMPARE(f.tc.parametres.Table_Maxi(), QStringLiteral("7"));
    QCOMPARE(f.tc.parametres.Somme_Mini, QStringLiteral("0"));
    // Confirming level 1 then counts as the same level: Recommencer stays false and the labels
    // still show level 0.
    QVERIFY(!f.tc.parametres.Recommencer);
    QCOMPARE(f.rapide->Niveau, QStringLiteral("0"));
    QCOMPARE(f.rapide->Commentaire_Niveau, QStringLiteral("0- Personnalisé..."));
}

void TestFormNiveau::explicationsAuSurvol()
{
    Fixture f(4);
    f.tc.etat.Niveau_Actuel = 2;
    Form_Niveau *dialogue = f.montrer();
    QCOMPARE(f.explications(), QStringLiteral("Divisions à deux chiffres simples "));
    // Hovering a level shows its sentence but neither checks it nor changes the chosen level.
    QTest::mouseMove(dialogue->Niveau(4));
    QCOMPARE(f.explications(),
             QStringLiteral("Divisions à trois chiffres\nPour ceux qui se sentent vraiment à l'aise..."));
    QCOMPARE(dialogue->Niveau_Choisi(), qint16(2));
    QVERIFY(dialogue->Niveau(2)->isChecked());
    QTest::mouseMove(f.controle<QLabel>("Explications"));
    // Moving off the levels brings back the current level's sentence.
    QCOMPARE(f.explications(), QStringLiteral("Divisions à deux chiffres simples "));

    // A module without sentences leaves the text as it was.
    QTest::keyClick(dialogue, Qt::Key_F2);
    f.tc.etat.No_Module = 23;
    f.montrer();
    QTest::mouseMove(f.dialogue()->Niveau(3));
    // Module 23 has no sentences, so hovering leaves the previous text.
    QCOMPARE(f.explications(), QStringLiteral("Divisions à deux chiffres simples "));
}

// A module window entering a new module applies its level 1 by a plain call: the parameters,
// the current level and the labels of every module window, the asking one included even when
// the registry does not hold it; the chooser never exists and the restart flag stays as it was.
void TestFormNiveau::appelDirect()
{
    Fixture f(21);
    f.tc.etat.Niveau_Actuel = 3;
    f.tc.parametres.Nb_Maxi = QStringLiteral("12");
    f.tc.parametres.Decimal = true;
    f.tc.parametres.Recommencer = false;
    FauxModule demandeur;
    // The asking window is not registered and is passed as the one that asks.
    appliquerNiveau(f.tc.ctx, 1, &demandeur);
    // Level 1 of module 21 writes Nb_Maxi "9999" and clears Decimal.
    QCOMPARE(f.tc.parametres.Nb_Maxi, QStringLiteral("9999"));
    QVERIFY(!f.tc.parametres.Decimal);
    QCOMPARE(f.tc.etat.Niveau_Actuel, qint16(1));
    QVERIFY(!f.tc.parametres.Recommencer);
    for (FauxModule *m : {f.rapide, f.efficace, &demandeur}) {
        QCOMPARE(m->Niveau, QStringLiteral("1"));
        QCOMPARE(m->Commentaire_Niveau, QStringLiteral("1- Doucement, je commence..."));
        // Each window, the unregistered asker included, is written exactly once.
        QCOMPARE(m->ecritures, 1);
    }
    QVERIFY(!f.dialogue());

    // A registered window that asks is written once.
    appliquerNiveau(f.tc.ctx, 2, f.rapide);
    // A registered asker gets two writes in all, not three, so it is not written twice for one
    // call.
    QCOMPARE(f.rapide->ecritures, 2);
    QCOMPARE(f.rapide->Commentaire_Niveau, QStringLiteral("2- Je me débrouille."));
    QVERIFY(f.tc.parametres.Decimal);
}

// QTEST_MAIN, unlike the file lock test's GUI-less main, builds a full application, which the
// widgets need.
QTEST_MAIN(TestFormNiveau)
#include "test_form_niveau.moc"
