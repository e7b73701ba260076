/*
 * Checks the teacher password: a MotDePasse store kept in a settings file, the clock code that can
 * stand in for the password, the command-line helpers that change either one, and the
 * Form_Mot_De_Passe dialog, which checks a typed entry and then, depending on the tag in the
 * shared state, opens the settings, accessibility or logs window or asks for a new points total.
 * Each test builds a Reglages, so the store works on a file in its own temporary folder. A
 * TestContext records modal windows, message boxes and input prompts instead of showing them to a
 * user. The data-driven slots pair their *_data rows with a checking slot through QFETCH.
 */
#include "dialogs/form_mot_de_passe.h"
#include "dialogs/mot_de_passe.h"
#include "shell/fenetre_module.h"
#include "support/test_context.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// A window with a points total, as the Efficace and Quizz windows have.
class FenetreTotal : public QWidget, public FenetreAvecTotal {
public:
    explicit FenetreTotal(QString total) : total_(std::move(total)) {}
    QString texteTotal() const override { return total_; }
    // Each call bumps changements, so a test can tell a total that was left alone from one that
    // was set again, even to an empty text.
    void changerTotal(const QString &texte) override
    {
        total_ = texte;
        ++changements;
    }
    int changements = 0;

private:
    QString total_;
};

// Both texts are compared word for word with the message boxes that were shown.
const QString kIncorrect = QStringLiteral("Désolé, mot de passe incorrect !");
const QString kTagInconnu = QStringLiteral("ERREUR : Form_Mot_De_Passe.Tag inconnu ou inexistant");

// A password store in a settings file of the test's own folder.
struct Reglages {
    QTemporaryDir dossier;
    // Members are built in the order they are declared: the folder first, then the file path
    // inside it, then the store on that path; reordering them would build the store on an empty
    // path.
    QString fichier = dossier.filePath(QStringLiteral("reglages.ini"));
    MotDePasse motDePasse{fichier};
};

} // namespace

class TestMotDePasse : public QObject {
    Q_OBJECT
private slots:
    void motParDefaut_data();
    void motParDefaut();
    void motChoisi_data();
    void motChoisi();
    void empreinteSaleeSansMotEnClair();
    void reglageEndommage_data();
    void reglageEndommage();
    void codeHoraire_data();
    void codeHoraire();
    void choixEnLigneDeCommande_data();
    void choixEnLigneDeCommande();
    void codeHoraireEnLigneDeCommande();
    void dialogue_data();
    void dialogue();
    void totalDeLaFenetreQuiDemande();
    void annulerEtTouches();
    void saisieMasquee();
};

void TestMotDePasse::motParDefaut_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("as stored") << QStringLiteral("pivert") << true;
    QTest::newRow("capitals") << QStringLiteral("PIVERT") << true;
    QTest::newRow("mixed case") << QStringLiteral("PiVeRt") << true;
    // The entry is accepted when it begins with the password in any case; whatever follows is
    // ignored.
    QTest::newRow("extra characters") << QStringLiteral("pivert123 x") << true;
    QTest::newRow("five letters only") << QStringLiteral("pivet") << false;
    // Text shorter than the password, or shifted by a leading blank, is refused.
    QTest::newRow("five first letters") << QStringLiteral("piver") << false;
    QTest::newRow("blank before") << QStringLiteral(" pivert") << false;
    QTest::newRow("one letter wrong") << QStringLiteral("pivers") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestMotDePasse::motParDefaut()
{
    QFETCH(QString, tape);
    QFETCH(bool, accepte);
    Reglages r;
    QCOMPARE(r.motDePasse.accepte(tape), accepte);
    // Checking never creates the settings file: the default password is accepted without any file
    // at all.
    QVERIFY(!QFile::exists(r.fichier)); // checking writes nothing
}

void TestMotDePasse::motChoisi_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("accepte");
    QTest::newRow("as chosen") << QStringLiteral("Hibou") << true;
    QTest::newRow("lower case") << QStringLiteral("hibou") << true;
    QTest::newRow("extra characters") << QStringLiteral("HIBOU!!") << true;
    QTest::newRow("four letters") << QStringLiteral("hibo") << false;
    // Once a password has been chosen, the default no longer opens anything.
    QTest::newRow("the default no longer") << QStringLiteral("pivert") << false;
}

void TestMotDePasse::motChoisi()
{
    QFETCH(QString, tape);
    QFETCH(bool, accepte);
    Reglages r;
    QVERIFY(r.motDePasse.changer(QStringLiteral("Hibou")));
    QCOMPARE(r.motDePasse.accepte(tape), accepte);
    // Another store on the same file reads the same password.
    QCOMPARE(MotDePasse(r.fichier).accepte(tape), accepte);
}

void TestMotDePasse::empreinteSaleeSansMotEnClair()
{
    Reglages r;
    // An empty password is refused, and the default keeps working.
    QVERIFY(!r.motDePasse.changer(QString()));
    QVERIFY(r.motDePasse.accepte(QStringLiteral("pivert")));

    QVERIFY(r.motDePasse.changer(QStringLiteral("Hibou")));
    QFile fichier(r.fichier);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    const QByteArray premier = fichier.readAll();
    fichier.close();
    // The file holds neither form of the chosen password, only the salted hash under the key
    // "empreinte".
    QVERIFY(!premier.toLower().contains("hibou"));
    QVERIFY(premier.contains("empreinte"));

    // The same password again: a new salt, so another hash.
    QVERIFY(r.motDePasse.changer(QStringLiteral("Hibou")));
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // With a fresh salt, the file's bytes differ even though the password is the same.
    QVERIFY(fichier.readAll() != premier);
    // The check ignores case for the new password as well.
    QVERIFY(r.motDePasse.accepte(QStringLiteral("hibou")));
}

void TestMotDePasse::reglageEndommage_data()
{
    QTest::addColumn<QByteArray>("contenu");
    // Each row below is well formed except for one damaged field.
    const QByteArray sel = "sel=AAAAAAAAAAAAAAAAAAAAAA==\n";
    const QByteArray empreinte = "empreinte=" + QByteArray(64, 'a') + "\n";
    const QByteArray debut = "[motDePasse]\n";
    // A length of zero counts as damage, as does a length larger than any integer.
    QTest::newRow("length 0") << debut + sel + empreinte + "longueur=0\n";
    QTest::newRow("huge length") << debut + sel + empreinte + "longueur=99999999999999999999\n";
    QTest::newRow("length not a number") << debut + sel + empreinte + "longueur=six\n";
    QTest::newRow("length missing") << debut + sel + empreinte;
    QTest::newRow("digest not hexadecimal") << debut + sel + "empreinte=" + QByteArray(64, 'z') + "\nlongueur=6\n";
    QTest::newRow("digest cut short") << debut + sel + "empreinte=abcd\nlongueur=6\n";
    QTest::newRow("salt not Base64") << debut + "sel=@@@@\n" + empreinte + "longueur=6\n";
    QByteArray hasard;
    // The 4096 bytes follow a fixed pattern, so this row is the same on every run.
    for (int i = 0; i < 4096; ++i)
        hasard += static_cast<char>((i * 7919 + 13) % 256);
    QTest::newRow("random bytes") << hasard;
    // This marker tells the test to put a named pipe where the file should be, instead of writing
    // any contents.
    QTest::newRow("a FIFO") << QByteArray("<fifo>");
    QTest::newRow("unfinished section") << "[motDePasse\n" + sel + empreinte + "longueur=6\n";
}

// A damaged setting opens nothing, not even with the published default, and the dialog says what
// to do; choosing a new password from the command line mends it.
void TestMotDePasse::reglageEndommage()
{
    QFETCH(QByteArray, contenu);
    TestContext tc;
    Reglages r;
    if (contenu == "<fifo>") {
        // mkfifo makes a named pipe readable and writable by its owner only; a special file in
        // place of the settings must be reported as damaged like the others.
        QCOMPARE(::mkfifo(QFile::encodeName(r.fichier).constData(), 0600), 0);
    } else {
        QFile fichier(r.fichier);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
    }
    // Each fresh store on the same file reads it again and reports it damaged.
    QCOMPARE(MotDePasse(r.fichier).etat(), MotDePasse::Etat::Endommage);
    // A damaged setting refuses even the default password.
    QVERIFY(!MotDePasse(r.fichier).accepte(QStringLiteral("pivert")));

    // The dialog is registered to open on this test's file; true makes it a modal window.
    tc.windows.add(
        WindowId::Mot_De_Passe, [&r](AppContext &c) { return new Form_Mot_De_Passe(c, r.fichier); }, true);
    tc.etat.tags.Form_Mot_De_Passe = QStringLiteral("PARAMETRES");
    tc.onModal = [&](QWidget *w) {
        if (auto *dialogue = qobject_cast<Form_Mot_De_Passe *>(w)) {
            w->show();
            QTest::keyClicks(dialogue->Mot_Entre(), QStringLiteral("pivert"));
            QTest::keyClick(dialogue->Mot_Entre(), Qt::Key_Return);
        }
    };
    tc.windows.show(WindowId::Mot_De_Passe, true);
    // Only the password dialog opens, and it shows the damaged-setting message rather than
    // "incorrect".
    QCOMPARE(tc.modalNames, QStringList{QStringLiteral("Form_Mot_De_Passe")});
    QCOMPARE(tc.messages.texts(), QStringList{MotDePasse::messageEndommage()});
    QVERIFY(MotDePasse::messageEndommage().contains(QStringLiteral("chiffrix --mot-de-passe")));

    MotDePasse nouveau(r.fichier);
    QVERIFY(nouveau.changer(QStringLiteral("Hibou")));
    // Choosing a new password overwrites the damaged setting, so a new store reads it as chosen.
    QCOMPARE(MotDePasse(r.fichier).etat(), MotDePasse::Etat::Choisi);
    QVERIFY(MotDePasse(r.fichier).accepte(QStringLiteral("hibou")));
    QVERIFY(!MotDePasse(r.fichier).accepte(QStringLiteral("pivert")));
}

void TestMotDePasse::codeHoraire_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("actif");
    QTest::addColumn<bool>("accepte");
    // The clock code is the day then the hour, two digits each: on day 5 at 14:30 it is "0514".
    const QDateTime cinqMars14h30(QDate(2006, 3, 5), QTime(14, 30));
    QTest::newRow("at its hour") << cinqMars14h30 << QStringLiteral("0514") << true << true;
    // The code holds for the whole hour, up to 14:59:59.
    QTest::newRow("end of its hour") << QDateTime(QDate(2006, 3, 5), QTime(14, 59, 59)) << QStringLiteral("0514")
                                     << true << true;
    QTest::newRow("followed by more") << cinqMars14h30 << QStringLiteral("0514abc") << true << true;
    QTest::newRow("an hour earlier") << QDateTime(QDate(2006, 3, 5), QTime(13, 59)) << QStringLiteral("0514") << true
                                     << false;
    QTest::newRow("an hour later") << QDateTime(QDate(2006, 3, 5), QTime(15, 0)) << QStringLiteral("0514") << true
                                   << false;
    QTest::newRow("another day") << QDateTime(QDate(2006, 3, 6), QTime(14, 30)) << QStringLiteral("0514") << true
                                 << false;
    // The leading zero is required, and the order is the day first.
    QTest::newRow("without leading zero") << cinqMars14h30 << QStringLiteral("514") << true << false;
    QTest::newRow("hour then day") << cinqMars14h30 << QStringLiteral("1405") << true << false;
    // Hour 0 on day 31 gives "3100".
    QTest::newRow("midnight on the 31st")
        << QDateTime(QDate(2006, 12, 31), QTime(0, 5)) << QStringLiteral("3100") << true << true;
    QTest::newRow("switched off") << cinqMars14h30 << QStringLiteral("0514") << false << false;
    // With the clock code off, the password is still accepted.
    QTest::newRow("password still works when off") << cinqMars14h30 << QStringLiteral("pivert") << false << true;
}

void TestMotDePasse::codeHoraire()
{
    QFETCH(QDateTime, moment);
    QFETCH(QString, tape);
    QFETCH(bool, actif);
    QFETCH(bool, accepte);
    Reglages r;
    // A fresh store has the clock code switched on.
    QVERIFY(r.motDePasse.codeHoraireActif()); // on by default
    QVERIFY(r.motDePasse.activerCodeHoraire(actif));
    // entreeAcceptee takes the moment as an argument, so the rows do not depend on the real clock.
    QCOMPARE(entreeAcceptee(r.motDePasse, tape, moment), accepte);
}

void TestMotDePasse::choixEnLigneDeCommande_data()
{
    QTest::addColumn<QStringList>("lignes"); // "<fin>" : end of the input
    QTest::addColumn<int>("statut");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("accepte");
    // The two answers match when they differ only in case; the status is 0 and the new password
    // then works in capitals.
    QTest::newRow("twice the same") << QStringList{"Hibou", "hibou"} << 0 << QStringLiteral("Mot de passe enregistré.")
                                    << QStringLiteral("HIBOU");
    // When the answers differ, the status is 1 and the default password still works.
    QTest::newRow("two different") << QStringList{"Hibou", "Chouette"} << 1
                                   << QStringLiteral("Les deux mots de passe diffèrent : rien n'est changé.")
                                   << QStringLiteral("pivert");
    // An empty or blank answer is refused at once: only the blank-password message is said, not
    // the end-of-input one.
    QTest::newRow("empty") << QStringList{""} << 1
                           << QStringLiteral(
                                  "Le mot de passe ne peut pas être vide ni fait de blancs : rien n'est changé.")
                           << QStringLiteral("pivert");
    QTest::newRow("blanks only") << QStringList{"   "} << 1
                                 << QStringLiteral(
                                        "Le mot de passe ne peut pas être vide ni fait de blancs : rien n'est changé.")
                                 << QStringLiteral("pivert");
    const QString rienLu = QStringLiteral("Aucun mot de passe lu (fin de l'entrée, ou pas de terminal pour le taper) : "
                                          "rien n'est changé.");
    // Input ending at the second prompt changes nothing, just like having no input at all.
    QTest::newRow("input ends") << QStringList{"Hibou", "<fin>"} << 1 << rienLu << QStringLiteral("pivert");
    QTest::newRow("no input at all") << QStringList{"<fin>"} << 1 << rienLu << QStringLiteral("pivert");
}

void TestMotDePasse::choixEnLigneDeCommande()
{
    QFETCH(QStringList, lignes);
    QFETCH(int, statut);
    QFETCH(QString, message);
    QFETCH(QString, accepte);
    Reglages r;
    QStringList invites;
    QStringList dit;
    // lire records each prompt, then returns nothing at "<fin>" or once the lines run out, and
    // otherwise hands over the next line.
    auto lire = [&](const QString &invite) -> std::optional<QString> {
        invites << invite;
        if (lignes.isEmpty() || lignes.first() == QStringLiteral("<fin>"))
            return std::nullopt;
        return lignes.takeFirst();
    };
    // The exit status is returned, and messages go through the second callback; joining them with
    // "|" checks that exactly one message was said.
    QCOMPARE(choisirMotDePasse(r.motDePasse, lire, [&](const QString &texte) { dit << texte; }), statut);
    QCOMPARE(dit.join(QLatin1Char('|')), message);
    QVERIFY(r.motDePasse.accepte(accepte));
    // Every case shows at least one prompt.
    QVERIFY(!invites.isEmpty());
}

void TestMotDePasse::codeHoraireEnLigneDeCommande()
{
    Reglages r;
    QStringList dit;
    auto dire = [&](const QString &texte) { dit << texte; };
    // The value is read in any case; "NON" switches the code off in the file itself, as a new
    // store on that file shows.
    QCOMPARE(reglerCodeHoraire(r.motDePasse, QStringLiteral("NON"), dire), 0);
    QVERIFY(!MotDePasse(r.fichier).codeHoraireActif());
    // An unknown value gives status 2 and leaves the setting unchanged.
    QCOMPARE(reglerCodeHoraire(r.motDePasse, QStringLiteral("peut-être"), dire), 2);
    QVERIFY(!r.motDePasse.codeHoraireActif());
    QCOMPARE(reglerCodeHoraire(r.motDePasse, QStringLiteral("oui"), dire), 0);
    QVERIFY(r.motDePasse.codeHoraireActif());
    // Each of the three calls says exactly one line.
    QCOMPARE(dit.size(), 3);
}

void TestMotDePasse::dialogue_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("modales"); // windows shown modally, the dialog first
    QTest::addColumn<QString>("total");       // the total afterwards ("" when the input box is cancelled)

    const QStringList dialogueSeul{"Form_Mot_De_Passe"};
    const QStringList puisParametres{"Form_Mot_De_Passe", "Form_Parametres"};
    QTest::newRow("PARAMETRES, password") << "PARAMETRES"
                                          << "pivert" << QStringList() << puisParametres << "42";
    // The clock code for the context's clock opens the settings window just as the password does.
    QTest::newRow("PARAMETRES, clock code") << "PARAMETRES"
                                            << "0514" << QStringList() << puisParametres << "42";
    QTest::newRow("PARAMETRES, wrong") << "PARAMETRES"
                                       << "pivot" << QStringList{kIncorrect} << dialogueSeul << "42";
    // The previous hour's code is refused.
    QTest::newRow("PARAMETRES, last hour's code") << "PARAMETRES"
                                                  << "0513" << QStringList{kIncorrect} << dialogueSeul << "42";
    QTest::newRow("ACCESSIBILITE, password")
        << "ACCESSIBILITE"
        << "pivert" << QStringList() << QStringList{"Form_Mot_De_Passe", "Form_Accessibilite"} << "42";
    QTest::newRow("ACCESSIBILITE, wrong") << "ACCESSIBILITE"
                                          << "pivo" << QStringList{kIncorrect} << dialogueSeul << "42";
    // A correct entry under this tag opens no window: it asks for a new total, and the answer
    // typed, 75, becomes the total.
    QTest::newRow("TOTAL EFFICACE, password") << "TOTAL EFFICACE"
                                              << "Pivert" << QStringList() << dialogueSeul << "75";
    // An empty entry is refused, and the total stays 42.
    QTest::newRow("TOTAL EFFICACE, wrong") << "TOTAL EFFICACE"
                                           << "" << QStringList{kIncorrect} << dialogueSeul << "42";
    QTest::newRow("JOURNAUX, password") << "JOURNAUX"
                                        << "pivert" << QStringList()
                                        << QStringList{"Form_Mot_De_Passe", "Form_Journaux_Faits"} << "42";
    QTest::newRow("JOURNAUX, wrong") << "JOURNAUX"
                                     << "pivot" << QStringList{kIncorrect} << dialogueSeul << "42";
    // With an unknown or empty tag, the right password gives the unknown-tag error; a wrong one
    // gives "incorrect", so the password is checked before the tag.
    QTest::newRow("other tag, password") << "AUTRE"
                                         << "pivert" << QStringList{kTagInconnu} << dialogueSeul << "42";
    QTest::newRow("empty tag, password") << ""
                                         << "pivert" << QStringList{kTagInconnu} << dialogueSeul << "42";
    QTest::newRow("other tag, wrong") << "AUTRE"
                                      << "x" << QStringList{kIncorrect} << dialogueSeul << "42";
}

void TestMotDePasse::dialogue()
{
    QFETCH(QString, tag);
    QFETCH(QString, tape);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, modales);
    QFETCH(QString, total);
    TestContext tc; // its clock reads 5 March 2006, 14:30
    Reglages r;
    tc.windows.add(
        WindowId::Mot_De_Passe, [&r](AppContext &c) { return new Form_Mot_De_Passe(c, r.fichier); }, true);
    // The window is given an object name so that modalNames records it.
    tc.windows.add(WindowId::Parametres, [](AppContext &) {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("Form_Parametres"));
        return w;
    });
    tc.windows.add(WindowId::Accessibilite, figurant(QStringLiteral("Form_Accessibilite")));
    tc.windows.add(WindowId::Journaux_Faits, figurant(QStringLiteral("Form_Journaux_Faits")), true);
    FenetreTotal efficace(QStringLiteral("42"));
    tc.etat.tags.Form_Mot_De_Passe = tag;
    // The requesting window receives the new total.
    tc.etat.tags.demandeurMotDePasse = &efficace;
    // This queues the answer that the next input box will get.
    tc.messages.type(QStringLiteral("75"));

    // QPointer becomes null once the dialog is deleted, which is what the check after the show
    // relies on.
    QPointer<QWidget> ouvert;
    tc.onModal = [&](QWidget *w) {
        // Windows that open after the dialog reach onModal too; they are only recorded.
        if (w->objectName() != QStringLiteral("Form_Mot_De_Passe"))
            return;
        ouvert = w;
        w->show();
        auto *dialogue = static_cast<Form_Mot_De_Passe *>(w);
        QTest::keyClicks(dialogue->Mot_Entre(), tape);
        QTest::mouseClick(dialogue->findChild<QPushButton *>(QStringLiteral("Bouton_OK")), Qt::LeftButton);
        // Clicking OK hides the dialog before onModal returns, whether or not the entry was
        // accepted.
        QVERIFY(!w->isVisible());
    };
    tc.windows.show(WindowId::Mot_De_Passe, true);

    QVERIFY(ouvert.isNull()); // destroyed when it closed
    QCOMPARE(tc.modalNames, modales);
    QCOMPARE(tc.messages.texts(), messages);
    for (const auto &boite : tc.messages.shown) {
        // Every box uses the program's title and an OK button only.
        QCOMPARE(boite.title, QString()); // the program's title
        QCOMPARE(boite.buttons, Boutons::Ok);
    }
    QCOMPARE(efficace.texteTotal(), total);
    QCOMPARE(tc.etat.tags.Form_Mot_De_Passe, tag); // the dialog leaves its tag alone
    // Only an accepted TOTAL EFFICACE entry asks for a total, with the current total, 42, as the
    // default answer.
    if (tag == QStringLiteral("TOTAL EFFICACE") && messages.isEmpty()) {
        QCOMPARE(tc.messages.prompts, QStringList{QStringLiteral("Entrez le nouveau total")});
        QCOMPARE(tc.messages.inputDefaults, QStringList{QStringLiteral("42")});
    } else {
        QVERIFY(tc.messages.prompts.isEmpty());
    }
}

void TestMotDePasse::totalDeLaFenetreQuiDemande()
{
    TestContext tc;
    Reglages r;
    FenetreTotal efficace(QStringLiteral("50"));
    FenetreTotal quizz(QStringLiteral("61"));
    tc.etat.tags.Form_Mot_De_Passe = QStringLiteral("TOTAL EFFICACE");

    // From the Quizz window: the new total lands there.
    tc.etat.tags.demandeurMotDePasse = &quizz;
    tc.messages.type(QStringLiteral("80"));
    Form_Mot_De_Passe depuisQuizz(tc.ctx, r.fichier);
    depuisQuizz.Mot_Entre()->setText(QStringLiteral("pivert"));
    depuisQuizz.accept();
    QCOMPARE(quizz.texteTotal(), QStringLiteral("80"));
    QCOMPARE(efficace.texteTotal(), QStringLiteral("50"));
    QCOMPARE(efficace.changements, 0);
    // The input box starts from the requesting window's own total, 61.
    QCOMPARE(tc.messages.inputDefaults, QStringList{QStringLiteral("61")});

    // Cancelling the input box leaves an empty total, and the window reacts to it.
    tc.etat.tags.demandeurMotDePasse = &efficace;
    Form_Mot_De_Passe depuisEfficace(tc.ctx, r.fichier);
    depuisEfficace.Mot_Entre()->setText(QStringLiteral("pivert"));
    depuisEfficace.accept();
    QCOMPARE(efficace.texteTotal(), QString());
    // changements going to 1 shows that the empty text is passed on to changerTotal, not skipped.
    QCOMPARE(efficace.changements, 1);
}

void TestMotDePasse::annulerEtTouches()
{
    TestContext tc;
    Reglages r;
    // A settings window is registered, so an accepted entry would have something to open.
    tc.windows.add(WindowId::Parametres, [](AppContext &) { return new QWidget; });
    tc.etat.tags.Form_Mot_De_Passe = QStringLiteral("PARAMETRES");

    // Annuler with the right password typed: nothing is unlocked.
    for (bool parEchap : {false, true}) {
        Form_Mot_De_Passe dialogue(tc.ctx, r.fichier);
        dialogue.show();
        QTest::keyClicks(dialogue.Mot_Entre(), QStringLiteral("pivert"));
        if (parEchap)
            QTest::keyClick(dialogue.Mot_Entre(), Qt::Key_Escape);
        else
            QTest::mouseClick(dialogue.findChild<QPushButton *>(QStringLiteral("Bouton_Annuler")), Qt::LeftButton);
        QVERIFY(!dialogue.isVisible());
    }
    // Neither way opened a window or showed a message.
    QVERIFY(tc.modalWindows.isEmpty());
    QVERIFY(tc.messages.shown.isEmpty());

    // Enter is O. K.
    Form_Mot_De_Passe dialogue(tc.ctx, r.fichier);
    dialogue.show();
    QTest::keyClicks(dialogue.Mot_Entre(), QStringLiteral("PIVERT"));
    QTest::keyClick(dialogue.Mot_Entre(), Qt::Key_Return);
    // Return accepts the entry in capitals and opens the settings window as the single modal.
    QCOMPARE(tc.modalWindows.size(), 1);
}

void TestMotDePasse::saisieMasquee()
{
    TestContext tc;
    Reglages r;
    Form_Mot_De_Passe dialogue(tc.ctx, r.fichier);
    dialogue.show();
    QCOMPARE(dialogue.windowTitle(), QStringLiteral("Mot de passe"));
    QTest::keyClicks(dialogue.Mot_Entre(), QStringLiteral("abc"));
    // The field masks its input with one asterisk per character, while text() still returns what
    // was typed.
    QCOMPARE(dialogue.Mot_Entre()->displayText(), QStringLiteral("***"));
    QCOMPARE(dialogue.Mot_Entre()->text(), QStringLiteral("abc"));
}

QTEST_MAIN(TestMotDePasse)
#include "test_mot_de_passe.moc"
