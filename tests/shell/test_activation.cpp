#include "shell/activation.h"
#include "shell/catalogue.h"
#include "support/test_context.h"

#include <QLabel>
#include <QTest>

class TestActivation : public QObject {
    Q_OBJECT
private slots:
    void nouveauModule();
    void memeModule();
    void retourDepuisUneAutreFamille();
};

namespace {
struct FenetreModuleFictive {
    Famille famille;
    QWidget fenetre;
    QLabel *titre = new QLabel(&fenetre);
    FenetreModuleFictive(Famille f, const QString &titreInitial) : famille(f) { titre->setText(titreInitial); }
};
} // namespace

void TestActivation::nouveauModule()
{
    TestContext t;
    t.windows.add(WindowId::Niveau, [](AppContext &) {
        auto *w = new QWidget;
        w->setObjectName("Form_Niveau");
        return w;
    });
    FenetreModuleFictive f(Famille::Efficace, "Efficace");
    t.etat.No_Module = 4;
    t.parametres.Recommencer = false;
    QVERIFY(Activation_Module(t.ctx, f.famille, f.titre, &f.fenetre));
    QCOMPARE(f.titre->text(), QStringLiteral("Divisions euclidiennes"));
    QCOMPARE(f.fenetre.windowTitle(), QStringLiteral("Maths à Zoum... [Divisions euclidiennes]"));
    QVERIFY(t.parametres.Recommencer);
    // The window applies the level itself: no chooser is shown.
    QVERIFY(t.etat.tags.Form_Niveau.isEmpty());
    QVERIFY(t.modalNames.isEmpty());
}

void TestActivation::memeModule()
{
    TestContext t;
    FenetreModuleFictive f(Famille::Rapide, "Calcul Mental");
    t.etat.No_Module = 14;
    t.parametres.Recommencer = false;
    QVERIFY(!Activation_Module(t.ctx, f.famille, f.titre, &f.fenetre));
    QVERIFY(!t.parametres.Recommencer);
    QVERIFY(t.modalNames.isEmpty());
}

void TestActivation::retourDepuisUneAutreFamille()
{
    // "Racines carrées" is a module of two families: the window's own family decides.
    TestContext t;
    FenetreModuleFictive efficace(Famille::Efficace, "Racines carrées");
    t.etat.No_Module = 11; // a Rapide module was launched since
    QVERIFY(!Activation_Module(t.ctx, efficace.famille, efficace.titre, &efficace.fenetre));
    QCOMPARE(int(t.etat.No_Module), 6);
    QCOMPARE(efficace.titre->text(), QStringLiteral("Racines carrées"));

    FenetreModuleFictive tatonner(Famille::Tatonner, "Racines carrées");
    t.etat.No_Module = 1;
    QVERIFY(!Activation_Module(t.ctx, tatonner.famille, tatonner.titre, &tatonner.fenetre));
    QCOMPARE(int(t.etat.No_Module), 22);
    QVERIFY(t.modalNames.isEmpty());
}

QTEST_MAIN(TestActivation)
#include "test_activation.moc"
