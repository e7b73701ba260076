/*
 * Builds and drives the frame shared by module windows: header pictures and labels, foot buttons,
 * rules panel, teacher strip, keys and the jumping pictures. Positions are in twips, turned into
 * pixels by placer() and twips(). The window calls creerEntete, creerPied and creerRegle in its
 * own stacking order. When piedSurRegle is set, creerPied must come before creerRegle, because
 * creerRegle opens the panel and raises the foot buttons. touche() returns false for keys it
 * leaves alone, so the window can pass them on. Launch state lives in partieLancee_, and
 * activation goes through a WindowActivation that calls actions_.activation.
 */
#include "shell/cadre_module.h"

#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/tabulation.h"
#include "shell/tags_mot_de_passe.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The font family of every text the frame makes.
const QString kTNR = QStringLiteral("Times New Roman");

// Scaled contents let the drawing follow the label's size. Mouse tracking makes MouseMove arrive
// with no button held, which is what lets eventFilter shake the other picture.
QLabel *image(QWidget *parent, const QString &nom, QPointF position, double largeur, double hauteur)
{
    auto *label = new QLabel(parent);
    label->setObjectName(nom);
    label->setScaledContents(true);
    label->setMouseTracking(true);
    placer(label, position.x(), position.y(), largeur, hauteur);
    return label;
}

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, const QRectF &place)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    // Auto-default is off so that Enter does not press whichever button has focus; only "Jouer" is
    // made default, and touche() handles Enter itself.
    b->setAutoDefault(false);
    placer(b, place.x(), place.y(), place.width(), place.height());
    return b;
}

} // namespace

CadreModule::CadreModule(QWidget *fenetre, AppContext &contexte, DispositionCadre disposition, ActionsCadre actions)
    : QObject(fenetre), fenetre_(fenetre), ctx_(contexte), disposition_(std::move(disposition)),
      actions_(std::move(actions))
{
    // The activation helper is parented to the window and reaches actions_ through this lambda.
    activation_ = new WindowActivation(fenetre_, [this] { actions_.activation(); });
}

void CadreModule::creerEntete(const QString &titre)
{
    // The start positions come from positionImage1_ and positionImage2_, which agiter() then keeps
    // moving; each picture's filter shakes the other one.
    image1_ = image(fenetre_, QStringLiteral("Image1"), positionImage1_, 1335, 1005);
    image2_ = image(fenetre_, QStringLiteral("Image2"), positionImage2_, 1140, 975);
    dessinerALaTaille(image1_, dessinArdoise);
    dessinerALaTaille(image2_, dessinEquerre);
    for (QLabel *im : {image1_, image2_})
        im->installEventFilter(this);

    // Text at the top of its box, clear of the slate picture below it, which still feels the mouse.
    QLabel *entete = etiquette(fenetre_, QStringLiteral("Label20"), QStringLiteral("Mathématiques à Zoum..."),
                               police(kTNR, 18, true, true));
    entete->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    entete->setAttribute(Qt::WA_TransparentForMouseEvents);
    placer(entete, 0, 0, 5175, 615);

    QLabel *sousTitre = etiquette(fenetre_, QStringLiteral("Label19"), QStringLiteral("Programme d'entrainement"),
                                  police(kTNR, 18, false, true));
    colorer(sousTitre, QPalette::WindowText, Qt::blue);
    placer(sousTitre, 4080, 360, 4080, 450);

    // titre_ is the label that Activation_Module retitles when a new module is launched.
    titre_ = etiquette(fenetre_, QStringLiteral("Label_Titre"), titre, police(kTNR, 18, true));
    titre_->setAlignment(Qt::AlignCenter);
    titre_->setFrameStyle(QFrame::Box | QFrame::Plain);
    placer(titre_, 2280, 840, 5415, 495);

    // Without hautJoueurs no player label is made and joueurs_ stays null, so afficherJoueurs()
    // needs it set.
    if (disposition_.hautJoueurs) {
        joueurs_ = etiquette(fenetre_, QStringLiteral("Label_Joueurs"), QStringLiteral("Joueur : "), police(kTNR, 12));
        joueurs_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        placer(joueurs_, 5160, *disposition_.hautJoueurs, 4335, 300);
    }
}

void CadreModule::creerPied()
{
    const DispositionCadre &d = disposition_;
    // The ampersand gives Alt+N; F2 reaches the same action through touche().
    boutonNiveau_ = bouton(fenetre_, QStringLiteral("Bouton_Niveau"), QStringLiteral("&Niveau (F2) :"), d.boutonNiveau);
    boutonNiveau_->setToolTip(QStringLiteral("Clique ici pour changer de niveau."));
    connect(boutonNiveau_, &QPushButton::clicked, this, [this] { actions_.niveau(); });

    niveau_ = etiquette(fenetre_, QStringLiteral("Niveau"), QStringLiteral("1"), police(kTNR, 12, true));
    placer(niveau_, d.niveau.x(), d.niveau.y(), d.niveau.width(), d.niveau.height());
    commentaireNiveau_ = etiquette(fenetre_, QStringLiteral("Commentaire_Niveau"),
                                   QStringLiteral("Doucement, je commence..."), fenetre_->font());
    placer(commentaireNiveau_, d.commentaireNiveau.x(), d.commentaireNiveau.y(), d.commentaireNiveau.width(),
           d.commentaireNiveau.height());

    boutonQuitter_ = bouton(fenetre_, QStringLiteral("Bouton_Quitter"), QStringLiteral("Quitter (ESC)"), d.quitter);
    boutonQuitter_->setFont(police(kTNR, 13.5, false, true));
    boutonQuitter_->setToolTip(QStringLiteral("Au revoir..."));
    connect(boutonQuitter_, &QPushButton::clicked, this, [this] { actions_.quitter(); });
}

QGroupBox *CadreModule::creerRegle(double pointsTitre, double pointsJouer)
{
    regle_ = new QGroupBox(QStringLiteral("Règle du jeu"), fenetre_);
    tenirHorsTabulationSous(regle_);
    regle_->setObjectName(QStringLiteral("Frame_Regle"));
    regle_->setFont(police(kTNR, pointsTitre, true));
    regle_->setAutoFillBackground(true);

    boutonJouer_ = bouton(regle_, QStringLiteral("Bouton_Jouer"), QStringLiteral("Jouer maintenant !"),
                          QRectF(3120, disposition_.hautJouer, 3375, 495));
    boutonJouer_->setFont(police(kTNR, pointsJouer, true));
    boutonJouer_->setDefault(true);
    connect(boutonJouer_, &QPushButton::clicked, this, [this] { actions_.jouer(); });

    // "Relire" lives in the panel or on the window according to relireDansRegle; montrerRegle()
    // decides when it shows.
    boutonRelire_ = bouton(disposition_.relireDansRegle ? static_cast<QWidget *>(regle_) : fenetre_,
                           QStringLiteral("Bouton_Relire_Regle"), disposition_.texteRelire, disposition_.relire);
    colorer(boutonRelire_, QPalette::ButtonText, Qt::blue);
    connect(boutonRelire_, &QPushButton::clicked, this, [this] { actions_.relire(); });
    // Starts open. With piedSurRegle this raises the foot buttons, which therefore must already
    // exist.
    montrerRegle(true);
    return regle_;
}

void CadreModule::ajouterBoutonsMaitre(std::initializer_list<QPushButton *> boutons)
{
    boutonsMaitre_.insert(boutonsMaitre_.end(), boutons);
    // They stay hidden until montrerBandeMaitre() finds teacher mode on.
    for (QPushButton *b : boutons)
        b->hide();
}

Reprise CadreModule::activerLancement() { return Activation_Module(ctx_, partieLancee_, titre_, fenetre_); }

void CadreModule::afficherNiveau(qint16 niveau, const QString &commentaire)
{
    // The level is stored with the launched game before it is shown.
    partieLancee_.changerNiveau(niveau);
    niveau_->setText(QString::number(niveau));
    commentaireNiveau_->setText(commentaire);
}

void CadreModule::afficherJoueurs()
{
    const auto &noms = ctx_.etat.Nom_Joueur;
    // Slot 1 is the first player and slot 2 the second; an empty second name gives "Joueur : A",
    // otherwise "Joueurs : A et B".
    joueurs_->setText(noms[2].isEmpty() ? QStringLiteral("Joueur : ") + noms[1]
                                        : QStringLiteral("Joueurs : ") + noms[1] + QStringLiteral(" et ") + noms[2]);
}

void CadreModule::activer() { activation_->activate(); }

void CadreModule::montrerDialogue(WindowId fenetre)
{
    // The second argument asks for a modal show. afterDialog() then runs the steps and marks them
    // run, so the platform's activation on return does not repeat them.
    ctx_.windows.show(fenetre, true);
    activation_->afterDialog();
}

void CadreModule::montrerRegle(bool ouverte)
{
    regleOuverte_ = ouverte;
    // The panel starts at 1440 twips, under the header, across 9495; by default it is 4935 high
    // when open and 580 when folded.
    placer(regle_, 0, kHautRegle, kLargeurRegle,
           ouverte ? disposition_.hauteurRegleOuverte : disposition_.hauteurRegleRepliee);
    // It stays visible when folded only if "Relire" is inside it.
    regle_->setVisible(ouverte || disposition_.relireDansRegle);
    if (ouverte) {
        regle_->raise();
        if (disposition_.piedSurRegle)
            leverPied();
    }
    boutonRelire_->setVisible(!ouverte);
    // "Jouer" works only while the rules are open; the Enter check in touche() also relies on
    // this.
    boutonJouer_->setEnabled(ouverte);
}

// Over the open panel, clear of "Jouer maintenant !".
void CadreModule::leverPied()
{
    for (QWidget *pied : std::initializer_list<QWidget *>{boutonNiveau_, niveau_, commentaireNiveau_, boutonQuitter_})
        pied->raise();
}

void CadreModule::basculerModeMaitre()
{
    // 1 − x turns 0 into 1 and 1 into 0.
    ctx_.etat.Mode_Maitre = static_cast<qint16>(1 - ctx_.etat.Mode_Maitre);
    montrerBandeMaitre();
}

// The teacher's buttons stand in a strip added below the window, where they cover nothing the
// pupil reads.
void CadreModule::montrerBandeMaitre()
{
    // With the default 9495 × 6360 layout, the teacher strip makes the window 6855 twips high. The
    // strip appears only in teacher mode for a window that has teacher buttons.
    const bool visibles = ctx_.etat.Mode_Maitre == 1 && !boutonsMaitre_.empty();
    fenetre_->setFixedSize(twips(disposition_.largeur),
                           twips(disposition_.hauteur + (visibles ? kHauteurBandeMaitre : 0)));
    for (QPushButton *b : boutonsMaitre_)
        b->setVisible(visibles);
}

bool CadreModule::touche(QKeyEvent *touche)
{
    // The keypad flag is dropped so that a key from the keypad compares the same as the main one;
    // Ctrl+M then needs Control and nothing else.
    const Qt::KeyboardModifiers mods = touche->modifiers() & ~Qt::KeypadModifier;
    switch (touche->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Both Enter keys are "Jouer maintenant !" while the rules are shown.
        if (!regleOuverte_ || !boutonJouer_->isEnabled())
            return false;
        actions_.jouer();
        return true;
    case Qt::Key_M:
        // Ctrl+M with any extra modifier, or in a window without teacher buttons, is not used.
        if (mods != Qt::ControlModifier || boutonsMaitre_.empty())
            return false;
        basculerModeMaitre();
        return true;
    case Qt::Key_F1:
        actions_.aide();
        return true;
    case Qt::Key_F2:
        actions_.niveau();
        return true;
    case Qt::Key_F3:
        // The password dialog is told which form and which window asked before the action opens
        // it.
        ctx_.etat.tags.Form_Mot_De_Passe = TagMotDePasse::Parametres;
        ctx_.etat.tags.demandeurMotDePasse = fenetre_;
        actions_.parametres();
        return true;
    case Qt::Key_Escape:
        // A held Esc quits once, yet its repeats are still reported as used so they reach nothing
        // else.
        if (!touche->isAutoRepeat())
            actions_.quitter();
        return true;
    default:
        return false;
    }
}

void CadreModule::agiter(QLabel *image, QPointF &position)
{
    if (!ctx_.etat.accessibilite.animations)
        return; // the pupil asked for no motion
    // secousse() gives a random jump, rounded as the layout says. The jump is added to the kept
    // position, so successive jumps add up rather than returning to the start.
    position += secousse(ctx_.random, disposition_.secousse);
    image->move(twips(position.x()), twips(position.y()));
}

bool CadreModule::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::MouseMove) {
        if (objet == image1_)
            agiter(image2_, positionImage2_);
        else if (objet == image2_)
            agiter(image1_, positionImage1_);
    }
    // The event always goes on, so the labels still receive their mouse moves.
    return QObject::eventFilter(objet, evenement);
}
