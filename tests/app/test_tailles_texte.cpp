// Every window at each text size a pupil may have, and with spaced text: it still fits the screen
// of the class PCs, every text is seen whole and no control leaves its window.
#include "app/form_chiffrix.h"
#include "dialogs/form_a_propos.h"
#include "dialogs/form_accessibilite.h"
#include "dialogs/form_aide.h"
#include "dialogs/form_mot_de_passe.h"
#include "dialogs/form_noms_joueurs.h"
#include "efficace/form_efficace.h"
#include "levels/form_niveau.h"
#include "levels/form_parametres.h"
#include "projection/form_affichage.h"
#include "quizz/form_quizz.h"
#include "rapide/form_rapide.h"
#include "shell/catalogue.h"
#include "shell/interligne.h"
#include "shell/ui.h"
#include "support/disposition.h"
#include "support/fenetres.h"
#include "support/test_context.h"
#include "tatonner/form_tatonner.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

struct Taille {
    const char *nom;
    ApparenceTexte apparence;
    QSize ecran; // the smallest screen a pupil with this size has, less a task bar (200 % spaced: 2.9 times)
};

const Taille kTailles[] = {
    {"125 %", {125, false}, {1366, 768 - 40}},         {"150 %", {150, false}, {1920, 1080 - 40}},
    {"200 %", {200, false}, {1920, 1080 - 40}},        {"spaced", {100, true}, {1366, 768 - 40}},
    {"150 %, spaced", {150, true}, {1920, 1080 - 40}}, {"200 %, spaced", {200, true}, {2560, 1440 - 40}},
};

// Module 11 after "Jouer maintenant !", as the pupil sees it: the window's foot is its last line.
QWidget *rapideEnJeu(TestContext &t)
{
    t.etat.Mode_Maitre = 0;
    auto *w = new Form_Rapide(t.ctx);
    lancerModule(*w, t.etat, 11);
    w->Activation();
    t.random.feed(QList<double>(20, 0.5));
    QTest::keyClick(w->Bouton_Jouer(), Qt::Key_Return);
    return w;
}

} // namespace

Q_DECLARE_METATYPE(ApparenceTexte)

class TestTaillesTexte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setStyle(new StyleInterligne); }
    void cleanup() { definirApparenceTexte({}); }
    void fenetres_data();
    void fenetres();
    void projectionGardeSesTailles();
    void boitesEtMenus();
    void rapideEnJeuToutDansLaFenetre();
};

void TestTaillesTexte::fenetres_data()
{
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<ApparenceTexte>("apparence");
    QTest::addColumn<QSize>("ecran");
    const QList<std::pair<const char *, Fabrique>> fenetres{
        {"names dialog", [](TestContext &t) { return new Form_Noms_Joueurs(t.ctx); }},
        {"main window", [](TestContext &t) { return new Form_Chiffrix(t.ctx); }},
        {"Rapide", fenetreDuModule(11)},
        {"Rapide, duel", rapideEnDuel()},
        {"Rapide, in play", rapideEnJeu},
        {"Efficace", fenetreDuModule(1)},
        {"quiz", fenetreDuModule(kModuleQuizz)},
        {"Tatonner", fenetreDuModule(21)},
        {"level chooser", [](TestContext &t) { return new Form_Niveau(t.ctx); }},
        {"settings", [](TestContext &t) { return new Form_Parametres(t.ctx); }},
        {"password", [](TestContext &t) { return new Form_Mot_De_Passe(t.ctx); }},
        {"help", [](TestContext &t) { return new Form_Aide(t.ctx); }},
        {"about", [](TestContext &t) { return new Form_A_Propos(t.ctx); }},
        {"accessibility settings", [](TestContext &t) { return new Form_Accessibilite(t.ctx); }},
    };
    for (const auto &[fenetre, fabrique] : fenetres)
        for (const Taille &taille : kTailles)
            QTest::addRow("%s, %s", fenetre, taille.nom) << fabrique << taille.apparence << taille.ecran;
}

// What is wrong with the window made at `apparence`: its size against the screen, and each text
// cut or control out of place, without its measures.
static QStringList defauts(const Fabrique &fabrique, ApparenceTexte apparence, QSize ecran)
{
    definirApparenceTexte(apparence);
    TestContext t;
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    t.etat.Mode_Maitre = 1; // the teacher's controls too
    std::unique_ptr<QWidget> fenetre(fabrique(t));
    fenetre->show();
    if (!QTest::qWaitForWindowExposed(fenetre.get()))
        return {QStringLiteral("not shown")};
    QStringList trouves = textesCoupes(*fenetre);
    if (auto *regle = fenetre->findChild<QGroupBox *>(QStringLiteral("Frame_Regle")); regle && regle->isVisible())
        trouves << defautsDuPanneauDeRegle(*fenetre, {});
    for (QString &defaut : trouves)
        defaut = qEnvironmentVariableIsSet("MESURES") ? defaut : defaut.section(QStringLiteral(" ("), 0, 0);
    if (fenetre->width() > ecran.width() || fenetre->height() > ecran.height())
        trouves << QStringLiteral("%1 x %2 px, larger than the screen").arg(fenetre->width()).arg(fenetre->height());
    return trouves;
}

// Whatever the size or spacing, nothing is cut or out of place that is not so at 100 %.
void TestTaillesTexte::fenetres()
{
    QFETCH(Fabrique, fabrique);
    QFETCH(ApparenceTexte, apparence);
    QFETCH(QSize, ecran);
    const QStringList deja = defauts(fabrique, {}, ecran);
    QStringList nouveaux;
    for (const QString &defaut : defauts(fabrique, apparence, ecran)) {
        if (!deja.contains(defaut))
            nouveaux << defaut;
    }
    QVERIFY2(nouveaux.isEmpty(), qPrintable(nouveaux.join(QLatin1String("\n"))));
}

// Made for the whole class, the projection keeps its sizes whatever the pupil named last.
void TestTaillesTexte::projectionGardeSesTailles()
{
    const auto mesurer = [](ApparenceTexte apparence) {
        definirApparenceTexte(apparence);
        TestContext t;
        Form_Affichage fenetre(t.ctx);
        fenetre.show();
        fenetre.resize(1200, 800);
        QStringList mesures;
        for (const QWidget *w : fenetre.findChildren<QWidget *>())
            mesures << QStringLiteral("%1 %2 %3 %4pt")
                               .arg(w->objectName())
                               .arg(w->geometry().width())
                               .arg(w->geometry().height())
                               .arg(w->font().pointSizeF()) +
                           QString::number(w->font().letterSpacing());
        return mesures;
    };
    const QStringList naturelles = mesurer({});
    QVERIFY(naturelles.size() > 5);
    QCOMPARE(mesurer({200, true}), naturelles);
    QCOMPARE(apparenceTexte(), (ApparenceTexte{200, true})); // the pupil's size is back after it
}

// Message boxes, input boxes and pop-up menus size themselves: they follow the size and spacing.
void TestTaillesTexte::boitesEtMenus()
{
    // The font of its class reaches a widget when it is polished, as it is shown.
    const auto taille = [](QWidget &&w) {
        w.ensurePolished();
        return w.font();
    };
    const double naturelle = taille(QMessageBox()).pointSizeF();
    definirApparenceTexte({200, true});
    const QFont boite = taille(QMessageBox());
    QCOMPARE(boite.pointSizeF(), 2 * naturelle);
    QVERIFY(boite.letterSpacing() > 0);
    QCOMPARE(taille(QMenu()).pointSizeF(), 2 * naturelle);
    QCOMPARE(taille(QInputDialog()).pointSizeF(), 2 * naturelle);
    definirApparenceTexte({});
    QCOMPARE(taille(QMessageBox()).pointSizeF(), naturelle);
}

// In play, the foot's check boxes and buttons end on the window's foot, at every size.
void TestTaillesTexte::rapideEnJeuToutDansLaFenetre()
{
    for (const Taille &taille : kTailles) {
        const QStringList trouves = defauts(rapideEnJeu, taille.apparence, taille.ecran);
        QVERIFY2(trouves.isEmpty(),
                 qPrintable(QString::fromLatin1(taille.nom) + QLatin1String(": ") + trouves.join(QLatin1String(", "))));
    }
}

QTEST_MAIN(TestTaillesTexte)
#include "test_tailles_texte.moc"
