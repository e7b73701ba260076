#include "shell/fenetre_module.h"
#include "shell/historique.h"
#include "shell/ui.h"
#include "support/test_context.h"
#include "tatonner/form_tatonner.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Stands for a window built elsewhere (level chooser, help, password, main window).
void enregistrerFigurant(TestContext &t, WindowId fenetre, const QString &nom)
{
    // Tests check whether such a window was made with t.windows.existing, and which one was shown
    // modally through its name in t.modalNames.
    t.windows.add(fenetre, figurant(nom));
}

// The Tatonner window entered from the main window for `module`.
struct Fixture {
    // Entering a module applies its level 1 (for 22: numbers below 100, roots to the tenth).
    explicit Fixture(int module)
    {
        // Set before the launch, as the main window does when a module is picked;
        // moduleDUneAutreFamille later changes it to check that the window keeps its own module.
        t.etat.No_Module = static_cast<qint16>(module);
        // Registered before the window is built, so every dialog the window opens is an empty
        // widget that carries a name.
        enregistrerFigurant(t, WindowId::Niveau, QStringLiteral("Form_Niveau"));
        enregistrerFigurant(t, WindowId::Aide, QStringLiteral("Form_Aide"));
        enregistrerFigurant(t, WindowId::Mot_De_Passe, QStringLiteral("Form_Mot_De_Passe"));
        enregistrerFigurant(t, WindowId::Chiffrix, QStringLiteral("Form_Chiffrix"));
        fenetre = std::make_unique<Form_Tatonner>(t.ctx);
        lancerModule(*fenetre, t.etat, module);
        // The launch is followed by the activation the window gets when it is shown; together they
        // apply level 1 without any level chooser, as entreeDansUnModule checks.
        fenetre->activer();
    }
    // The widget that has the keyboard focus, where a key typed by the pupil goes.
    QWidget *focus() const
    {
        QWidget *w = fenetre->focusWidget();
        // qFatal ends the whole test run, not only the current test.
        if (!w)
            qFatal("no focus");
        return w;
    }
    // Keys go to whatever has the focus, so the tests that use taper and touche also check where
    // the window puts the focus.
    void taper(const QString &texte) { QTest::keyClicks(focus(), texte); }
    void touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier)
    {
        QTest::keyClick(focus(), cle, modificateurs);
    }

    template <class T> T *controle(const char *nom) const
    {
        // Searches all descendants by object name.
        T *c = fenetre->findChild<T *>(QString::fromLatin1(nom));
        if (!c)
            qFatal("no control %s", nom);
        return c;
    }
    QString texte(const char *label) const { return controle<QLabel>(label)->text(); }
    QLineEdit *reponse() const { return controle<QLineEdit>("Reponse"); }
    QPushButton *bouton(const char *nom) const { return controle<QPushButton>(nom); }
    QStringList lignes() const
    {
        QStringList l;
        auto *liste = controle<QListWidget>("Liste_Propositions");
        for (int i = 0; i < liste->count(); ++i)
            l << liste->item(i)->text();
        return l;
    }

    // "Jouer maintenant !" with the draws that give this number.
    void jouer(QList<double> tirages)
    {
        // The draws are fed before the click because they are taken while the click is handled.
        t.random.feed(tirages);
        bouton("Bouton_Jouer")->click();
    }
    void proposer(const QString &tape)
    {
        // Sets the text and clicks OK without going through the keyboard; taper and touche cover
        // the key path.
        reponse()->setText(tape);
        bouton("Bouton_OK")->click();
    }
    void attendre(int secondes)
    {
        // One call stands for one second of play, with no real waiting; each tick adds one to
        // Temps while a game runs.
        for (int i = 0; i < secondes; ++i)
            fenetre->Timer1_Timer();
    }
    // A game of `essais` proposals, the last one right, lasting `secondes`.
    void partie(const QString &faux, const QString &juste, int essais, int secondes)
    {
        // The time passes before the first proposal. For example, essais 8 and secondes 40 give 40
        // ticks, then seven wrong proposals, then the right one.
        attendre(secondes);
        for (int i = 1; i < essais; ++i)
            proposer(faux);
        proposer(juste);
    }

    TestContext t;
    std::unique_ptr<Form_Tatonner> fenetre;
};

// Two draws, 0.0 then nombre / 9999.0. The tests check that, at the level first applied in module
// 21, these give the number `nombre` itself; for example, 6000 / 9999.0 gives 6000.
QList<double> tirageMystere(int nombre) { return {0.0, nombre / 9999.0}; }

// The window system hands the activation to `fenetre`, as a window manager does.
void donnerLaMain(QWidget *fenetre)
{
    fenetre->activateWindow();
    // Activation arrives through events, which must be delivered before the check; a failed
    // QCOMPARE here returns only from this helper.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), fenetre);
}

} // namespace

// Qt Test runs these slots in the order they are declared, and each X_data slot fills the table of
// the slot X.
class TestFormTatonner : public QObject {
    Q_OBJECT
private slots:
    void entreeDansUnModule();
    void activationPourLeMemeModule();
    void jouerFermeLaRegle();
    void mystereTropPetitTropGrand();
    void pasUnNombre();
    void moyennesDesParties_data();
    void moyennesDesParties();
    void racinesCarrees_data();
    void racinesCarrees();
    void quitter();
    void dialoguesArretentLaPartie_data();
    void dialoguesArretentLaPartie();
    void boutonJouerSauteAvantLePremierClic();
    void toucheEntreeEtPointDuPaveNumerique();
    void moduleDUneAutreFamille();
    void retourDUneBoiteDeMessage();
    void apresUneVictoireLaRegleAttendEntree_data();
    void apresUneVictoireLaRegleAttendEntree();
    void separateurDansUneProposition_data();
    void separateurDansUneProposition();
};

void TestFormTatonner::entreeDansUnModule()
{
    Fixture f(22);
    QCOMPARE(f.texte("Label_Titre"), QStringLiteral("Racines carrées"));
    QCOMPARE(f.fenetre->windowTitle(), QStringLiteral("Maths à Zoum... [Racines carrées]"));
    // Level 1 applied by a plain call: no level chooser is shown, no restart is left pending.
    QCOMPARE(f.t.etat.Niveau_Actuel, qint16(1));
    // Level 1 of module 22 means numbers below 100 and one factor.
    QCOMPARE(f.t.parametres.Nb_Maxi, QStringLiteral("100"));
    QCOMPARE(f.t.parametres.Nb_Facteurs, QStringLiteral("1"));
    QVERIFY(!f.t.parametres.Recommencer);
    QVERIFY(!f.t.windows.existing(WindowId::Niveau));
    QVERIFY(f.t.modalNames.isEmpty());
    // The rules, paused: no number drawn, no clock, nothing to type into.
    QCOMPARE(f.fenetre->jeu().etat(), Jeu_Tatonner::Etat::Regle);
    QVERIFY(f.fenetre->regleOuverte());
    QVERIFY(!f.fenetre->Timer1()->isActive());
    QVERIFY(f.bouton("Bouton_Jouer")->isEnabled());
    QVERIFY(f.bouton("Bouton_Relire_Regle")->isHidden());
    QVERIFY(!f.reponse()->isEnabled());
    QCOMPARE(f.t.random.draws, 0);

    // One draw of 0.5 with Nb_Maxi set to 100 gives 50, the number whose square root the pupil
    // must guess.
    f.jouer({0.5});
    QCOMPARE(f.fenetre->partie().Nb_Carre(), qint64(50));

    // The level chooser writes the level labels through the module-window interface.
    auto *module = dynamic_cast<FenetreModule *>(static_cast<QWidget *>(f.fenetre.get()));
    QVERIFY(module);
    module->afficherNiveau(3, QStringLiteral("3- Facile, pour moi..."));
    QCOMPARE(f.texte("Niveau"), QStringLiteral("3"));
    QCOMPARE(f.texte("Commentaire_Niveau"), QStringLiteral("3- Facile, pour moi..."));
}

void TestFormTatonner::activationPourLeMemeModule()
{
    Fixture f(21);
    f.jouer(tirageMystere(6000));
    f.attendre(12);
    f.proposer(QStringLiteral("5000"));
    f.proposer(QStringLiteral("4000"));
    // 4000 comes right after 5000 was said to be too small, so it counts as one foolish proposal.
    QCOMPARE(f.texte("Nb_Stupide"), QStringLiteral("1"));

    // The level chooser asked for a restart and the settings dialog left its closing mark:
    // both are taken, and the window waits on its rules; the next game draws its number.
    f.t.parametres.Recommencer = true;
    f.t.parametres.Tag = QStringLiteral("OK");
    // Kept to prove that the activation itself draws nothing.
    const int tirages = f.t.random.draws;
    f.fenetre->activer();
    QVERIFY(!f.t.parametres.Recommencer);
    QVERIFY(f.t.parametres.Tag.isEmpty());
    QCOMPARE(f.t.random.draws, tirages);
    QVERIFY(f.fenetre->regleOuverte());
    QVERIFY(!f.fenetre->Timer1()->isActive());
    // Every count is back to zero, the averages included.
    for (const char *label : {"Temps", "Temps_Moyen", "Nb_Rep", "Rep_OK", "Nb_Essais_Moyen"})
        QCOMPARE(f.texte(label), QStringLiteral("0"));
    QCOMPARE(f.t.modalNames, QStringList());
    f.jouer(tirageMystere(1234));
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 1234.0);
    QCOMPARE(f.lignes(), QStringList{QStringLiteral("Propose un nombre...")});
    QCOMPARE(f.texte("Nb_Stupide"), QStringLiteral("0"));
}

void TestFormTatonner::jouerFermeLaRegle()
{
    Fixture f(21);
    f.jouer(tirageMystere(6000));
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 6000.0);
    QVERIFY(!f.fenetre->regleOuverte());
    // Playing folds the rules panel down to its folded height, which is given in twips.
    QCOMPARE(f.controle<QGroupBox>("Frame_Regle")->height(), twips(DispositionCadre{}.hauteurRegleRepliee));
    QVERIFY(!f.bouton("Bouton_Relire_Regle")->isHidden());
    QVERIFY(!f.bouton("Bouton_Jouer")->isEnabled());
    QVERIFY(f.fenetre->Timer1()->isActive());
    QCOMPARE(f.texte("commentaire"), QStringLiteral("Essaie de deviner le nombre que j'ai en tête..."));
    QCOMPARE(f.lignes(), QStringList{QStringLiteral("Propose un nombre...")});
    QVERIFY(f.reponse()->text().isEmpty());
    QVERIFY(f.reponse()->isEnabled());
    f.attendre(3);
    QCOMPARE(f.texte("Temps"), QStringLiteral("3"));

    // Reopening the rules pauses the game: the clock stops, but Temps keeps its 3 seconds.
    f.bouton("Bouton_Relire_Regle")->click();
    QVERIFY(f.fenetre->regleOuverte());
    QVERIFY(f.bouton("Bouton_Relire_Regle")->isHidden());
    QVERIFY(f.bouton("Bouton_Jouer")->isEnabled());
    QVERIFY(!f.fenetre->Timer1()->isActive());
    QCOMPARE(f.texte("Temps"), QStringLiteral("3"));

    // Playing again is a new game: a new number, the clock from zero.
    f.jouer(tirageMystere(10));
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 10.0);
    QCOMPARE(f.texte("Temps"), QStringLiteral("0"));
}

void TestFormTatonner::mystereTropPetitTropGrand()
{
    Fixture f(21);
    f.jouer(tirageMystere(6000));
    // 5000 is below the mystery number of 6000.
    f.proposer(QStringLiteral("5000"));
    QCOMPARE(f.texte("commentaire"), QStringLiteral("5000 est trop petit"));
    QVERIFY(f.t.messages.shown.isEmpty());
    // 3000 is below 5000, which was already said to be too small, so the foolish-proposal box
    // shows and the count rises.
    f.proposer(QStringLiteral("3000"));
    QCOMPARE(f.t.messages.texts(),
             QStringList{QStringLiteral("Ne sois pas stupide !\nTu avais déjà proposé 5000 et je t'avais dis qu'il "
                                        "était trop petit !")});
    QCOMPARE(f.texte("Nb_Stupide"), QStringLiteral("1"));
    // No box for 4000 even though it is below 5000. These expectations hold only if 4000 is judged
    // against 3000, the proposal just before it, not against 5000.
    f.proposer(QStringLiteral("4000"));
    f.proposer(QStringLiteral("7000"));
    QCOMPARE(f.t.messages.shown.size(), 1);
    QCOMPARE(f.texte("Nb_Stupide"), QStringLiteral("1"));
    // Foolish proposals are counted among the answers, so there are four so far.
    QCOMPARE(f.texte("Nb_Rep"), QStringLiteral("4"));
    QCOMPARE(f.texte("commentaire"), QStringLiteral("7000 est trop grand"));

    // These 40 seconds go into the time average of the game that is about to be won.
    f.attendre(40);
    f.proposer(QStringLiteral("6000"));
    QCOMPARE(f.lignes(), (QStringList{"Propose un nombre...", "5000 est trop petit", "3000 est trop petit",
                                      "4000 est trop petit", "7000 est trop grand", "GAGNE !"}));
    auto *liste = f.controle<QListWidget>("Liste_Propositions");
    // The last row, the win, is the one selected.
    QCOMPARE(liste->currentRow(), liste->count() - 1);
    QCOMPARE(f.texte("commentaire"), QStringLiteral("Gagné !"));
    QVERIFY(!f.bouton("Bouton_Recommencer")->isHidden());
    QVERIFY(!f.reponse()->isEnabled());
    QVERIFY(!f.fenetre->Timer1()->isActive());
    QCOMPARE(f.texte("Nb_Rep"), QStringLiteral("5"));
    QCOMPARE(f.texte("Rep_OK"), QStringLiteral("1"));

    // "Recommencer" draws a new number and starts the clock from 0; the averages stay.
    f.t.random.feed(tirageMystere(42));
    f.bouton("Bouton_Recommencer")->click();
    QVERIFY(f.bouton("Bouton_Recommencer")->isHidden());
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 42.0);
    QCOMPARE(f.texte("Temps"), QStringLiteral("0"));
    QCOMPARE(f.texte("Nb_Rep"), QStringLiteral("0"));
    QCOMPARE(f.texte("Nb_Stupide"), QStringLiteral("0"));
    // Five proposals were made in the only game won so far.
    QCOMPARE(f.texte("Nb_Essais_Moyen"), QStringLiteral("5"));
    QVERIFY(f.fenetre->Timer1()->isActive());
    QVERIFY(f.reponse()->isEnabled());
}

void TestFormTatonner::pasUnNombre()
{
    Fixture f(21);
    f.jouer(tirageMystere(6000));
    // An empty box, letters after digits and two separators are each refused with the same box.
    for (const QString &tape : {QString(), QStringLiteral("12abc"), QStringLiteral("4.5,1")}) {
        f.proposer(tape);
        QCOMPARE(f.t.messages.last(), QStringLiteral("ATTENTION, il faut entrer un vrai nombre..."));
        QCOMPARE(f.t.messages.shown.last().buttons, Boutons::Ok);
    }
    // None of them is counted as an answer or listed, and the box is emptied each time.
    QCOMPARE(f.t.messages.shown.size(), 3);
    QCOMPARE(f.texte("Nb_Rep"), QStringLiteral("0"));
    QCOMPARE(f.lignes(), QStringList{QStringLiteral("Propose un nombre...")});
    QVERIFY(f.reponse()->text().isEmpty());
}

void TestFormTatonner::moyennesDesParties_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<QList<double>>("tirage");
    QTest::addColumn<QString>("faux");
    QTest::addColumn<QString>("juste");
    // Nb_Essais_Moyen and Temps_Moyen after each win of 8 proposals in 40 s, 5 in 21 s, 6 in 20 s.
    QTest::addColumn<QStringList>("moyennes");

    // Each row gives the expected averages in pairs. The values follow a running average taken on
    // the value shown and cut rather than rounded. In 21, the time (40 + 21) / 2 = 30.5 shows as
    // 30, then (30 × 2 + 20) / 3 = 26.67 shows as 26. In 22, cut to one decimal, 30,5 is followed
    // by (30.5 × 2 + 20) / 3 = 27.
    QTest::newRow("21 whole numbers") << 21 << tirageMystere(6000) << "5000"
                                      << "6000" << QStringList{"8", "40", "6", "30", "6", "26"};
    // The draw 0.5 gives the number 50; 7 is a wrong root and 7,1 the right one.
    QTest::newRow("22 real numbers, cut to one decimal") << 22 << QList<double>{0.5} << "7"
                                                         << "7,1" << QStringList{"8", "40", "6,5", "30,5", "6,3", "27"};
}

void TestFormTatonner::moyennesDesParties()
{
    QFETCH(int, module);
    QFETCH(QList<double>, tirage);
    QFETCH(QString, faux);
    QFETCH(QString, juste);
    QFETCH(QStringList, moyennes);

    Fixture f(module);
    const int parties[3][2] = {{8, 40}, {5, 21}, {6, 20}};
    QStringList historique;
    for (int i = 0; i < 3; ++i) {
        // Each game starts one minute later than the one before, so each history record heads with
        // its own time.
        f.t.clock.moment = QDateTime(QDate(2006, 3, 5), QTime(14, 30 + i));
        f.t.random.feed(tirage);
        // The first game starts from the rules, and the later ones from Recommencer, which shows
        // after a win.
        if (i == 0)
            f.bouton("Bouton_Jouer")->click();
        else
            f.bouton("Bouton_Recommencer")->click();
        f.partie(faux, juste, parties[i][0], parties[i][1]);
        QCOMPARE((QStringList{f.texte("Nb_Essais_Moyen"), f.texte("Temps_Moyen")}), moyennes.mid(2 * i, 2));
        QCOMPARE(f.texte("Rep_OK"), QString::number(i + 1));
        // The block expected for each win: a line of 42 dashes, a heading, a blank line and the
        // two averages.
        historique << QString(42, QLatin1Char('-')) << QStringLiteral("Tâtonner du 05/03/06 à 14:3%1").arg(i)
                   << QString() << QStringLiteral("  Nb essais moyens : ") + moyennes[2 * i]
                   << QStringLiteral("  Temps moyen      : ") + moyennes[2 * i + 1];
    }
    // Module 22 leaves no history file, while module 21's file is CR LF text as crlf builds it.
    if (module == 22)
        QVERIFY(!QFile::exists(Historique::kFichierHistorique));
    else
        QCOMPARE(fileBytes(Historique::kFichierHistorique), crlf(historique));
}

void TestFormTatonner::racinesCarrees_data()
{
    QTest::addColumn<QString>("nbMaxi");
    QTest::addColumn<double>("tirage");
    QTest::addColumn<QString>("ouverture");
    QTest::addColumn<QStringList>("tapes");
    QTest::addColumn<QStringList>("lignes");
    QTest::addColumn<QString>("commentaire");

    // The draw 0.5 with Nb_Maxi 100 gives 50; 7,1 is taken as the approximation, since 7,1 × 7,1 =
    // 50,41, while 7 is not.
    QTest::newRow("50, root 7,1") << "100" << 0.5 << "Essaie de deviner la racine carrée de 50"
                                  << QStringList{"7", "7,1"}
                                  << QStringList{"Propose un nombre...", "7 x 7 = 49", "7,1 x 7,1 = 50,41",
                                                 "BONNE APPROXIMATION !"}
                                  << "Gagné !";
    // 7,2 × 7,2 = 51,84 is not accepted, so the game goes on.
    QTest::newRow("50, not yet") << "100" << 0.5 << "Essaie de deviner la racine carrée de 50" << QStringList{"7,2"}
                                 << QStringList{"Propose un nombre...", "7,2 x 7,2 = 51,84"}
                                 << "Essaie d'approcher au plus près la racine carrée de 50";
    QTest::newRow("number 0") << "100" << 0.0 << "Essaie de deviner la racine carrée de 0" << QStringList{"0"}
                              << QStringList{"Propose un nombre...", "0 x 0 = 0", "BONNE APPROXIMATION !"} << "Gagné !";
    // 50000 lies beyond 32767, the largest signed 16-bit value.
    QTest::newRow("beyond 16 bits") << "100000" << 0.5 << "Essaie de deviner la racine carrée de 50000"
                                    << QStringList{"223,6"}
                                    << QStringList{"Propose un nombre...", "223,6 x 223,6 = 49996,96",
                                                   "BONNE APPROXIMATION !"}
                                    << "Gagné !";
}

void TestFormTatonner::racinesCarrees()
{
    QFETCH(QString, nbMaxi);
    QFETCH(double, tirage);
    QFETCH(QString, ouverture);
    QFETCH(QStringList, tapes);
    QFETCH(QStringList, lignes);
    QFETCH(QString, commentaire);

    Fixture f(22);
    // Set after the Fixture has applied level 1 but before the draw, which reads it.
    f.t.parametres.Nb_Maxi = nbMaxi;
    f.jouer({tirage});
    QCOMPARE(f.texte("commentaire"), ouverture);
    for (const QString &tape : tapes)
        f.proposer(tape);
    QCOMPARE(f.lignes(), lignes);
    QCOMPARE(f.texte("commentaire"), commentaire);
    QCOMPARE(f.texte("Nb_Rep"), QString::number(tapes.size()));
    QCOMPARE(f.texte("Nb_Stupide"), QStringLiteral("0"));
    QVERIFY(f.t.messages.shown.isEmpty());
}

void TestFormTatonner::quitter()
{
    Fixture f(21);
    f.jouer(tirageMystere(6000));
    f.attendre(3);
    // Escape asks whether to leave; with no answer queued, ScriptedMessages replies Non.
    QTest::keyClick(f.fenetre.get(), Qt::Key_Escape);
    QCOMPARE(f.t.messages.shown.size(), 1);
    const auto question = f.t.messages.shown.last();
    QCOMPARE(question.text, QStringLiteral("Voulez-vous quitter le module Tâtonner ?"));
    QCOMPARE(question.title, QStringLiteral("Quitter le module"));
    QCOMPARE(question.icon, Icone::Question);
    QCOMPARE(question.buttons, Boutons::OuiNon);
    // No: five seconds of penalty, and the game goes on.
    QCOMPARE(f.texte("Temps"), QStringLiteral("8"));
    QVERIFY(f.fenetre->Timer1()->isActive());

    // Shown first, so that isHidden below proves the window was hidden by leaving.
    f.fenetre->show();
    f.t.messages.answer(Reponse::Oui);
    f.bouton("Bouton_Quitter")->click();
    QVERIFY(f.fenetre->isHidden());
    QVERIFY(!f.fenetre->Timer1()->isActive());
    QVERIFY(f.t.windows.existing(WindowId::Chiffrix)->isVisible());
    QCOMPARE(f.texte("Temps"), QStringLiteral("8"));
}

void TestFormTatonner::dialoguesArretentLaPartie_data()
{
    QTest::addColumn<int>("touche");
    QTest::addColumn<QString>("dialogue");

    QTest::newRow("F1 help") << int(Qt::Key_F1) << "Form_Aide";
    QTest::newRow("F2 level") << int(Qt::Key_F2) << "Form_Niveau";
    QTest::newRow("F3 password") << int(Qt::Key_F3) << "Form_Mot_De_Passe";
    // 0 stands for a click on the level button instead of a key.
    QTest::newRow("level button") << 0 << "Form_Niveau";
}

void TestFormTatonner::dialoguesArretentLaPartie()
{
    QFETCH(int, touche);
    QFETCH(QString, dialogue);

    Fixture f(21);
    f.jouer(tirageMystere(6000));
    f.attendre(9);
    // A won game and then a new one, so the counts are not zero before the dialog opens.
    f.proposer(QStringLiteral("100"));
    f.proposer(QStringLiteral("6000"));
    f.t.random.feed(tirageMystere(77));
    f.bouton("Bouton_Recommencer")->click();
    f.attendre(4);

    bool horlogePendant = true;
    // Runs while the dialog would be open, recording whether the clock was stopped at that moment.
    f.t.onModal = [&](QWidget *) { horlogePendant = f.fenetre->Timer1()->isActive(); };
    if (touche)
        QTest::keyClick(f.fenetre.get(), Qt::Key(touche));
    else
        f.bouton("Bouton_Niveau")->click();
    QCOMPARE(f.t.modalNames, QStringList{dialogue});
    QVERIFY(!horlogePendant);
    // F3 marks the password request and records the window that made it.
    if (touche == Qt::Key_F3) {
        QCOMPARE(f.t.etat.tags.Form_Mot_De_Passe, QStringLiteral("PARAMETRES"));
        QCOMPARE(f.t.etat.tags.demandeurMotDePasse.data(), static_cast<QWidget *>(f.fenetre.get()));
    }

    // Back from the dialog: rules open, clock stopped, every count at 0.
    QVERIFY(f.fenetre->regleOuverte());
    QVERIFY(!f.fenetre->Timer1()->isActive());
    for (const char *label : {"Temps", "Temps_Moyen", "Nb_Rep", "Rep_OK", "Nb_Essais_Moyen"})
        QCOMPARE(f.texte(label), QStringLiteral("0"));

    // "Jouer maintenant !" starts a new number.
    f.jouer(tirageMystere(300));
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 300.0);
    QVERIFY(f.fenetre->Timer1()->isActive());
}

void TestFormTatonner::boutonJouerSauteAvantLePremierClic()
{
    Fixture f(21);
    QPushButton *jouer = f.bouton("Bouton_Jouer");
    // Each hover feeds two draws and returns where the button stands afterwards.
    const auto survoler = [&](QList<double> tirages) {
        f.t.random.feed(tirages);
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(5, 5), jouer->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(jouer, &mouvement);
        return jouer->x();
    };
    QCOMPARE(survoler({0.4, 0.9}), twips(0));
    QCOMPARE(survoler({0.9, 0.2}), twips(0)); // one chance in two: it stays
    QCOMPARE(survoler({0.9, 0.6}), twips(6200));
    QCOMPARE(survoler({0.1, 0.51}), twips(3120));
    // Eight values were fed and none are left, so each of the four hovers took exactly two draws.
    QCOMPARE(f.t.random.remaining(), std::size_t(0));

    f.jouer(tirageMystere(6000));
    // After a first play the rules are reopened; hovering then draws nothing and the button stays
    // where it was.
    f.bouton("Bouton_Relire_Regle")->click();
    const int draws = f.t.random.draws;
    QCOMPARE(survoler({0.4, 0.9}), twips(3120));
    QCOMPARE(f.t.random.draws, draws);
}

void TestFormTatonner::toucheEntreeEtPointDuPaveNumerique()
{
    Fixture f(21);
    f.fenetre->show();
    QLineEdit *reponse = f.reponse();

    // Rules open: Enter is "Jouer maintenant !", whatever has the focus.
    f.bouton("Bouton_Quitter")->setFocus();
    f.t.random.feed(tirageMystere(4567));
    // Return reaches the Quitter button, yet it plays.
    f.touche(Qt::Key_Return);
    QVERIFY(!f.fenetre->regleOuverte());
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 4567.0);

    // Rules closed: Enter in the answer box proposes; the keypad's decimal key types the separator.
    QCOMPARE(f.fenetre->focusWidget(), reponse);
    QTest::keyClicks(reponse, QStringLiteral("12"));
    QTest::keyClick(reponse, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(reponse, Qt::Key_5, Qt::KeypadModifier);
    QCOMPARE(reponse->text(), QStringLiteral("12,5"));
    // Keypad Enter proposes and then empties the box.
    QTest::keyClick(reponse, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.lignes().last(), QStringLiteral("12,5 est trop petit"));
    QVERIFY(reponse->text().isEmpty());

    // The full stop of the main keyboard stays a full stop.
    QTest::keyClicks(reponse, QStringLiteral("1.5"));
    QCOMPARE(reponse->text(), QStringLiteral("1.5"));
}

// The main window stays usable beside this one: launching a Rapide module and coming back here
// goes on with the module this window serves.
void TestFormTatonner::moduleDUneAutreFamille()
{
    Fixture f(21);
    f.jouer(tirageMystere(6000));

    // As if the main window had launched module 11 in the meantime; activating this window brings
    // back 21 without opening the level chooser.
    f.t.etat.No_Module = 11;
    f.fenetre->activer();
    QCOMPARE(f.t.etat.No_Module, qint16(21));
    QCOMPARE(f.texte("Label_Titre"), QStringLiteral("Tâtonner"));
    QVERIFY(!f.t.windows.existing(WindowId::Niveau));
    f.jouer(tirageMystere(300));
    QCOMPARE(f.texte("commentaire"), QStringLiteral("Essaie de deviner le nombre que j'ai en tête..."));
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 300.0);
}

// A message box of the window is no dialog: when the window gets the activation back from it,
// the game goes on. Coming back from another window is an activation.
void TestFormTatonner::retourDUneBoiteDeMessage()
{
    Fixture f(21);
    QWidget *fenetre = f.fenetre.get();
    fenetre->show();
    // The window must really hold the activation before the box takes it away.
    donnerLaMain(fenetre);
    f.jouer(tirageMystere(6000));
    f.proposer(QStringLiteral("5000"));
    f.attendre(7);

    QMessageBox boite(QMessageBox::NoIcon, QString(), QStringLiteral("Ne sois pas stupide !"), QMessageBox::Ok,
                      fenetre);
    boite.show();
    donnerLaMain(&boite);
    boite.hide();
    // Back from the message box nothing is reset, and the clock keeps running.
    donnerLaMain(fenetre);
    QVERIFY(!f.fenetre->regleOuverte());
    QVERIFY(f.fenetre->Timer1()->isActive());
    QCOMPARE(f.texte("Nb_Rep"), QStringLiteral("1"));
    QCOMPARE(f.texte("Temps"), QStringLiteral("7"));

    boite.show();
    donnerLaMain(&boite);
    boite.hide();
    QWidget *principale = f.t.windows.window(WindowId::Chiffrix);
    principale->show();
    // Going through the main window first makes the return count as an activation, so the rules
    // reopen and the game starts over.
    donnerLaMain(principale);
    donnerLaMain(fenetre);
    QVERIFY(f.fenetre->regleOuverte());
    QVERIFY(!f.fenetre->Timer1()->isActive());
    QCOMPARE(f.texte("Temps"), QStringLiteral("0"));
}

void TestFormTatonner::apresUneVictoireLaRegleAttendEntree_data()
{
    QTest::addColumn<QString>("chemin");
    QTest::newRow("leave and come back") << "leave";
    QTest::newRow("F1 help") << "F1";
    QTest::newRow("F2 level") << "F2";
}

// A game won, then the rules shown again: Enter starts a new game from zero, never the
// "Recommencer" hidden behind the rules; nothing runs and nothing is typed while they are shown.
void TestFormTatonner::apresUneVictoireLaRegleAttendEntree()
{
    QFETCH(QString, chemin);

    Fixture f(21);
    QWidget *fenetre = f.fenetre.get();
    fenetre->show();
    donnerLaMain(fenetre);
    f.t.random.feed(tirageMystere(6000));
    // Played with keys only: Return starts the game, and Return and keypad Enter propose.
    f.touche(Qt::Key_Return);
    f.attendre(9);
    f.taper(QStringLiteral("5000"));
    f.touche(Qt::Key_Return);
    f.taper(QStringLiteral("6000"));
    f.touche(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.fenetre->jeu().etat(), Jeu_Tatonner::Etat::Fini);
    // After the win the focus is on Recommencer, which the rules will later hide.
    QCOMPARE(f.focus(), f.bouton("Bouton_Recommencer"));
    // Kept to check later that coming back writes no second record.
    const QByteArray unEnregistrement = fileBytes(Historique::kFichierHistorique);
    QVERIFY(unEnregistrement.contains("Temps moyen      : 9"));

    // Leaving answers Oui to the question; then the main window takes the activation and hands it
    // back.
    if (chemin == QLatin1String("leave")) {
        f.t.messages.answer(Reponse::Oui);
        f.touche(Qt::Key_Escape);
        QVERIFY(fenetre->isHidden());
        QWidget *principale = f.t.windows.window(WindowId::Chiffrix);
        donnerLaMain(principale);
        fenetre->show();
        donnerLaMain(fenetre);
    } else {
        f.touche(chemin == QLatin1String("F1") ? Qt::Key_F1 : Qt::Key_F2);
    }

    QCOMPARE(f.fenetre->jeu().etat(), Jeu_Tatonner::Etat::Regle);
    QVERIFY(f.fenetre->regleOuverte());
    QVERIFY(f.bouton("Bouton_Recommencer")->isHidden());
    QCOMPARE(f.focus(), f.bouton("Bouton_Jouer"));
    const int tirages = f.t.random.draws;
    // Seven ticks and some typing while the rules are shown must change nothing and draw nothing.
    f.attendre(7);
    f.taper(QStringLiteral("123"));
    QVERIFY(f.reponse()->text().isEmpty());
    QCOMPARE(f.texte("Temps"), QStringLiteral("0"));
    QVERIFY(!f.fenetre->Timer1()->isActive());
    QCOMPARE(f.t.random.draws, tirages);

    f.t.random.feed(tirageMystere(300));
    // Enter plays instead of pressing the hidden Recommencer, so the game starts over from zero.
    f.touche(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f.fenetre->jeu().etat(), Jeu_Tatonner::Etat::Question);
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 300.0);
    QVERIFY(!f.fenetre->regleOuverte());
    QCOMPARE(f.texte("Temps"), QStringLiteral("0"));
    QCOMPARE(f.texte("Nb_Rep"), QStringLiteral("0"));
    QCOMPARE(f.focus(), static_cast<QWidget *>(f.reponse()));
    QCOMPARE(fileBytes(Historique::kFichierHistorique), unEnregistrement);
}

void TestFormTatonner::separateurDansUneProposition_data()
{
    QTest::addColumn<QString>("virgule"); // how the pupil types the decimal separator
    QTest::newRow("main keyboard point") << "point";
    QTest::newRow("comma") << "comma";
    QTest::newRow("keypad decimal key") << "keypad";
}

// Level 2 of module 21 plays with decimals, 45,67 here.
void TestFormTatonner::separateurDansUneProposition()
{
    QFETCH(QString, virgule);

    Fixture f(21);
    // Set directly, as level 2 would set it.
    f.t.parametres.Decimal = true;
    f.fenetre->show();
    // With Decimal set, these draws give 45.67, as checked below.
    f.t.random.feed({0.5, 4567 / 9999.0});
    f.touche(Qt::Key_Return);
    QCOMPARE(f.fenetre->partie().Nb_Mystere(), 45.67);
    const auto proposer = [&](const QString &entier, const QString &decimales) {
        f.taper(entier);
        if (virgule == QLatin1String("point"))
            f.touche(Qt::Key_Period);
        else if (virgule == QLatin1String("comma"))
            f.touche(Qt::Key_Comma);
        else
            f.touche(Qt::Key_Period, Qt::KeypadModifier);
        f.taper(decimales);
        f.touche(Qt::Key_Return);
    };
    proposer(QStringLiteral("45"), QStringLiteral("5"));
    proposer(QStringLiteral("45"), QStringLiteral("67"));
    // No box appears for any of the three ways of typing, so each one is read as the separator.
    QVERIFY(f.t.messages.shown.isEmpty());
    QCOMPARE(f.lignes(), (QStringList{"Propose un nombre...", "45,5 est trop petit", "GAGNE !"}));
    QCOMPARE(f.fenetre->jeu().etat(), Jeu_Tatonner::Etat::Fini);
}

// Creates the application object that the widgets need, then runs the slots.
QTEST_MAIN(TestFormTatonner)
#include "test_form_tatonner.moc"
