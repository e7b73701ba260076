// The teacher's accessibility dialog, opened from the main window's Enseignant menu behind the
// password, and used by the keys.
#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "dialogs/fichier_joueurs.h"
#include "dialogs/form_accessibilite.h"
#include "dialogs/form_mot_de_passe.h"
#include "shell/accessibilite.h"
#include "shell/etat_partage.h"
#include "shell/ui.h"
#include "support/test_context.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using Temps = ReglagesAccessibilite::Temps;

class TestFormAccessibilite : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The password is read from the user's settings: those of this test only.
        QVERIFY(config_.isValid());
        // On Unix, Qt looks for per-user settings under XDG_CONFIG_HOME, so setting it before any
        // slot runs sends every settings read and write to config_.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    }
    void derriereLeMotDePasse_data();
    void derriereLeMotDePasse();
    void elevesConnusEtLeursReglages();
    void auDemarrageLesDerniersJoueurs();

private:
    // The temporary folder is removed together with the test object; isValid confirms that it was
    // created.
    QTemporaryDir config_;
};

void TestFormAccessibilite::derriereLeMotDePasse_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QStringList>("modales");
    // modales lists the modal windows in the order they were shown.
    QTest::newRow("password") << "pivert" << QStringList{"Form_Mot_De_Passe", "Form_Accessibilite"};
    // A wrong password stops at the password dialog: the accessibility dialog never opens.
    QTest::newRow("wrong password") << "pivot" << QStringList{"Form_Mot_De_Passe"};
}

// A name typed with "/" and "=" gets its own settings, set by the keys alone.
void TestFormAccessibilite::derriereLeMotDePasse()
{
    QFETCH(QString, tape);
    QFETCH(QStringList, modales);
    TestContext t;
    registerWindows(t.windows);
    auto *principale = t.windows.get<Form_Chiffrix>(WindowId::Chiffrix);
    // onModal runs for each modal window in turn: the password dialog is filled in and confirmed
    // with Return, which opens the accessibility dialog as a second modal, handled by the rest of
    // the lambda.
    t.onModal = [&](QWidget *w) {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (auto *motDePasse = qobject_cast<Form_Mot_De_Passe *>(w)) {
            QTest::keyClicks(motDePasse->Mot_Entre(), tape);
            QTest::keyClick(motDePasse->Mot_Entre(), Qt::Key_Return);
            return;
        }
        auto *d = qobject_cast<Form_Accessibilite *>(w);
        QVERIFY(d);
        // Each character is sent as a key event that carries its text, with no key code, so "/"
        // and "=" reach the line edit as typed characters whatever the keyboard layout.
        for (QChar c : QStringLiteral("Léa/2=b"))
            QTest::sendKeyEvent(QTest::Click, d->Nom_Eleve()->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Alt+T is the time box's mnemonic; the check on the focus below proves that the shortcut
        // moved it there.
        QTest::keyClick(d->focusWidget(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(d->focusWidget(), d->Temps_Accorde());
        QTest::keyClick(d->Temps_Accorde(), Qt::Key_Down); // x 1.5
        QTest::keyClick(d->Temps_Accorde(), Qt::Key_Down); // x 2
        // Each mnemonic is sent to whatever widget has the focus at that moment, as a user
        // pressing Alt would do; Alt+X then reaches the text-size box.
        QTest::keyClick(d->focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(d->Taille_Texte(), Qt::Key_End);               // 200 %
        QTest::keyClick(d->focusWidget(), Qt::Key_E, Qt::AltModifier); // spacing on
        QTest::keyClick(d->focusWidget(), Qt::Key_A, Qt::AltModifier); // animations off
        // Alt+R saves the settings.
        QTest::keyClick(d->focusWidget(), Qt::Key_R, Qt::AltModifier);
        // QTRY_COMPARE keeps retrying for a while, so the label may be updated after the key event
        // has been handled.
        QTRY_COMPARE(d->Etat()->text(), QStringLiteral("Réglages de Léa/2=b enregistrés."));
        // The save button's accessible description repeats the status text, so assistive tools can
        // read out the result from the button.
        QCOMPARE(d->Bouton_Enregistrer()->accessibleDescription(), d->Etat()->text());
    };
    // Triggering the menu action starts the whole chain; the password dialog comes first, through
    // onModal.
    principale->findChild<QAction *>(QStringLiteral("SbMnu_Accessibilite"))->trigger();
    QCOMPARE(t.modalNames, modales);
    // Once both dialogs have run, the expected settings are x2, 200 %, spacing on and animations
    // off; after the password dialog alone they stay at the defaults, because nothing was saved.
    const ReglagesAccessibilite attendu = modales.size() == 2 ? ReglagesAccessibilite{Temps::X2, 200, true, false}
                                                              : ReglagesAccessibilite{};
    QVERIFY(Accessibilite::lire(QStringLiteral("Léa/2=b")) == attendu);
    // eleves lists only the names that have stored settings, so after a wrong password it stays
    // empty.
    QCOMPARE(Accessibilite::eleves(), modales.size() == 2 ? QStringList{"Léa/2=b"} : QStringList());
}

// The list offers the pupils with settings and those the names dialog remembers; each shows its own.
void TestFormAccessibilite::elevesConnusEtLeursReglages()
{
    TestContext t;
    const ReglagesAccessibilite tom{Temps::SansLimite, 150, true, true};
    QVERIFY(Accessibilite::ecrire(QStringLiteral("Tom"), tom));
    // Zoé is stored both in player 1's block and as the last name typed; Ali is in player 2's
    // block.
    QVERIFY(FichierJoueurs::enregistrer({QStringList{"Zoé"}, QStringList{"Ali"}}, {"Zoé", ""}));
    Form_Accessibilite d(t.ctx);
    d.show();
    QStringList noms;
    for (int i = 0; i < d.Nom_Eleve()->count(); ++i)
        noms << d.Nom_Eleve()->itemText(i);
    // The list merges pupils with settings (Tom) with remembered ones (Ali, Zoé), sorted, and Zoé
    // appears once even though the file holds her twice.
    QCOMPARE(noms, (QStringList{"Ali", "Tom", "Zoé"}));
    // The first entry is selected when the dialog opens; Ali has no settings, so the defaults are
    // shown.
    QCOMPARE(d.Nom_Eleve()->currentText(), QStringLiteral("Ali"));
    QVERIFY(d.reglages() == ReglagesAccessibilite{});
    // Moving to Tom loads his stored settings into the boxes, as the next checks show.
    QTest::keyClick(d.Nom_Eleve(), Qt::Key_Down);
    QCOMPARE(d.Nom_Eleve()->currentText(), QStringLiteral("Tom"));
    QVERIFY(d.reglages() == tom);
    QCOMPARE(d.Temps_Accorde()->currentText(), QStringLiteral("sans limite"));
    QCOMPARE(d.Taille_Texte()->currentText(), QStringLiteral("150 %"));

    // No name: nothing written, the teacher is told.
    d.Nom_Eleve()->lineEdit()->clear();
    // Saving with the name field empty only shows a warning.
    QTest::mouseClick(d.Bouton_Enregistrer(), Qt::LeftButton);
    QCOMPARE(t.messages.texts(), QStringList{QStringLiteral("Il faut d'abord le nom de l'élève.")});
    QCOMPARE(t.messages.shown.last().icon, Icone::Avertissement);
    // Only Tom still has settings, so nothing was written for an empty name.
    QCOMPARE(Accessibilite::eleves(), QStringList{"Tom"});
}

// At start, before the names are asked, the windows follow the pupils named last: those the names
// dialog offers first.
void TestFormAccessibilite::auDemarrageLesDerniersJoueurs()
{
    TestContext t;
    const ReglagesAccessibilite tom{Temps::X2, 150, true, false};
    QVERIFY(Accessibilite::ecrire(QStringLiteral("Tom"), tom));
    QVERIFY(Accessibilite::ecrire(QStringLiteral("Zoé"), {Temps::X10, 200, false, true}));
    // The names file lists Zoé, but Tom is the last name typed for player 1, and Tom's settings
    // are the ones applied.
    QVERIFY(FichierJoueurs::enregistrer({QStringList{"Zoé"}, QStringList{}}, {"Tom", ""}));
    appliquerAccessibiliteDesDerniersJoueurs(t.etat);
    // The shared state takes Tom's settings.
    QVERIFY(t.etat.accessibilite == tom);
    // The text appearance follows his 150 % size and his spacing.
    QVERIFY(apparenceTexte() == (ApparenceTexte{150, true}));
    // Resetting the text appearance lets later tests start from the default.
    definirApparenceTexte({});
}

QTEST_MAIN(TestFormAccessibilite)
#include "test_form_accessibilite.moc"
