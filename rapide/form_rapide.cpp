// Form_Rapide: the controls of the window and where they stand.
#include "rapide/form_rapide.h"

#include "levels/niveaux.h"
#include "rapide/dessins_rapide.h"
#include "rapide/journal_rapide.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/clavier.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/tabulation.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
const QColor kBleu(0, 0, 255);
const QColor kJauneFonce(128, 128, 0);
const QColor kOrangeBrun(192, 64, 0);
const QColor kOrange(255, 128, 0);

// The label is created as a child of parent, so Qt deletes it with its parent. By default the text
// is left-aligned and vertically centred.
QLabel *creerLabel(QWidget *parent, const QString &nom, const QString &texte, const QFont &f,
                   Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    label->setFont(f);
    label->setAlignment(alignement);
    return label;
}

// autoDefault is turned off so that none of these buttons becomes the dialog's default button,
// which Enter would press while the pupil types an answer. A tooltip is set only when one is
// given.
QPushButton *creerBouton(QWidget *parent, const QString &nom, const QString &texte, const QString &infoBulle = {})
{
    auto *bouton = new QPushButton(texte, parent);
    bouton->setObjectName(nom);
    bouton->setAutoDefault(false);
    if (!infoBulle.isEmpty())
        bouton->setToolTip(infoBulle);
    return bouton;
}

// Builds object names such as "Frame_Score_2" from nom("Frame_Score", 2).
QString nom(const QString &tableau, int index) { return tableau + QLatin1Char('_') + QString::number(index); }

// Layout of the shared CadreModule frame, in the same units the window passes to twips. Each
// rectangle is given as left, top, width and height, like the calls to placer in this file.
DispositionCadre dispositionCadre(double largeur, double hauteur)
{
    DispositionCadre d;
    d.largeur = largeur;
    d.hauteur = hauteur;
    d.hautJoueurs = 1440;
    // The open rules cover the whole game down to the window's foot, level and quit buttons included.
    d.piedSurRegle = false;
    d.boutonNiveau = {2880, 6000, 1335, 300};
    d.niveau = {4320, 5970, 420, 330};
    d.commentaireNiveau = {4800, 6045, 2595, 255};
    d.quitter = {7440, 5865, 2055, 495}; // its right edge and foot on the window's
    d.secousse = Arrondi::PartieEntiere;
    return d;
}

} // namespace

// The window flags show a title bar with no close, minimise or maximise buttons. questions_ draws
// from the application's shared Random, while worksheets use their own. journal_ receives the
// context's clock.
Form_Rapide::Form_Rapide(AppContext &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(contexte),
      questions_(contexte.random, contexte.decimalSeparator), journal_(std::make_unique<JournalRapide>(contexte.clock))
{
    setObjectName(QStringLiteral("Form_Rapide"));
    setWindowTitle(QStringLiteral("Maths à Zoum... [Rapide]"));
    setWindowIcon(iconeChiffrix());
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    setFixedSize(twips(kLargeurFenetre), twips(kHauteurFenetre));

    // The frame must exist before the creer functions run, because they call into cadre_ to make
    // the header, the foot and the rules panel. Each callback here leads to one of this window's
    // own slots.
    cadre_ = new CadreModule(this, ctx_, dispositionCadre(kLargeurFenetre, kHauteurFenetre),
                             {.activation = [this] { Activation(); },
                              .jouer = [this] { Jouer(); },
                              .relire = [this] { Montrer_Regle(); },
                              .aide = [this] { aide(); },
                              .niveau = [this] { niveau(); },
                              .parametres = [this] { motDePasse(); },
                              .quitter = [this] { Quitter(); }});
    // Ticks every 100 ms into Timer1_Timer. It is only configured here and is not started.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, &Form_Rapide::Timer1_Timer);

    // The order matters. The frame's foot, made in creerBas, must exist before its level labels
    // are coloured there. The tab order comes last because it needs widgets from creerQuestion,
    // creerBas and the frame.
    creerEntete();
    creerQuestion();
    creerScores();
    creerBas();
    creerBoutonsMaitre();
    creerDuel();
    creerRegle();
    creerMenu();
    creerBoutonMesTables();
    ordonnerTabulation();

    // Keys pressed in the window go to toucheFenetre. The answer field's events also pass through
    // this window's eventFilter.
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheFenetre(touche); });
    reponse_->installEventFilter(this);

    // The colours start from the palette's button colour, and the level display starts from the
    // level in the shared state.
    couleurs(palette().color(QPalette::Button));
    afficherNiveau(ctx_.etat.Niveau_Actuel, commentaireNiveau(ctx_.etat.Niveau_Actuel));
    centrerSurEcran(this);
}

Form_Rapide::~Form_Rapide() = default;

// Tab follows the page as it is read: the rules button and the question at the top, the help on
// the right above the bottom row, then the bottom row from left to right.
void Form_Rapide::ordonnerTabulation()
{
    const std::initializer_list<QWidget *> ordre{cadre_->boutonRelire(),
                                                 reponse_,
                                                 boutonAide_,
                                                 caseRevisions_,
                                                 caseChrono_,
                                                 caseValidation_,
                                                 cadre_->boutonNiveau(),
                                                 cadre_->boutonQuitter()};
    // Each widget is linked to the next one, so the 8 widgets here make 7 setTabOrder calls. The
    // loop reads std::next of the first element, so the list must never be empty.
    for (auto w = ordre.begin(); std::next(w) != ordre.end(); ++w)
        QWidget::setTabOrder(*w, *std::next(w));
}

void Form_Rapide::creerEntete()
{
    cadre_->creerEntete(QStringLiteral("Etre Rapide"));

    label12_ = creerLabel(this, QStringLiteral("Label12"), QStringLiteral("Question n°"), police(kTNR, 15, true));
    nbRep_ = creerLabel(this, QStringLiteral("Nb_Rep"), QStringLiteral("1"), police(kTNR, 15, true));
    for (QLabel *l : {label12_, nbRep_})
        colorer(l, QPalette::WindowText, kBleu);
    placer(label12_, 3855, 1770, 1560, 375);
    placer(nbRep_, 5415, 1770, 600, 375);
}

void Form_Rapide::creerQuestion()
{
    // The first number is right-aligned so its last digit ends beside the operation sign. The
    // second number and "=" are centred in their boxes. All four share the same row at top 2640.
    nb1_ = creerLabel(this, QStringLiteral("Nb1"), {}, police(kTNR, 30), Qt::AlignRight | Qt::AlignVCenter);
    placer(nb1_, 0, 2640, 3345, 915);
    operation_ = creerLabel(this, QStringLiteral("Operation"), {}, police(QStringLiteral("Arial"), 30),
                            Qt::AlignCenter);
    placer(operation_, 3720, 2640, 360, 915);
    nb2_ = creerLabel(this, QStringLiteral("Nb2"), {}, police(kTNR, 30), Qt::AlignCenter);
    placer(nb2_, 4080, 2640, 1575, 915);
    label2_ = creerLabel(this, QStringLiteral("Label2"), QStringLiteral("="),
                         police(QStringLiteral("MS Sans Serif"), 27), Qt::AlignCenter);
    placer(label2_, 5760, 2640, 480, 915);

    reponse_ = new QLineEdit(this);
    reponse_->setObjectName(QStringLiteral("Reponse"));
    reponse_->setAccessibleName(QStringLiteral("Ta réponse"));
    reponse_->setFont(police(kTNR, 30));
    placer(reponse_, 6240, 2640, 3255, 810);
    // textChanged fires on every keystroke and also when code sets the text, so Verifier_Reponse
    // runs for both.
    connect(reponse_, &QLineEdit::textChanged, this, &Form_Rapide::Verifier_Reponse);

    // This field sits inside the right end of the answer field, from 8520 to 9420 within 6240 to
    // 9495. Created later, it is stacked above the answer field, and with no frame, no focus and
    // no editing it only shows the unit after the pupil's answer.
    texteUnite_ = new QLineEdit(this);
    texteUnite_->setObjectName(QStringLiteral("Texte_Unite"));
    texteUnite_->setFont(police(kTNR, 21));
    texteUnite_->setFrame(false);
    texteUnite_->setReadOnly(true);
    texteUnite_->setFocusPolicy(Qt::NoFocus);
    texteUnite_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    colorer(texteUnite_, QPalette::Text, kBleu);
    placer(texteUnite_, 8520, 2760, 900, 615);

    // This message sits just below the answer field and starts hidden.
    message_ = creerLabel(this, QStringLiteral("Message"),
                          QStringLiteral("Il n'y a pas le bon nombre de chiffres. Tu dois te tromper..."),
                          police(kTNR, 12, false, true), Qt::AlignCenter);
    message_->setWordWrap(true);
    colorer(message_, QPalette::WindowText, kBleu);
    placer(message_, 6240, 3400, 3255, 615);
    message_->hide();

    boutonRecommencer_ = creerBouton(this, QStringLiteral("Bouton_Recommencer"), QStringLiteral("&Recommencer (F4)"),
                                     QStringLiteral("CLique ici pour recommencer la partie..."));
    // The Recommencer button takes the answer field's left and top, over nearly the same area, and
    // starts hidden.
    placer(boutonRecommencer_, 6240, 2640, 3255, 855);
    boutonRecommencer_->hide();
    connect(boutonRecommencer_, &QPushButton::clicked, this, &Form_Rapide::Recommencer_Partie);
}

void Form_Rapide::creerScores()
{
    const QFont f = police(kTNR, 15, true);
    // Players are numbered 1 and 2 and index these arrays directly. Player 2's frame sits 1860 to
    // the right and 120 higher than player 1's.
    for (int i = 1; i <= 2; ++i) {
        auto *frame = new QGroupBox(i == 1 ? QStringLiteral("Score") : QStringLiteral("Joueur 2 (clique ici...)"),
                                    this);
        frame->setObjectName(nom(QStringLiteral("Frame_Score"), i));
        frame->setFont(police(kTNR, 12, true));
        // The score frames pass their events to this window's eventFilter, as player 2's title
        // asks the pupil to click it.
        frame->installEventFilter(this);
        placer(frame, i == 1 ? 900 : 2760, i == 1 ? 3600 : 3480, 2655, 2000);
        frameScore_[i] = frame;

        labelJuste_[i] = creerLabel(frame, nom(QStringLiteral("Label_Juste"), i), QStringLiteral("Juste :"), f);
        repOk_[i] = creerLabel(frame, nom(QStringLiteral("Rep_OK"), i), QStringLiteral("0"), f);
        labelFaux_[i] = creerLabel(frame, nom(QStringLiteral("Label_Faux"), i), QStringLiteral("Faux :"), f);
        badRep_[i] = creerLabel(frame, nom(QStringLiteral("Bad_Rep"), i), QStringLiteral("0"), f);
        for (QLabel *l : {labelJuste_[i], repOk_[i]})
            colorer(l, QPalette::WindowText, kJauneFonce);
        for (QLabel *l : {labelFaux_[i], badRep_[i]})
            colorer(l, QPalette::WindowText, kOrangeBrun);
        placer(labelJuste_[i], 600, 360, 1035, 375);
        placer(repOk_[i], 1680, 360, 855, 375);
        placer(labelFaux_[i], 600, 720, 1035, 375);
        placer(badRep_[i], 1680, 720, 855, 375);

        labelTemps_[i] = creerLabel(frame, nom(QStringLiteral("Label_Temps"), i), QStringLiteral("Temps :"), f);
        tempsMoyen_[i] = creerLabel(frame, nom(QStringLiteral("Temps_Moyen"), i), {}, f,
                                    Qt::AlignRight | Qt::AlignVCenter);
        labelUniteTemps_[i] = creerLabel(frame, nom(QStringLiteral("Label_Unite_Temps"), i), QStringLiteral("sec."), f);
        ecrireTempsMoyen(i, 0);
        // The time line sits at 1300 for player 1. For player 2 it sits at 1100, which leaves room
        // for the Points row at 1560.
        placerTempsMoyen(i, i == 1 ? 1300 : 1100);

        labelPoints_[i] = creerLabel(frame, nom(QStringLiteral("Label_Points"), i), QStringLiteral("Points :"),
                                     police(kTNR, 12, true));
        points_[i] = creerLabel(frame, nom(QStringLiteral("Points"), i), QStringLiteral("0"), police(kTNR, 12, true),
                                Qt::AlignCenter);
        points_[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        placer(labelPoints_[i], 960, 1560, 1035, 345);
        placer(points_[i], 2040, 1560, 495, 345);
    }
    // With a single player, only the first frame shows, and it has no points box. Player 2's frame
    // and player 1's points stay hidden.
    frameScore_[2]->hide();
    labelPoints_[1]->hide();
    points_[1]->hide();

    const QFont f15 = police(kTNR, 15, true);
    label6_ = creerLabel(this, QStringLiteral("Label6"), QStringLiteral("Temps :"), f15);
    temps_ = creerLabel(this, QStringLiteral("Temps"), QStringLiteral("0"), f15);
    label7_ = creerLabel(this, QStringLiteral("Label7"), QStringLiteral("seconde(s)"), f15);
    placer(label6_, 5880, 4560, 1140, 375);
    placer(temps_, 7080, 4560, 705, 375);
    placer(label7_, 7800, 4560, 1605, 375);

    imageGagne_ = creerLabel(this, QStringLiteral("Image_Gagne"), {}, font());
    imagePerdu_ = creerLabel(this, QStringLiteral("Image_Perdu"), {}, font());
    imageTropTard_ = creerLabel(this, QStringLiteral("Image_Trop_Tard"), {}, font());
    imageResultat_ = creerLabel(this, QStringLiteral("Image_Resultat"), {}, font());
    // All four images share one rectangle. The three verdict pictures are drawn to the label's
    // size and hidden, while imageResultat stays visible and empty.
    for (QLabel *image : {imageGagne_, imagePerdu_, imageTropTard_, imageResultat_}) {
        placer(image, 6240, 4920, 885, 855);
        image->setScaledContents(true);
    }
    dessinerALaTaille(imageGagne_, dessinGagne);
    dessinerALaTaille(imagePerdu_, dessinPerdu);
    dessinerALaTaille(imageTropTard_, dessinTropTard);
    for (QLabel *image : {imageGagne_, imagePerdu_, imageTropTard_})
        image->hide();
}

void Form_Rapide::placerTempsMoyen(int joueur, double haut)
{
    // These positions are relative to the player's score frame, not to the window.
    placer(labelTemps_[joueur], 240, haut, 1035, 375);
    placer(tempsMoyen_[joueur], 1275, haut, 645, 375);
    placer(labelUniteTemps_[joueur], 1980, haut, 615, 375);
}

void Form_Rapide::creerBas()
{
    caseRevisions_ = new QCheckBox(QStringLiteral("Ré&visions (F6)"), this);
    caseRevisions_->setObjectName(QStringLiteral("Case_Revisions"));
    caseRevisions_->setAccessibleName(QStringLiteral("Révisions (F6)"));
    caseRevisions_->setToolTip(QStringLiteral("Clique ici pour réviser les tables que tu ne sais pas encore..."));
    // Above the chronometer's box, under the score: the three options in one column, read top down,
    // the last one ending on the window's foot.
    placerAuLargeDuTexte(caseRevisions_, 0, 5600, 1575, 250);
    connect(caseRevisions_, &QCheckBox::clicked, this, &Form_Rapide::cliquerRevisions);

    caseChrono_ = new QCheckBox(QStringLiteral("Chronomètre (F7)"), this);
    caseChrono_->setObjectName(QStringLiteral("Case_Chrono"));
    caseChrono_->setToolTip(QStringLiteral("Clique ici pour supprimer ou remettre le chronomètre..."));
    caseChrono_->setChecked(true);
    // The three boxes step down by 250 from 5600. The width given to placerAuLargeDuTexte is 1575,
    // or 2295 for the longer validation text.
    placerAuLargeDuTexte(caseChrono_, 0, 5850, 1575, 250);
    connect(caseChrono_, &QCheckBox::clicked, this, &Form_Rapide::cliquerChrono);

    caseValidation_ = new QCheckBox(QStringLiteral("Validation automatique (F8)"), this);
    caseValidation_->setObjectName(QStringLiteral("Case_Validation_Auto"));
    caseValidation_->setToolTip(QStringLiteral("CLique ici pour appuyer ou non sur [ENTREE] pour chaque résultat..."));
    caseValidation_->setChecked(true);
    placerAuLargeDuTexte(caseValidation_, 0, 6100, 2295, 250);
    connect(caseValidation_, &QCheckBox::clicked, this, &Form_Rapide::cliquerValidation);
    // With autoFillBackground on, each box paints its own background from its palette instead of
    // showing what lies behind it.
    for (QCheckBox *c : {caseChrono_, caseRevisions_, caseValidation_})
        c->setAutoFillBackground(true);

    // The foot must be created before its level and comment labels are coloured orange.
    cadre_->creerPied();
    for (QLabel *l : {cadre_->niveau(), cadre_->commentaireNiveau()})
        colorer(l, QPalette::WindowText, kOrange);

    boutonAide_ = creerBouton(this, QStringLiteral("Bouton_Aide"), QStringLiteral("&Aide (F1)"),
                              QStringLiteral("Clique ici si tu as besoin d'aide..."));
    placer(boutonAide_, 7680, 5040, 1455, 615);
    connect(boutonAide_, &QPushButton::clicked, this, &Form_Rapide::aide);
}

void Form_Rapide::creerBoutonsMaitre()
{
    boutonFiche_ = creerBouton(this, QStringLiteral("Bouton_Fiche"), QStringLiteral("Imprimer une fiche &papier"));
    boutonFiche4_ = creerBouton(this, QStringLiteral("Bouton_Fiche_4"), QStringLiteral("Imprimer fiche &4 niveaux"));
    boutonFichier_ = creerBouton(this, QStringLiteral("Bouton_Fichier"), QStringLiteral("Générer un fichier &texte"));
    boutonAffichage_ = creerBouton(this, QStringLiteral("Bouton_Affichage"), QStringLiteral("Interro (Shift+ F5)"));
    // In the strip added below the window in teacher mode: they cover nothing the pupil reads.
    const double haut = kHauteurFenetre + CadreModule::kMargeBandeMaitre;
    placer(boutonFiche_, 120, haut, 2160, 375);
    placer(boutonFiche4_, 2400, haut, 2055, 375);
    placer(boutonFichier_, 4575, haut, 1845, 375);
    placer(boutonAffichage_, 6540, haut, 1815, 375);
    connect(boutonFiche_, &QPushButton::clicked, this, &Form_Rapide::Imprimer_Fiche);
    connect(boutonFiche4_, &QPushButton::clicked, this, &Form_Rapide::Imprimer_Fiche_4_Niveaux);
    connect(boutonFichier_, &QPushButton::clicked, this, &Form_Rapide::Generer_Fichier_Texte);
    connect(boutonAffichage_, &QPushButton::clicked, this, &Form_Rapide::Interro_Projetee);
    cadre_->ajouterBoutonsMaitre({boutonFiche_, boutonFiche4_, boutonFichier_, boutonAffichage_});
    // Three of the teacher buttons get the plain 8.25 font. Interro keeps the window's bold font.
    for (QPushButton *b : {boutonFiche_, boutonFiche4_, boutonFichier_})
        b->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
}

void Form_Rapide::creerDuel()
{
    // The frame number indexes these left edges: frames 1 and 3 at 6240, frames 2 and 4 at 8640.
    // Index 0 is unused. Frames 3 and 4 are created first so that frames 1 and 2, created later,
    // are stacked above them.
    const double gauches[5] = {0, 6240, 8640, 6240, 8640};
    // The grey "a joué" frames lie under the key frames and show when a key frame is hidden.
    for (int i : {3, 4, 1, 2}) {
        auto *frame = new QGroupBox(i % 2 == 1 ? QStringLiteral("Joueur 1") : QStringLiteral("Joueur 2"), this);
        frame->setObjectName(nom(QStringLiteral("Frame_Touches"), i));
        frame->installEventFilter(this);
        placer(frame, gauches[i], 2280, 855, 1575);
        frameTouches_[i] = frame;
        frame->hide();
    }
    for (int i : {3, 4}) {
        // Disabling frames 3 and 4 gives them their grey look. Their labels are named
        // Label_A_Joue_1 and Label_A_Joue_2 after the player, from i - 2.
        frameTouches_[i]->setEnabled(false);
        auto *aJoue = creerLabel(frameTouches_[i], nom(QStringLiteral("Label_A_Joue"), i - 2), QStringLiteral("a joué"),
                                 police(kTNR, 18, true), Qt::AlignCenter);
        aJoue->setWordWrap(true);
        placer(aJoue, 30, 360, 795, 1035);
    }
    frameTouches_[1]->setToolTip(QStringLiteral("Utilise les touches A Z E ou R"));
    frameTouches_[2]->setToolTip(QStringLiteral("Utilise les touches 1 2 3 ou 4 (ou U I O P)"));
    // Row 0 is empty so the rows can be indexed by player number. Column 0 of each row is the
    // "nul" option.
    const QString touches[3][5] = {
        {},
        {QStringLiteral("nul"), QStringLiteral("A"), QStringLiteral("Z"), QStringLiteral("E"), QStringLiteral("R")},
        {QStringLiteral("nul"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}};
    for (int joueur = 1; joueur <= 2; ++joueur) {
        for (int c = 0; c <= 4; ++c) {
            // The index encodes player and key: player 2's third key gives 10 * 2 + 3 = 23. Radio
            // buttons in one frame exclude each other, so a change toggles two buttons. Only the
            // one being checked calls Choix.
            const int index = 10 * joueur + c;
            auto *option = new QRadioButton(touches[joueur][c], frameTouches_[joueur]);
            option->setObjectName(nom(QStringLiteral("choix"), index));
            // "nul" stands below the visible area of its frame.
            placer(option, 120, c == 0 ? 1800 : 240 + 300 * (c - 1), 615, 300);
            connect(option, &QRadioButton::toggled, this, [this, index](bool coche) {
                if (coche)
                    Choix(index);
            });
            choix_[joueur][c] = option;
        }
        // The signal is already connected at this point, so checking "nul" calls Choix(10) and
        // then Choix(20) during construction. This happens before the rules panel and the menu
        // exist.
        choix_[joueur][0]->setChecked(true);
    }

    frameReponses_ = new QGroupBox(QStringLiteral("Réponses"), this);
    frameReponses_->setObjectName(QStringLiteral("Frame_Reponses"));
    frameReponses_->setToolTip(QStringLiteral("Choisis une des 4 réponses..."));
    placer(frameReponses_, 7200, 2280, 1335, 1575);
    frameReponses_->hide();
    for (int i = 1; i <= 4; ++i) {
        labelReponse_[i] = creerLabel(frameReponses_, nom(QStringLiteral("Label_Reponse"), i), {},
                                      police(QStringLiteral("Arial"), 9), Qt::AlignCenter);
        // The four answers are placed at tops 300, 600, 900 and 1200 inside the frame.
        placer(labelReponse_[i], 45, 300 * i, 1245, 255);
    }
    // Short lines join each key option to its answer.
    for (int i = 0; i < 8; ++i) {
        auto *trait = new QFrame(this);
        trait->setFrameShape(QFrame::HLine);
        trait->setFrameShadow(QFrame::Plain);
        const int rang = i % 4 + 1;
        placer(trait, i < 4 ? 7095 : 8535, 2280 + 300 * rang + 105, 105, 15);
        trait->hide();
        traitsReponses_[i] = trait;
    }

    for (int i = 1; i <= 2; ++i) {
        labelTouches_[i] = creerLabel(this, nom(QStringLiteral("Label_Touches"), i),
                                      i == 1 ? QStringLiteral("Utilise les touches A Z E R")
                                             : QStringLiteral("Utilise les touches 1 2 3 4"),
                                      police(kTNR, 12, false, true), Qt::AlignCenter);
        colorer(labelTouches_[i], QPalette::WindowText, kBleu);
        // The key hints sit under each player's score frame, at the same left edges 0 and 2760,
        // and start hidden.
        placer(labelTouches_[i], i == 1 ? 0 : 2760, 5520, 2655, 300);
        labelTouches_[i]->hide();
    }
}

void Form_Rapide::creerRegle()
{
    QGroupBox *regle = cadre_->creerRegle(12, 15);

    const QFont f12 = police(kTNR, 12);
    // The four rule lines are spaced 360 apart. The advice line and the two objective lines follow
    // below them.
    const double tops[4] = {600, 960, 1320, 1680};
    for (int i = 0; i < 4; ++i) {
        labelRegle_[i] = creerLabel(regle, nom(QStringLiteral("Label_Regle"), i), {}, f12);
        colorer(labelRegle_[i], QPalette::WindowText, kBleu);
        placer(labelRegle_[i], 240, tops[i], 9135, 330);
    }
    labelConseil_ = creerLabel(regle, QStringLiteral("label_Conseil"), {}, police(kTNR, 12, true));
    placer(labelConseil_, 240, 2160, 9135, 330);
    for (int i = 0; i < 2; ++i) {
        labelObjectif_[i] = creerLabel(regle, nom(QStringLiteral("Label_Objectif"), i), {}, police(kTNR, 12, true),
                                       Qt::AlignCenter);
        placer(labelObjectif_[i], 120, i == 0 ? 2760 : 3120, 9255, 330);
    }
    labelDemarrage_ = creerLabel(regle, QStringLiteral("Label_Demarrage_Immediat"),
                                 QStringLiteral("(Attention, ça démarre immédiatement...)"),
                                 police(kTNR, 10.5, false, true), Qt::AlignCenter);
    placer(labelDemarrage_, 120, 4380, 9255, 300);
    // Qt stacks later-created siblings above earlier ones. The play button is raised last so the
    // labels just added to the panel do not cover it.
    cadre_->boutonJouer()->raise();
}

void Form_Rapide::creerMenu()
{
    mnuMaitre_ = new QMenu(this);
    mnuMaitre_->setObjectName(QStringLiteral("Mnu_Maitre"));
    // The action argument can be either a member slot or a lambda. Each menu entry gets an object
    // name.
    auto ajouter = [this](const QString &nomAction, const QString &texte, auto action) {
        QAction *a = mnuMaitre_->addAction(texte, this, action);
        a->setObjectName(nomAction);
        return a;
    };
    ajouter(QStringLiteral("SbMnu_Fiche"), QStringLiteral("Imprimer une ficher papier"), &Form_Rapide::Imprimer_Fiche);
    ajouter(QStringLiteral("SbMnu_Fiche_4"), QStringLiteral("Imprimer une ficher 4 Niveaux"),
            &Form_Rapide::Imprimer_Fiche_4_Niveaux);
    ajouter(QStringLiteral("SbMnuj_Fichier_Texte"), QStringLiteral("Générer un fichier texte"),
            &Form_Rapide::Generer_Fichier_Texte);
    ajouter(QStringLiteral("SbMnu_Reimprimer_Fiche"), QStringLiteral("Réimprimer une fiche..."),
            &Form_Rapide::Reimprimer_Fiche);
    QAction *interro = ajouter(QStringLiteral("SbMnu_Interro_Projetee"), QStringLiteral("Interrogation Projetée"),
                               &Form_Rapide::Interro_Projetee);
    // Shown in the menu only: the window's own key handling runs Shift+F5.
    interro->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // WidgetShortcut limits the shortcut to the menu widget, so Shift+F5 pressed in the window
    // does not also fire this action.
    interro->setShortcutContext(Qt::WidgetShortcut);
    mnuMaitre_->addSeparator();
    // This entry stands apart, below a separator, and opens the recorded answers through the
    // launcher with the shared state.
    ajouter(QStringLiteral("SbMnu_Voir_Reponses"), QStringLiteral("Voir les réponses"),
            [this] { Historique::consulterReponses(ctx_.launcher, ctx_.etat); });
}

// The pupil's grid of the tables, from their facts journal: offered in module 11 to one player, beside
// the game (the rules panel covers it), never while a question waits for its answer.
void Form_Rapide::creerBoutonMesTables()
{
    boutonMesTables_ = creerBouton(this, QStringLiteral("Bouton_Mes_Tables"), QStringLiteral("&Mes tables"),
                                   QStringLiteral("Clique ici pour voir les tables que tu connais."));
    placer(boutonMesTables_, 7680, 4050, 1455, 450);
    boutonMesTables_->setAccessibleName(QStringLiteral("Mes tables"));
    // The button starts hidden. Its visibility and enabled state are set only in
    // montrerBoutonMesTables.
    boutonMesTables_->hide();
    // The click opens the Mes_Tables window through autourDUneBoite.
    connect(boutonMesTables_, &QPushButton::clicked, this,
            [this] { autourDUneBoite([this] { ctx_.windows.show(WindowId::Mes_Tables, true); }); });
}

void Form_Rapide::montrerBoutonMesTables()
{
    // Visibility and enabled state are separate. The button can show but be greyed out while a
    // question is waiting. It must be called again whenever the module, the duel mode, the rules
    // panel or the game state changes.
    boutonMesTables_->setVisible(module() == 11 && !duel() && !partie_.regleAffichee());
    boutonMesTables_->setEnabled(partie_.etat() != PartieRapide::Etat::Question);
}
