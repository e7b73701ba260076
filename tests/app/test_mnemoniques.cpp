#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "dialogs/form_accessibilite.h"
#include "efficace/form_efficace.h"
#include "faits/form_journaux.h"
#include "faits/form_mes_tables.h"
#include "projection/form_affichage.h"
#include "quizz/form_quizz.h"
#include "rapide/form_rapide.h"
#include "shell/lancement.h"
#include "support/test_context.h"
#include "tatonner/form_tatonner.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// Every control of `fenetre` that an Alt+letter reaches, by its letter.
std::multimap<QKeySequence, QString> mnemoniques(QWidget *fenetre)
{
    std::multimap<QKeySequence, QString> touches;
    const auto ajouter = [&](const QString &texte, const QString &nom) {
        const QKeySequence touche = QKeySequence::mnemonic(texte);
        if (!touche.isEmpty())
            touches.emplace(touche, nom + QStringLiteral(" \"") + texte + QLatin1Char('"'));
    };
    for (auto *bouton : fenetre->findChildren<QAbstractButton *>())
        ajouter(bouton->text(), bouton->objectName());
    for (auto *cadre : fenetre->findChildren<QGroupBox *>())
        ajouter(cadre->title(), cadre->objectName());
    for (auto *etiquette : fenetre->findChildren<QLabel *>()) {
        if (etiquette->buddy())
            ajouter(etiquette->text(), etiquette->objectName());
    }
    // A window's menu bar and the items of its menus: one letter for one thing in the whole window.
    for (auto *barre : fenetre->findChildren<QMenuBar *>()) {
        for (QAction *menu : barre->actions()) {
            ajouter(menu->text(), QStringLiteral("menu"));
            if (menu->menu()) {
                for (QAction *article : menu->menu()->actions())
                    ajouter(article->text(), menu->menu()->objectName());
            }
        }
    }
    return touches;
}

// The items of one menu, by their letter: the letter picks the item while the menu is open.
std::multimap<QKeySequence, QString> mnemoniques(QMenu *menu)
{
    std::multimap<QKeySequence, QString> touches;
    for (QAction *action : menu->actions()) {
        const QKeySequence touche = QKeySequence::mnemonic(action->text());
        if (!touche.isEmpty())
            touches.emplace(touche, menu->objectName() + QStringLiteral(" \"") + action->text() + QLatin1Char('"'));
    }
    return touches;
}

QString doublons(const std::multimap<QKeySequence, QString> &touches)
{
    QString rapport;
    for (auto it = touches.begin(); it != touches.end(); it = touches.upper_bound(it->first)) {
        if (touches.count(it->first) < 2)
            continue;
        rapport += it->first.toString() + QStringLiteral(":");
        const auto [debut, fin] = touches.equal_range(it->first);
        for (auto j = debut; j != fin; ++j)
            rapport += QLatin1Char(' ') + j->second;
        rapport += QLatin1Char('\n');
    }
    return rapport;
}

QString doublons(QWidget *fenetre)
{
    QString rapport = doublons(mnemoniques(fenetre));
    for (auto *menu : fenetre->findChildren<QMenu *>())
        rapport += doublons(mnemoniques(menu));
    return rapport;
}

using Fabrique = std::function<QWidget *(AppContext &)>;

} // namespace

Q_DECLARE_METATYPE(Fabrique)

class TestMnemoniques : public QObject {
    Q_OBJECT
private slots:
    void uneTouchePourUnControle_data();
    void uneTouchePourUnControle();
    void ficheDuMaitreParSaTouche();
};

void TestMnemoniques::uneTouchePourUnControle_data()
{
    QTest::addColumn<Fabrique>("fabrique");
    QTest::newRow("main window") << Fabrique([](AppContext &c) { return new Form_Chiffrix(c); });
    QTest::newRow("Rapide") << Fabrique([](AppContext &c) { return new Form_Rapide(c); });
    QTest::newRow("Efficace") << Fabrique([](AppContext &c) { return new Form_Efficace(c); });
    QTest::newRow("quiz") << Fabrique([](AppContext &c) { return new Form_Quizz(c); });
    QTest::newRow("Tatonner") << Fabrique([](AppContext &c) { return new Form_Tatonner(c); });
    QTest::newRow("projection") << Fabrique([](AppContext &c) { return new Form_Affichage(c); });
    QTest::newRow("accessibility settings") << Fabrique([](AppContext &c) { return new Form_Accessibilite(c); });
    QTest::newRow("my tables") << Fabrique([](AppContext &c) { return new Form_Mes_Tables(c); });
    QTest::newRow("facts journals") << Fabrique([](AppContext &c) { return new Form_Journaux_Faits(c); });
    QTest::newRow("class overview") << Fabrique([](AppContext &c) { return new Form_Bilan(c); });
}

// Two controls of one window with the same Alt+letter: the letter only moves the focus between
// them, and the pupil cannot reach either by it.
void TestMnemoniques::uneTouchePourUnControle()
{
    QFETCH(Fabrique, fabrique);
    TestContext t;
    t.etat.Mode_Maitre = 1; // the teacher's buttons too
    std::unique_ptr<QWidget> fenetre(fabrique(t.ctx));
    const QString rapport = doublons(fenetre.get());
    QVERIFY2(rapport.isEmpty(), qPrintable(rapport));
}

// In teacher mode, Alt+P prints a paper sheet from the Rapide window (its first teacher button).
void TestMnemoniques::ficheDuMaitreParSaTouche()
{
    TestContext t;
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    t.windows.add(WindowId::Niveau, figurant(QStringLiteral("Form_Niveau")));
    t.windows.add(WindowId::Rapide, [](AppContext &c) { return new Form_Rapide(c); });
    auto *w = t.windows.get<Form_Rapide>(WindowId::Rapide);
    lancerModule(*w, t.etat, 11);
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(w->Bouton_Fiche()->isVisible());
    t.messages.answer(Reponse::Non); // no correction sheet

    // A mnemonic clicks its button as a mouse would, once the button has shown itself pressed.
    QTest::keyClick(w->focusWidget(), Qt::Key_P, Qt::AltModifier);
    QTRY_COMPARE(t.printer.travaux.size(), 1);
    QTest::keyClick(w->focusWidget(), Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(QFile::exists(QStringLiteral("fiche.txt")));
}

QTEST_MAIN(TestMnemoniques)
#include "test_mnemoniques.moc"
