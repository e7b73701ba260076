/*
 * Builds the window shared by the calculation modules and keeps it in step with the game held in
 * `partie_`. The frame (`CadreModule`) holds the header, rules panel, level and footer. This class
 * adds the points counter, the stake, the corrector's magnifier, the teacher buttons and the
 * right-click menu. Each user action first changes `partie_` (stake, total, try, rules shown),
 * then redraws through `afficherPartie`, `montrerMise` or `montrerTotal`. `rendreLeClavier` then
 * returns the focus to the Jouer button or the first answer box. The calculation itself comes
 * through `afficherJeu`, `premiereCase`, `corriger` and `taperReponseAttendue`.
 */
#include "efficace/fenetre_efficace_base.h"

#include "efficace/dessins_efficace.h"
#include "efficace/points.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/cadre_module.h"
#include "shell/clavier.h"
#include "shell/contraste.h"
#include "shell/dessins.h"
#include "shell/dossiers.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/question_quitter.h"
#include "shell/secousse.h"
#include "shell/tabulation.h"
#include "shell/tags_mot_de_passe.h"
#include "shell/ui.h"
#include "shell/window_registry.h"
#include "worksheets/fiches.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
const QColor kGrisRegle(200, 200, 200);
// The smallest point size the total may shrink to in the counter's display.
constexpr double kTailleMinimumTotal = 10;

QLabel *image(QWidget *parent, const QString &nom)
{
    // The scaled contents let a pixmap drawn for the label stretch to its size.
    auto *label = new QLabel(parent);
    label->setObjectName(nom);
    label->setScaledContents(true);
    return label;
}

QColor faceBouton() { return QApplication::palette().color(QPalette::Button); }

DispositionCadre dispositionCadre(const ModeleCadre &modele)
{
    DispositionCadre d;
    d.largeur = modele.largeur;
    d.hauteur = modele.hauteur;
    // The frame's fixed positions, in twips. Only the window size comes from the model.
    d.hautJoueurs = 1560;
    d.hautJouer = 3780;
    d.relire = {45, 1485, 1695, 330};
    d.boutonNiveau = {3120, 6000, 1335, 300};
    d.niveau = {4560, 5955, 375, 375};
    d.commentaireNiveau = {4920, 6000, 2700, 300};
    d.quitter = {7680, 6000, 1845, 375};
    return d;
}

} // namespace

ActionsCadre FenetreEfficaceBase::actionsCadre()
{
    // The frame's buttons call back into this window. The lambdas hold `this`, which owns the
    // frame.
    return {.activation = [this] { lancerActivation(); },
            .jouer = [this] { jouer(); },
            .relire = [this] { ouvrirRegle(); },
            .aide = [this] { montrerDialogue(WindowId::Aide); },
            .niveau = [this] { changerNiveau(); },
            .parametres = [this] { montrerDialogue(WindowId::Mot_De_Passe); },
            .quitter = [this] { quitter(); }};
}

FenetreEfficaceBase::FenetreEfficaceBase(AppContext &contexte, const ModeleCadre &modele, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(contexte), modele_(modele),
      partie_(modele.miseMaxi, modele.miseDesign), dossierImages_(Folders::donnees())
{
    setObjectName(modele_.nom);
    setWindowTitle(modele_.legende);
    setWindowIcon(iconeChiffrix());
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedSize(twips(modele_.largeur), twips(modele_.hauteur));

    // The frame is created first, because `creerRegle` and `creerBas` build inside it.
    cadre_ = new CadreModule(this, ctx_, dispositionCadre(modele_), actionsCadre());
    cadre_->creerEntete(modele_.titreDesign);
    // `creerCompteur` must run before anything that shows the total or the stake, since it creates
    // `total_`, `mise_` and `scrollMise_`.
    creerCompteur();
    creerCorrecteur();
    creerBas();
    creerRegle();
    creerMenu();

    // Every key pressed in the window goes through `toucheAppuyee` first.
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheAppuyee(touche); });
    // The window opens grey, as `Commenter_Total` shows it only after the total changes.
    montrerFond(faceBouton(), Points::imageFond(Points::Fond::Gris));
    centrerSurEcran(this);
}

FenetreEfficaceBase::~FenetreEfficaceBase() = default;

void FenetreEfficaceBase::creerRegle()
{
    QGroupBox *regle = cadre_->creerRegle(13.5, 15.75);
    colorer(regle, QPalette::Window, kGrisRegle);

    // One line of text each, one under the other, in the panel's height.
    auto ligne = [regle](const QString &nom, const QString &texte, double gauche, double haut, double taille) {
        QLabel *label = etiquette(regle, nom, texte, police(kTNR, taille, true));
        colorer(label, QPalette::WindowText, Qt::red);
        // The width runs to 60 twips short of the panel's right edge. Lines set above 13 points
        // get 330 twips of height instead of 300.
        placer(label, gauche, haut, CadreModule::kLargeurRegle - gauche - 60, taille > 13 ? 330 : 300);
        return label;
    };
    // The first rule starts at 240 twips, and the next three are indented to 480. Tops run 450,
    // 780, 1110, 1440, before "Attention..." at 1860.
    constexpr double kGauches[4] = {240, 480, 480, 480};
    for (int i = 0; i < 4; ++i)
        labelsRegle_[static_cast<std::size_t>(i)] = ligne(QStringLiteral("Label_Regle_%1").arg(i),
                                                          modele_.regles[static_cast<std::size_t>(i)], kGauches[i],
                                                          450 + 330 * i, 12.75);
    regleAttention_ = ligne(QStringLiteral("Label_Regle_Attention"), QStringLiteral("Attention..."), 120, 1860, 12.75);
    ligne(QStringLiteral("Label_Regle_Brouillon"), modele_.regleBrouillon, 120, 2280, 12.75);
    ligne(QStringLiteral("Label3"),
          QStringLiteral("Si vous êtes deux, comparez vos résultats avant de répondre sur l'ordinateur..."), 120, 2580,
          12.75);
    ligne(QStringLiteral("Label_Regle_Mise_Depart"), QStringLiteral("Tu disposes au départ de 50 points."), 2640, 3000,
          13.5);
    ligne(QStringLiteral("Label_Regle_Mise_a_Battre"), QStringLiteral("Sauras-tu dépasser 100 et battre le record ?"),
          2280, 3330, 13.5);
    // Raised last, so that none of the labels just added covers the button.
    cadre_->boutonJouer()->raise();
}

void FenetreEfficaceBase::creerCompteur()
{
    auto *bulle = image(this, QStringLiteral("Image_Bulle_Compteur"));
    placer(bulle, 120, modele_.hautBulleCompteur, 3045, 1365);
    // Redrawn at each new size of the label. The tail points down-left, toward the counter.
    dessinerALaTaille(bulle, [](QSize taille) { return Efficace::dessinBulle(taille, Efficace::Pointe::BasGauche); });

    commentaire_ = etiquette(this, QStringLiteral("commentaire"), modele_.commentaireDesign, police(kTNR, 12));
    commentaire_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    commentaire_->setWordWrap(true);
    colorer(commentaire_, QPalette::WindowText, QColor(0, 128, 0));
    placer(commentaire_, 240, 3960, 2775, 975);

    auto *compteur = image(this, QStringLiteral("Image_Compteur"));
    placer(compteur, 120, 4920, 1455, 1380);
    dessinerALaTaille(compteur, Efficace::dessinCompteur);

    // The total stands in the counter's display and shrinks to stay inside it ("100", "-250").
    total_ = etiquette(this, QStringLiteral("Total"), Points::kTotalDepart, police(kTNR, 18, true));
    // The total's font is set later by `placerDansCompteur` and `montrerTotal`, both sized to the
    // display.
    total_->setAlignment(Qt::AlignCenter);
    total_->installEventFilter(this);

    auto *pointsMises = etiquette(this, QStringLiteral("Label_Points_Mises"), QStringLiteral("Points misés :"), font());
    pointsMises->adjustSize();
    pointsMises->move(twips(1920), twips(5040));

    mise_ = etiquette(this, QStringLiteral("Mise"), QString::number(modele_.miseDesign), police(kTNR, 15.75, true));
    mise_->setAlignment(Qt::AlignCenter);
    mise_->setFrameShape(QFrame::Box);
    mise_->setToolTip(QStringLiteral("Clique sur l'ascenseur pour changer ta mise pour cette question..."));
    // Frozen on a second try: greyed, still readable on every background.
    QPalette grise = mise_->palette();
    // A disabled label would otherwise take the style's faint text colour. This grey stays
    // readable on the yellow, red and grey backgrounds.
    grise.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
    mise_->setPalette(grise);
    placer(mise_, 2040, 5280, 975, 495);

    scrollMise_ = new QScrollBar(Qt::Horizontal, this);
    scrollMise_->setObjectName(QStringLiteral("Scroll_Mise"));
    // The stake runs from 1 to the model's maximum.
    scrollMise_->setRange(1, modele_.miseMaxi);
    scrollMise_->setValue(modele_.miseDesign);
    // Tab reaches it and the arrows move it; a click leaves the focus in the answer box.
    scrollMise_->setFocusPolicy(Qt::TabFocus);
    scrollMise_->setAccessibleName(QStringLiteral("Mise"));
    scrollMise_->setAccessibleDescription(QStringLiteral("F5 pour baisser la mise, F6 pour la monter"));
    placer(scrollMise_, 2040, 5760, 975, 255);
    // The bar moved by the mouse or the arrows; F5 and F6 go through the game.
    connect(scrollMise_, &QScrollBar::valueChanged, this, [this](int valeur) {
        // The game may change the value it is given, so the label and bar show the game's stake,
        // not the bar's value.
        partie_.choisirMise(valeur);
        montrerMise();
        rendreLeClavier();
    });

    // Under the display, inside the counter's frame.
    legendeCompteur_ = etiquette(this, QStringLiteral("Légende_0"), QStringLiteral("Compteur de points"), font());
    legendeCompteur_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Requires the `Image_Compteur` label created above.
    placerDansCompteur();
}

// The total in the counter's display, as large as it fits there, and the caption under it, inside
// the counter's frame: measured on the counter's drawing.
void FenetreEfficaceBase::placerDansCompteur()
{
    const QWidget *compteur = findChild<QWidget *>(QStringLiteral("Image_Compteur"));
    // The display rectangle is computed for the label's size, then moved by its position into
    // window coordinates.
    total_->setGeometry(Efficace::ecranCompteur(compteur->size()).translated(compteur->pos()));
    ajusterPolice(total_, police(kTNR, 18, true), kTailleMinimumTotal);
    legendeCompteur_->setFont(font());
    const QRect cadre = Efficace::cadreCompteur(compteur->size()).translated(compteur->pos());
    // The caption starts 6000 twips down and is as wide as the metal frame, then shrinks to 6
    // points at least if too wide.
    legendeCompteur_->setGeometry(cadre.left(), twips(6000), cadre.width(), legendeCompteur_->sizeHint().height());
    ajusterPolice(legendeCompteur_, font(), 6);
}

bool FenetreEfficaceBase::event(QEvent *evenement)
{
    // On an appearance event, the total and caption are measured and fitted again.
    if (evenement->type() == evenementApparence())
        placerDansCompteur();
    return QWidget::event(evenement);
}

void FenetreEfficaceBase::creerCorrecteur()
{
    auto *bulle = image(this, QStringLiteral("Image_Bulle_Correcteur"));
    placer(bulle, 3120, 3960, 6135, 2010);
    dessinerALaTaille(bulle, [](QSize taille) { return Efficace::dessinBulle(taille, Efficace::Pointe::HautDroite); });

    texteCorrecteur_ = etiquette(this, QStringLiteral("Texte_Correcteur"), QString(), police(kTNR, 12));
    texteCorrecteur_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    texteCorrecteur_->setWordWrap(true);
    colorer(texteCorrecteur_, QPalette::WindowText, Qt::blue);
    placer(texteCorrecteur_, 3240, 4050, 5775, 1815);

    correcteur_ = image(this, QStringLiteral("Correcteur"));
    // The magnifier spans 2280 to 4035 twips down. The caption below at 3780 covers its lower 255
    // twips, about the 15% the drawing leaves free.
    placer(correcteur_, 7440, 2280, 1815, 1755);
    dessinerALaTaille(correcteur_, Efficace::dessinLoupe);
    correcteur_->setCursor(Qt::PointingHandCursor);
    // The filter turns a left click into `corriger`.
    correcteur_->installEventFilter(this);

    auto *legende = etiquette(this, QStringLiteral("Légende_2"), QStringLiteral("Correcteur..."), font());
    legende->setAlignment(Qt::AlignCenter);
    // Clicks on the caption pass through to the magnifier underneath.
    legende->setAttribute(Qt::WA_TransparentForMouseEvents);
    placer(legende, 7440, 3780, 1815, 255);
}

void FenetreEfficaceBase::creerBas()
{
    cadre_->creerPied();
    const QFont sansSerif = police(QStringLiteral("MS Sans Serif"), 8.25);
    cadre_->commentaireNiveau()->setFont(sansSerif);

    boutonFiche_ = new QPushButton(QStringLiteral("Imprimer une fiche &papier"), this);
    boutonFiche_->setObjectName(QStringLiteral("Bouton_Fiche"));
    boutonFiche_->setFont(sansSerif);
    // Placed below the window's design height, in the teacher strip that the frame shows and
    // hides.
    placer(boutonFiche_, 120, modele_.hauteur + CadreModule::kMargeBandeMaitre, 2220, 375);
    connect(boutonFiche_, &QPushButton::clicked, this, [this] { faireFichePapier(); });

    boutonFichier_ = new QPushButton(QStringLiteral("Générer un fichier &texte"), this);
    boutonFichier_->setObjectName(QStringLiteral("Bouton_Fichier"));
    boutonFichier_->setFont(sansSerif);
    placer(boutonFichier_, 2460, modele_.hauteur + CadreModule::kMargeBandeMaitre, 2100, 375);
    connect(boutonFichier_, &QPushButton::clicked, this, [this] { faireFichierTexte(); });
    cadre_->ajouterBoutonsMaitre({boutonFiche_, boutonFichier_});
}

void FenetreEfficaceBase::creerMenu()
{
    menuMaitre_ = new QMenu(this);
    menuMaitre_->setObjectName(QStringLiteral("Mnu_Maitre"));
    menuMaitre_->addAction(modele_.texteMenuFichePapier, this, [this] { faireFichePapier(); })
        ->setObjectName(modele_.nomMenuFichePapier);
    menuMaitre_->addAction(modele_.texteMenuFicheTexte, this, [this] { faireFichierTexte(); })
        ->setObjectName(modele_.nomMenuFicheTexte);
    menuMaitre_->addAction(QStringLiteral("Réimprimer une fiche..."), this, [this] { reimprimerFiche(); })
        ->setObjectName(QStringLiteral("SbMnu_Reimprimer_Fiche"));
    QAction *separateur = menuMaitre_->addSeparator();
    separateur->setObjectName(QStringLiteral("Separateur"));
    // The separator and "voir réponses" show only when the model allows it. The right button opens
    // this menu through `mousePressEvent`.
    separateur->setVisible(modele_.voirReponsesVisible);
    QAction *voir = menuMaitre_->addAction(modele_.texteMenuVoirReponses, this,
                                           [this] { Historique::consulterReponses(ctx_.launcher, ctx_.etat); });
    voir->setObjectName(QStringLiteral("SbMnu_Voir_Reponses"));
    voir->setVisible(modele_.voirReponsesVisible);
}

// --- activation -------------------------------------------------------------------------------

void FenetreEfficaceBase::activer() { cadre_->activer(); }

void FenetreEfficaceBase::lancerActivation()
{
    // A call made while an activation is running is dropped, so `activation` is never entered
    // twice.
    if (enActivation_)
        return;
    enActivation_ = true;
    activation();
    enActivation_ = false;
}

void FenetreEfficaceBase::afficherJoueurs() { cadre_->afficherJoueurs(); }

void FenetreEfficaceBase::viderMarqueParametres() { ctx_.parametres.Tag.clear(); }

void FenetreEfficaceBase::redemarrerPoints()
{
    partie_.nouvellePartie();
    afficherPartie();
}

void FenetreEfficaceBase::finirActivation()
{
    rendreLeClavier();
    cadre_->regle()->update();
    cadre_->montrerBandeMaitre();
}

void FenetreEfficaceBase::montrerDialogue(WindowId fenetre) { cadre_->montrerDialogue(fenetre); }

Reponse FenetreEfficaceBase::afficherMessage(const QString &texte, Icone icone, Boutons boutons, const QString &titre)
{
    return ctx_.messages.message(texte, icone, boutons, titre);
}

void FenetreEfficaceBase::rendreLeClavier()
{
    // Under the rules, the answer boxes are hidden, so the keyboard goes to "Jouer". Otherwise it
    // goes to the first answer box, if there is one.
    if (regleOuverte())
        cadre_->boutonJouer()->setFocus();
    else if (QLineEdit *boite = premiereCase())
        boite->setFocus();
}

void FenetreEfficaceBase::faireFichePapier(std::optional<int> numero)
{
    imprimerFichePapier(numero);
    rendreLeClavier();
}

void FenetreEfficaceBase::reimprimerFiche()
{
    // Cancelling the number request still hands the keyboard back.
    if (const auto numero = demanderNumeroFiche(ctx_))
        faireFichePapier(numero);
    else
        rendreLeClavier();
}

void FenetreEfficaceBase::faireFichierTexte()
{
    genererFichierTexte();
    rendreLeClavier();
}

// --- rules panel ------------------------------------------------------------------------------

void FenetreEfficaceBase::ouvrirRegle()
{
    partie_.montrerRegle();
    afficherPartie();
    cadre_->boutonJouer()->setFocus();
}

void FenetreEfficaceBase::jouer()
{
    // When the game refuses to start, nothing on screen changes.
    if (!partie_.jouer())
        return;
    afficherPartie();
    rendreLeClavier();
}

bool FenetreEfficaceBase::regleOuverte() const { return partie_.regleAffichee(); }

void FenetreEfficaceBase::afficherPartie()
{
    cadre_->montrerRegle(partie_.regleAffichee());
    montrerMise();
    montrerTotal();
    afficherJeu();
}

// --- stakes and points ------------------------------------------------------------------------

// The stake label shows the game's stake; the bar follows it without moving the game again.
void FenetreEfficaceBase::montrerMise()
{
    // Both views take the game's stake. The bar is set with its signals blocked, so `valueChanged`
    // does not call `choisirMise` again.
    mise_->setText(QString::number(partie_.mise()));
    {
        const QSignalBlocker silence(scrollMise_);
        scrollMise_->setValue(partie_.mise());
    }
    // Only the first try may change the stake. On the second it is greyed and its bar hidden.
    mise_->setEnabled(partie_.premierEssai());
    scrollMise_->setVisible(partie_.premierEssai());
}

void FenetreEfficaceBase::ecrireMise(const QString &texte)
{
    partie_.ecrireMise(texte, ctx_.decimalSeparator);
    montrerMise();
}

void FenetreEfficaceBase::baisserMise()
{
    if (!partie_.baisserMise())
        return;
    montrerMise();
    rendreLeClavier();
}

void FenetreEfficaceBase::monterMise()
{
    if (!partie_.monterMise())
        return;
    montrerMise();
    rendreLeClavier();
}

// The comment and the background follow each real change of the total shown.
void FenetreEfficaceBase::montrerTotal()
{
    const QString texte = texteTotal();
    // Unchanged text leaves the font, comment and background as they are. A change restarts the
    // font from 18 points before fitting.
    if (total_->text() == texte)
        return;
    total_->setText(texte);
    ajusterPolice(total_, police(kTNR, 18, true), kTailleMinimumTotal);
    Commenter_Total();
}

void FenetreEfficaceBase::Commenter_Total()
{
    const double t = partie_.total();
    commentaire_->setText(Points::commentaire(t, ctx_.etat.Nom_Professeur));
    const Points::Fond fond = Points::fond(t);
    // Yellow and red backgrounds have fixed colours, and any other takes the button face.
    const QColor couleur = fond == Points::Fond::Jaune   ? QColor(Qt::yellow)
                           : fond == Points::Fond::Rouge ? QColor(Qt::red)
                                                         : faceBouton();
    montrerFond(couleur, Points::imageFond(fond));
}

void FenetreEfficaceBase::montrerFond(QColor couleur, const QString &image)
{
    couleurFond_ = couleur;
    // Painted by paintEvent; the palette says it too, for what is written over it.
    QPalette fond = palette();
    fond.setColor(QPalette::Window, couleur);
    setPalette(fond);
    // Cleared before loading, so a failed load leaves no old picture painted.
    pixmapFond_ = QPixmap();
    imageFond_.clear();
    // A missing or unreadable picture leaves the plain colour.
    if (!image.isEmpty() && pixmapFond_.load(QDir(dossierImages_).filePath(image)))
        imageFond_ = image;
    // Run after the palette change, so the text over the new colour is adjusted to it.
    rendreLisible(this);
    update();
}

void FenetreEfficaceBase::Ecrire_Historique()
{
    // Nothing is written when the game says there is nothing to record. A failed write is reported
    // through `signalerEchec`.
    if (!partie_.enregistrer())
        return;
    Historique::signalerEchec(ctx_.messages, ctx_.etat, Historique::kFichierHistorique,
                              Historique::ecrireHistorique(Historique::partieAvecTotal(titrePartie(), ctx_.clock.now(),
                                                                                       ctx_.etat, texteTotal())));
}

QString FenetreEfficaceBase::texteTotal() const { return Nombres::general(partie_.total(), ctx_.decimalSeparator); }

void FenetreEfficaceBase::changerTotal(const QString &texte)
{
    // Text that `totalSaisi` cannot read is ignored, and the total stays.
    const std::optional<double> total = Points::totalSaisi(texte, ctx_.decimalSeparator);
    if (!total)
        return;
    partie_.changerTotal(*total);
    montrerTotal();
}

void FenetreEfficaceBase::demanderNouveauTotal()
{
    // The tags tell the password dialog that it guards the Efficace total and which window asked.
    // F4 or a double click on `Total` leads here.
    ctx_.etat.tags.Form_Mot_De_Passe = TagMotDePasse::Total_Efficace;
    ctx_.etat.tags.demandeurMotDePasse = this;
    montrerDialogue(WindowId::Mot_De_Passe);
}

void FenetreEfficaceBase::setTexteCorrecteur(const QString &texte)
{
    texteCorrecteur_->setText(texte);
    // A screen reader says the corrector's words through the control the pupil is on, and reads
    // them again on the answer box when a new calculation takes the keyboard there.
    for (QWidget *boite : {focusWidget(), static_cast<QWidget *>(premiereCase())}) {
        // When the focus is already on the first box, that box is told twice.
        if (boite)
            annoncer(boite, texte);
    }
}

QString FenetreEfficaceBase::titrePartie() const { return titreModule(module()); }

QString FenetreEfficaceBase::texteCorrecteur() const { return texteCorrecteur_->text(); }

// --- level, leaving, teacher ------------------------------------------------------------------

void FenetreEfficaceBase::afficherNiveau(qint16 niveau, const QString &commentaire)
{
    cadre_->afficherNiveau(niveau, commentaire);
}

void FenetreEfficaceBase::changerNiveau()
{
    // The history is written before the level dialog opens.
    Ecrire_Historique();
    montrerDialogue(WindowId::Niveau);
}

void FenetreEfficaceBase::quitter()
{
    // The quit confirmation must succeed first. Then the history is written, this window hides and
    // the main Chiffrix window is shown.
    if (!confirmerQuitterModule(titrePartie(), [this](auto &&...boite) { return afficherMessage(boite...); }))
        return;
    Ecrire_Historique();
    hide();
    ctx_.windows.show(WindowId::Chiffrix, false);
}

// --- keys and mouse ---------------------------------------------------------------------------

bool FenetreEfficaceBase::virguleAuLieuDuPoint(QLineEdit *boite, QKeyEvent *touche)
{
    // Typing "." on the main keys or the keypad, or "," on the keypad, inserts the decimal
    // separator, so with "," as separator "3.5" is typed "3,5". This happens only when `boite` has
    // the focus.
    const bool pave = touche->modifiers().testFlag(Qt::KeypadModifier);
    const bool point = touche->key() == Qt::Key_Period || (pave && touche->key() == Qt::Key_Comma);
    if (!point || focusWidget() != boite)
        return false;
    boite->insert(QString(ctx_.decimalSeparator));
    return true;
}

bool FenetreEfficaceBase::toucheAppuyee(QKeyEvent *touche)
{
    const int cle = touche->key();
    // Return and Enter go to the frame first, so its buttons answer before anything else does.
    if ((cle == Qt::Key_Return || cle == Qt::Key_Enter) && cadre_->touche(touche))
        return true;
    // Under the rules no key reaches an answer box: the focus goes back to "Jouer maintenant !",
    // the window's shortcuts act and every other key is dropped.
    const bool versUneCaseCachee = regleOuverte() && qobject_cast<QLineEdit *>(focusWidget());
    // A key meant for a hidden box moves the focus to "Jouer maintenant !" before the shortcuts
    // are tried.
    if (versUneCaseCachee)
        cadre_->boutonJouer()->setFocus();
    if (toucheFenetre(touche) || cadre_->touche(touche))
        return true;
    switch (cle) {
    case Qt::Key_F4:
        demanderNouveauTotal();
        return true;
    case Qt::Key_F5:
        baisserMise();
        return true;
    case Qt::Key_F6:
        monterMise();
        return true;
    case Qt::Key_F9:
        // The answer is typed only into boxes on show.
        if (regleOuverte())
            return true;
        // F9 types the expected answer only in teacher mode with cheating on. Otherwise it
        // switches cheating off.
        if (ctx_.etat.Mode_Maitre == 1 && ctx_.etat.Mode_Triche == 1)
            taperReponseAttendue();
        else
            ctx_.etat.Mode_Triche = 0;
        return true;
    default:
        // A key headed for a hidden box is consumed. Any other key goes on to its widget.
        return versUneCaseCachee;
    }
}

bool FenetreEfficaceBase::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    // The event is always passed on afterwards, so the labels still receive their clicks.
    if (type == QEvent::MouseButtonDblClick && objet == total_)
        demanderNouveauTotal();
    else if (type == QEvent::MouseButtonPress && objet == correcteur_ && !regleOuverte() &&
             static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton)
        corriger();
    return QWidget::eventFilter(objet, evenement);
}

void FenetreEfficaceBase::mousePressEvent(QMouseEvent *evenement)
{
    // The teacher menu opens at the pointer, and the press still reaches the base class.
    if (evenement->button() == Qt::RightButton)
        menuMaitre_->popup(evenement->globalPosition().toPoint());
    QWidget::mousePressEvent(evenement);
}

void FenetreEfficaceBase::paintEvent(QPaintEvent *evenement)
{
    QPainter peintre(this);
    // The background colour is painted first, then the picture stretched to the whole window over
    // it.
    peintre.fillRect(rect(), couleurFond_);
    if (!pixmapFond_.isNull())
        peintre.drawPixmap(rect(), pixmapFond_);
    QWidget::paintEvent(evenement);
}

void FenetreEfficaceBase::showEvent(QShowEvent *evenement)
{
    // The rules panel is shown again on reappearing when the game still has it open.
    if (regleOuverte())
        cadre_->montrerRegle(true);
    rendreLisible(this);
    QWidget::showEvent(evenement);
}

void FenetreEfficaceBase::closeEvent(QCloseEvent *evenement)
{
    // No close box: the pupil leaves through `Bouton_Quitter` or Esc only.
    if (evenement->spontaneous())
        evenement->ignore();
    else
        QWidget::closeEvent(evenement);
}
