#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "dialogs/form_a_propos.h"
#include "dialogs/form_accessibilite.h"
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
#include "support/fenetres.h"
#include "support/test_context.h"
#include "tatonner/form_tatonner.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

bool atteignable(const QWidget *w) { return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; }

// Parts of a control that a screen reader presents as the control itself: the text box of a date
// box, the viewport of a scrolled view.
bool partieDUnControle(const QWidget *w)
{
    if (w->objectName() == QLatin1String("qt_spinbox_lineedit") || qobject_cast<const QComboBox *>(w->parentWidget()))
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

// Hidden behind another control of the window (a rules panel over the game, say): the control's
// middle shows something else.
bool recouvert(QWidget *fenetre, QWidget *w)
{
    const QPoint milieu = w->mapTo(fenetre, w->rect().center());
    QWidget *dessus = fenetre->childAt(milieu);
    return dessus && dessus != w && !w->isAncestorOf(dessus);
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
        if (controle && w->isVisible() && w->isEnabled() && !optionDUnGroupe(w) && !recouvert(fenetre, w) &&
            !(w->focusPolicy() & Qt::TabFocus))
            manquants << decrire(w);
    }
    return manquants;
}

// The controls in the order Tab reaches them from the window's focus, once round.
QList<QWidget *> chaineTab(QWidget *fenetre)
{
    QList<QWidget *> chaine;
    for (int essai = 0; essai < 200; ++essai) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus || chaine.contains(focus))
            break;
        chaine << focus;
        // A date box takes Tab from one of its fields to the next before it lets go.
        for (int champ = 0; champ < 4 && QApplication::focusWidget() == focus; ++champ)
            QTest::keyClick(focus, Qt::Key_Tab);
    }
    return chaine;
}

// The frame a control belongs to: its outermost titled box in the window, or the window itself.
QWidget *section(QWidget *fenetre, QWidget *w)
{
    QWidget *cadre = fenetre;
    for (QWidget *p = w->parentWidget(); p && p != fenetre; p = p->parentWidget()) {
        if (qobject_cast<QGroupBox *>(p))
            cadre = p;
    }
    return cadre;
}

// Where a control stands in reading order within its frame: rows from top to bottom (a control
// whose middle lies within the height of another stands on its row), left to right in a row.
bool avant(QWidget *fenetre, QWidget *a, QWidget *b)
{
    const QRect ra(a->mapTo(fenetre, QPoint(0, 0)), a->size());
    const QRect rb(b->mapTo(fenetre, QPoint(0, 0)), b->size());
    const bool memeRang = (rb.center().y() >= ra.top() && rb.center().y() <= ra.bottom()) ||
                          (ra.center().y() >= rb.top() && ra.center().y() <= rb.bottom());
    return memeRang ? ra.left() < rb.left() : ra.top() < rb.top();
}

// Tab goes through each frame at once, and through a frame in reading order, once round from the
// control at the top left.
QStringList fautesDOrdre(QWidget *fenetre, QList<QWidget *> chaine)
{
    const auto hautGauche = [fenetre](QWidget *w) {
        const QPoint p = w->mapTo(fenetre, QPoint(0, 0));
        return std::pair(p.y(), p.x());
    };
    const auto premier = std::ranges::min_element(chaine, {}, hautGauche);
    std::ranges::rotate(chaine, premier);
    QStringList fautes;
    QList<QWidget *> sectionsFinies;
    for (qsizetype i = 1; i < chaine.size(); ++i) {
        QWidget *precedente = section(fenetre, chaine[i - 1]);
        QWidget *courante = section(fenetre, chaine[i]);
        if (courante != precedente) {
            sectionsFinies << precedente;
            if (courante != fenetre && sectionsFinies.contains(courante))
                fautes << QStringLiteral("cadre repris : ") + decrire(chaine[i]);
        } else if (!avant(fenetre, chaine[i - 1], chaine[i])) {
            fautes << QStringLiteral("hors de l'ordre de lecture : ") + decrire(chaine[i - 1]) +
                          QStringLiteral(" puis ") + decrire(chaine[i]);
        }
    }
    return fautes;
}

// The controls Tab misses, those it reaches under another control, and those out of reading order.
QStringList fautesDeTabulation(QWidget *fenetre)
{
    const QList<QWidget *> chaine = chaineTab(fenetre);
    QStringList fautes;
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        const bool visible = atteignable(w) && (w->focusPolicy() & Qt::TabFocus) && !partieDUnControle(w) &&
                             !optionDUnGroupe(w) && !recouvert(fenetre, w);
        // A control that hands its focus on (the tabs of a tab widget) is reached through it.
        const bool atteint = chaine.contains(w) || (w->focusProxy() && chaine.contains(w->focusProxy()));
        if (visible && !atteint)
            fautes << QStringLiteral("manquée : ") + decrire(w);
    }
    for (QWidget *w : chaine) {
        if (w != fenetre && recouvert(fenetre, w))
            fautes << QStringLiteral("recouverte : ") + decrire(w);
    }
    return fautes + fautesDOrdre(fenetre, chaine);
}

} // namespace

class TestAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void fenetres_data();
    void fenetres();
};

void TestAccessibilite::fenetres_data()
{
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<bool>("enJeu"); // past the rules panel, "Jouer maintenant !" clicked
    QTest::newRow("Rapide en jeu") << fenetreDuModule(11) << true;
    QTest::newRow("Efficace en jeu") << fenetreDuModule(3) << true;
    QTest::newRow("quiz en jeu") << fenetreDuModule(kModuleQuizz) << true;
    QTest::newRow("Tatonner en jeu") << fenetreDuModule(22) << true;
    QTest::newRow("names dialog") << Fabrique([](TestContext &t) { return new Form_Noms_Joueurs(t.ctx); }) << false;
    QTest::newRow("main window") << Fabrique([](TestContext &t) { return new Form_Chiffrix(t.ctx); }) << false;
    QTest::newRow("Rapide") << fenetreDuModule(11) << false;
    QTest::newRow("Efficace") << fenetreDuModule(1) << false;
    QTest::newRow("quiz") << fenetreDuModule(kModuleQuizz) << false;
    QTest::newRow("Tatonner") << fenetreDuModule(21) << false;
    QTest::newRow("level chooser") << Fabrique([](TestContext &t) { return new Form_Niveau(t.ctx); }) << false;
    QTest::newRow("settings") << Fabrique([](TestContext &t) { return new Form_Parametres(t.ctx); }) << false;
    QTest::newRow("password") << Fabrique([](TestContext &t) { return new Form_Mot_De_Passe(t.ctx); }) << false;
    QTest::newRow("help") << Fabrique([](TestContext &t) { return new Form_Aide(t.ctx); }) << false;
    QTest::newRow("about") << Fabrique([](TestContext &t) { return new Form_A_Propos(t.ctx); }) << false;
    QTest::newRow("projection") << Fabrique([](TestContext &t) { return new Form_Affichage(t.ctx); }) << false;
    QTest::newRow("class overview") << Fabrique([](TestContext &t) { return new Form_Bilan(t.ctx); }) << false;
    QTest::newRow("accessibility settings")
        << Fabrique([](TestContext &t) { return new Form_Accessibilite(t.ctx); }) << false;
    QTest::newRow("my tables") << Fabrique([](TestContext &t) { return new Form_Mes_Tables(t.ctx); }) << false;
    QTest::newRow("facts journals") << Fabrique([](TestContext &t) { return new Form_Journaux_Faits(t.ctx); }) << false;
}

// Every control a pupil or teacher can reach has a name a screen reader says, and Tab reaches
// every control that acts on a click; in teacher mode too.
void TestAccessibilite::fenetres()
{
    QFETCH(Fabrique, fabrique);
    QFETCH(bool, enJeu);
    TestContext t;
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    t.etat.Mode_Maitre = 1;
    std::unique_ptr<QWidget> fenetre(fabrique(t));
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
    fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
    if (enJeu) {
        t.random.feed(QList<double>(200, 0.55)); // draws that make a question
        auto *jouer = fenetre->findChild<QAbstractButton *>(QStringLiteral("Bouton_Jouer"));
        QVERIFY(jouer && jouer->isVisible());
        jouer->setFocus();
        QTest::keyClick(jouer, Qt::Key_Return);
        // The game is on when the answer box has the keyboard.
        QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        QCoreApplication::processEvents(); // as between two keys
    }
    const QStringList anonymes = sansNom(fenetre.get());
    QVERIFY2(anonymes.isEmpty(), qPrintable(anonymes.join(QLatin1String(", "))));
    const QStringList horsTab = horsTabulation(fenetre.get());
    QVERIFY2(horsTab.isEmpty(), qPrintable(horsTab.join(QLatin1String(", "))));
    const QStringList ilisibles = textesIlisibles(*fenetre);
    QVERIFY2(ilisibles.isEmpty(), qPrintable(ilisibles.join(QLatin1String(", "))));
    const QStringList tabulation = fautesDeTabulation(fenetre.get());
    QVERIFY2(tabulation.isEmpty(), qPrintable(tabulation.join(QLatin1String(", "))));
}

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
