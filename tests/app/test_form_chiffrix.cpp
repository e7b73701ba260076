#include "app/disposition_chiffrix.h"
#include "app/form_chiffrix.h"
#include "shell/catalogue.h"
#include "shell/dossiers.h"
#include "shell/en_attente.h"
#include "shell/fenetre_module.h"
#include "shell/historique.h"
#include "shell/lancement.h"
#include "shell/platform/textfiles.h"
#include "shell/reglages.h"
#include "shell/tags_mot_de_passe.h"
#include "shell/ui.h"
#include "support/test_context.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Stands for a module window: when shown, it makes the module it was launched for the current
// one, and is titled after it.
class FenetreModuleFictive : public QWidget, public FenetreModule {
public:
    // The object name and first title are the name passed in; showEvent later replaces the title
    // with the module's title when the catalogue knows the module.
    FenetreModuleFictive(AppContext &contexte, const QString &nom) : ctx_(contexte)
    {
        setObjectName(nom);
        setWindowTitle(nom);
    }
    // Only stores the launch; the module becomes the current one when the window is shown, not
    // when it is launched.
    void lancer(const Lancement &lancement) override { lancement_ = lancement; }
    void afficherNiveau(qint16, const QString &) override {}
    const Lancement &lancement() const override { return lancement_; }
    Lancement lancement_;

protected:
    void showEvent(QShowEvent *evenement) override
    {
        ctx_.etat.No_Module = static_cast<qint16>(lancement_.module);
        if (const Module *module = moduleNumero(lancement_.module))
            setWindowTitle(titreFenetre(module->titre));
        QWidget::showEvent(evenement);
    }

private:
    AppContext &ctx_;
};

// A main window in a scripted context, with stand-in module windows that record their showing.
struct Banc {
    TestContext t;
    std::unique_ptr<Form_Chiffrix> fenetre;

    Banc()
    {
        for (auto [f, nom] : {std::pair{WindowId::Rapide, "Form_Rapide"},
                              {WindowId::Efficace, "Form_Efficace"},
                              {WindowId::Tatonner, "Form_Tatonner"},
                              {WindowId::Quizz, "Form_Quizz"}}) {
            t.windows.add(f, [nom](AppContext &c) { return new FenetreModuleFictive(c, nom); });
        }
        t.windows.add(WindowId::Noms_Joueurs, [](AppContext &) {
            auto *w = new QWidget;
            w->setObjectName("Form_Noms_Joueurs");
            return w;
        });
        fenetre = std::make_unique<Form_Chiffrix>(t.ctx);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    }
    // Gives null both for a window that was never created and for one that exists but is hidden.
    QWidget *visible(WindowId f) const
    {
        QWidget *w = t.windows.existing(f);
        return w && w->isVisible() ? w : nullptr;
    }
};

} // namespace

class TestFormChiffrix : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dispositionAuMinimum();
    void dispositionSousLeMinimum();
    void fenetreGranditAuDemarrage();
    void imagesDessineesAuPremierAffichage();
    void lettresDansLOrdreDesBoutons();
    void touches_data();
    void touches();
    void calculatriceCtrlMajC();
    void questionQuitter_data();
    void questionQuitter();
    void fermetureRefuseeGardeLaFenetre();
    void modeMaitre();
    void quizzSansChoix();
    void quizzChoisi();
    void nombreDeJoueurs();
    void listeQuizzSansCasse();
    void surbrillanceSousLaSouris();
    void dossierDeLaClasse();
    void tablesEtJournaux();
    void dossierDeLaClasseInutilisable();
    void etatDuDossierAuClavier();
    void enregistrementsGardesAjoutesApresLesNoms();

private:
    // Stays alive as long as the test object, so the HOME it provides remains valid for every
    // test.
    QTemporaryDir reglages_;
};

void TestFormChiffrix::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
    // The settings of chiffrix lie in the test's own home.
    qputenv("HOME", QFile::encodeName(reglages_.path()));
}

void TestFormChiffrix::dispositionAuMinimum()
{
    // 9800 by 6990 is exactly the minimum, so neither a new width nor a new height is asked for.
    const DispositionChiffrix d = disposerChiffrix(9800, 6990);
    QVERIFY(!d.nouvelleLargeur && !d.nouvelleHauteur);
    QCOMPARE(qRound(d.frameRapide.width()), 3567);
    QCOMPARE(qRound(d.frameRapide.height()), 3272);
    QCOMPARE(qRound(d.frameJoueurs.top()), 3992);
    QCOMPARE(qRound(d.frameJoueurs.height()), 1098);
    QCOMPARE(qRound(d.frameEfficace.width()), 3267);
    QCOMPARE(qRound(d.frameEfficace.height()), 3599);
    QCOMPARE(qRound(d.frameEfficace.left()), 3787);
    QCOMPARE(qRound(d.frameQuizz.width()), 2467);
    QCOMPARE(qRound(d.frameQuizz.left()), 7153);
    QCOMPARE(qRound(d.frameQuizz.height()), 4850);
    for (const QRectF &b : d.boutonsRapide)
        QCOMPARE(qRound(b.height()), 345);
    // Rows follow each other 100 twips apart.
    QCOMPARE(d.boutonsRapide[1].top(), d.boutonsRapide[0].bottom() + 100);
    QCOMPARE(d.boutonsTatonner[1].top(), d.boutonsTatonner[0].bottom() + 100);
    // The Quit button is a third of the width, starts at one third and is 375 high, with its
    // bottom 800 above the foot: its top is 6990 − 375 − 800 = 5815.
    QCOMPARE(d.boutonQuitter, QRectF(9800.0 / 3, 6990 - 375 - 800, 9800.0 / 3, 375));
    QCOMPARE(d.image2.top(), d.image1.top() - 200);
    // The quiz list stands inside its frame, 120 twips above its foot, at this size and a larger one.
    for (const DispositionChiffrix &e : {d, disposerChiffrix(14000, 9000)}) {
        // The rectangle is placed at the origin because fileQuizz is given in the frame's own
        // coordinates.
        QVERIFY(QRectF(QPointF(0, 0), e.frameQuizz.size()).contains(e.fileQuizz));
        QCOMPARE(e.fileQuizz.bottom(), e.frameQuizz.height() - 120);
    }
}

void TestFormChiffrix::dispositionSousLeMinimum()
{
    // A width of 9705 is under the minimum and is raised to 9800; at 9800 by 6255, only the height
    // is raised, to 6990.
    QCOMPARE(disposerChiffrix(9705, 6255).nouvelleLargeur, std::optional<double>(9800));
    const DispositionChiffrix d = disposerChiffrix(9800, 6255);
    QVERIFY(!d.nouvelleLargeur);
    QCOMPARE(d.nouvelleHauteur, std::optional<double>(6990));
}

void TestFormChiffrix::fenetreGranditAuDemarrage()
{
    Banc b;
    // A margin of 15 below the minimum is allowed for rounding; the window is widened as soon as
    // it is first shown.
    QVERIFY(b.fenetre->largeurExterieure() >= DispositionChiffrix::kLargeurMini - 15);
    QVERIFY(b.fenetre->hauteurExterieure() >= DispositionChiffrix::kHauteurMini - 15);
    b.fenetre->resize(100, 100); // never stays below its minimum
    QVERIFY(b.fenetre->largeurExterieure() >= DispositionChiffrix::kLargeurMini - 15);
    b.fenetre->resize(1600, 1000);
    const QRect quitter = b.fenetre->findChild<QPushButton *>("Bouton_Quitter")->geometry();
    // After a resize the layout is computed again, so the Quit button keeps to a third of the new
    // outer width.
    QCOMPARE(quitter.width(), twips(b.fenetre->largeurExterieure() / 3));
}

void TestFormChiffrix::imagesDessineesAuPremierAffichage()
{
    // The pictures wait for the first showing (the names dialog comes first at start); then both are there.
    Banc b;
    // Counts the fully opaque pixels; more than a tenth of the picture must be opaque, so a blank
    // or transparent pixmap fails.
    for (const char *nom : {"Image1", "Image2"}) {
        const QImage image = b.fenetre->findChild<QLabel *>(nom)->pixmap().toImage();
        int opaques = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaques += image.pixelColor(x, y).alpha() == 255;
        QVERIFY2(opaques > image.width() * image.height() / 10, nom);
    }
}

void TestFormChiffrix::lettresDansLOrdreDesBoutons()
{
    Banc b;
    const QStringList attendus = {"A", "B", "C", "D", "E", "F"};
    // The letters A to F follow the button rows on screen, whose module numbers are 11, 12, 14,
    // 13, 15 and 16 in that order.
    const int rangs[6] = {11, 12, 14, 13, 15, 16};
    for (int i = 0; i < 6; ++i) {
        const QPushButton *bouton = b.fenetre->boutonModule(rangs[i]);
        QLabel *lettre = nullptr;
        // A letter is matched to its button by having the same top, not by its name.
        for (QLabel *l : b.fenetre->frame("Frame_Rapide")->findChildren<QLabel *>()) {
            if (l->geometry().top() == bouton->geometry().top())
                lettre = l;
        }
        QVERIFY(lettre);
        QCOMPARE(lettre->text(), attendus[i]);
    }
    // The label named Label_Rapide_13 carries C, the letter of the third row, whose button is
    // module 14, "Calcul Mental".
    QCOMPARE(b.fenetre->findChild<QLabel *>("Label_Rapide_13")->text(), QStringLiteral("C"));
    QCOMPARE(b.fenetre->boutonModule(14)->text(), QStringLiteral("Calcul Mental"));
}

void TestFormChiffrix::touches_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    QTest::addColumn<int>("module"); // 0: nothing launched
    const int aucun = Qt::NoModifier;
    // Shift+A and Ctrl+B still launch their modules, but Ctrl+C and Shift+C launch nothing, since
    // Ctrl+Shift+C opens the calculator; O has no module.
    QTest::newRow("A") << int(Qt::Key_A) << aucun << 11;
    QTest::newRow("Maj+A") << int(Qt::Key_A) << int(Qt::ShiftModifier) << 11;
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << int(Qt::ControlModifier) << 12;
    QTest::newRow("C") << int(Qt::Key_C) << aucun << 14;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Maj+C") << int(Qt::Key_C) << int(Qt::ShiftModifier) << 0;
    QTest::newRow("D") << int(Qt::Key_D) << aucun << 13;
    QTest::newRow("E") << int(Qt::Key_E) << aucun << 15;
    QTest::newRow("F") << int(Qt::Key_F) << aucun << 16;
    QTest::newRow("G") << int(Qt::Key_G) << aucun << 1;
    QTest::newRow("L") << int(Qt::Key_L) << aucun << 6;
    QTest::newRow("M") << int(Qt::Key_M) << aucun << 21;
    QTest::newRow("N") << int(Qt::Key_N) << aucun << 22;
    QTest::newRow("O") << int(Qt::Key_O) << aucun << 0;
}

void TestFormChiffrix::touches()
{
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QFETCH(int, module);
    Banc b;
    // Keys reach the window whichever control has the focus.
    QTest::keyClick(b.fenetre->File_Quizz(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));
    QCOMPARE(int(b.t.etat.No_Module), module);
    const WindowId famille = module == 0   ? WindowId::Rapide
                             : module < 10 ? WindowId::Efficace
                             : module < 20 ? WindowId::Rapide
                                           : WindowId::Tatonner;
    QCOMPARE(b.visible(famille) != nullptr, module != 0);
    if (module)
        QCOMPARE(b.visible(famille)->windowTitle(), titreFenetre(moduleNumero(module)->titre));
    // No outside program is started by a module shortcut.
    QVERIFY(b.t.launcher.launched.isEmpty());
}

void TestFormChiffrix::calculatriceCtrlMajC()
{
    Banc b;
    QTest::keyClick(b.fenetre.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Ctrl+Shift+C starts the outside program "calc" and leaves the current module unset.
    QCOMPARE(b.t.launcher.launched, QStringList({"calc"}));
    QCOMPARE(int(b.t.etat.No_Module), 0);
}

void TestFormChiffrix::questionQuitter_data()
{
    QTest::addColumn<int>("reponse");
    QTest::newRow("oui") << int(Reponse::Oui);
    QTest::newRow("non") << int(Reponse::Non);
}

void TestFormChiffrix::questionQuitter()
{
    QFETCH(int, reponse);
    const bool oui = Reponse(reponse) == Reponse::Oui;
    Banc b;
    QSignalSpy fin(b.fenetre.get(), &Form_Chiffrix::finDemandee);
    const auto parLeBouton = [&] { b.fenetre->findChild<QPushButton *>("Bouton_Quitter")->click(); };
    // Escape is sent to a module button to check that it reaches the window from a child widget.
    const auto parEchap = [&] { QTest::keyClick(b.fenetre->boutonModule(11), Qt::Key_Escape); };
    const auto parF8 = [&] { b.fenetre->findChild<QAction *>("SbMnu_Quitter")->trigger(); };
    // Before each of the three ways of asking, an answer is queued, so exactly three questions are
    // shown, and finDemandee is emitted once for each Oui.
    for (const auto &demande :
         {std::function<void()>(parLeBouton), std::function<void()>(parEchap), std::function<void()>(parF8)}) {
        b.t.messages.answer(Reponse(reponse));
        demande();
    }
    QCOMPARE(b.t.messages.shown.size(), 3);
    for (const auto &boite : b.t.messages.shown) {
        QCOMPARE(boite.text, QStringLiteral("Voulez-vous quitter Maths à Zoum ?"));
        QCOMPARE(boite.title, QStringLiteral("Quitter Maths à zoum"));
        QCOMPARE(boite.icon, Icone::Question);
        QCOMPARE(boite.buttons, Boutons::OuiNon);
    }
    QCOMPARE(fin.count(), oui ? 3 : 0);
}

void TestFormChiffrix::fermetureRefuseeGardeLaFenetre()
{
    Banc b;
    QSignalSpy fin(b.fenetre.get(), &Form_Chiffrix::finDemandee);
    b.t.messages.answer(Reponse::Non);
    // A refused close makes close() return false, and the window stays visible; accepting it emits
    // finDemandee once.
    QVERIFY(!b.fenetre->close());
    QVERIFY(b.fenetre->isVisible());
    b.t.messages.answer(Reponse::Oui);
    QVERIFY(b.fenetre->close());
    QCOMPARE(fin.count(), 1);
}

void TestFormChiffrix::modeMaitre()
{
    Banc b;
    const QString indice = QStringLiteral("Dans chaque module, cliquez avec le bouton droit de la souris pour accéder "
                                          "aux fonctions du mode maitre...");
    // Turning teacher mode on shows two messages, and turning it off shows only the hint; the
    // action's check mark follows Mode_Maitre.
    b.fenetre->actionModeMaitre()->trigger();
    QCOMPARE(int(b.t.etat.Mode_Maitre), 1);
    QVERIFY(b.fenetre->actionModeMaitre()->isChecked());
    QCOMPARE(b.t.messages.texts(), QStringList({"Mode maître activé", indice}));
    b.t.messages.shown.clear();
    b.fenetre->actionModeMaitre()->trigger();
    QCOMPARE(int(b.t.etat.Mode_Maitre), 0);
    QVERIFY(!b.fenetre->actionModeMaitre()->isChecked());
    QCOMPARE(b.t.messages.texts(), QStringList({indice}));
}

void TestFormChiffrix::quizzSansChoix()
{
    Banc b;
    // With no quiz selected, both the Q key and the quiz button show the same message and launch
    // nothing.
    QTest::keyClick(b.fenetre.get(), Qt::Key_Q);
    b.fenetre->boutonModule(24)->click();
    QCOMPARE(b.t.messages.texts(),
             QStringList(2, QStringLiteral("Il faut d'abord choisir un quizz dans la liste ci-dessous...")));
    QCOMPARE(int(b.t.etat.No_Module), 0);
    QVERIFY(!b.visible(WindowId::Quizz));
}

void TestFormChiffrix::quizzChoisi()
{
    Banc b;
    // An empty file named Capitales.QIZ is made, the list is reloaded and its first row is
    // selected, so the Q key launches module 24 without any message.
    QVERIFY(TextFiles::replaceLines("Capitales.QIZ", {}));
    b.fenetre->remplirListeQuizz();
    b.fenetre->File_Quizz()->setCurrentRow(0);
    QTest::keyClick(b.fenetre.get(), Qt::Key_Q);
    QCOMPARE(int(b.t.etat.No_Module), 24);
    QVERIFY(b.visible(WindowId::Quizz)); // the quiz window's own test shows it titled with the file's name
    QVERIFY(b.t.messages.shown.isEmpty());
}

void TestFormChiffrix::nombreDeJoueurs()
{
    Banc b;
    // Keypad 2 sets two players and opens the names dialog with the tag OK. Plain 1 sets one
    // player without opening it again. A player's name button opens the dialog with that player's
    // number as its tag.
    QTest::keyClick(b.fenetre.get(), Qt::Key_2, Qt::KeypadModifier);
    QCOMPARE(b.t.etat.tags.Form_Rapide, QStringLiteral("2"));
    QCOMPARE(b.t.etat.tags.Form_Noms_Joueurs, QStringLiteral("OK"));
    QCOMPARE(b.t.modalNames, QStringList({"Form_Noms_Joueurs"}));
    QTest::keyClick(b.fenetre.get(), Qt::Key_1);
    QCOMPARE(b.t.etat.tags.Form_Rapide, QStringLiteral("1"));
    QCOMPARE(b.t.modalNames.size(), 1); // offered once only
    b.fenetre->Bouton_Nom_Joueur(2)->click();
    QCOMPARE(b.t.etat.tags.Form_Noms_Joueurs, QStringLiteral("2"));
    QCOMPARE(b.t.modalNames.size(), 2);
}

void TestFormChiffrix::listeQuizzSansCasse()
{
    Banc b;
    // The list matches the qiz extension whatever its case, leaves out notes.txt and sorts without
    // regard to case: A.QIZ, b.qiz, c.Qiz.
    for (const char *nom : {"b.qiz", "A.QIZ", "c.Qiz", "notes.txt"})
        QVERIFY(TextFiles::replaceLines(nom, {}));
    b.fenetre->remplirListeQuizz();
    QStringList noms;
    for (int i = 0; i < b.fenetre->File_Quizz()->count(); ++i)
        noms << b.fenetre->File_Quizz()->item(i)->text();
    QCOMPARE(noms, QStringList({"A.QIZ", "b.qiz", "c.Qiz"}));
}

namespace {

bool gras(const QWidget *w) { return w->font().bold(); }

} // namespace

// The pointer travels over the window as a pupil moves the mouse: the button under it turns
// bold, and a Rapide button or a frame shows its frame's caption in bold.
void TestFormChiffrix::surbrillanceSousLaSouris()
{
    Banc b;
    Form_Chiffrix &f = *b.fenetre;
    const auto frame = [&](const char *nom) { return f.findChild<QGroupBox *>(QString::fromLatin1(nom)); };
    const auto bouton = [&](const char *nom) { return f.findChild<QPushButton *>(QString::fromLatin1(nom)); };
    QGroupBox *rapide = frame("Frame_Rapide");
    QGroupBox *efficace = frame("Frame_Efficace");
    QGroupBox *tatonner = frame("Frame_Tatonner");
    // Returns the names of watched widgets whose boldness differs from the expected set, so an
    // empty list means a match. Only the three frames and the Rapide, Efficace and Tatonner
    // buttons are watched.
    const auto grasAttendus = [&](std::initializer_list<const QWidget *> attendus) {
        QStringList faux;
        for (QWidget *w : f.findChildren<QWidget *>()) {
            const bool attendu = std::find(attendus.begin(), attendus.end(), w) != attendus.end();
            const bool surveille = qobject_cast<QGroupBox *>(w) ? w == rapide || w == efficace || w == tatonner
                                   : qobject_cast<QPushButton *>(w)
                                       ? w->objectName().startsWith("Bouton_Rapide") ||
                                             w->objectName().startsWith("Bouton_Efficace") ||
                                             w->objectName().startsWith("Bouton_Tatonner")
                                       : false;
            if (surveille && gras(w) != attendu)
                faux << w->objectName();
        }
        return faux;
    };

    QTest::mouseMove(efficace, QPoint(10, efficace->height() - 5)); // inside the frame, below its buttons
    QCOMPARE(grasAttendus({efficace}), QStringList());
    QTest::mouseMove(bouton("Bouton_Efficace_2"));
    QCOMPARE(grasAttendus({efficace, bouton("Bouton_Efficace_2")}), QStringList());
    QTest::mouseMove(bouton("Bouton_Rapide_13"));
    // Frame captions stay bold while the pointer moves over buttons: after a Rapide button, the
    // Efficace and Rapide frames are both bold. They clear only when the pointer rests on the
    // Tatonner frame, which alone turns bold, or on the background.
    QCOMPARE(grasAttendus({efficace, rapide, bouton("Bouton_Rapide_13")}), QStringList());
    QTest::mouseMove(bouton("Bouton_Tatonner_22"));
    QCOMPARE(grasAttendus({efficace, rapide, bouton("Bouton_Tatonner_22")}), QStringList());
    QTest::mouseMove(tatonner, QPoint(tatonner->width() - 5, tatonner->height() / 2));
    QCOMPARE(grasAttendus({tatonner}), QStringList());
    // The background between the title and the Efficace frame.
    QWidget *fond = f.centralWidget();
    // This point is 3 pixels left of the Efficace frame and 2 pixels down, on the background.
    QTest::mouseMove(fond, QPoint(efficace->x() - 3, 2));
    QCOMPARE(grasAttendus({}), QStringList());
    // The quiz button is not watched, and resting on it leaves no watched widget bold.
    QTest::mouseMove(bouton("Bouton_Quizz_24"));
    QCOMPARE(grasAttendus({}), QStringList());
}

void TestFormChiffrix::dossierDeLaClasse()
{
    Banc b;
    QVERIFY(QDir().mkdir("partage"));
    QVERIFY(TextFiles::replaceLines("partage/Fractions.qiz", {}));
    const QString partage = QDir("partage").absolutePath();
    const QString depart = QDir::currentPath();
    // Two folder choices are queued: the first dialog is cancelled and the second picks partage.
    b.t.messages.folders.push_back(std::nullopt); // cancelled: nothing changes
    b.t.messages.folders.push_back(partage);
    QAction *action = b.fenetre->findChild<QAction *>("SbMnu_Dossier_Classe");
    QCOMPARE(action->text(), QStringLiteral("Dossier de la classe..."));
    action->trigger();
    QCOMPARE(QDir::currentPath(), depart);
    QVERIFY(b.t.messages.shown.isEmpty());

    action->trigger();
    // Both folder dialogs start at the first folder, because the cancelled choice changed nothing.
    QCOMPARE(b.t.messages.folderStarts, QStringList({depart, depart}));
    QCOMPARE(QDir::currentPath(), partage);
    // The chosen folder becomes the current folder and is stored in the settings under
    // kCleDossierClasse.
    QCOMPARE(Reglages::ouvrir()->value(Folders::kCleDossierClasse).toString(), partage);
    QCOMPARE(b.fenetre->File_Quizz()->count(), 1); // the quiz list is the new folder's
    QCOMPARE(b.fenetre->File_Quizz()->item(0)->text(), QStringLiteral("Fractions.qiz"));
    QCOMPARE(b.t.messages.shown.size(), 1);
    QCOMPARE(b.t.messages.shown[0].icon, Icone::Information);
    QVERIFY(b.t.messages.last().contains("« " + partage + " »"));
}

// "Mes tables" for the player; the journals for the teacher, behind the password.
void TestFormChiffrix::tablesEtJournaux()
{
    Banc b;
    b.t.windows.add(WindowId::Mes_Tables, figurant(QStringLiteral("Form_Mes_Tables")), true);
    b.t.windows.add(WindowId::Mot_De_Passe, figurant(QStringLiteral("Form_Mot_De_Passe")), true);
    b.fenetre->findChild<QAction *>("SbMnu_Mes_Tables")->trigger();
    QCOMPARE(b.t.modalNames, QStringList{"Form_Mes_Tables"});
    b.fenetre->findChild<QAction *>("SbMnu_Journaux_Faits")->trigger();
    QCOMPARE(b.t.modalNames, (QStringList{"Form_Mes_Tables", "Form_Mot_De_Passe"}));
    // The password window is told through its tag which action to carry out once the password is
    // right.
    QCOMPARE(b.t.etat.tags.Form_Mot_De_Passe, TagMotDePasse::Journaux_Faits);
}

void TestFormChiffrix::dossierDeLaClasseInutilisable()
{
    Banc b;
    // A stored folder is set first so the test can check that it is kept when the new choice is a
    // plain file.
    QVERIFY(Folders::retenirDossierClasse(*Reglages::ouvrir(), "/ailleurs"));
    QVERIFY(TextFiles::replaceLines("fichier", {}));
    const QString depart = QDir::currentPath();
    // The choice is a file, not a folder, so the change is refused with an error message naming
    // it.
    b.t.messages.folders.push_back(QDir("fichier").absolutePath());
    b.fenetre->findChild<QAction *>("SbMnu_Dossier_Classe")->trigger();
    QCOMPARE(QDir::currentPath(), depart);
    QCOMPARE(Reglages::ouvrir()->value(Folders::kCleDossierClasse).toString(), QStringLiteral("/ailleurs"));
    QCOMPARE(b.t.messages.shown.size(), 1);
    QCOMPARE(b.t.messages.shown[0].icon, Icone::Erreur);
    QVERIFY(b.t.messages.last().contains("« " + QDir("fichier").absolutePath() + " »"));
}

// The teacher opens the Enseignant menu and picks the folder's state with its keys.
void TestFormChiffrix::etatDuDossierAuClavier()
{
    Banc b;
    // A folder named like a lock file; the state report describes this lock as a folder.
    QVERIFY(QDir().mkdir("Rep-Léa--05-03-06.MAT.lock"));
    // The window must be active for Alt+E to open the Enseignant menu; T then picks the folder
    // state item.
    b.fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(b.fenetre.get()));
    QTest::keyClick(b.fenetre.get(), Qt::Key_E, Qt::AltModifier);
    auto *menu = b.fenetre->findChild<QMenu *>("Mnu_Enseignant");
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_T);
    QCOMPARE(b.t.messages.shown.size(), 1);
    const auto &montre = b.t.messages.shown[0];
    QCOMPARE(montre.title, QStringLiteral("État du dossier de la classe"));
    QCOMPARE(montre.icon, Icone::Avertissement);
    QVERIFY2(montre.text.contains(QStringLiteral("Écriture : possible")), qPrintable(montre.text));
    QVERIFY2(montre.text.contains(QStringLiteral("Verrou « Rep-Léa--05-03-06.MAT.lock » : un dossier")),
             qPrintable(montre.text));
}

// Records kept on this computer by an earlier run are appended once the names dialog has been drawn,
// not before it.
void TestFormChiffrix::enregistrementsGardesAjoutesApresLesNoms()
{
    Banc b;
    // While the lock folder exists, the record cannot be written and is kept for later (Garde);
    // the lock is then removed so that a later write can succeed.
    QVERIFY(QDir().mkdir("RESULTAT.MAT.lock"));
    QCOMPARE(Historique::ecrireHistorique({"partie d'hier"}).sort, EnAttente::Sort::Garde);
    QVERIFY(QDir().rmdir("RESULTAT.MAT.lock"));
    bool ecritAvantLesNoms = true;
    QPointer<QWidget> noms;
    // Notes whether RESULTAT.MAT already exists at the moment the names dialog is opened.
    b.t.onModal = [&](QWidget *fenetre) {
        noms = fenetre;
        ecritAvantLesNoms = QFile::exists("RESULTAT.MAT");
        fenetre->show();
    };
    b.fenetre->demarrer();
    QCOMPARE(b.t.modalNames, QStringList{"Form_Noms_Joueurs"});
    QVERIFY(!ecritAvantLesNoms);
    QVERIFY(QTest::qWaitForWindowExposed(noms));
    // QTRY waits until the kept record is written with a \r\n line end, after which nothing is
    // left waiting.
    QTRY_COMPARE(fileBytes("RESULTAT.MAT"), QByteArray("partie d'hier\r\n"));
    QVERIFY(EnAttente::enAttente().isEmpty());
}

QTEST_MAIN(TestFormChiffrix)
#include "test_form_chiffrix.moc"
