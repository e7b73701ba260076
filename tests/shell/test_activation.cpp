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
    QVERIFY(Activation_Module(t.ctx, f.famille, f.titre, &f.fenetre, true));
    QCOMPARE(f.titre->text(), QStringLiteral("Divisions euclidiennes"));
    QCOMPARE(f.fenetre.windowTitle(), QStringLiteral("Maths à Zoum... [Divisions euclidiennes]"));
    QVERIFY(t.parametres.Recommencer);
    QCOMPARE(t.etat.tags.Form_Niveau, QStringLiteral("1"));
    QCOMPARE(t.modalNames, QStringList({"Form_Niveau"}));
}

void TestActivation::memeModule()
{
    TestContext t;
    FenetreModuleFictive f(Famille::Rapide, "Calcul Mental");
    t.etat.No_Module = 14;
    t.parametres.Recommencer = false;
    QVERIFY(!Activation_Module(t.ctx, f.famille, f.titre, &f.fenetre, false));
    QVERIFY(!t.parametres.Recommencer);
    QVERIFY(t.modalNames.isEmpty());
}

void TestActivation::retourDepuisUneAutreFamille()
{
    // "Racines carrées" is a module of two families: the window's own family decides.
    TestContext t;
    FenetreModuleFictive efficace(Famille::Efficace, "Racines carrées");
    t.etat.No_Module = 11; // a Rapide module was launched since
    QVERIFY(!Activation_Module(t.ctx, efficace.famille, efficace.titre, &efficace.fenetre, true));
    QCOMPARE(int(t.etat.No_Module), 6);
    QCOMPARE(efficace.titre->text(), QStringLiteral("Racines carrées"));

    FenetreModuleFictive tatonner(Famille::Tatonner, "Racines carrées");
    t.etat.No_Module = 1;
    QVERIFY(!Activation_Module(t.ctx, tatonner.famille, tatonner.titre, &tatonner.fenetre, false));
    QCOMPARE(int(t.etat.No_Module), 22);
    QVERIFY(t.modalNames.isEmpty());
}

QTEST_MAIN(TestActivation)
#include "test_activation.moc"
