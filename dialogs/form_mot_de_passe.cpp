/*
 * Builds the fixed-size password dialog and runs the action it guards. accept checks the typed
 * word against the stored password at the clock's current time. On success it dispatches on the
 * tag the opener left in the shared state: it opens one of three windows or asks for a new total
 * for the window that asked. The dialog closes after every attempt, right or wrong.
 */
#include "dialogs/form_mot_de_passe.h"

#include "shell/app_context.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/fenetre_module.h"
#include "shell/platform/clock.h"
#include "shell/platform/messages.h"
#include "shell/tags_mot_de_passe.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kMSSansSerif = QStringLiteral("MS Sans Serif");

} // namespace

Form_Mot_De_Passe::Form_Mot_De_Passe(AppContext &contexte, const QString &fichierReglages, QWidget *parent)
    : QDialog(parent), ctx_(contexte), motDePasse_(fichierReglages)
{
    setObjectName(QStringLiteral("Form_Mot_De_Passe"));
    setWindowTitle(QStringLiteral("Mot de passe"));
    setWindowIcon(iconeChiffrix());
    setFont(police(kMSSansSerif, 8.25, true));
    // The size is fixed in twips before the controls are placed at absolute twip positions inside
    // it.
    setFixedSize(twips(3180), twips(1680));
    creerControles();
    centrerSurEcran(this);
}

void Form_Mot_De_Passe::creerControles()
{
    // Both caption lines are centred across 3000 twips starting at x = 120.
    auto creerLabel = [this](const QString &nom, const QString &texte, double haut) {
        auto *label = new QLabel(texte, this);
        label->setObjectName(nom);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(police(kMSSansSerif, 9.75));
        placer(label, 120, haut, 3000, 255);
    };
    creerLabel(QStringLiteral("Accueil"), QStringLiteral("Pour accéder aux paramètres,"), 0);
    creerLabel(QStringLiteral("Label1"), QStringLiteral("merci d'entrer le mot de passe :"), 240);

    auto creerImage = [this](const QString &nom, double gauche) {
        auto *image = new QLabel(this);
        image->setObjectName(nom);
        image->setScaledContents(true);
        placer(image, gauche, 600, 480, 480);
        // The icon is rendered at the label's size, which placer has just set.
        image->setPixmap(iconeChiffrix().pixmap(image->size()));
    };
    creerImage(QStringLiteral("Image1"), 0);
    creerImage(QStringLiteral("Logo"), 2640);

    motEntre_ = new QLineEdit(this);
    motEntre_->setObjectName(QStringLiteral("Mot_Entre"));
    motEntre_->setAccessibleName(QStringLiteral("Mot de passe"));
    // Every character typed is shown as "*".
    motEntre_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    motEntre_->setEchoMode(QLineEdit::Password);
    motEntre_->setAlignment(Qt::AlignCenter);
    motEntre_->setFont(police(kMSSansSerif, 9.75, true));
    QPalette blanc = motEntre_->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    motEntre_->setPalette(blanc);
    placer(motEntre_, 600, 720, 1935, 360);

    auto *annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    annuler->setObjectName(QStringLiteral("Bouton_Annuler"));
    placer(annuler, 120, 1200, 1215, 375);
    auto *ok = new QPushButton(QStringLiteral("&O. K."), this);
    ok->setObjectName(QStringLiteral("Bouton_OK"));
    placer(ok, 1680, 1200, 1335, 375);
    ok->setDefault(true);
    connect(annuler, &QPushButton::clicked, this, &Form_Mot_De_Passe::reject);
    connect(ok, &QPushButton::clicked, this, &Form_Mot_De_Passe::accept);
}

void Form_Mot_De_Passe::accept()
{
    // A damaged password store gets its own message rather than the plain "incorrect" one.
    if (entreeAcceptee(motDePasse_, motEntre_->text(), ctx_.clock.now()))
        deverrouiller();
    else if (motDePasse_.etat() == MotDePasse::Etat::Endommage)
        ctx_.messages.message(MotDePasse::messageEndommage(), Icone::Erreur);
    else
        ctx_.messages.message(QStringLiteral("Désolé, mot de passe incorrect !"), Icone::Erreur);
    // Reached in every case, so a wrong entry closes the dialog too and the teacher must open it
    // again.
    QDialog::accept();
}

void Form_Mot_De_Passe::deverrouiller()
{
    // Only these four tag values unlock anything; any other value, empty included, ends in the
    // error message.
    const QString &action = ctx_.etat.tags.Form_Mot_De_Passe;
    if (action == TagMotDePasse::Total_Efficace)
        changerTotal();
    else if (action == TagMotDePasse::Parametres)
        ctx_.windows.show(WindowId::Parametres, true);
    else if (action == TagMotDePasse::Accessibilite)
        ctx_.windows.show(WindowId::Accessibilite, true);
    else if (action == TagMotDePasse::Journaux_Faits)
        ctx_.windows.show(WindowId::Journaux_Faits, true);
    else
        ctx_.messages.message(QStringLiteral("ERREUR : Form_Mot_De_Passe.Tag inconnu ou inexistant"), Icone::Erreur);
}

void Form_Mot_De_Passe::changerTotal()
{
    // The dynamic cast keeps only windows that have a total.
    auto *fenetre = dynamic_cast<FenetreAvecTotal *>(ctx_.etat.tags.demandeurMotDePasse.data());
    if (!fenetre)
        return; // the asking window has no total (or is gone): nothing to change
    // The prompt starts with the window's current total. Cancelling gives no value, so
    // changerTotal then receives an empty string.
    const std::optional<QString> total = ctx_.messages.askText(QStringLiteral("Entrez le nouveau total"), {},
                                                               fenetre->texteTotal());
    fenetre->changerTotal(total.value_or(QString()));
}
