/*
 * Builds the teacher's parameter dialog from framed groups of line edits and Oui/Non pairs, each
 * bound to a Champ of the shared Parametres_Exercice store. Edits and radio toggles write the
 * store as they happen, and montrerParametres copies the store back into the controls at each
 * showing. The Recommencer box and the store's Recommencer flag are set true on showing and false
 * on Annuler. The store's Tag records which button closed the dialog, and O. K. also saves the
 * store to Chiffrix.ini, warning only when the file is a link.
 */
#include "levels/form_parametres.h"

#include "levels/enregistrer_parametres.h"
#include "levels/style_cadres.h"
#include "shell/app_context.h"
#include "shell/dessins.h"
#include "shell/platform/messages.h"
#include "shell/ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
const QString kMSSansSerif = QStringLiteral("MS Sans Serif");
constexpr Qt::Alignment kDroite = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kGauche = Qt::AlignLeft | Qt::AlignVCenter;

// left, top, width, height in twips
QRect T(int gauche, int haut, int largeur, int hauteur) { return QRect(gauche, haut, largeur, hauteur); }

// Lets each creator take a single QRect in the twip units that placer uses.
void placerTwips(QWidget *w, const QRect &place) { placer(w, place.x(), place.y(), place.width(), place.height()); }

} // namespace

Form_Parametres::Form_Parametres(AppContext &contexte, QWidget *parent) : QDialog(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Parametres"));
    setWindowTitle(QStringLiteral("Paramètres"));
    setWindowIcon(iconeChiffrix());
    setFont(police(kMSSansSerif, 8.25, true));
    setFixedSize(twips(9510), twips(6345));
    setStyleSheet(styleCadres());
    creerControles();
    // A change of table maxi in the store refreshes the Somme Mini box; setText does not emit
    // textEdited, so this does not write the value back.
    connect(&ctx_.parametres, &Parametres_Exercice::tableMaxiChange, this,
            [this] { boite(Champ::Somme_Mini)->setText(ctx_.parametres.Somme_Mini); });
    centrerSurEcran(this);
}

QGroupBox *Form_Parametres::creerFrame(QWidget *parent, const QString &nom, const QString &titre, double taille,
                                       bool gras, const QRect &place)
{
    auto *frame = new QGroupBox(titre, parent);
    frame->setObjectName(nom);
    frame->setFont(police(kTNR, taille, gras));
    placerTwips(frame, place);
    return frame;
}

void Form_Parametres::creerLabel(QWidget *parent, const QString &nom, const QString &texte, Qt::Alignment alignement,
                                 const QRect &place)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setAlignment(alignement);
    placerTwips(label, place);
    // A caption wider than its label would be cut: a smaller size of the same font keeps it whole.
    ajusterPolice(label, police(kTNR, 12), 8);
}

void Form_Parametres::creerBoite(QWidget *parent, Champ champ, const QRect &place)
{
    auto *boite = new QLineEdit(parent);
    // The box is named after its field, and boites_ keys it by Champ, so montrerParametres and
    // boite() reach it from the field alone.
    boite->setObjectName(Parametres_Exercice::nom(champ));
    boite->setAlignment(Qt::AlignCenter);
    boite->setFont(police(kTNR, 13.5, true));
    placerTwips(boite, place);
    // Only the teacher's edits write the store; showing the store's values writes nothing back.
    connect(boite, &QLineEdit::textEdited, this,
            [this, champ](const QString &texte) { ctx_.parametres.ecrireTexte(champ, texte); });
    boites_[champ] = boite;
}

void Form_Parametres::creerPaire(QWidget *parent, const QString &nomFrame, const QString &titre, Champ champ,
                                 const QRect &place, double gaucheOui, double gaucheNon)
{
    // Each pair sits in its own group box, so Qt's radio exclusivity works within the pair and not
    // across the whole frame.
    QGroupBox *frame = creerFrame(parent, nomFrame, titre, 10.5, false, place);
    auto *oui = new QRadioButton(QStringLiteral("&Oui"), frame);
    auto *non = new QRadioButton(QStringLiteral("&Non"), frame);
    const QString nom = Parametres_Exercice::nom(champ);
    oui->setObjectName(nom + QStringLiteral("_Oui"));
    non->setObjectName(nom + QStringLiteral("_Non"));
    for (QRadioButton *choix : {oui, non})
        choix->setFont(font());
    placer(oui, gaucheOui, 210, 660, 255);
    placer(non, gaucheNon, 210, 855, 255);
    // Non is checked before the connection below exists, so creating the pair writes nothing to
    // the store.
    non->setChecked(true);
    // Only Oui is connected: checking Non unchecks Oui, whose toggled(false) reaches choisir, so
    // one handler covers both buttons.
    connect(oui, &QRadioButton::toggled, this, [this, champ](bool coche) { ctx_.parametres.choisir(champ, coche); });
    // paires_ holds Oui first and Non second; choixOui, choixNon and montrerParametres rely on
    // that order.
    paires_[champ] = {oui, non};
}

QPushButton *Form_Parametres::creerBouton(const QString &nom, const QString &texte, const QRect &place)
{
    auto *bouton = new QPushButton(texte, this);
    bouton->setObjectName(nom);
    bouton->setFont(police(kMSSansSerif, 9.75, true));
    placerTwips(bouton, place);
    return bouton;
}

void Form_Parametres::creerControles()
{
    QGroupBox *operations = creerFrame(this, QStringLiteral("Frame_Divisions"), QStringLiteral("Opérations"), 12, true,
                                       T(120, 0, 9255, 855));
    creerLabel(operations, QStringLiteral("Label1"), QStringLiteral("Premier nombre maxi :"), kDroite,
               T(120, 300, 2415, 375));
    creerBoite(operations, Champ::Dividende_Maxi, T(2640, 240, 1335, 420));
    creerLabel(operations, QStringLiteral("Label2"), QStringLiteral("Diviseur maxi :"), kDroite,
               T(3990, 240, 1545, 375));
    creerBoite(operations, Champ::Diviseur_Maxi, T(5640, 240, 1215, 420));
    // Virgule, Nb_Maxi, Valeur_Maxi and the Soustraction, Decimaux, Decimal and Relatif pairs are
    // edited in this dialog but are not among the lines that Enregistrer_Parametres writes.
    creerPaire(operations, QStringLiteral("Option_Virgule"), QStringLiteral("&Virgules"), Champ::Virgule,
               T(6960, 240, 2175, 495), 480, 1200);

    QGroupBox *fractions = creerFrame(this, QStringLiteral("Frame_Fractions"), QStringLiteral("Fractions"), 12, true,
                                      T(120, 840, 9255, 855));
    creerLabel(fractions, QStringLiteral("Label4"), QStringLiteral("Facteur Maxi  :"), kDroite, T(120, 255, 1455, 375));
    creerBoite(fractions, Champ::Facteur_Maxi, T(1680, 225, 735, 420));
    creerLabel(fractions, QStringLiteral("Label7"), QStringLiteral("Nb facteurs :"), kDroite, T(3240, 255, 1455, 375));
    creerBoite(fractions, Champ::Nb_Facteurs, T(4800, 240, 855, 420));
    creerLabel(fractions, QStringLiteral("Label3"), QStringLiteral("Base maxi :"), kDroite, T(6240, 255, 1215, 375));
    creerBoite(fractions, Champ::Base_Maxi, T(7560, 225, 855, 420));

    QGroupBox *rapide = creerFrame(this, QStringLiteral("Frame_Rapide"), QStringLiteral("Calculs Rapides"), 12, true,
                                   T(120, 1800, 9255, 1455));
    creerLabel(rapide, QStringLiteral("Label5"), QStringLiteral("Table maxi :"), kDroite, T(120, 360, 1215, 375));
    creerBoite(rapide, Champ::Table_Maxi, T(1440, 345, 615, 420));
    creerLabel(rapide, QStringLiteral("Label9"), QStringLiteral("Somme Mini :"), kDroite, T(2070, 360, 1305, 375));
    creerBoite(rapide, Champ::Somme_Mini, T(3480, 360, 615, 420));
    creerLabel(rapide, QStringLiteral("Label6"), QStringLiteral("Délai maxi (s) :"), kGauche, T(4320, 360, 2535, 375));
    creerBoite(rapide, Champ::Delai_Maxi, T(5880, 360, 855, 420));
    creerLabel(rapide, QStringLiteral("Label_Valeur_Maxi"), QStringLiteral("Valeur Maxi :"), kDroite,
               T(6840, 390, 1335, 375));
    creerBoite(rapide, Champ::Valeur_Maxi, T(8280, 360, 855, 420));
    creerPaire(rapide, QStringLiteral("Frame1"), QStringLiteral("Soustractions"), Champ::Soustraction,
               T(240, 840, 1935, 495), 240, 960);
    creerPaire(rapide, QStringLiteral("Frame2"), QStringLiteral("Multiplications"), Champ::Multiplication,
               T(2520, 840, 1935, 495), 240, 960);
    creerPaire(rapide, QStringLiteral("Frame3"), QStringLiteral("Divisions"), Champ::Division, T(4800, 840, 1935, 495),
               240, 960);
    creerPaire(rapide, QStringLiteral("Frame4"), QStringLiteral("Décimaux"), Champ::Decimaux, T(7080, 840, 1935, 495),
               240, 960);

    QGroupBox *tatonner = creerFrame(this, QStringLiteral("Frame_Tatonner"), QStringLiteral("Tâtonner"), 12, true,
                                     T(120, 3360, 9255, 975));
    creerLabel(tatonner, QStringLiteral("Label11"), QStringLiteral("Nombre maxi :"), kDroite, T(120, 360, 1815, 375));
    creerBoite(tatonner, Champ::Nb_Maxi, T(2160, 240, 1335, 420));
    creerPaire(tatonner, QStringLiteral("Frame7"), QStringLiteral("&Décimaux"), Champ::Decimal, T(3840, 240, 2175, 495),
               480, 1200);
    creerPaire(tatonner, QStringLiteral("Frame_Relatif"), QStringLiteral("&Relatifs"), Champ::Relatif,
               T(6480, 240, 2175, 495), 480, 1200);

    caseRecommencer_ = new QCheckBox(QStringLiteral("Recommencer à zéro"), this);
    caseRecommencer_->setObjectName(QStringLiteral("Case_Recommencer"));
    caseRecommencer_->setFont(police(kTNR, 12));
    // Checked at creation and again at each showing, so a restart is asked for unless the teacher
    // unchecks it or cancels.
    caseRecommencer_->setChecked(true);
    placer(caseRecommencer_, 3720, 5280, 2415, 285);
    // The box writes the store's Recommencer flag directly, as every other edit does.
    connect(caseRecommencer_, &QCheckBox::toggled, this, [this](bool coche) { ctx_.parametres.Recommencer = coche; });

    QPushButton *annuler = creerBouton(QStringLiteral("Bouton_Annuler"), QStringLiteral("&Annuler"),
                                       T(2640, 5640, 2055, 615));
    QPushButton *ok = creerBouton(QStringLiteral("Bouton_OK"), QStringLiteral("O. K."), T(4920, 5640, 2055, 615));
    // O. K. is the default button, so Enter in a line edit presses it and saves the file.
    ok->setDefault(true);
    connect(annuler, &QPushButton::clicked, this, &Form_Parametres::reject);
    connect(ok, &QPushButton::clicked, this, &Form_Parametres::accept);
}

void Form_Parametres::montrerParametres()
{
    const Parametres_Exercice &p = ctx_.parametres;
    // Each box is overwritten with the store's text for its field; setText raises no textEdited,
    // so nothing goes back.
    for (const auto &[champ, boite] : boites_)
        boite->setText(p.texte(champ));
    // Checking the matching button may toggle Oui, whose handler then calls choisir with the value
    // just read from the store.
    for (const auto &[champ, paire] : paires_)
        (p.oui(champ) ? paire.first : paire.second)->setChecked(true);
}

void Form_Parametres::showEvent(QShowEvent *evenement)
{
    // The store may have changed while the dialog was hidden (the level chooser writes it).
    montrerParametres();
    // setChecked(true) emits toggled only when the state changes, so the next line sets the flag
    // even when the box was already checked.
    caseRecommencer_->setChecked(true);
    ctx_.parametres.Recommencer = true;
    QDialog::showEvent(evenement);
}

void Form_Parametres::accept()
{
    // The file is written from the store, which already holds every edit made while the dialog was
    // open.
    const TextFiles::WriteResult ecrit = Enregistrer_Parametres(ctx_.parametres);
    // Only a link gets a warning; any other outcome passes in silence and the dialog closes
    // normally.
    if (ecrit.status == TextFiles::WriteStatus::Link)
        ctx_.messages.message(TextFiles::whyNotWritten(QStringLiteral("Chiffrix.ini"), ecrit.status),
                              Icone::Avertissement);
    // Tag tells the code that opened the dialog which button closed it; QDialog::accept then hides
    // it with the Accepted result.
    ctx_.parametres.Tag = QStringLiteral("OK");
    QDialog::accept();
}

void Form_Parametres::reject()
{
    ctx_.parametres.Tag = QStringLiteral("CANCEL");
    // Unchecking the box writes false through its handler; the next line sets the flag even if the
    // box was already unchecked. Edits already written to the store are kept.
    caseRecommencer_->setChecked(false);
    ctx_.parametres.Recommencer = false;
    QDialog::reject();
}
