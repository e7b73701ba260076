// The player names dialog, driven as the pupils use it, with the files it reads and writes.
#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "dialogs/form_noms_joueurs.h"
#include "shell/accessibilite.h"
#include "shell/en_attente.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/platform/textfiles.h"
#include "shell/ui.h"
#include "support/test_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The main window and every window factory, with the scripted seams of a TestContext.
struct Banc {
    // The registry is filled with every window factory before the main window is asked for.
    Banc()
    {
        registerWindows(t.windows);
        principale = t.windows.get<Form_Chiffrix>(WindowId::Chiffrix);
    }

    // Opens the dialog as its openers do, and acts in it while it is on screen.
    void ouvrir(const std::function<void(Form_Noms_Joueurs &)> &action)
    {
        // The lambda holds action by reference, so it is valid only while ouvrir runs. That is why
        // onModal is cleared once show returns.
        t.onModal = [&](QWidget *w) {
            auto *dialogue = qobject_cast<Form_Noms_Joueurs *>(w);
            QVERIFY(dialogue);
            // The dialog is shown so that visibility and focus checks work during the action. It
            // is hidden afterwards, so the next opening finds it hidden again.
            dialogue->show();
            action(*dialogue);
            dialogue->hide();
        };
        // Opened as a modal, so the context hands the dialog to onModal and the action runs before
        // show returns.
        t.windows.show(WindowId::Noms_Joueurs, true);
        t.onModal = nullptr;
    }

    // Caption of the main window's button for player i (1 or 2), where a confirmed name appears.
    QString legende(int i) const { return principale->Bouton_Nom_Joueur(i)->text(); }

    // Supplies the window registry, shared state, message log and modal hook that every test
    // reads.
    TestContext t;
    Form_Chiffrix *principale = nullptr;
};

// Replaces the field's whole text as typing would. The existing text is selected first, so the
// first character overwrites it.
void taper(QComboBox *champ, const QString &texte)
{
    champ->lineEdit()->selectAll();
    // An empty string presses Delete on the selection instead, which leaves the field blank rather
    // than untouched.
    if (texte.isEmpty())
        QTest::keyClick(champ->lineEdit(), Qt::Key_Delete);
    // Each character goes as a key event that carries only its text, with Key_unknown, so accented
    // letters such as é reach the field without a key code.
    for (QChar c : texte)
        QTest::sendKeyEvent(QTest::Click, champ->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The drop-down entries of a field, not its current text. A name typed but not yet confirmed is
// not among them.
QStringList entrees(const QComboBox *champ)
{
    QStringList liste;
    for (int k = 0; k < champ->count(); ++k)
        liste << champ->itemText(k);
    return liste;
}

// A combo box's focus usually sits on its line edit child, so the field counts as focused when
// focus is on it or on any widget inside it.
bool aLeFocus(const Form_Noms_Joueurs &dialogue, const QComboBox *champ)
{
    QWidget *focus = dialogue.focusWidget();
    return focus && (focus == champ || champ->isAncestorOf(focus));
}

// Writes Joueurs.dat with CRLF line ends, relative to the current directory, for the dialog to
// read when it opens. In the cases it holds a count line, then that many names for player 1, then
// the same for player 2.
void ecrireFichier(const QStringList &lignes)
{
    QFile fichier("Joueurs.dat");
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(crlf(lignes));
}

// One scripted session of the dialog: the file and names before, what the pupil does, and
// everything expected after closing.
struct Cas {
    const char *nom;
    std::optional<QStringList> fichierAvant; // nothing: no Joueurs.dat
    // Shared player names set before opening. A nonempty one is also put on the main window's
    // button, as if it had been confirmed earlier.
    QString nom1Avant, nom2Avant;
    std::optional<QString> saisie1, saisie2; // nothing: the field is not touched
    // decocher clicks the save box, effacer clicks the button that clears the lists, and annuler
    // closes with Annuler instead of O.K.
    bool decocher, effacer, annuler;
    // Expected Joueurs.dat after closing; nothing means the file must not exist.
    std::optional<QStringList> fichierApres;
    QString nom1Apres, nom2Apres;
    // An emptied name leaves its button's caption as it was, and a button never named keeps kJ1 or
    // kJ2.
    QString legende1, legende2;
    // The answers file name stays kAncien unless a registration took place.
    QString fichierReponses;
    QStringList liste1, liste2; // the lists on show when the pupil is done
    bool inscrit;               // a registration appended to the history
};

// The answers file name in place before each case, so an unchanged value shows that nobody was
// registered.
const QString kAncien = QStringLiteral("ancien.MAT");
const QString kJ1 = QStringLiteral("Joueur 1");
const QString kJ2 = QStringLiteral("Joueur 2");
// One remembered name per player in the file's layout: count 1, Léa, count 1, Tom.
const QStringList kDeuxNoms = {"1", "Léa", "1", "Tom"};

// Typing Léa again over a file holding Léa and an empty name appends her, giving count 2 with Léa
// twice. The untouched empty field adds a second empty entry the same way. O.K. without an edit
// leaves the file byte for byte, spaces around the count included. Effacer deletes the file and
// blanks both names, so the answers file name has both name parts empty. With one name per list
// the fields preselect it, and the shared names hold it even after Annuler. A damaged file keeps
// only the name before the unreadable line.
const Cas kCas[] = {
    {"sans fichier",
     {},
     "",
     "",
     "Léa",
     "Tom",
     false,
     false,
     false,
     QStringList{"1", "Léa", "1", "Tom"},
     "Léa",
     "Tom",
     "Léa",
     "Tom",
     "Rep-Léa-Tom-05-03-06.MAT",
     {},
     {},
     true},
    {"nom confirmé deux fois",
     QStringList{"1", "Léa", "1", ""},
     "",
     "",
     "Léa",
     {},
     false,
     false,
     false,
     QStringList{"2", "Léa", "Léa", "2", "", ""},
     "Léa",
     "",
     "Léa",
     kJ2,
     "Rep-Léa--05-03-06.MAT",
     {"Léa"},
     {""},
     true},
    {"un seul joueur",
     {},
     "",
     "",
     "Léa",
     {},
     false,
     false,
     false,
     QStringList{"1", "Léa", "1", ""},
     "Léa",
     "",
     "Léa",
     kJ2,
     "Rep-Léa--05-03-06.MAT",
     {},
     {},
     true},
    {"O.K. sans modification",
     QStringList{" 2 ", "Ali", "Léa", "1", "Tom"},
     "Léa",
     "Tom",
     {},
     {},
     false,
     false,
     false,
     QStringList{" 2 ", "Ali", "Léa", "1", "Tom"},
     "Léa",
     "Tom",
     "Léa",
     "Tom",
     "Rep-Léa-Tom-05-03-06.MAT",
     {"Ali", "Léa"},
     {"Tom"},
     true},
    {"champ du joueur 1 vide",
     kDeuxNoms,
     "Léa",
     "Tom",
     "",
     {},
     false,
     false,
     false,
     kDeuxNoms,
     "",
     "Tom",
     "Léa",
     "Tom",
     "Rep--Tom-05-03-06.MAT",
     {"Léa"},
     {"Tom"},
     true},
    {"case décochée",
     {},
     "",
     "",
     "Léa",
     "Tom",
     true,
     false,
     false,
     {},
     "Léa",
     "Tom",
     "Léa",
     "Tom",
     "Rep-Léa-Tom-05-03-06.MAT",
     {},
     {},
     true},
    {"après Effacer les listes",
     QStringList{"2", "Ali", "Léa", "1", "Tom"},
     "Léa",
     "Tom",
     {},
     {},
     false,
     true,
     false,
     {},
     "",
     "",
     "Léa",
     "Tom",
     "Rep---05-03-06.MAT",
     {},
     {},
     true},
    {"Annuler après saisie",
     QStringList{"1", "Ali", "1", "Tom"},
     "Léa",
     "Tom",
     "Zoé",
     "Max",
     false,
     false,
     true,
     QStringList{"1", "Ali", "1", "Tom"},
     "Léa",
     "Tom",
     "Léa",
     "Tom",
     kAncien,
     {"Ali"},
     {"Tom"},
     false},
    {"seul nom enregistré présélectionné",
     kDeuxNoms,
     "",
     "",
     {},
     {},
     false,
     false,
     true,
     kDeuxNoms,
     "Léa",
     "Tom",
     kJ1,
     kJ2,
     kAncien,
     {"Léa"},
     {"Tom"},
     false},
    {"Joueurs.dat abîmé",
     QStringList{"3", "Léa", QString(QChar(1)) + QChar(2), "Tom", "1", "Max"},
     "",
     "",
     {},
     {},
     false,
     false,
     false,
     QStringList{"3", "Léa", QString(QChar(1)) + QChar(2), "Tom", "1", "Max"},
     "Léa",
     "",
     "Léa",
     kJ2,
     "Rep-Léa--05-03-06.MAT",
     {"Léa"},
     {},
     true},
};

} // namespace

class TestNomsJoueurs : public QObject {
    Q_OBJECT
private slots:
    void casLimites_data();
    void casLimites();
    void listesAuxOuverturesSuivantes();
    void focusSelonTag_data();
    void focusSelonTag();
    void toucheEntreeEtEchap();
    void nomChoisiDansLaListe();
    void ouvertAuDemarrageEtGarde();
    void nomsCollesRendusSurs_data();
    void nomsCollesRendusSurs();
    void liensRefusesEtNommes();
    void reglagesDAccessibilite();
};

void TestNomsJoueurs::casLimites_data()
{
    QTest::addColumn<int>("index");
    for (int k = 0; k < int(std::size(kCas)); ++k)
        QTest::newRow(kCas[k].nom) << k;
}

// Sets up the file and shared state a case asks for and plays the pupil's actions inside the
// dialog. It then checks the file, names, captions, answers file and history.
void TestNomsJoueurs::casLimites()
{
    QFETCH(int, index);
    const Cas &cas = kCas[index];
    Banc banc;
    EtatPartage &etat = banc.t.etat;
    if (cas.fichierAvant)
        ecrireFichier(*cas.fichierAvant);
    etat.Nom_Joueur[1] = cas.nom1Avant;
    etat.Nom_Joueur[2] = cas.nom2Avant;
    // Mirrors a main window on which these names were confirmed before. An empty name keeps the
    // button's default caption.
    for (int i = 1; i <= 2; ++i) {
        if (!etat.Nom_Joueur[i].isEmpty())
            banc.principale->Bouton_Nom_Joueur(i)->setText(etat.Nom_Joueur[i]);
    }
    etat.Fichier_Reponses = kAncien;

    banc.ouvrir([&](Form_Noms_Joueurs &d) {
        // The fields show the player names, the remembered one included.
        QCOMPARE(d.Text(1)->currentText(), etat.Nom_Joueur[1]);
        QCOMPARE(d.Text(2)->currentText(), etat.Nom_Joueur[2]);
        // Opening counts as no edit, even when a remembered name was preselected into the field.
        QCOMPARE(d.Noms_Modifies(), 0);
        if (cas.saisie1)
            taper(d.Text(1), *cas.saisie1);
        if (cas.saisie2)
            taper(d.Text(2), *cas.saisie2);
        if (cas.decocher)
            QTest::mouseClick(d.Case_Enregistrer(), Qt::LeftButton);
        if (cas.effacer)
            QTest::mouseClick(d.Bouton_Effacer(), Qt::LeftButton);
        // Checked before closing, so the effect of Effacer is seen, while typed names are not yet
        // among the entries.
        QCOMPARE(entrees(d.Text(1)), cas.liste1);
        QCOMPARE(entrees(d.Text(2)), cas.liste2);
        QTest::mouseClick(cas.annuler ? d.Bouton_Annuler() : d.Bouton_OK(), Qt::LeftButton);
        // Either button must close the dialog.
        QVERIFY(!d.isVisible());
    });

    // In these cases the file changes only where a name was typed; a field emptied by typing
    // appends nothing.
    if (cas.fichierApres)
        QCOMPARE(fileBytes("Joueurs.dat"), crlf(*cas.fichierApres));
    else
        QVERIFY(!QFile::exists("Joueurs.dat"));
    QCOMPARE(etat.Nom_Joueur[1], cas.nom1Apres);
    QCOMPARE(etat.Nom_Joueur[2], cas.nom2Apres);
    QCOMPARE(banc.legende(1), cas.legende1);
    QCOMPARE(banc.legende(2), cas.legende2);
    QCOMPARE(etat.Fichier_Reponses, cas.fichierReponses);
    // A registration appends a five-line record: a rule of 42 dashes, the header line, a blank
    // line, then each name after a fixed label. An empty name leaves just the label.
    if (cas.inscrit)
        QCOMPARE(fileBytes("RESULTAT.MAT"),
                 crlf({QString(42, '-'), "Inscription de joueurs du 05/03/06 à 14:30", "",
                       "  Joueur 1 :    " + cas.nom1Apres, "  Joueur 2 :    " + cas.nom2Apres}));
    else
        QVERIFY(!QFile::exists("RESULTAT.MAT"));
    // No case may raise a message box.
    QCOMPARE(banc.t.messages.shown.size(), 0);
}

void TestNomsJoueurs::listesAuxOuverturesSuivantes()
{
    Banc banc;
    banc.ouvrir([](Form_Noms_Joueurs &d) {
        taper(d.Text(1), "Léa");
        taper(d.Text(2), "Tom");
        d.confirmer();
    });
    // A confirmed name enters its list at the next opening, read back from the file.
    banc.ouvrir([](Form_Noms_Joueurs &d) {
        QCOMPARE(entrees(d.Text(1)), QStringList{"Léa"});
        QCOMPARE(entrees(d.Text(2)), QStringList{"Tom"});
        taper(d.Text(1), "Léa");
        taper(d.Text(2), "Ali");
        d.confirmer();
    });
    // Each confirmation appends the field's text to its list, even a name already there. So Léa
    // appears twice under player 1's count of 2, and Ali follows Tom.
    QCOMPARE(fileBytes("Joueurs.dat"), crlf({"2", "Léa", "Léa", "2", "Tom", "Ali"}));
    banc.ouvrir([](Form_Noms_Joueurs &d) {
        // Read back, a repeated name shows once, and list 2 no longer follows file order. The
        // field holds Ali, the name last confirmed.
        QCOMPARE(entrees(d.Text(1)), QStringList{"Léa"});
        QCOMPARE(entrees(d.Text(2)), (QStringList{"Ali", "Tom"}));
        QCOMPARE(d.Text(2)->currentText(), QString("Ali"));
    });
}

void TestNomsJoueurs::focusSelonTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("champ");
    QTest::addColumn<QString>("tagApres");
    // Only tag "2" focuses player 2's field, and only that tag is cleared by the opening. Every
    // other value shown here focuses field 1 and is left as it was.
    QTest::newRow("bouton du joueur 2") << "2" << 2 << "";
    QTest::newRow("bouton du joueur 1") << "1" << 1 << "1";
    QTest::newRow("déjà proposé") << "OK" << 1 << "OK";
    QTest::newRow("démarrage") << "" << 1 << "";
}

void TestNomsJoueurs::focusSelonTag()
{
    QFETCH(QString, tag);
    QFETCH(int, champ);
    QFETCH(QString, tagApres);
    Banc banc;
    banc.t.etat.tags.Form_Noms_Joueurs = tag;
    banc.ouvrir([&](Form_Noms_Joueurs &d) { QVERIFY(aLeFocus(d, d.Text(champ))); });
    QCOMPARE(banc.t.etat.tags.Form_Noms_Joueurs, tagApres);
}

void TestNomsJoueurs::toucheEntreeEtEchap()
{
    Banc banc;
    banc.ouvrir([](Form_Noms_Joueurs &d) {
        taper(d.Text(1), "Léa");
        // Return in field 1 moves to field 2 without closing; the keypad Enter in field 2 then
        // confirms.
        QTest::keyClick(d.Text(1)->lineEdit(), Qt::Key_Return);
        QVERIFY(aLeFocus(d, d.Text(2)));
        QVERIFY(d.isVisible());
        taper(d.Text(2), "Tom");
        QTest::keyClick(d.Text(2)->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(banc.t.etat.Nom_Joueur[1], QString("Léa"));
    QCOMPARE(banc.t.etat.Nom_Joueur[2], QString("Tom"));
    QCOMPARE(fileBytes("Joueurs.dat"), crlf(kDeuxNoms));

    banc.ouvrir([](Form_Noms_Joueurs &d) {
        taper(d.Text(1), "Zoé");
        // Escape closes as Annuler does, keeping the name and file from the first opening.
        QTest::keyClick(d.Text(1)->lineEdit(), Qt::Key_Escape);
        QVERIFY(!d.isVisible());
    });
    QCOMPARE(banc.t.etat.Nom_Joueur[1], QString("Léa"));
    QCOMPARE(fileBytes("Joueurs.dat"), crlf(kDeuxNoms));
}

void TestNomsJoueurs::nomChoisiDansLaListe()
{
    Banc banc;
    ecrireFichier({"2", "Ali", "Léa", "1", "Tom"});
    banc.ouvrir([](Form_Noms_Joueurs &d) {
        // With two names in list 1 nothing is preselected, unlike a list of one.
        QCOMPARE(d.Text(1)->currentText(), QString());
        d.Text(1)->setFocus();
        // Down from an empty field selects the first entry, Ali, and counts as one edit.
        QTest::keyClick(d.Text(1)->lineEdit(), Qt::Key_Down);
        QCOMPARE(d.Text(1)->currentText(), QString("Ali"));
        QCOMPARE(d.Noms_Modifies(), 1);
        d.confirmer();
    });
    QCOMPARE(banc.t.etat.Nom_Joueur[1], QString("Ali"));
    // The pick counts as an edit: the file is written again, with the field's text last.
    QCOMPARE(fileBytes("Joueurs.dat"), crlf({"3", "Ali", "Léa", "Ali", "2", "Tom", "Tom"}));
}

// The hook only records the widget, so demarrer must open exactly this one modal, with nothing
// done in it.
void TestNomsJoueurs::ouvertAuDemarrageEtGarde()
{
    Banc banc;
    // QPointer becomes null if its widget is deleted, so the check proves the dialog still exists
    // after demarrer returns.
    QPointer<QWidget> premier;
    banc.t.onModal = [&](QWidget *w) { premier = w; };
    banc.principale->demarrer();
    QCOMPARE(banc.t.modalNames, QStringList{"Form_Noms_Joueurs"});
    QVERIFY(premier);
    // Kept for the run: the same dialog, hidden, comes back at the next opening.
    QCOMPARE(banc.t.windows.window(WindowId::Noms_Joueurs), premier.data());
    // The main window's button for player 2 reopens the same kept dialog and leaves tag "2" for
    // it.
    QTest::mouseClick(banc.principale->Bouton_Nom_Joueur(2), Qt::LeftButton);
    QCOMPARE(banc.t.modalWindows.last(), premier.data());
    QCOMPARE(banc.t.etat.tags.Form_Noms_Joueurs, QString("2"));
}

// At O.K. the pupils named bring their own settings from the class folder: in a duel the larger
// text and the longer time; a pupil with none keeps nothing of the pupil before.
void TestNomsJoueurs::reglagesDAccessibilite()
{
    using Temps = ReglagesAccessibilite::Temps;
    Banc banc; // in its own class folder
    // Léa has the longer time and Tom the larger text, so a duel mixes the two.
    const ReglagesAccessibilite lea{Temps::X3, 125, false, true};
    QVERIFY(Accessibilite::ecrire(QStringLiteral("Léa"), lea));
    QVERIFY(Accessibilite::ecrire(QStringLiteral("Tom"), {Temps::X1_5, 200, true, false}));
    const auto nommer = [&](const QString &nom1, const QString &nom2) {
        banc.ouvrir([&](Form_Noms_Joueurs &d) {
            taper(d.Text(1), nom1);
            taper(d.Text(2), nom2);
            QTest::mouseClick(d.Bouton_OK(), Qt::LeftButton);
        });
        return banc.t.etat.accessibilite;
    };
    // A player alone takes her own settings unchanged.
    QVERIFY(nommer(QStringLiteral("Léa"), {}) == lea);
    // Tom with Léa yields Léa's X3 time with Tom's 200 and true, and a false last flag even though
    // Léa's is true.
    QVERIFY(nommer(QStringLiteral("Tom"), QStringLiteral("Léa")) ==
            (ReglagesAccessibilite{Temps::X3, 200, true, false}));
    QVERIFY(apparenceTexte() == (ApparenceTexte{200, true})); // for the windows made from now on
    // Zoé has no settings, so all of them fall back to defaults, text appearance included, rather
    // than keeping Tom's or Léa's.
    QVERIFY(nommer(QStringLiteral("Zoé"), {}) == ReglagesAccessibilite{});
    QVERIFY(apparenceTexte() == ApparenceTexte{});
}

// Generates a QApplication main that runs every private slot. The slots defined further down are
// declared in the class, so their place in the file does not matter.
QTEST_MAIN(TestNomsJoueurs)
void TestNomsJoueurs::nomsCollesRendusSurs_data()
{
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("nom");
    // A line break would start a new history line, so it becomes a space.
    QTest::newRow("line break forging a record")
        << QStringLiteral("Léa\nRéponses Justes :    20") << QStringLiteral("Léa Réponses Justes :    20");
    // The literal is split after \x01 because a hex escape takes every hex digit that follows, and
    // c would join it. Tab, 0x01, DEL and escape each become one space, hence the two spaces
    // before [31md.
    QTest::newRow("tab, 0x01, DEL, escape") << QStringLiteral("a\tb\x01"
                                                              "c\x7F\x1B[31md")
                                            << QStringLiteral("a b c  [31md");
    // Letters the text encoding cannot hold lose their marks, so Ł gives L. Letters it can hold
    // stay as typed.
    QTest::newRow("letter outside the code page") << QStringLiteral("Łukasz") << QStringLiteral("Lukasz");
    QTest::newRow("accents the code page lacks") << QStringLiteral("Đorđe Ăna") << QStringLiteral("Dorde Ana");
    QTest::newRow("letters of the code page stay")
        << QStringLiteral("Ørjan Weiß Zoë") << QStringLiteral("Ørjan Weiß Zoë");
    // The direction override becomes a space like the other control characters.
    QTest::newRow("direction override") << QStringLiteral("Tom\u202Eabc") << QStringLiteral("Tom abc");
}

// A name pasted with control characters or letters of another alphabet is made safe before it
// is shown on the main window, remembered in Joueurs.dat, written in the history or named in a file.
void TestNomsJoueurs::nomsCollesRendusSurs()
{
    QFETCH(QString, colle);
    QFETCH(QString, nom);
    Banc banc;
    banc.ouvrir([&](Form_Noms_Joueurs &d) {
        // Selecting first makes the insert replace the field's text, which then arrives in one
        // piece with no key events.
        d.Text(1)->lineEdit()->selectAll();
        d.Text(1)->lineEdit()->insert(colle); // what a paste does
        QTest::mouseClick(d.Bouton_OK(), Qt::LeftButton);
    });
    QCOMPARE(banc.t.etat.Nom_Joueur[1], nom);
    QCOMPARE(banc.legende(1), nom);
    // The cleaned name is what Joueurs.dat remembers. The untouched player 2 field adds an empty
    // entry.
    QCOMPARE(fileBytes(QStringLiteral("Joueurs.dat")), crlf({"1", nom, "1", ""}));
    // Splitting CRLF text on \n leaves \r on each piece and an empty piece after the last line
    // end. That gives six pieces and the \r on the expected line.
    const QList<QByteArray> historique = fileBytes(QStringLiteral("RESULTAT.MAT")).split('\n');
    QCOMPARE(historique.size(), 6); // the five lines of the record, each ended
    // Index 3 is player 1's line, after the rule, the header and the blank line.
    QCOMPARE(historique[3], TextFiles::encode(QStringLiteral("  Joueur 1 :    ") + nom) + '\r');
    // The answers file name carries the name as nomPourFichier makes it, between Rep- and the next
    // dash.
    QVERIFY(banc.t.etat.Fichier_Reponses.startsWith(QStringLiteral("Rep-") + Historique::nomPourFichier(nom) + '-'));
    // None of the expected names holds a '?', so one in the encoded bytes could come only from
    // encoding.
    QVERIFY(!TextFiles::encode(nom).contains('?'));
}

// Joueurs.dat and RESULTAT.MAT as links to a pupil's file outside the class folder: O.K. writes
// through neither, names the link, and keeps the registration record on this computer.
void TestNomsJoueurs::liensRefusesEtNommes()
{
    Banc banc;
    QTemporaryDir ailleurs;
    // The target lies in a temporary directory outside the class folder and holds 13 known bytes
    // to compare afterwards.
    const QString cible = ailleurs.filePath(QStringLiteral("bashrc"));
    {
        QFile f(cible);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write("echo bonjour\n"), qint64(13));
    }
    // Both files the dialog writes are made symbolic links to that one target.
    QVERIFY(QFile::link(cible, QStringLiteral("Joueurs.dat")));
    QVERIFY(QFile::link(cible, QStringLiteral("RESULTAT.MAT")));
    banc.ouvrir([](Form_Noms_Joueurs &d) {
        taper(d.Text(1), "x; touch pirate");
        // The first Return moves to field 2 and the second confirms, as in toucheEntreeEtEchap.
        QTest::keyClick(d.Text(1)->lineEdit(), Qt::Key_Return);
        QTest::keyClick(d.Text(2)->lineEdit(), Qt::Key_Return);
    });
    // The target keeps its bytes and both links remain links, so neither was written through or
    // replaced.
    QCOMPARE(fileBytes(cible), QByteArray("echo bonjour\n"));
    QVERIFY(QFileInfo(QStringLiteral("Joueurs.dat")).isSymLink());
    QVERIFY(QFileInfo(QStringLiteral("RESULTAT.MAT")).isSymLink());
    const QStringList montres = banc.t.messages.texts();
    // One message per link in writing order: Joueurs.dat first, then RESULTAT.MAT, whose message
    // says the record is kept on this computer.
    QCOMPARE(montres.size(), 2);
    QVERIFY2(montres[0].startsWith(QStringLiteral("« Joueurs.dat » est un lien")), qPrintable(montres[0]));
    QVERIFY2(montres[1].contains(QStringLiteral("« RESULTAT.MAT » est un lien")), qPrintable(montres[1]));
    QVERIFY2(montres[1].contains(QStringLiteral("gardé sur cet ordinateur")), qPrintable(montres[1]));
    // The record that did not go to RESULTAT.MAT waits as the single entry of EnAttente's list.
    QCOMPARE(EnAttente::enAttente().size(), 1);
}

#include "test_noms_joueurs.moc"
