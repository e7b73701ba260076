// A pupil with larger or spaced text signs in while windows are already made (the main window is on
// screen, the module windows are kept hidden): each of them looks as if it had been made at the new
// size, and play goes on in it at that size.
#include "app/form_chiffrix.h"
#include "bilan/form_bilan.h"
#include "dialogs/form_aide_eleve.h"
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
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using Apparences = QList<ApparenceTexte>;

// One line per control: where it stands, the font it draws with and the size of its picture.
struct Mesure {
    QString nom;
    QRect place;
    double points;
    double espacement;
    QSize image;
};

QList<Mesure> mesurer(QWidget &fenetre)
{
    QList<Mesure> mesures{{fenetre.objectName(),
                           QRect(QPoint(), fenetre.size()),
                           fenetre.font().pointSizeF(),
                           fenetre.font().letterSpacing(),
                           {}}};
    for (QWidget *w : fenetre.findChildren<QWidget *>()) {
        if (w->window() != &fenetre || w->objectName().startsWith(QLatin1String("qt_"))) // not Qt's own parts
            continue;
        const auto *label = qobject_cast<QLabel *>(w);
        mesures.append({QStringLiteral("%1 (%2)").arg(w->objectName(), w->metaObject()->className()), w->geometry(),
                        w->font().pointSizeF(), w->font().letterSpacing(), label ? label->pixmap().size() : QSize()});
    }
    return mesures;
}

// Each difference between the two windows' controls beyond a pixel or two of rounding.
QStringList differences(const QList<Mesure> &obtenues, const QList<Mesure> &attendues)
{
    if (obtenues.size() != attendues.size())
        return {QStringLiteral("%1 controls, %2 expected").arg(obtenues.size()).arg(attendues.size())};
    QStringList trouvees;
    const auto texte = [](const Mesure &m) {
        return QStringLiteral("%1,%2 %3x%4 %5pt +%6, picture %7x%8")
            .arg(m.place.x())
            .arg(m.place.y())
            .arg(m.place.width())
            .arg(m.place.height())
            .arg(m.points)
            .arg(m.espacement)
            .arg(m.image.width())
            .arg(m.image.height());
    };
    for (qsizetype i = 0; i < obtenues.size(); ++i) {
        const Mesure &a = obtenues[i];
        const Mesure &b = attendues[i];
        const bool memePlace = std::abs(a.place.left() - b.place.left()) <= 2 &&
                               std::abs(a.place.top() - b.place.top()) <= 2 &&
                               std::abs(a.place.right() - b.place.right()) <= 2 &&
                               std::abs(a.place.bottom() - b.place.bottom()) <= 2;
        const bool memeImage = std::abs(a.image.width() - b.image.width()) <= 2 &&
                               std::abs(a.image.height() - b.image.height()) <= 2;
        if (!memePlace || !memeImage || std::abs(a.points - b.points) > 0.01 ||
            std::abs(a.espacement - b.espacement) > 0.05)
            trouvees << QStringLiteral("%1: %2, %3 expected").arg(b.nom, texte(a), texte(b));
    }
    return trouvees;
}

// The texts cut or controls out of place in `fenetre` that are not so in the window made at its size.
QStringList coupesEnPlus(const QWidget &fenetre, const QWidget &neuve)
{
    QStringList coupes;
    const QStringList dejaCoupes = textesCoupes(neuve);
    for (const QString &coupe : textesCoupes(fenetre)) {
        if (!dejaCoupes.contains(coupe))
            coupes << coupe;
    }
    return coupes;
}

QWidget *montrer(QWidget *fenetre)
{
    fenetre->show();
    return QTest::qWaitForWindowExposed(fenetre) ? fenetre : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Apparences)

class TestApparenceChangee : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installerSubstitutionsPolices();
        QApplication::setStyle(new StyleInterligne);
    }
    void cleanup() { definirApparenceTexte({}); }
    void fenetresDejaFaites_data();
    void fenetresDejaFaites();
    void jeuApresLeChangement();
    void projectionGardeSesTailles();
    void resteCentree();
};

void TestApparenceChangee::fenetresDejaFaites_data()
{
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<Apparences>("apparences"); // the first one the window is made at, the last one compared
    const QList<std::pair<const char *, Fabrique>> fenetres{
        {"main window", [](TestContext &t) { return new Form_Chiffrix(t.ctx); }},
        {"Rapide", fenetreDuModule(11)},
        {"Rapide, duel", rapideEnDuel()},
        {"Efficace", fenetreDuModule(1)},
        {"quiz", fenetreDuModule(kModuleQuizz)},
        {"Tatonner", fenetreDuModule(21)},
        {"level chooser", [](TestContext &t) { return new Form_Niveau(t.ctx); }},
        {"settings", [](TestContext &t) { return new Form_Parametres(t.ctx); }},
        {"names dialog", [](TestContext &t) { return new Form_Noms_Joueurs(t.ctx); }},
        {"pupil's help", [](TestContext &t) { return new Form_Aide_Eleve(t.ctx); }},
    };
    const QList<std::pair<const char *, Apparences>> changements{
        {"100 % to 150 %", {{100, false}, {150, false}}},
        {"100 % to spaced", {{100, false}, {100, true}}},
        {"150 % to 100 %", {{150, false}, {100, false}}},
        {"125 % to 200 % spaced", {{125, false}, {200, true}}},
        {"100 % to 150 % spaced and back", {{100, false}, {150, true}, {100, false}}},
        {"back and forth", {{100, false}, {150, false}, {100, false}, {150, false}, {100, false}}},
    };
    for (const auto &[fenetre, fabrique] : fenetres)
        for (const auto &[changement, apparences] : changements)
            QTest::addRow("%s, %s", fenetre, changement) << fabrique << apparences;
}

// Made at one size, shown and then given another: the same controls, at the same places, with the
// same fonts as the window made at that other size, and nothing cut that is not cut there.
void TestApparenceChangee::fenetresDejaFaites()
{
    QFETCH(Fabrique, fabrique);
    QFETCH(Apparences, apparences);
    definirApparenceTexte(apparences.first());
    TestContext t;
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    t.etat.Mode_Maitre = 1; // the teacher's controls too
    std::unique_ptr<QWidget> dejaFaite(montrer(fabrique(t)));
    QVERIFY(dejaFaite);
    for (const ApparenceTexte &apparence : apparences.mid(1))
        definirApparenceTexte(apparence);
    std::unique_ptr<QWidget> neuve(montrer(fabrique(t)));
    QVERIFY(neuve);
    QApplication::processEvents(); // layouts of the windows that have them

    const QStringList ecarts = differences(mesurer(*dejaFaite), mesurer(*neuve));
    QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join(QLatin1Char('\n'))));
    const QStringList coupes = coupesEnPlus(*dejaFaite, *neuve);
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QLatin1Char('\n'))));
}

// Play after the change lays out its controls at the new size among those already there: the rules
// panel closed by "Jouer maintenant !" leaves the window as the one made at that size.
void TestApparenceChangee::jeuApresLeChangement()
{
    TestContext t;
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    const auto rapide = [&t] {
        auto *w = new Form_Rapide(t.ctx);
        lancerModule(*w, t.etat, 11);
        return montrer(w);
    };
    std::unique_ptr<QWidget> dejaFaite(rapide());
    QVERIFY(dejaFaite);
    definirApparenceTexte({150, true});
    std::unique_ptr<QWidget> neuve(rapide());
    QVERIFY(neuve);
    for (QWidget *fenetre : {dejaFaite.get(), neuve.get()}) {
        auto *jouer = fenetre->findChild<QPushButton *>(QStringLiteral("Bouton_Jouer"));
        QVERIFY(jouer && jouer->isVisible());
        t.random.feed({0.5, 0.5, 0.5, 0.5});
        QTest::mouseClick(jouer, Qt::LeftButton);
        QVERIFY(!jouer->isVisible());
    }
    const QStringList ecarts = differences(mesurer(*dejaFaite), mesurer(*neuve));
    QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join(QLatin1Char('\n'))));
    const QStringList coupes = coupesEnPlus(*dejaFaite, *neuve);
    QVERIFY2(coupes.isEmpty(), qPrintable(coupes.join(QLatin1Char('\n'))));
}

// Made for the whole class, the projection already on screen keeps its natural sizes; so does the
// teacher's class overview.
void TestApparenceChangee::projectionGardeSesTailles()
{
    TestContext t;
    Form_Affichage projection(t.ctx);
    Form_Bilan bilan(t.ctx);
    for (QWidget *fenetre : {static_cast<QWidget *>(&projection), static_cast<QWidget *>(&bilan)}) {
        QVERIFY(montrer(fenetre));
        const QList<Mesure> naturelles = mesurer(*fenetre);
        definirApparenceTexte({200, true});
        QApplication::processEvents();
        const QStringList ecarts = differences(mesurer(*fenetre), naturelles);
        QVERIFY2(ecarts.isEmpty(), qPrintable(ecarts.join(QLatin1Char('\n'))));
        definirApparenceTexte({});
    }
}

// A window centred on the screen stays centred as it grows or shrinks; another one stays whole on
// the screen.
void TestApparenceChangee::resteCentree()
{
    QWidget centree;
    tailleClient(&centree, 6000, 4000);
    centrerSurEcran(&centree);
    QWidget ailleurs;
    tailleClient(&ailleurs, 6000, 4000);
    const QRect ecran = centree.screen()->availableGeometry();
    ailleurs.move(ecran.right() + 1 - ailleurs.width(), ecran.top());
    definirApparenceTexte({150, true});
    QVERIFY(ailleurs.width() > twips(6000) - 2 && centree.width() > twips(6000) - 2);
    QVERIFY2((centree.frameGeometry().center() - centree.screen()->geometry().center()).manhattanLength() <= 2,
             qPrintable(QStringLiteral("%1,%2").arg(centree.x()).arg(centree.y())));
    QVERIFY2(ecran.contains(ailleurs.frameGeometry()) || ailleurs.pos() == ecran.topLeft(),
             qPrintable(QStringLiteral("%1,%2").arg(ailleurs.x()).arg(ailleurs.y())));
}

QTEST_MAIN(TestApparenceChangee)
#include "test_apparence_changee.moc"
