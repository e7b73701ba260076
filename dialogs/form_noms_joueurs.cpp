/*
 * Asks for the two players' names in editable combos filled from the remembered lists. Each time
 * the dialog is shown by the program, activer merges the player file into listes_, refills both
 * lists, presets the names from the shared state and picks the starting field. Enter moves from
 * the first field to the second, then confirms. Confirming stores the cleaned names, saves the
 * lists when something changed, applies those players' accessibility, writes a history entry,
 * emits nomsConfirmes and names the answers file. nomsModifies_ records edits made since the last
 * activation.
 */
#include "dialogs/form_noms_joueurs.h"

#include "dialogs/dessins_dialogues.h"
#include "dialogs/fichier_joueurs.h"
#include "dialogs/form_accessibilite.h"
#include "shell/app_context.h"
#include "shell/clavier.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/platform/clock.h"
#include "shell/platform/messages.h"
#include "shell/platform/textfiles.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");

QLabel *creerLabel(QWidget *parent, const QString &nom, const QString &texte)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setFont(police(kTNR, 13.5));
    return label;
}

// Both the main Return key and the keypad Enter count.
bool estEntree(const QKeyEvent *touche) { return touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter; }

} // namespace

Form_Noms_Joueurs::Form_Noms_Joueurs(AppContext &contexte, QWidget *parent) : QDialog(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Noms_Joueurs"));
    setWindowTitle(QStringLiteral("Noms des joueurs"));
    setWindowIcon(iconeChiffrix());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    creerControles();
    tailleClient(this, 6210, 2685);
    setFixedSize(size());
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheAppuyee(touche); });
    centrerSurEcran(this);
}

void Form_Noms_Joueurs::creerControles()
{
    placer(creerLabel(this, QStringLiteral("Label1"), QStringLiteral("Nom du joueur 1 :")), 240, 240, 2175, 375);
    placer(creerLabel(this, QStringLiteral("Label2"), QStringLiteral("Nom du joueur 2 :")), 3360, 240, 2670, 375);

    for (int i = 1; i <= 2; ++i) {
        auto *champ = new QComboBox(this);
        champ->setObjectName(QStringLiteral("Text_%1").arg(i));
        champ->setEditable(true);
        champ->setInsertPolicy(QComboBox::NoInsert);
        // Placeholder edit text; activer replaces it with the stored name when the dialog is
        // shown.
        champ->setEditText(QStringLiteral("Nom_Joueur"));
        const QString nom = QStringLiteral("Nom du joueur %1").arg(i);
        champ->setAccessibleName(nom);
        champ->lineEdit()->setAccessibleName(nom);
        placer(champ, i == 1 ? 240 : 3360, 840, 2655, 315);
        // Any typing or pick marks the names as changed. activer and effacerListes reset the flag
        // afterwards, because their own setEditText and clearEditText calls fire this signal too.
        connect(champ, &QComboBox::editTextChanged, this, [this] { nomsModifies_ = 1; });
        connect(champ, &QComboBox::activated, this, [this] { nomsModifies_ = 1; });
        champs_[i - 1] = champ;
    }

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setScaledContents(true);
    placer(image, 2400, 1200, 1305, 1110);
    dessinerALaTaille(image, dessinEtiquetteNom);

    boutonOK_ = new QPushButton(QStringLiteral("&O. K."), this);
    boutonOK_->setObjectName(QStringLiteral("Bouton_OK"));
    placer(boutonOK_, 360, 1680, 1695, 495);
    connect(boutonOK_, &QPushButton::clicked, this, &Form_Noms_Joueurs::confirmer);

    boutonAnnuler_ = new QPushButton(QStringLiteral("&Annuler"), this);
    boutonAnnuler_->setObjectName(QStringLiteral("Bouton_Annuler"));
    placer(boutonAnnuler_, 4200, 1680, 1695, 495);
    connect(boutonAnnuler_, &QPushButton::clicked, this, &QDialog::reject);

    caseEnregistrer_ = new QCheckBox(QStringLiteral("Enregistrer les noms des joueurs"), this);
    caseEnregistrer_->setObjectName(QStringLiteral("Case_Enregistrer"));
    // Saving the names is on by default.
    caseEnregistrer_->setChecked(true);
    // Wide enough for its whole caption in the fonts of this machine.
    placer(caseEnregistrer_, 0, 2400, 3255, 285);

    boutonEffacer_ = new QPushButton(QStringLiteral("Effacer les listes..."), this);
    boutonEffacer_->setObjectName(QStringLiteral("Bouton_Effacer"));
    placer(boutonEffacer_, 4560, 2400, 1575, 255);
    connect(boutonEffacer_, &QPushButton::clicked, this, &Form_Noms_Joueurs::effacerListes);

    // Enter belongs to the name fields: no button is pressed by it.
    for (QPushButton *bouton : {boutonOK_, boutonAnnuler_, boutonEffacer_}) {
        // With no default or auto-default button, Enter reaches the key filter instead of clicking
        // one.
        bouton->setAutoDefault(false);
        bouton->setDefault(false);
    }
}

void Form_Noms_Joueurs::showEvent(QShowEvent *evenement)
{
    QDialog::showEvent(evenement);
    // Spontaneous shows come from the window system, as when a minimised dialog is restored. Only
    // a show by the program reloads the names, so restoring does not overwrite what was typed.
    if (!evenement->spontaneous())
        activer();
}

void Form_Noms_Joueurs::remplirListe(int i)
{
    QComboBox *champ = Text(i);
    // Signals are blocked so that clearing and refilling the list does not mark the names as
    // changed.
    const QSignalBlocker bloqueur(champ);
    champ->clear();
    champ->addItems(listes_.liste(i));
}

void Form_Noms_Joueurs::activer()
{
    // ajouter merges the file's two blocks into listes_ and returns, for each player, the last
    // remembered name, if there is one.
    const auto derniers = listes_.ajouter(FichierJoueurs::charger());
    for (int i = 1; i <= 2; ++i) {
        remplirListe(i);
        // A single remembered name is offered to a player who has none yet.
        if (listes_.liste(i).size() == 1 && ctx_.etat.Nom_Joueur[i].isEmpty() && derniers[i - 1])
            ctx_.etat.Nom_Joueur[i] = *derniers[i - 1];
        // The list's selection follows the name, so that the arrow keys start from it.
        Text(i)->setCurrentIndex(Text(i)->findText(ctx_.etat.Nom_Joueur[i]));
        Text(i)->setEditText(ctx_.etat.Nom_Joueur[i]);
    }
    QString &tag = ctx_.etat.tags.Form_Noms_Joueurs;
    // The two-player tag is used once: the focus goes to field 2 and the tag is cleared, so the
    // next opening starts at field 1.
    if (tag == Tags::kDeuxJoueurs) {
        Text(2)->setFocus();
        tag.clear();
    } else {
        Text(1)->setFocus();
    }
    nomsModifies_ = 0;
}

void Form_Noms_Joueurs::confirmer()
{
    EtatPartage &etat = ctx_.etat;
    // The cleaned names reach the shared state even when nothing is saved.
    etat.Nom_Joueur[1] = FichierJoueurs::nomPropre(Text(1)->currentText());
    etat.Nom_Joueur[2] = FichierJoueurs::nomPropre(Text(2)->currentText());
    // The lists are written only if a field changed since activation, the box is ticked and player
    // 1 has a name.
    if (nomsModifies_ == 1 && caseEnregistrer_->isChecked() && !etat.Nom_Joueur[1].isEmpty()) {
        const TextFiles::WriteResult ecrit = FichierJoueurs::enregistrer(listes_.listes(),
                                                                         {etat.Nom_Joueur[1], etat.Nom_Joueur[2]});
        // Other errors stay silent; a link in its place (never followed) is named.
        if (ecrit.status == TextFiles::WriteStatus::Link)
            ctx_.messages.message(TextFiles::whyNotWritten(FichierJoueurs::kNom, ecrit.status), Icone::Avertissement);
    }
    appliquerAccessibilite(etat, etat.Nom_Joueur[1], etat.Nom_Joueur[2]);
    // One time value dates both the history entry and the answers file name.
    const QDateTime maintenant = ctx_.clock.now();
    Historique::signalerEchec(ctx_.messages, etat, Historique::kFichierHistorique,
                              Historique::ecrireHistorique(Historique::inscriptionJoueurs(etat, maintenant)));
    emit nomsConfirmes();
    etat.Fichier_Reponses = Historique::nomFichierReponses(etat.Nom_Joueur[1], etat.Nom_Joueur[2], maintenant.date());
    accept();
}

void Form_Noms_Joueurs::effacerListes()
{
    // Clears the memory, both lists and both fields, then deletes the player file.
    listes_.effacer();
    for (int i = 1; i <= 2; ++i) {
        remplirListe(i);
        Text(i)->clearEditText();
    }
    // Reset after clearEditText, which fired editTextChanged and set the flag.
    nomsModifies_ = 0;
    FichierJoueurs::supprimer();
}

bool Form_Noms_Joueurs::toucheAppuyee(QKeyEvent *touche)
{
    if (!estEntree(touche))
        return false;
    QWidget *focus = focusWidget();
    // While typing, the focus sits in the combo's inner line edit, so isAncestorOf is needed to
    // recognise the field.
    if (focus && (focus == Text(1) || Text(1)->isAncestorOf(focus))) {
        Text(2)->setFocus();
        return true;
    }
    if (focus && (focus == Text(2) || Text(2)->isAncestorOf(focus))) {
        confirmer();
        return true;
    }
    // Enter anywhere else is left unhandled, and no button takes it.
    return false;
}
