#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "dialogs/form_a_propos.h"
#include "dialogs/form_aide.h"
#include "dialogs/form_mot_de_passe.h"
#include "dialogs/form_noms_joueurs.h"
#include "efficace/form_efficace.h"
#include "faits/form_journaux.h"
#include "faits/form_mes_tables.h"
#include "levels/form_niveau.h"
#include "levels/form_parametres.h"
#include "projection/form_affichage.h"
#include "quizz/form_quizz.h"
#include "rapide/form_rapide.h"
#include "shell/catalogue.h"
#include "support/disposition.h"
#include "support/test_context.h"
#include "tatonner/form_tatonner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

bool atteignable(const QWidget *w) { return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; }

// Parts of a control that a screen reader presents as the control itself: the text box of a date
// box, the viewport of a scrolled view.
bool partieDUnControle(const QWidget *w)
{
    if (w->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return true;
    const auto *zone = qobject_cast<const QAbstractScrollArea *>(w->parentWidget());
    return zone && zone->viewport() == w;
}

// Tab enters a group of options on its checked one; the arrows move within the group.
bool optionDUnGroupe(const QWidget *w)
{
    const auto *option = qobject_cast<const QRadioButton *>(w);
    return option && option->autoExclusive() && !option->isChecked();
}

QString nomAccessible(QWidget *w)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(w);
    return interface ? interface->text(QAccessible::Name).trimmed() : QString();
}

QString decrire(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
}

// The controls a pupil can reach that a screen reader cannot name.
QStringList sansNom(QWidget *fenetre)
{
    QStringList manquants;
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (atteignable(w) && !partieDUnControle(w) && nomAccessible(w).isEmpty())
            manquants << decrire(w);
    }
    return manquants;
}

// The controls that act on a click but that Tab never reaches.
QStringList horsTabulation(QWidget *fenetre)
{
    QStringList manquants;
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        // A table's header sorts by the mouse; the table itself is reached by Tab.
        const bool controle = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                              qobject_cast<QAbstractSlider *>(w) ||
                              (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w)) ||
                              qobject_cast<QComboBox *>(w);
        if (controle && w->isVisible() && w->isEnabled() && !optionDUnGroupe(w) && !(w->focusPolicy() & Qt::TabFocus))
            manquants << decrire(w);
    }
    return manquants;
}

using Fabrique = std::function<QWidget *(TestContext &)>;

} // namespace

Q_DECLARE_METATYPE(Fabrique)

class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void fenetres_data();
    void fenetres();
};

void TestAccessibilite::fenetres_data()
{
    QTest::addColumn<Fabrique>("fabrique");
    const auto module = [](int numero, auto fabrique) {
        return Fabrique([numero, fabrique](TestContext &t) {
            auto *w = fabrique(t.ctx);
            lancerModule(*w, t.etat, numero, numero == kModuleQuizz ? QStringLiteral("essai.qiz") : QString());
            return static_cast<QWidget *>(w);
        });
    };
    QTest::newRow("names dialog") << Fabrique([](TestContext &t) { return new Form_Noms_Joueurs(t.ctx); });
    QTest::newRow("main window") << Fabrique([](TestContext &t) { return new Form_Chiffrix(t.ctx); });
    QTest::newRow("Rapide") << module(11, [](AppContext &c) { return new Form_Rapide(c); });
    QTest::newRow("Efficace") << module(1, [](AppContext &c) { return new Form_Efficace(c); });
    QTest::newRow("quiz") << module(kModuleQuizz, [](AppContext &c) { return new Form_Quizz(c); });
    QTest::newRow("Tatonner") << module(21, [](AppContext &c) { return new Form_Tatonner(c); });
    QTest::newRow("level chooser") << Fabrique([](TestContext &t) { return new Form_Niveau(t.ctx); });
    QTest::newRow("settings") << Fabrique([](TestContext &t) { return new Form_Parametres(t.ctx); });
    QTest::newRow("password") << Fabrique([](TestContext &t) { return new Form_Mot_De_Passe(t.ctx); });
    QTest::newRow("help") << Fabrique([](TestContext &t) { return new Form_Aide(t.ctx); });
    QTest::newRow("about") << Fabrique([](TestContext &t) { return new Form_A_Propos(t.ctx); });
    QTest::newRow("projection") << Fabrique([](TestContext &t) { return new Form_Affichage(t.ctx); });
    QTest::newRow("class overview") << Fabrique([](TestContext &t) { return new Form_Bilan(t.ctx); });
    QTest::newRow("my tables") << Fabrique([](TestContext &t) { return new Form_Mes_Tables(t.ctx); });
    QTest::newRow("facts journals") << Fabrique([](TestContext &t) { return new Form_Journaux_Faits(t.ctx); });
}

// Every control a pupil or teacher can reach has a name a screen reader says, and Tab reaches
// every control that acts on a click; in teacher mode too.
void TestAccessibilite::fenetres()
{
    QFETCH(Fabrique, fabrique);
    TestContext t;
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    t.etat.Mode_Maitre = 1;
    std::unique_ptr<QWidget> fenetre(fabrique(t));
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    const QStringList anonymes = sansNom(fenetre.get());
    QVERIFY2(anonymes.isEmpty(), qPrintable(anonymes.join(QLatin1String(", "))));
    const QStringList horsTab = horsTabulation(fenetre.get());
    QVERIFY2(horsTab.isEmpty(), qPrintable(horsTab.join(QLatin1String(", "))));
    const QStringList ilisibles = textesIlisibles(*fenetre);
    QVERIFY2(ilisibles.isEmpty(), qPrintable(ilisibles.join(QLatin1String(", "))));
}

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
