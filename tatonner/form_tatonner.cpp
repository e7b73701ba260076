/*
 * Runs the guessing-game window. It builds its controls in twips around a CadreModule, which
 * supplies the header, rules panel, level and quit, and it leaves every game decision to jeu_.
 * Each action (play, restart, propose, a timer second, quit) calls jeu_ and then redraws through
 * afficherEtat. That function reads jeu_.etat() to enable the answer box, show Recommencer and
 * start or stop the one-second timer, then refreshes the counters. Keys reach toucheAppuyee
 * through a KeyFilter, and the window's event filter watches the play button's mouse moves. A won
 * game of module Tatonner::kMystere is written to the history file.
 */
#include "tatonner/form_tatonner.h"

#include "levels/appliquer_niveau.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/clavier.h"
#include "shell/contraste.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/question_quitter.h"
#include "shell/tabulation.h"
#include "shell/tags_mot_de_passe.h"
#include "shell/ui.h"
#include "shell/window_registry.h"
#include "tatonner/dessin_bulle.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
const QColor kRougeRegle(176, 0, 0);
// Left positions between which "Jouer maintenant !" jumps before its first click.
constexpr double kPlacesBoutonJouer[3] = {3120, 0, 6200};
// Top of the play button in twips. The frame gets it as the button's place and sauterBoutonJouer
// reuses it, so the jumps only change the left position.
constexpr double kHautBoutonJouer = 3840;

// Gives CadreModule the window size and the places, in twips, of the controls that every module
// window shares, with the text of the rereading button.
DispositionCadre dispositionCadre()
{
    DispositionCadre d;
    d.largeur = Form_Tatonner::kLargeur;
    d.hauteur = Form_Tatonner::kHauteur;
    d.hautJouer = kHautBoutonJouer;
    d.texteRelire = QStringLiteral("Relire la règle du jeu...");
    d.relire = {1680, 240, 6015, 300};
    d.relireDansRegle = true;
    d.boutonNiveau = {2520, 6000, 1335, 300};
    d.niveau = {3960, 5980, 450, 300};
    d.commentaireNiveau = {4440, 6045, 2970, 255};
    d.quitter = {7440, 5880, 2085, 495};
    return d;
}

} // namespace

// These window flags give a title bar without a close button; a close that still arrives goes
// through closeEvent to the quit question.
Form_Tatonner::Form_Tatonner(AppContext &contexte, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Tatonner"));
    setWindowTitle(QStringLiteral("Maths à Zoum... [Tatonner]"));
    setWindowIcon(iconeChiffrix());
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedSize(twips(kLargeur), twips(kHauteur));
    // Each frame button calls back into this window. Help, level and password all pass through
    // ouvrirDialogue, which stops the game first.
    cadre_ = new CadreModule(this, ctx_, dispositionCadre(),
                             {.activation = [this] { activation(); },
                              .jouer = [this] { jouer(); },
                              .relire = [this] { montrerRegle(); },
                              .aide = [this] { ouvrirDialogue(WindowId::Aide); },
                              .niveau = [this] { ouvrirDialogue(WindowId::Niveau); },
                              .parametres = [this] { ouvrirDialogue(WindowId::Mot_De_Passe); },
                              .quitter = [this] { quitter(); }});
    // rendreLisible comes after creerControles, so every control built there already exists when
    // it runs.
    creerControles();
    rendreLisible(this);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    // The timer is only created here; afficherEtat starts and stops it according to the game's
    // clock.
    connect(timer1_, &QTimer::timeout, this, &Form_Tatonner::Timer1_Timer);
    // toucheAppuyee answers true for the keys it handled itself and false for those left to the
    // focused control.
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheAppuyee(touche); });
    centrerSurEcran(this);
}

QLabel *Form_Tatonner::creerLabel(const QString &nom, const QString &texte, double gauche, double haut, double largeur,
                                  double hauteur)
{
    auto *label = new QLabel(texte, this);
    label->setObjectName(nom);
    label->setFont(police(kTNR, 12));
    placer(label, gauche, haut, largeur, hauteur);
    return label;
}

// The footer has to exist before the level field's font is set, and the rules panel is built last,
// after the game controls and the counters.
void Form_Tatonner::creerControles()
{
    cadre_->creerEntete(QStringLiteral("Tâtonner..."));
    creerJeu();
    creerCompteurs();
    cadre_->creerPied();
    cadre_->niveau()->setFont(font());
    creerRegle();
}

void Form_Tatonner::creerJeu()
{
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste_Propositions"));
    liste_->setAccessibleName(QStringLiteral("Tes propositions"));
    liste_->setFont(police(QStringLiteral("MS Sans Serif"), 12));
    colorer(liste_, QPalette::Base, Qt::white);
    colorer(liste_, QPalette::Text, Qt::blue);
    placer(liste_, 1080, 2160, 4095, 960);

    reponse_ = new QLineEdit(QStringLiteral("6"), this);
    reponse_->setObjectName(QStringLiteral("Reponse"));
    reponse_->setAccessibleName(QStringLiteral("Ta proposition"));
    reponse_->setFont(police(kTNR, 30));
    placer(reponse_, 1080, 3240, 3255, 810);

    boutonRecommencer_ = new QPushButton(QStringLiteral("&Recommencer"), this);
    boutonRecommencer_->setObjectName(QStringLiteral("Bouton_Recommencer"));
    boutonRecommencer_->setFont(police(kTNR, 12, true));
    // Recommencer takes the very place of the answer box. afficherEtat shows it only once the game
    // is over, when the answer box is disabled.
    placer(boutonRecommencer_, 1080, 3240, 3255, 855);
    boutonRecommencer_->hide();
    connect(boutonRecommencer_, &QPushButton::clicked, this, &Form_Tatonner::recommencer);

    boutonOk_ = new QPushButton(QStringLiteral("&Proposer..."), this);
    boutonOk_->setObjectName(QStringLiteral("Bouton_OK"));
    placer(boutonOk_, 4920, 3360, 1335, 615);
    connect(boutonOk_, &QPushButton::clicked, this, &Form_Tatonner::proposer);

    auto *bulle = new QLabel(this);
    bulle->setObjectName(QStringLiteral("Image_Bulle_Compteur"));
    placer(bulle, 5520, 2160, 3135, 1035);
    // The bubble is drawn at the label's size by Tatonner::dessinBulle, and the comment label sits
    // 120 twips inside it on both axes.
    dessinerALaTaille(bulle, Tatonner::dessinBulle);
    commentaire_ = creerLabel(QStringLiteral("commentaire"),
                              QStringLiteral("Essaie de deviner le nombre que j'ai en tête..."), 5640, 2280, 2775, 735);
    commentaire_->setAlignment(Qt::AlignCenter);
    commentaire_->setWordWrap(true);
}

// Only the value labels are kept as members, because afficherCompteurs rewrites them; their
// captions never change.
void Form_Tatonner::creerCompteurs()
{
    creerLabel(QStringLiteral("Label12"), QStringLiteral("Nombre d'essais :"), 120, 4200, 2380);
    nbRep_ = creerLabel(QStringLiteral("Nb_Rep"), QStringLiteral("0"), 2520, 4200, 1000);
    creerLabel(QStringLiteral("Label1"), QStringLiteral("Propositions inutiles :"), 120, 4560, 2740);
    nbStupide_ = creerLabel(QStringLiteral("Nb_Stupide"), QStringLiteral("0"), 2880, 4560, 1000);
    colorer(nbStupide_, QPalette::WindowText, Qt::red);
    creerLabel(QStringLiteral("Label5"), QStringLiteral("Nombre de réussites :"), 120, 4920, 2740);
    repOk_ = creerLabel(QStringLiteral("Rep_OK"), QStringLiteral("0"), 2880, 4920, 1000);
    creerLabel(QStringLiteral("Label10"), QStringLiteral("Nombre d'essais moyen :"), 120, 5280, 3220);
    nbEssaisMoyen_ = creerLabel(QStringLiteral("Nb_Essais_Moyen"), QStringLiteral("0"), 3360, 5280, 1200);
    creerLabel(QStringLiteral("Label11"), QStringLiteral("Temps Moyen :"), 120, 5640, 2020);
    tempsMoyen_ = creerLabel(QStringLiteral("Temps_Moyen"), QStringLiteral("0"), 2160, 5640, 700);
    creerLabel(QStringLiteral("Label9"), QStringLiteral("seconde(s)"), 2880, 5640, 1200);
    creerLabel(QStringLiteral("Label6"), QStringLiteral("Temps :"), 4680, 4440, 1060);
    labelTemps_ = creerLabel(QStringLiteral("Temps"), QStringLiteral("0"), 5760, 4440, 700);
    creerLabel(QStringLiteral("Label7"), QStringLiteral("seconde(s)"), 6480, 4440, 1300);
}

void Form_Tatonner::creerRegle()
{
    QGroupBox *regle = cadre_->creerRegle(12, 15.75);
    colorer(regle, QPalette::Window, QColor(212, 208, 200));

    // Each rule line stretches to the panel's right edge less 120 twips. A line at left 480 is
    // kLargeurRegle - 600 wide, so indented lines stay inside the panel.
    const auto ligne = [regle](const QString &nom, const QString &texte, double gauche, double haut) {
        auto *label = new QLabel(texte, regle);
        label->setObjectName(nom);
        label->setFont(police(kTNR, 12.75));
        colorer(label, QPalette::WindowText, kRougeRegle);
        placer(label, gauche, haut, CadreModule::kLargeurRegle - gauche - 120, 345);
        return label;
    };
    ligne(QStringLiteral("Label_Regle_0"),
          QStringLiteral("Tu vas devoir deviner un nombre le plus rapidement possible..."), 240, 600);
    ligne(QStringLiteral("Label_Regle_1"), QStringLiteral("- A chaque essai, tu proposes un nombre..."), 480, 960);
    ligne(QStringLiteral("Label_Regle_2"),
          QStringLiteral("- L'ordinateur te dit si ce nombre est trop petit ou trop grand."), 480, 1320);
    ligne(QStringLiteral("Label_Regle_3"), QStringLiteral("- Tu t'approches ainsi chaque fois un peu mieux du nombre."),
          480, 1680);
    QLabel *conseil = ligne(QStringLiteral("label_Conseil"),
                            QStringLiteral("Pour les nombres à virgule, utilise le point au lieu de la virgule..."),
                            240, 2160);
    conseil->setFont(police(kTNR, 12.75, false, true));
    ligne(QStringLiteral("Label_Objectif_0"),
          QStringLiteral("Il n'y a pas de temps limite. Mais à toi d'être le plus rapide possible..."), 240, 2640);
    ligne(QStringLiteral("Label_Objectif_1"),
          QStringLiteral("Essaie de trouver une méthode qui te permet d'utiliser le moins d'étapes possibles..."), 240,
          3000);

    // Before its first click, "Jouer maintenant !" jumps away from the mouse.
    cadre_->boutonJouer()->setMouseTracking(true);
    // With mouse tracking on, the button sends MouseMove events with no button pressed, and this
    // window's eventFilter receives them.
    cadre_->boutonJouer()->installEventFilter(this);
    cadre_->boutonJouer()->raise();
}

void Form_Tatonner::afficherNiveau(qint16 niveau, const QString &commentaire)
{
    cadre_->afficherNiveau(niveau, commentaire);
}

void Form_Tatonner::activer() { cadre_->activer(); }

void Form_Tatonner::activation()
{
    // Level 1 is applied only for a new module; any other kind of return keeps the current level.
    if (cadre_->activerLancement() == Reprise::NouveauModule)
        appliquerNiveau(ctx_, 1, this);
    // Whatever was asked (a restart, a new level, the settings closed), the window comes back
    // on its rules with every count at zero: the next game starts from "Jouer maintenant !".
    ctx_.parametres.Tag.clear();
    ctx_.parametres.Recommencer = false;
    // jeu_.activer() comes before afficherEtat, so the controls and the timer follow the reset
    // state.
    jeu_.activer();
    afficherEtat();
    cadre_->boutonJouer()->setFocus();
    cadre_->regle()->update();
}

bool Form_Tatonner::regleOuverte() const { return cadre_->regleOuverte(); }

void Form_Tatonner::montrerRegle()
{
    jeu_.montrerRegle();
    afficherEtat();
    cadre_->boutonJouer()->setFocus();
}

void Form_Tatonner::afficherEtat()
{
    const Jeu_Tatonner::Etat etat = jeu_.etat();
    const bool regle = etat == Jeu_Tatonner::Etat::Regle;
    cadre_->montrerRegle(regle);
    // Under the rules nothing can be typed or pressed: the answer box and "Recommencer" wait.
    reponse_->setEnabled(etat == Jeu_Tatonner::Etat::Question);
    boutonOk_->setEnabled(etat == Jeu_Tatonner::Etat::Question);
    boutonRecommencer_->setVisible(etat == Jeu_Tatonner::Etat::Fini);
    if (jeu_.horlogeEnMarche())
        timer1_->start();
    else
        timer1_->stop();
    afficherCompteurs();
}

// Setting dejaJoue_ to 1 ends the play button's jumping for the rest of the run; nothing here sets
// it back to 0.
void Form_Tatonner::jouer()
{
    dejaJoue_ = 1;
    commencerPartie(jeu_.jouer(module(), ctx_.parametres, ctx_.random, ctx_.decimalSeparator));
}

void Form_Tatonner::recommencer()
{
    commencerPartie(jeu_.recommencer(module(), ctx_.parametres, ctx_.random, ctx_.decimalSeparator));
}

// An empty result means no game started, and the window stays as it is. Otherwise the bubble gets
// the opening text, the list restarts with its prompt and the answer box takes the focus.
void Form_Tatonner::commencerPartie(const std::optional<QString> &ouverture)
{
    if (!ouverture)
        return;
    commentaire_->setText(*ouverture);
    liste_->clear();
    liste_->addItem(QStringLiteral("Propose un nombre..."));
    reponse_->clear();
    afficherEtat();
    reponse_->setFocus();
}

void Form_Tatonner::Timer1_Timer()
{
    // The counts are redrawn only on the seconds for which jeu_.seconde() answers true.
    if (jeu_.seconde())
        afficherCompteurs();
}

void Form_Tatonner::proposer()
{
    // Enter can reach this from the answer box, so a proposal made outside a question does
    // nothing.
    if (jeu_.etat() != Jeu_Tatonner::Etat::Question)
        return;
    // A point typed on the main keyboard is the decimal separator too.
    QString tape = reponse_->text();
    // With a comma separator, "2.5" becomes "2,5" before parsing, and this converted text is what
    // jeu_.proposer receives. With a point separator the text stays as typed.
    tape.replace(QLatin1Char('.'), ctx_.decimalSeparator);
    const std::optional<double> x = Tatonner::lireProposition(tape, ctx_.decimalSeparator);
    // jeu_ is never told of a text that does not read as a number: the pupil gets a warning, then
    // an empty box with the focus.
    if (!x) {
        ctx_.messages.message(QStringLiteral("ATTENTION, il faut entrer un vrai nombre..."), Icone::Avertissement);
        reponse_->clear();
        reponse_->setFocus();
        return;
    }
    const int module = this->module();
    const std::optional<Partie_Tatonner::Avis> avis = jeu_.proposer(module, *x, tape, ctx_.decimalSeparator);
    // The reproach and the comment are shown only when non-empty, so an empty comment leaves the
    // bubble's previous text in place.
    if (!avis->reproche.isEmpty())
        ctx_.messages.message(avis->reproche, Icone::Avertissement);
    liste_->addItems(avis->lignes);
    if (!avis->commentaire.isEmpty())
        commentaire_->setText(avis->commentaire);
    // Only a win in the mystery-number module goes to the history file.
    if (avis->gagne && module == Tatonner::kMystere)
        enregistrerVictoire();
    afficherEtat();
    finDeProposition();
}

void Form_Tatonner::enregistrerVictoire()
{
    const Moyennes_Tatonner &moyennes = jeu_.moyennes();
    // The history line carries the module title, the current time and both averages formatted with
    // the decimal separator; the result of writing it goes to signalerEchec.
    Historique::signalerEchec(ctx_.messages, ctx_.etat, Historique::kFichierHistorique,
                              Historique::ecrireHistorique(Historique::partieTatonner(
                                  titreModule(module()), ctx_.clock.now(), texte(moyennes.Nb_Essais_Moyen()),
                                  texte(moyennes.Temps_Moyen()))));
}

void Form_Tatonner::finDeProposition()
{
    liste_->setCurrentRow(liste_->count() - 1);
    reponse_->clear();
    // Focus goes to the answer box while a question is open, to Recommencer once the game is over,
    // and stays where it is otherwise.
    if (reponse_->isEnabled())
        reponse_->setFocus();
    else if (!boutonRecommencer_->isHidden())
        boutonRecommencer_->setFocus();
}

void Form_Tatonner::afficherCompteurs()
{
    const Moyennes_Tatonner &moyennes = jeu_.moyennes();
    // Nb_Rep and Nb_Stupide come from the current game, while Rep_OK and the averages come from
    // moyennes; only the averages are formatted with the decimal separator.
    nbRep_->setText(QString::number(jeu_.partie().Nb_Rep()));
    nbStupide_->setText(QString::number(jeu_.partie().Nb_Stupide()));
    repOk_->setText(QString::number(moyennes.Rep_OK()));
    nbEssaisMoyen_->setText(texte(moyennes.Nb_Essais_Moyen()));
    tempsMoyen_->setText(texte(moyennes.Temps_Moyen()));
    labelTemps_->setText(QString::number(jeu_.Temps()));
}

QString Form_Tatonner::texte(double valeur) const { return Nombres::general(valeur, ctx_.decimalSeparator); }

void Form_Tatonner::quitter()
{
    // The lambda forwards whatever arguments the quit question passes straight to the message
    // service.
    if (confirmerQuitterModule(titreModule(module()),
                               [this](auto &&...boite) { return ctx_.messages.message(boite...); })) {
        // montrerRegle runs before hiding, so the game is stopped and the timer follows the rules
        // state.
        montrerRegle();
        hide();
        ctx_.windows.show(WindowId::Chiffrix, false);
        return;
    }
    // When the pupil stays, the counters are redrawn only if jeu_.penalite() answers true.
    if (jeu_.penalite())
        afficherCompteurs();
}

void Form_Tatonner::ouvrirDialogue(WindowId fenetre)
{
    // The activation that follows the dialog shows the rules again: the game stops now.
    montrerRegle();
    cadre_->montrerDialogue(fenetre);
}

bool Form_Tatonner::toucheAppuyee(QKeyEvent *touche)
{
    // The frame gets the first look at every key; only the keys it leaves reach the cases below.
    if (cadre_->touche(touche))
        return true;
    switch (touche->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        appuyerEntree();
        return true;
    case Qt::Key_Period:
    // With a comma separator, the keypad's point inserts ",". The main keyboard's point returns
    // false, is typed as is, and proposer converts it later.
    case Qt::Key_Comma:
        // The decimal key of the keypad types the decimal separator.
        if ((touche->modifiers() & Qt::KeypadModifier) && focusWidget() == reponse_) {
            reponse_->insert(QString(ctx_.decimalSeparator));
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Out of the rules, Enter clicks the button that has the focus; in the answer box it submits the
// proposal.
void Form_Tatonner::appuyerEntree()
{
    auto *bouton = qobject_cast<QPushButton *>(focusWidget());
    // A hidden or disabled button that has the focus, such as Recommencer during a question, is
    // not clicked; in that case Enter submits only from the answer box.
    if (bouton && bouton->isEnabled() && bouton->isVisibleTo(this))
        bouton->click();
    else if (focusWidget() == reponse_)
        proposer();
}

void Form_Tatonner::sauterBoutonJouer()
{
    if (!ctx_.etat.accessibilite.animations)
        return; // the pupil asked for no motion
    // With draws of 0.7 then 0.8, place is floor(2.1) = 2, so left 6200, and 0.8 × 2 = 1.6 > 1
    // moves the button. A second draw of 0.5 or less leaves it where it is.
    const int place = static_cast<int>(std::floor(ctx_.random.draw() * 3));
    if (ctx_.random.draw() * 2 > 1)
        cadre_->boutonJouer()->move(twips(kPlacesBoutonJouer[place]), twips(kHautBoutonJouer));
}

bool Form_Tatonner::eventFilter(QObject *objet, QEvent *evenement)
{
    // Only mouse moves over the play button matter, and only until the first game starts. Every
    // event still goes on to QWidget's filter, so none is swallowed.
    if (evenement->type() == QEvent::MouseMove) {
        if (objet == cadre_->boutonJouer() && dejaJoue_ == 0)
            sauterBoutonJouer();
    }
    return QWidget::eventFilter(objet, evenement);
}

// There is no close box: the window's own way out is the quit question.
void Form_Tatonner::closeEvent(QCloseEvent *evenement)
{
    // The close is refused here; quitter hides the window itself if the pupil confirms.
    evenement->ignore();
    quitter();
}

void Form_Tatonner::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    // The gradient runs down the whole height, from pale yellow at the top to a deeper yellow at
    // the bottom.
    QLinearGradient degrade(0, 0, 0, height());
    degrade.setColorAt(0, QColor(255, 250, 215));
    degrade.setColorAt(1, QColor(240, 220, 150));
    peintre.fillRect(rect(), degrade);
}
