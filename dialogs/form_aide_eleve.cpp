/*
 * Shows the pupils' help strip for the Rapide game. It uses tooltip colours, stays at a fixed
 * place and has a fixed size. A key filter hides it on F1, Enter or Escape. An activation hook
 * retitles it and refills its text from the module and level of the Rapide window, and on its
 * first run sends the focus back there. The "always visible" state lives in the shared
 * Toujours_Visible value, and the check box is only set from it.
 */
#include "dialogs/form_aide_eleve.h"

#include "dialogs/dessins_dialogues.h"
#include "dialogs/premier_plan.h"
#include "dialogs/textes_aide.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/clavier.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Form_Aide_Eleve::Form_Aide_Eleve(AppContext &contexte, QWidget *parent) : QDialog(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Aide_Eleve"));
    setWindowTitle(QStringLiteral("Petite aide pour les élèves en difficulté..."));
    setWindowIcon(iconeChiffrix());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette palette = this->palette();
    // Tooltip colours for the window; setAutoFillBackground is needed for the Window colour to be
    // painted at all.
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    setPalette(palette);
    setAutoFillBackground(true);
    creerControles();
    tailleClient(this, 7185, 1980);
    setFixedSize(size());
    // Placed at a fixed spot, 60 by 345 twips, rather than centred like the other dialogs.
    move(twips(60), twips(345));
    // A true return from toucheAppuyee consumes the key; false lets it go on to the dialog.
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheAppuyee(touche); });
    new WindowActivation(this, [this] { activer(); });
}

void Form_Aide_Eleve::creerControles()
{
    // This text stays whenever texteAideEleve has nothing for the module.
    texteAide_ = new QLabel(QStringLiteral("Désolé, pas d'aide sur ce module..."), this);
    texteAide_->setObjectName(QStringLiteral("Texte_Aide"));
    QFont fixe = police(QStringLiteral("Courier New"), 10.5, true);
    fixe.setStyleHint(QFont::TypeWriter);
    fixe.setFixedPitch(true);
    texteAide_->setFont(fixe);
    // Plain text, so the help strings are never read as rich text.
    texteAide_->setTextFormat(Qt::PlainText);
    texteAide_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    texteAide_->setWordWrap(true);
    QPalette bleu = texteAide_->palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    texteAide_->setPalette(bleu);
    placer(texteAide_, 0, 0, 7095, 1695);

    caseToujoursVisible_ = new QCheckBox(QStringLiteral("Toujours Visible"), this);
    caseToujoursVisible_->setObjectName(QStringLiteral("Case_Toujours_Visible"));
    placer(caseToujoursVisible_, 0, 1680, 1935, 255);
    connect(caseToujoursVisible_, &QCheckBox::clicked, this, &Form_Aide_Eleve::basculerToujoursVisible);

    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setScaledContents(true);
    placer(image, 3000, 1500, 1815, 465);
    dessinerALaTaille(image, dessinAmpoule);

    boutonOK_ = new QPushButton(QStringLiteral("&OK"), this);
    boutonOK_->setObjectName(QStringLiteral("Bouton_OK"));
    boutonOK_->setDefault(true);
    placer(boutonOK_, 5880, 1440, 1215, 495);
    // O.K. only hides the strip, so the same dialog is reused at the next showing.
    connect(boutonOK_, &QPushButton::clicked, this, &QWidget::hide);
}

void Form_Aide_Eleve::activer()
{
    // The help is the Rapide game's: its module and level.
    const auto *rapide = dynamic_cast<const FenetreModule *>(ctx_.windows.existing(WindowId::Rapide));
    // With no Rapide window, a default Lancement is used and the level is passed as an empty
    // string.
    const Lancement jeu = rapide ? rapide->lancement() : Lancement{};
    setWindowTitle(QStringLiteral("Petite Aide - ") + titreModule(jeu.module));
    // The text changes only when texteAideEleve returns a value; otherwise the previous text
    // stays.
    if (const auto texte = texteAideEleve(ctx_.etat.No_Module, rapide ? QString::number(jeu.niveau) : QString()))
        texteAide_->setText(*texte);
    // tag_ is empty only up to the first activation; setting it to "OK" makes the focus hand-back
    // happen once.
    if (tag_.isEmpty()) {
        tag_ = QStringLiteral("OK");
        // The pupil goes on typing in the game while the help stays on screen.
        if (QWidget *jeu = ctx_.windows.existing(WindowId::Rapide))
            jeu->activateWindow();
    }
}

void Form_Aide_Eleve::basculerToujoursVisible()
{
    // Toujours_Visible holds 0 for off and -1 for on. The toggle reads the shared value, not the
    // box, and sets both the window and the box from it.
    const bool dessus = ctx_.etat.Toujours_Visible == 0;
    placerAuPremierPlan(this, dessus);
    caseToujoursVisible_->setChecked(dessus);
    ctx_.etat.Toujours_Visible = dessus ? -1 : 0;
}

bool Form_Aide_Eleve::toucheAppuyee(QKeyEvent *touche)
{
    // These four keys hide the strip; all others pass through unhandled.
    switch (touche->key()) {
    case Qt::Key_F1:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return false;
    }
}
