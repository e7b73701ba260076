/*
 * Builds and runs the about dialog, a fixed-size window laid out in twips through placer, with
 * drawn pictures, labels and clickable links. The logo and the team link open the team page, the
 * help link opens the program page, and the mail link writes to the address from the settings.
 * Each of these goes through APropos and then the launcher of the shared AppContext. A double
 * click on the sticky note asks for the teacher code and may set Mode_Triche in the shared state.
 */
#include "dialogs/form_a_propos.h"

#include "dialogs/a_propos.h"
#include "dialogs/dessins_dialogues.h"
#include "dialogs/label_cliquable.h"
#include "shell/app_context.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/platform/clock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/ui.h"

#include <QPushButton>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
// The client width in twips; links are kept at least 30 twips inside each edge.
constexpr double kLargeurFenetre = 3630;

} // namespace

// The address is read once, so a change in the settings shows only in a newly built dialog.
Form_A_Propos::Form_A_Propos(AppContext &contexte, QWidget *parent)
    : QDialog(parent), ctx_(contexte), adresse_(APropos::adresseCourriel())
{
    setObjectName(QStringLiteral("Form_A_Propos"));
    setWindowTitle(QStringLiteral("à propos de Maths à Zoum..."));
    setWindowIcon(iconeChiffrix());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Controls are placed before the window is sized, then the size is frozen and the window
    // centred.
    creerControles();
    tailleClient(this, kLargeurFenetre, 4470);
    setFixedSize(size());
    centrerSurEcran(this);
}

QLabel *Form_A_Propos::creerTexte(const QString &nom, const QString &texte, double gauche, double haut, double largeur,
                                  double hauteur)
{
    auto *label = new QLabel(texte, this);
    label->setObjectName(nom);
    label->setAlignment(Qt::AlignCenter);
    placer(label, gauche, haut, largeur, hauteur);
    return label;
}

LabelCliquable *Form_A_Propos::creerLien(const QString &nom, const QString &texte, double gauche, double haut,
                                         double largeur, double hauteur)
{
    auto *lien = new LabelCliquable(texte, this);
    lien->setObjectName(nom);
    lien->setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setUnderline(true);
    lien->setFont(f);
    QPalette bleu = lien->palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    lien->setPalette(bleu);
    lien->setCursor(Qt::PointingHandCursor);
    // A long text (an address) widens its label about the same centre rather than being cut.
    const double texteTwips = pixelsEnTwips(lien->fontMetrics().horizontalAdvance(texte)) + 60;
    // A link at 960, 1605 wide, whose text needs 2400 keeps its centre at 1762.5, takes the width
    // min(2400, 3570) = 2400 and moves left to 562.5, inside the bounds 30 to 1200.
    if (texteTwips > largeur) {
        const double centre = gauche + largeur / 2;
        largeur = qMin(texteTwips, kLargeurFenetre - 60);
        gauche = qBound(30.0, centre - largeur / 2, kLargeurFenetre - 30 - largeur);
    }
    placer(lien, gauche, haut, largeur, hauteur);
    return lien;
}

void Form_A_Propos::creerControles()
{
    imageEditeur_ = new LabelCliquable(QString(), this);
    imageEditeur_->setObjectName(QStringLiteral("Image_Editeur"));
    imageEditeur_->setScaledContents(true);
    imageEditeur_->setCursor(Qt::PointingHandCursor);
    // The logo area is clickable and opens the team page, like the link below.
    placer(imageEditeur_, 0, 120, 1065, 585);
    dessinerALaTaille(imageEditeur_, dessinLogoEquipe);
    connect(imageEditeur_, &LabelCliquable::clique, this, &Form_A_Propos::ouvrirPageEquipe);

    // Between the team's logo and the note, as large as it fits there (the fonts here are wider
    // than the window was drawn for).
    QLabel *titre = creerTexte(QStringLiteral("Label_Titre"), QStringLiteral("Maths à zoum"), 1080, 60, 2010, 420);
    ajusterPolice(titre, police(kTNR, 18, true, true), 12);

    postIt_ = new LabelCliquable(QString(), this);
    postIt_->setObjectName(QStringLiteral("Icone_Post_It"));
    postIt_->setScaledContents(true);
    placer(postIt_, 3120, 0, 480, 480);
    dessinerALaTaille(postIt_, dessinPostIt);
    // Only a double click on the note leads to the code question.
    connect(postIt_, &LabelCliquable::doubleClique, this, &Form_A_Propos::basculerModeTriche);

    QLabel *version = creerTexte(QStringLiteral("Label_Version"), QStringLiteral("Version 3.31 - 01/11/06"), 915, 720,
                                 1965, 240);
    version->setFont(police(kTNR, 9.75, true, true));

    QLabel *auteur = creerTexte(QStringLiteral("Label_Nom_Auteur"), QStringLiteral("L'équipe de Chiffrix"), 720, 1110,
                                2175, 315);
    auteur->setAlignment(Qt::AlignHCenter | Qt::AlignTop); // clear of the line below, which it overlaps
    creerTexte(QStringLiteral("Label_Societe"), QStringLiteral("Projet Chiffrix"), 720, 1320, 2175, 240);
    // The window's width, about the same centre: the lines are wider than the design's box here.
    QLabel *adresse = creerTexte(QStringLiteral("Label_Adresse_Auteur"),
                                 QStringLiteral("Un mode d'emploi est installé\navec le programme."), 60, 1560,
                                 kLargeurFenetre - 120, 480);
    adresse->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));

    QLabel *verifiez = creerTexte(QStringLiteral("Label1"), QStringLiteral("Vérifiez l'adresse sur :"), 0, 2160, 1605,
                                  240);
    verifiez->setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true, true));
    verifiez->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fonts here are wider than the window was drawn for: the line's two labels share it
    // so that neither is cut.
    const double largeurVerifiez = qMax(1605.0, pixelsEnTwips(verifiez->sizeHint().width()) + 30);
    // Placed again at its measured width, never narrower than the design's 1605.
    placer(verifiez, 0, 2160, largeurVerifiez, 240);
    // The link starts 75 twips after the label, at 1680 at least, and runs to 30 twips before the
    // right edge.
    const double gaucheLien = qMax(1680.0, largeurVerifiez + 75);
    webEditeur_ = creerLien(QStringLiteral("Label_Web_Editeur"), QStringLiteral("notre équipe"), gaucheLien, 2160,
                            kLargeurFenetre - 30 - gaucheLien, 240);
    connect(webEditeur_, &LabelCliquable::clique, this, &Form_A_Propos::ouvrirPageEquipe);

    creerTexte(QStringLiteral("E_Mail"), QStringLiteral("E-Mail :"), 1440, 2520, 660, 240);
    // Connected even without an address; ecrireCourriel then gets an empty link and opens nothing.
    mailAuteur_ = creerLien(QStringLiteral("Label_Mail_Auteur"), adresse_, 960, 2760, 1605, 240);
    connect(mailAuteur_, &LabelCliquable::clique, this, &Form_A_Propos::ecrireCourriel);
    if (adresse_.isEmpty()) {
        // No address set: a plain remark, nothing to click.
        mailAuteur_->setText(QStringLiteral("(aucune adresse)"));
        mailAuteur_->setFont(police(QStringLiteral("MS Sans Serif"), 8.25, false, true));
        // The dialog's palette undoes the blue that creerLien set.
        mailAuteur_->setPalette(palette());
        mailAuteur_->unsetCursor();
    }

    creerTexte(QStringLiteral("Label_Page_WEB"), QStringLiteral("Page WEB :"), 1320, 3240, 1050, 240);
    pageWebAuteur_ = creerLien(QStringLiteral("Label_Page_WEB_Auteur"), QStringLiteral("mode d'emploi"), 960, 3480,
                               1710, 240);
    connect(pageWebAuteur_, &LabelCliquable::clique, this, &Form_A_Propos::ouvrirPageProgramme);

    boutonOK_ = new QPushButton(QStringLiteral("&O.K."), this);
    boutonOK_->setObjectName(QStringLiteral("Bouton_OK"));
    // As the default button, it closes the dialog as accepted when Enter is pressed.
    boutonOK_->setDefault(true);
    placer(boutonOK_, 1080, 3960, 1335, 375);
    connect(boutonOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void Form_A_Propos::ouvrir(const QString &page)
{
    // An empty path means the page could not be copied out; nothing opens and no message is shown.
    const QString chemin = APropos::pageDocumentation(page);
    if (!chemin.isEmpty())
        ctx_.launcher.openDocument(chemin);
}

void Form_A_Propos::ouvrirPageProgramme() { ouvrir(APropos::kPageProgramme); }

void Form_A_Propos::ouvrirPageEquipe() { ouvrir(APropos::kPageEquipe); }

void Form_A_Propos::ecrireCourriel()
{
    const QString lien = APropos::lienCourriel(adresse_);
    if (!lien.isEmpty())
        ctx_.launcher.openDocument(lien);
}

void Form_A_Propos::basculerModeTriche()
{
    // An empty optional skips the check altogether.
    const std::optional<QString> reponse = ctx_.messages.askText(QStringLiteral("code ?"));
    // The code must match the current hour of the context's clock, and teacher mode must be on.
    if (reponse && APropos::codeAccepte(*reponse, ctx_.clock.now(), ctx_.etat.Mode_Maitre)) {
        ctx_.etat.Mode_Triche = 1;
        ctx_.messages.message(QStringLiteral("Mode Triche Activé (F9)"), Icone::Information, Boutons::Ok);
    }
    // The program page opens after the question whatever the answer, even a wrong or missing one.
    ouvrirPageProgramme();
}
