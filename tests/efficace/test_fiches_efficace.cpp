/*
 * Draws worksheets from a live Efficace window and checks them line by line. Banc builds the
 * window of a module at level 1 through the test context, with scripted draws.
 * imprimerFicheEfficace sends two print jobs, statements then corrections, and
 * genererFichierEfficace writes fiche.txt. Each statement is matched against its module's pattern
 * and its answer is recomputed here from the captured numbers. The last test checks that teacher
 * mode brings the sheet buttons and menu items.
 */
#include "efficace/fiches_efficace.h"
#include "efficace/form_efficace.h"
#include "levels/form_niveau.h"
#include "shell/platform/impression.h"
#include "support/test_context.h"

#include "support/feuilles.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <numeric>

namespace {

// The Efficace window of a module at level 1, its first calculation drawn.
struct Banc {
    // Holds the game state, the window registry, the scripted random source, the message stub and
    // the recording printer and launcher used by both tests.
    TestContext t;
    Form_Efficace *w = nullptr;

    // Registers the level and Efficace windows so that one can open the other, and feeds a large
    // stock of scripted draws for the game and its sheets before the module is launched.
    explicit Banc(int module)
    {
        t.etat.No_Module = static_cast<qint16>(module);
        t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
        t.windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
        t.windows.add(WindowId::Efficace, [](AppContext &c) { return new Form_Efficace(c); });
        t.onModal = [](QWidget *fenetre) { fenetre->show(); }; // the level chooser applies its tag at once
        t.random.feed(tirages(100000));
        w = t.windows.get<Form_Efficace>(WindowId::Efficace);
        lancerModule(*w, t.etat, module);
        w->activer();
        w->activer();
    }
    // The steps recorded for print job i, in the order the jobs were sent.
    const QList<FluxEnregistre::Pas> &travail(int i) const { return *t.printer.travaux.at(i); }
};

// Each module's statement, with the numbers it shows as capture groups.
QString formeQuestion(int module)
{
    // Module 6 falls to the default: " V¯" then the radicand, with no first term.
    switch (module) {
    case 3:
        return QStringLiteral("(\\d+) x (\\d+) =");
    case 4:
        return QStringLiteral("(\\d+) : (\\d+) =");
    case 5:
        return QStringLiteral("(\\d+) / (\\d+) =");
    default:
        return QStringLiteral(" V¯(\\d+) =");
    }
}

// The answer that the statement `question` of `module` expects, as the correction writes it.
QString reponseAttendue(int module, const QRegularExpressionMatch &question)
{
    // Module 6 captures a single number, so b stays 0 there and is not read.
    const qint64 a = question.captured(1).toLongLong();
    const qint64 b = module == 6 ? 0 : question.captured(2).toLongLong();
    switch (module) {
    case 3:
        // The trailing space belongs to the expected module 3 correction.
        return QString::number(a * b) + QLatin1Char(' ');
    case 4:
        // 245 : 7 gives "35 reste 0".
        return QStringLiteral("%1 reste %2").arg(a / b).arg(a % b);
    case 5: {
        // 12 / 18 has gcd 6 and gives "2 / 3".
        const qint64 g = std::gcd(a, b);
        return QStringLiteral("%1 / %2").arg(a / g).arg(b / g);
    }
    default: {
        // Moves each square factor out of the radicand. For 75: i = 2, 3 and 4 divide nothing, i =
        // 5 divides by 25 once, leaving reste 3 and coefficient 5, and the loop ends at i = 6
        // since 36 > 3, giving "5 V¯ 3". The inner while catches a square dividing more than once,
        // e.g. 16 is divided by 4 twice.
        qint64 coefficient = 1;
        qint64 reste = a;
        for (qint64 i = 2; i * i <= reste; ++i)
            while (reste % (i * i) == 0) {
                reste /= i * i;
                coefficient *= i;
            }
        return QStringLiteral("%1 V¯ %2").arg(coefficient).arg(reste);
    }
    }
}

} // namespace

class TestFichesEfficace : public QObject {
    Q_OBJECT
private slots:
    void fiche_data();
    void fiche();
    void boutonsEtMenuDuMaitre();
};

// papier chooses the printed sheet over fiche.txt. signe is the text secondSigneEfficace puts in
// the middle of each blank, empty for multiplications.
void TestFichesEfficace::fiche_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("papier");
    QTest::addColumn<QString>("signe");
    QTest::newRow("multiplications") << 3 << true << QString();
    QTest::newRow("divisions") << 4 << true << QStringLiteral("reste");
    QTest::newRow("fractions, fiche.txt") << 5 << false << QStringLiteral("/");
    QTest::newRow("racines") << 6 << true << QStringLiteral("V¯");
    QTest::newRow("racines, fiche.txt") << 6 << false << QStringLiteral("V¯");
}

// A sheet drawn from the window: each statement as the module shows it, the second sign in the
// middle of its blank, and the correction that the calculation expects.
void TestFichesEfficace::fiche()
{
    QFETCH(int, module);
    QFETCH(bool, papier);
    QFETCH(QString, signe);
    Banc b(module);
    QCOMPARE(secondSigneEfficace(module), signe);
    const QString calculsAvant = b.w->Nb_Calculs()->text();
    const QString calculDuJeu = b.w->Nb_Enonce_1()->text() + b.w->Nb_Enonce_2()->text();
    // Sets the reply the message stub gives to any question asked while the sheet is made.
    b.t.messages.answer(Reponse::Oui);

    QList<Ligne> questions;
    QList<Ligne> corrections;
    if (papier) {
        QVERIFY(imprimerFicheEfficace(b.t.ctx, *b.w));
        QCOMPARE(b.t.printer.travaux.size(), 2);
        questions = lignes(b.travail(0));
        corrections = lignes(b.travail(1));
        const QString entete = FluxEnregistre::texteImprime(b.travail(0));
        // The printed header carries the level, after 26 spaces, and the window title.
        QVERIFY(entete.contains(QString(26, ' ') + QStringLiteral("Niveau : 1\n")));
        QVERIFY(entete.contains(b.w->Label_Titre()->text() + QLatin1Char('\n')));
    } else {
        QVERIFY(genererFichierEfficace(b.t.ctx, *b.w));
        // The pattern given to lireFichierFiche takes each statement up to its first " =", the
        // same text the printed lines hold in question.
        const FichierFiche fichier = lireFichierFiche(QStringLiteral("(.*? =)"));
        questions = fichier.questions;
        corrections = fichier.corrections;
    }
    QCOMPARE(questions.size(), 20);
    QCOMPARE(corrections.size(), 20);

    const QRegularExpression forme(QStringLiteral("^") + formeQuestion(module) + QStringLiteral("$"));
    for (const Ligne &l : questions) {
        const auto m = forme.match(l.question);
        QVERIFY2(m.hasMatch(), qPrintable(l.question));
        // Each blank is 15 spaces, the sign, then 15 spaces. The correction is found by slot, not
        // by position in the list.
        QCOMPARE(l.suite, QString(15, ' ') + signe + QString(15, ' '));
        if (papier)
            QVERIFY(l.police.souligne && l.police.italique);
        const Ligne c = slot(corrections, l.slot);
        QCOMPARE(c.question, l.question);
        QCOMPARE(c.suite, QStringLiteral("  ") + reponseAttendue(module, m) + QStringLiteral("    "));
        if (papier)
            QVERIFY(c.police.gras && c.police.souligne && c.police.italique);
    }
    // The game is left as it was: its calculation and its counter.
    QCOMPARE(b.w->Nb_Enonce_1()->text() + b.w->Nb_Enonce_2()->text(), calculDuJeu);
    QCOMPARE(b.w->Nb_Calculs()->text(), calculsAvant);
}

// The sheet buttons stay hidden until Ctrl+M sets teacher mode. The button and the menu item of
// each kind are both used. The checks expect two print jobs in all, each opening on a division
// statement with ":" as its second word, and the editor launched twice on fiche.txt.
void TestFichesEfficace::boutonsEtMenuDuMaitre()
{
    Banc b(4);
    QVERIFY(b.w->Bouton_Fiche()->isHidden());
    QVERIFY(b.w->Bouton_Fichier()->isHidden());
    QTest::keyClick(b.w, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(b.t.etat.Mode_Maitre, qint16(1));
    QVERIFY(!b.w->Bouton_Fiche()->isHidden());
    QVERIFY(!b.w->Bouton_Fichier()->isHidden());
    QCOMPARE(b.w->Bouton_Fiche()->text(), QStringLiteral("Imprimer une fiche &papier"));
    QCOMPARE(b.w->Bouton_Fichier()->text(), QStringLiteral("Générer un fichier &texte"));

    const auto action = [&](const char *nom) { return b.w->Mnu_Maitre()->findChild<QAction *>(QLatin1String(nom)); };
    QVERIFY(action("SbMn_Fiche_Papier") && action("SbMn_Fiche_Texte"));
    QCOMPARE(action("SbMn_Fiche_Papier")->text(), QStringLiteral("Imprimer une fiche papier"));
    QCOMPARE(action("SbMn_Fiche_Texte")->text(), QStringLiteral("Générer un fichier texte"));
    b.w->Bouton_Fiche()->click();
    action("SbMn_Fiche_Papier")->trigger();
    QCOMPARE(b.t.printer.travaux.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(lignes(b.travail(i)).first().question.section(QLatin1Char(' '), 1, 1), QStringLiteral(":"));
    b.w->Bouton_Fichier()->click();
    // Removing the file the button wrote shows that the menu item writes it anew; the removal must
    // succeed, so the button did create it.
    QVERIFY(QFile::remove(QStringLiteral("fiche.txt")));
    action("SbMn_Fiche_Texte")->trigger();
    QVERIFY(QFile::exists(QStringLiteral("fiche.txt")));
    QCOMPARE(b.t.launcher.launched, QStringList(2, QStringLiteral("edit:fiche.txt")));
}

QTEST_MAIN(TestFichesEfficace)
#include "test_fiches_efficace.moc"
