#include "levels/form_niveau.h"
#include "rapide/fiches_rapide.h"
#include "rapide/form_rapide.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/impression.h"
#include "shell/platform/nombres.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include "support/feuilles.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

using Pas = FluxEnregistre::Pas;

double lire(const QString &texte) { return Nombres::valeurSouple(texte, QLatin1Char(',')); }

// The Rapide window of a module at level 1, its first question drawn, as after the pupil's launch.
struct Banc {
    TestContext t;
    Form_Rapide *w = nullptr;

    explicit Banc(int module)
    {
        t.etat.No_Module = static_cast<qint16>(module);
        t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
        t.windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
        t.windows.add(WindowId::Rapide, [](AppContext &c) { return new Form_Rapide(c); });
        t.onModal = [](QWidget *fenetre) { fenetre->show(); }; // the level chooser applies its tag at once
        t.random.feed(tirages(200000));
        w = t.windows.get<Form_Rapide>(WindowId::Rapide);
        lancerModule(*w, t.etat, module);
        w->Activation();            // a new module: level 1 and a restart request, the rules shown
        w->Activation();            // the new game waits on its rules
        w->Bouton_Jouer()->click(); // the first question is drawn, its clock runs
    }
    const QList<Pas> &travail(int i) const { return *t.printer.travaux.at(i); }
};

const QRegularExpression kProduit(QStringLiteral("^(\\d+) x (\\d+) =$"));

// Shown value and asked value of a units question agree: "3 hm =" asked in " dam" expects 30.
double conversion(const QString &question, const QString &unite)
{
    static const QStringList prefixes = {QStringLiteral("k"), QStringLiteral("h"), QStringLiteral("da"), QString(),
                                         QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("m")};
    static const QRegularExpression forme(QStringLiteral("^(\\S+)  (k|h|da|d|c|m|)(m|g|l|m²|m³) =$"));
    const auto q = forme.match(question);
    const auto u = QRegularExpression(QStringLiteral("^ (k|h|da|d|c|m|)(m|g|l|m²|m³)$")).match(unite);
    if (!q.hasMatch() || !u.hasMatch() || q.captured(3) != u.captured(2))
        return std::nan("");
    const int puissance = q.captured(3).endsWith(QChar(0xB2)) ? 2 : q.captured(3).endsWith(QChar(0xB3)) ? 3 : 1;
    const int ecart = int(prefixes.indexOf(u.captured(1)) - prefixes.indexOf(q.captured(2)));
    return lire(q.captured(1)) * std::pow(10.0, ecart * puissance);
}

} // namespace

class TestFichesRapide : public QObject {
    Q_OBJECT
private slots:
    void ficheTablesNiveau1();
    void ficheUnites_data();
    void ficheUnites();
    void ficheProgressiveDepuisNiveau2();
    void boutonsEtMenuDuMaitre();
    void questionImpossible();
    void memeNumeroMemeFiche();
};

// The sheet of module 11 at level 1, drawn from the window's own generator, and its correction.
void TestFichesRapide::ficheTablesNiveau1()
{
    Banc b(11);
    const QString questionDuJeu = b.w->Nb1()->text() + " x " + b.w->Nb2()->text();
    b.t.messages.answer(Reponse::Oui);
    bool chronoPendantLaQuestion = true;
    b.t.messages.onShown = [&](const ScriptedMessages::Shown &) {
        chronoPendantLaQuestion = b.w->Timer1()->isActive();
    };
    b.w->Imprimer_Fiche();

    QCOMPARE(b.t.printer.travaux.size(), 2);
    const QString entete = FluxEnregistre::texteImprime(b.travail(0));
    QVERIFY(entete.contains(QStringLiteral("Tables de Multiplication\n")));
    QVERIFY(entete.contains(QString(36, ' ') + QStringLiteral("Niveau : 1\n")));
    const QList<Ligne> questions = lignes(b.travail(0));
    const QList<Ligne> corrections = lignes(b.travail(1));
    QCOMPARE(questions.size(), 40);
    QCOMPARE(corrections.size(), 40);
    QString accumule;
    for (const Ligne &l : questions) {
        const auto m = kProduit.match(l.question);
        QVERIFY2(m.hasMatch(), qPrintable(l.question));
        QVERIFY2(m.captured(2).toInt() <= 7 && l.question != QLatin1String("0 x 0 ="), qPrintable(l.question));
        QVERIFY2(!accumule.contains(l.question), qPrintable(l.question + QStringLiteral(" repeated")));
        accumule += l.question;
        QCOMPARE(l.suite, QString(50 - l.question.size(), ' '));
        QVERIFY(l.police.souligne && l.police.italique);
        const Ligne c = slot(corrections, l.slot);
        QCOMPARE(c.question, l.question);
        const QString produit = QString::number(m.captured(1).toInt() * m.captured(2).toInt());
        QCOMPARE(c.suite, QStringLiteral("  ") + produit + QStringLiteral(" ") + QString(l.slot <= 20 ? 6 : 4, ' '));
    }
    // Drawn in the order Q01, Q21, Q02, Q22...; the game keeps its question and its count.
    QCOMPARE(questions.first().slot, 1);
    QCOMPARE(questions.at(1).slot, 21);
    QCOMPARE(b.w->Nb1()->text() + " x " + b.w->Nb2()->text(), questionDuJeu);
    QCOMPARE(b.w->Nb_Rep()->text(), QStringLiteral("1"));
    // The question clock stood still while the correction was offered, and runs again now.
    QVERIFY(!chronoPendantLaQuestion);
    QVERIFY(b.w->Timer1()->isActive());
    QCOMPARE(b.w->Temps()->text(), QStringLiteral("0"));
}

void TestFichesRapide::ficheUnites_data()
{
    QTest::addColumn<bool>("papier");
    QTest::newRow("feuille") << true;
    QTest::newRow("fiche.txt") << false;
}

// Units module: the unit asked for ends each blank, and follows the number in the correction.
void TestFichesRapide::ficheUnites()
{
    QFETCH(bool, papier);
    Banc b(16);
    b.t.messages.answer(Reponse::Oui);
    QList<Ligne> questions;
    QList<Ligne> corrections;
    if (papier) {
        QVERIFY(b.w->Bouton_Fiche()->isHidden());
        b.w->Imprimer_Fiche();
        questions = lignes(b.travail(0));
        corrections = lignes(b.travail(1));
    } else {
        b.w->Generer_Fichier_Texte();
        QCOMPARE(b.t.launcher.launched, QStringList({QStringLiteral("edit:fiche.txt")}));
        const FichierFiche fichier = lireFichierFiche(QStringLiteral("(.*? =)"));
        questions = fichier.questions;
        corrections = fichier.corrections;
    }
    QCOMPARE(questions.size(), papier ? 40 : 20);
    QCOMPARE(corrections.size(), papier ? 40 : 20);
    for (const Ligne &l : questions) {
        const QString blancs = QString(papier ? 50 - l.question.size() : 30, ' ');
        QVERIFY2(l.suite.startsWith(blancs + ' ') && l.suite.size() > blancs.size() + 1, qPrintable(l.suite));
        const QString unite = l.suite.mid(blancs.size());
        const Ligne c = slot(corrections, l.slot);
        QCOMPARE(c.question, l.question);
        // "  " + number + " " + unit (which starts with its own blank) + the closing blanks.
        static const QRegularExpression reponse(QStringLiteral("^  (0?[\\d,]+) ( \\S+) +$"));
        const auto r = reponse.match(c.suite);
        QVERIFY2(r.hasMatch(), qPrintable(c.suite));
        QCOMPARE(r.captured(2), unite);
        QVERIFY2(qFuzzyCompare(lire(r.captured(1)), conversion(l.question, unite)),
                 qPrintable(l.question + " -> " + c.suite));
    }
}

// Started at level 2, the progressive sheet climbs from level 1 and leaves the window at level 4.
void TestFichesRapide::ficheProgressiveDepuisNiveau2()
{
    Banc b(11);
    b.t.etat.tags.Form_Niveau = QStringLiteral("2");
    b.t.windows.show(WindowId::Niveau, true);
    QCOMPARE(b.w->Niveau()->text(), QStringLiteral("2"));
    b.t.modalNames.clear();
    b.t.messages.answer(Reponse::Oui);
    QVERIFY(imprimerFicheRapide(b.t.ctx, *b.w, TypeFiche::Progressive));

    // Each level is applied by a plain call: no chooser is shown, and the players stay.
    QVERIFY(b.t.modalNames.isEmpty());
    QCOMPARE(b.w->Niveau()->text(), QStringLiteral("4"));
    QCOMPARE(b.w->lancement().niveau, qint16(4));
    QCOMPARE(b.t.etat.Niveau_Actuel, qint16(4));
    QCOMPARE(b.t.parametres.Table_Maxi(), QStringLiteral("13"));
    QVERIFY(!b.w->duel());
    QVERIFY(!b.t.parametres.Recommencer);

    const QStringList entete = FluxEnregistre::texteImprime(b.travail(0)).split('\n');
    QCOMPARE(entete[3], QString(31, ' ') + QStringLiteral("Fiche progressive"));
    QVERIFY(!FluxEnregistre::texteImprime(b.travail(0)).contains(QLatin1String("Niveau :")));
    QCOMPARE(FluxEnregistre::texteImprime(b.travail(1)).split('\n')[3],
             QString(30, ' ') + QStringLiteral("Fiche progressive"));

    // Level 1: second factor up to 7; level 2: up to 10 and a sum above 6; levels 3 and 4: a sum above 12.
    const QList<Ligne> questions = lignes(b.travail(0));
    QCOMPARE(questions.size(), 40);
    for (int i = 0; i < questions.size(); ++i) {
        const Ligne &l = questions[i];
        QCOMPARE(l.slot, i + 1); // Q01, Q02, Q03... row after row
        const auto m = kProduit.match(l.question);
        QVERIFY2(m.hasMatch(), qPrintable(l.question));
        const int a = m.captured(1).toInt();
        const int facteur = m.captured(2).toInt();
        const QByteArray quoi = QStringLiteral("Q%1 %2").arg(l.slot).arg(l.question).toUtf8();
        if (l.slot <= 10)
            QVERIFY2(facteur <= 7, quoi);
        else if (l.slot <= 20)
            QVERIFY2(facteur <= 10 && a + facteur > 6, quoi);
        else
            QVERIFY2(a + facteur > 12, quoi);
    }
}

// The teacher's buttons: hidden out of teacher mode, shown in it; each button and its menu item
// produce the same output.
void TestFichesRapide::boutonsEtMenuDuMaitre()
{
    Banc b(11);
    const QStringList boutons = {QStringLiteral("Bouton_Fiche"), QStringLiteral("Bouton_Fiche_4"),
                                 QStringLiteral("Bouton_Fichier")};
    for (const QString &nom : boutons)
        QVERIFY2(b.w->findChild<QPushButton *>(nom)->isHidden(), qPrintable(nom));
    b.t.etat.Mode_Maitre = 1;
    b.w->Activation();
    for (const QString &nom : boutons) {
        auto *bouton = b.w->findChild<QPushButton *>(nom);
        QVERIFY2(!bouton->isHidden(), qPrintable(nom));
        QCOMPARE(bouton->font().pointSizeF(), 8.25);
        QVERIFY(!bouton->font().bold());
    }
    QCOMPARE(b.w->Bouton_Fiche()->text(), QStringLiteral("Imprimer une fiche &papier"));
    QCOMPARE(b.w->Bouton_Fiche_4()->text(), QStringLiteral("Imprimer fiche &4 niveaux"));
    QCOMPARE(b.w->Bouton_Fichier()->text(), QStringLiteral("Générer un fichier &texte"));

    const auto declencher = [&](const char *action) {
        QAction *a = b.w->Mnu_Maitre()->findChild<QAction *>(QLatin1String(action));
        QVERIFY2(a, action);
        a->trigger();
    };
    b.w->Bouton_Fiche()->click();
    declencher("SbMnu_Fiche");
    b.w->Bouton_Fiche_4()->click();
    declencher("SbMnu_Fiche_4");
    QCOMPARE(b.t.printer.travaux.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const bool progressive = FluxEnregistre::texteImprime(b.travail(i))
                                     .contains(QLatin1String("Fiche progressive"));
        QCOMPARE(progressive, i >= 2);
    }
    b.w->Bouton_Fichier()->click();
    QVERIFY(QFile::remove(QStringLiteral("fiche.txt")));
    declencher("SbMnuj_Fichier_Texte");
    QVERIFY(QFile::exists(QStringLiteral("fiche.txt")));
    QCOMPARE(b.t.launcher.launched, QStringList(2, QStringLiteral("edit:fiche.txt")));
}

// Parameters that allow no question: the window says so once, and the sheet stops at once.
void TestFichesRapide::questionImpossible()
{
    Banc b(11);
    b.t.parametres.Somme_Mini = QStringLiteral("40");
    b.t.messages.shown.clear();
    QVERIFY(imprimerFicheRapide(b.t.ctx, *b.w, TypeFiche::Rapide));
    QCOMPARE(b.t.messages.shown.size(), 2);
    QVERIFY2(b.t.messages.shown[0].text.contains(QStringLiteral("« Somme Mini » (40)")),
             qPrintable(b.t.messages.shown[0].text));
    QCOMPARE(b.t.messages.shown[1].text, QStringLiteral("voulez-vous imprimer la fiche de correction ?"));
    QVERIFY(lignes(b.travail(0)).isEmpty());
}

// The sheet's number draws its questions: the same number gives the same sheet again, whatever the
// window played since, and another number another sheet; each sheet is listed with its number.
void TestFichesRapide::memeNumeroMemeFiche()
{
    Banc b(11);
    const auto fichierTexte = [](Banc &banc, int numero) {
        banc.t.messages.answer(Reponse::Oui);
        if (!genererFichierRapide(banc.t.ctx, *banc.w, numero))
            return QByteArray();
        return fileBytes(QStringLiteral("fiche.txt"));
    };
    const QByteArray premiere = fichierTexte(b, 12345);
    QVERIFY(premiere.contains("(fiche n\xb0"
                              "12345)"));
    QCOMPARE(fichierTexte(b, 12345), premiere);
    QByteArray autre = fichierTexte(b, 12346);
    QVERIFY(autre.contains("(fiche n\xb0"
                           "12346)"));
    QVERIFY(autre.replace("12346", "12345") != premiere);
    {
        Banc ailleurs(11);
        QCOMPARE(fichierTexte(ailleurs, 12345), premiere);
    }

    // On paper, from the teacher's menu: the number typed gives the sheet printed with it.
    b.t.messages.answer(Reponse::Non);
    QVERIFY(imprimerFicheRapide(b.t.ctx, *b.w, TypeFiche::Rapide, 777));
    b.t.messages.type(QStringLiteral(" 777 "));
    b.t.messages.answer(Reponse::Non);
    b.w->Mnu_Maitre()->findChild<QAction *>(QStringLiteral("SbMnu_Reimprimer_Fiche"))->trigger();
    QCOMPARE(b.t.printer.travaux.size(), 2);
    QCOMPARE(FluxEnregistre::texteImprime(b.travail(1)), FluxEnregistre::texteImprime(b.travail(0)));
    QVERIFY(FluxEnregistre::texteImprime(b.travail(0)).contains(QStringLiteral("(fiche n°777)")));
    b.t.messages.type(QStringLiteral("30000"));
    b.w->Mnu_Maitre()->findChild<QAction *>(QStringLiteral("SbMnu_Reimprimer_Fiche"))->trigger();
    QCOMPARE(b.t.printer.travaux.size(), 2);
    QCOMPARE(b.t.messages.shown.last().text,
             QStringLiteral("Le numéro d'une fiche est un nombre entier de 0 à 29998."));

    QStringList liste;
    for (const int numero : {12345, 12345, 12346, 777, 777})
        liste << QStringLiteral("05/03/2006 14:30 - Tables de Multiplication - niveau 1 - fiche n°%1").arg(numero);
    QCOMPARE(fileBytes(QStringLiteral("Fiches imprimées.txt")), crlf(liste));
}

QTEST_MAIN(TestFichesRapide)
#include "test_fiches_rapide.moc"
