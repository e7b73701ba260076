/*
 * Form_Efficace is the Efficace window. On the shared frame it places the statement labels, the
 * sign and remainder labels, the fraction and radical strokes, and two answer boxes, and
 * `appliquerPresentation` lays them out for each module. Activation reseeds the random generator
 * and applies the module's layout. When the parameters ask for a restart, it draws a new
 * calculation with `Nouveau_Calcul`. `Correction` judges the boxes with `juger`, settles the try
 * through `partie().regler()` and draws the next calculation when the settlement says so. The box
 * reactions and `toucheFenetre` move the focus and set the corrector's hints as the pupil types.
 */
#include "efficace/form_efficace.h"

#include "efficace/correction.h"
#include "efficace/essai.h"
#include "efficace/fiches_efficace.h"
#include "efficace/trait.h"
#include "levels/appliquer_niveau.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/ui.h"

#include <QKeyEvent>

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

using namespace CorrectionEfficace;

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
constexpr double kHauteurEnonce = 495;
constexpr double kHautCompteur = 2040;      // clear of the radical sign, which starts at 2400
constexpr double kTailleMinimumEnonce = 10; // a statement shrinks to fit its box, never below
constexpr double kHauteurCase = 735;
constexpr double kLargeurCase = 1335;
constexpr double kHautSignes = 2760;
constexpr double kLargeurSigne = 375;

// Statement numbers and signs share this bold 18-point face, centred horizontally and aligned to
// the top.
QLabel *nombre(QWidget *parent, const QString &nom)
{
    auto *label = new QLabel(parent);
    label->setObjectName(nom);
    label->setFont(police(kTNR, 18, true));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

// `miseMaxi` 10 makes the stake bar run from 1 to 10, matching the range the design comment tells
// the pupil.
ModeleCadre modeleEfficace()
{
    ModeleCadre m;
    m.nom = QStringLiteral("Form_Efficace");
    m.legende = QStringLiteral("Maths à Zoum... [Efficace]");
    m.largeur = 9525;
    m.hauteur = 6420;
    m.titreDesign = QStringLiteral("Etre Efficace");
    m.miseMaxi = 10;
    m.miseDesign = 5;
    m.hautBulleCompteur = 3840;
    m.commentaireDesign = QStringLiteral("  Pense à choisir ta mise   (entre 1 et 10 à chaque fois)");
    m.regles = {QStringLiteral("Pour chaque calcul, choisis une mise (par exemple, 5 points)."),
                QStringLiteral("- Si tu réussis du premier coup, tu gagnes 5 points."),
                QStringLiteral("- Si tu réussis en deux coups, tu ne gagnes rien, mais tu ne perds rien."),
                QStringLiteral("- Si tu ne réussis pas au second coup, tu perds tes 5 points.")};
    m.regleBrouillon = QStringLiteral("Il est conseillé de faire les calculs sur un brouillon.");
    m.nomMenuFichePapier = QStringLiteral("SbMn_Fiche_Papier");
    m.texteMenuFichePapier = QStringLiteral("Imprimer une fiche papier");
    m.nomMenuFicheTexte = QStringLiteral("SbMn_Fiche_Texte");
    m.texteMenuFicheTexte = QStringLiteral("Générer un fichier texte");
    m.texteMenuVoirReponses = QStringLiteral("Consulter les réponses");
    m.voirReponsesVisible = false;
    return m;
}

// `creerCalcul` runs after the base constructor has built the frame, so the game controls are
// added as children of a window whose shared controls already exist.
Form_Efficace::Form_Efficace(AppContext &contexte, QWidget *parent)
    : FenetreEfficaceBase(contexte, modeleEfficace(), parent)
{
    creerCalcul();
}

void Form_Efficace::creerCalcul()
{
    // The counter's caption text is set per module later by `appliquerPresentation`. `Nb_Calculs`
    // starts at "0".
    legendeCompteur_ = new QLabel(this);
    legendeCompteur_->setObjectName(QStringLiteral("Label_Nb_Calculs"));
    legendeCompteur_->setFont(police(kTNR, 9.75));
    legendeCompteur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placer(legendeCompteur_, 0, kHautCompteur, 1500, 255);
    nbCalculs_ = new QLabel(QStringLiteral("0"), this);
    nbCalculs_->setObjectName(QStringLiteral("Nb_Calculs"));
    placer(nbCalculs_, 1560, kHautCompteur, 735, 255);

    enonce1_ = nombre(this, QStringLiteral("Nb_Enonce_1"));
    enonce2_ = nombre(this, QStringLiteral("Nb_Enonce_2"));
    division_[0] = nombre(this, QStringLiteral("Label_Division_0"));
    division_[1] = nombre(this, QStringLiteral("Label_Division_1"));
    division_[1]->setText(QStringLiteral("reste"));
    // Only the remainder label gets a fixed place here. The statements, "=" and the sign are
    // placed by `appliquerPresentation`.
    placer(division_[1], 4920, 2760, 1095, 495);
    egal_ = nombre(this, QStringLiteral("Label_egal"));
    egal_->setText(QStringLiteral("="));

    fractions_[0] = new Trait(this, QStringLiteral("Line_Fraction_0"), {2640, 2955}, {3960, 2955}, 1);
    fractions_[1] = new Trait(this, QStringLiteral("Line_Fraction_1"), {4440, 2955}, {6000, 2955}, 1);
    // These are two radicals of three strokes each: down-slope, up-slope, bar. The first spans x
    // 1560 to 3240 and the second 5160 to 7440, with both bars at y 2400 twips and both slopes
    // reaching down to 3360.
    const QPointF racines[6][2] = {{{1560, 2400}, {1800, 3360}}, {{1800, 3360}, {2040, 2400}},
                                   {{2040, 2400}, {3240, 2400}}, {{5160, 2400}, {5400, 3360}},
                                   {{5400, 3360}, {5640, 2400}}, {{5640, 2400}, {7440, 2400}}};
    for (int i = 0; i < 6; ++i)
        racines_[static_cast<std::size_t>(i)] = new Trait(this, QStringLiteral("Racine_%1").arg(i), racines[i][0],
                                                          racines[i][1], 2);

    // The loop builds both boxes alike, and `i` decides which member receives each one.
    for (int i = 1; i <= 2; ++i) {
        auto *boite = new QLineEdit(this);
        boite->setObjectName(QStringLiteral("Nb_Eleve_%1").arg(i));
        boite->setFont(police(kTNR, 18, true));
        boite->setAlignment(Qt::AlignCenter);
        boite->setAccessibleName(i == 1 ? QStringLiteral("Ta réponse") : QStringLiteral("Ta réponse, second nombre"));
        (i == 1 ? eleve1_ : eleve2_) = boite;
    }
    // These places are provisional. `appliquerPresentation(1)` below moves `eleve1_` and moves
    // `eleve2_` without resizing it, so `eleve2_` keeps 1335 by 735 twips.
    placer(eleve1_, 4800, 2640, 2500, kHauteurCase);
    placer(eleve2_, 7500, 2640, kLargeurCase, kHauteurCase);
    connect(eleve1_, &QLineEdit::textChanged, this, &Form_Efficace::reactionEleve1);
    connect(eleve2_, &QLineEdit::textChanged, this, &Form_Efficace::reactionEleve2);
    // Module 1's layout is applied at construction. Activation later applies the real module's
    // layout.
    appliquerPresentation(1);
}

QWidget *Form_Efficace::Line_Fraction(int i) const { return fractions_.at(static_cast<std::size_t>(i)); }

QWidget *Form_Efficace::Racine(int i) const { return racines_.at(static_cast<std::size_t>(i)); }

// The expected texts serve F9 and the length checks of both box reactions.
QString Form_Efficace::texteJuste1() const { return Calculs::texte(calcul_.juste1, ctx_.decimalSeparator); }

QString Form_Efficace::texteJuste2() const { return QString::number(calcul_.juste2); }

void Form_Efficace::appliquerPresentation(int module)
{
    // A module with no presentation leaves the previous layout untouched.
    const auto p = Calculs::presentation(module);
    if (!p)
        return;
    legendeCompteur_->setText(p->legendeCompteur);
    Label_Regle_Attention()->setText(p->attention);
    placer(enonce1_, p->enonce1.gauche, p->enonce1.haut, p->enonce1.largeur, kHauteurEnonce);
    // Under the radical's bar, the radicand ends where "=" begins.
    const double largeur2 = p->racinesVisibles ? std::min(p->enonce2.largeur, p->gaucheEgal - p->enonce2.gauche)
                                               : p->enonce2.largeur;
    placer(enonce2_, p->enonce2.gauche, p->enonce2.haut, largeur2, kHauteurEnonce);
    placer(eleve1_, p->eleve1.gauche, p->eleve1.haut, p->eleve1.largeur, kHauteurCase);
    // Only the position of `eleve2_` changes per module. Its size stays the one set in
    // `creerCalcul`.
    eleve2_->move(twips(p->gaucheEleve2), twips(p->hautEleve2));
    placer(egal_, p->gaucheEgal, kHautSignes, kLargeurSigne, kHauteurEnonce);
    placer(division_[0], p->gaucheSigne, kHautSignes, kLargeurSigne, kHauteurEnonce);
    division_[0]->setText(p->signe);
    division_[0]->setVisible(p->signeVisible);
    division_[1]->setVisible(p->resteVisible);
    for (Trait *trait : fractions_)
        trait->setVisible(p->fractionsVisibles);
    eleve2_->setVisible(p->eleve2Visible);
    for (Trait *trait : racines_)
        trait->setVisible(p->racinesVisibles);
}

// --- game -------------------------------------------------------------------------------------

void Form_Efficace::activation()
{
    // For a new module the level is reset to 1. Any resumption other than `Continuer` reopens the
    // rules panel.
    const Reprise reprise = cadre_->activerLancement();
    afficherJoueurs();
    // Reseeding happens on every activation, which also includes the one after each dialog.
    ctx_.random.seedFromClock();
    appliquerPresentation(module());
    if (reprise == Reprise::NouveauModule)
        appliquerNiveau(ctx_, 1, this);
    if (reprise != Reprise::Continuer)
        ouvrirRegle();
    viderMarqueParametres();
    // `Recommencer` is cleared after use, so the activations that follow dialogs keep the current
    // calculation and points.
    if (ctx_.parametres.Recommencer) {
        redemarrerPoints();
        Nouveau_Calcul();
        const QString invite = Calculs::invite(module());
        if (!invite.isEmpty())
            setTexteCorrecteur(invite + QStringLiteral("\net donne moi le résultat."));
        ctx_.parametres.Recommencer = false;
    }
    finirActivation();
}

void Form_Efficace::Nouveau_Calcul()
{
    // Drawing into `calcul_` replaces what `Correction` and the expected texts read.
    Calculs::tirer(module(), ctx_.parametres, ctx_.random, ctx_.decimalSeparator, calcul_);
    enonce1_->setText(calcul_.enonce1);
    enonce2_->setText(calcul_.enonce2);
    // Each statement starts again at 18 points and shrinks to fit its box, never below 10.
    ajusterPolice(enonce1_, police(kTNR, 18, true), kTailleMinimumEnonce);
    ajusterPolice(enonce2_, police(kTNR, 18, true), kTailleMinimumEnonce);
    // The boxes are cleared before the game starts a new question and the counter is shown through
    // `afficherPartie`.
    eleve2_->clear();
    eleve1_->clear();
    partie().nouvelleQuestion();
    afficherPartie();
}

// The counter shows the game's question number.
void Form_Efficace::afficherJeu() { nbCalculs_->setText(QString::number(partie().numero())); }

void Form_Efficace::message(const QString &texte) { afficherMessage(texte, Icone::Erreur, Boutons::Ok); }

void Form_Efficace::Correction()
{
    // Under the rules no calculation is asked.
    if (regleOuverte())
        return;
    const int module = this->module();
    const Jugement j = juger(module, calcul_, eleve1_->text(), eleve2_->text(), ctx_.decimalSeparator);
    // An empty or unreadable box stops here with a hint or an error message and the focus on that
    // box. Only `Etape::Jugee` reaches the settlement.
    switch (j.etape) {
    case Etape::PremiereCaseVide:
        setTexteCorrecteur(kPremiereCaseVide);
        eleve1_->setFocus();
        return;
    case Etape::DeuxiemeCaseVide:
        setTexteCorrecteur(kDeuxiemeCaseVide);
        eleve2_->setFocus();
        return;
    case Etape::PremiereCaseIllisible:
        message(kPasUnNombre);
        eleve1_->setFocus();
        return;
    case Etape::DeuxiemeCaseIllisible:
        message(kPasUnNombre);
        eleve2_->setFocus();
        return;
    case Etape::Jugee:
        break;
    }
    // When both boxes are cleared, box 2 goes first, so the focus ends on box 1.
    if (j.viderCase2) {
        eleve2_->clear();
        eleve2_->setFocus();
    }
    if (j.viderCase1) {
        eleve1_->clear();
        eleve1_->setFocus();
    }
    // A right answer gets a random congratulation that depends on whether it came at the first
    // try. A wrong one shows the judgement's verdict.
    const QString verdict = j.juste ? Essai::Liste_Felicitations(ctx_.random, premierEssai()) : j.verdict;
    const std::optional<Essai::Reglement> r = partie().regler(j.juste, verdict,
                                                              solution(module, calcul_, ctx_.decimalSeparator));
    // The settled game is shown before any new draw. The settlement's text is set after
    // `Nouveau_Calcul`, so it stays on show with the new calculation.
    afficherPartie();
    if (r->suivant)
        Nouveau_Calcul();
    setTexteCorrecteur(r->texte);
    if (r->suivant)
        eleve1_->setFocus();
}

// --- answer boxes -----------------------------------------------------------------------------

void Form_Efficace::reactionEleve1()
{
    const QString texte = eleve1_->text();
    const double v = Nombres::valeurSouple(texte, ctx_.decimalSeparator);
    const qsizetype longueur = texte.size();
    const qsizetype attendue = texteJuste1().size();
    // Only the length is compared, and the value must be positive. Example: expected "12" and the
    // pupil types "12" in a module above 3, so the focus jumps to box 2. A third character instead
    // shows `kTropGrand` and beeps.
    if (v > 0 && longueur == attendue) {
        if (module() > 3) {
            // A `kTropGrand` warning becomes `kTailleMieux` only once the length matches again.
            if (texteCorrecteur() == kTropGrand)
                setTexteCorrecteur(kTailleMieux);
            eleve2_->setFocus();
        } else {
            setTexteCorrecteur(kCliqueLoupe);
        }
    } else if (longueur > attendue) {
        setTexteCorrecteur(kTropGrand);
        ctx_.messages.beep();
        eleve1_->setFocus();
    }
}

void Form_Efficace::reactionEleve2()
{
    const qsizetype longueur = eleve2_->text().size();
    const qsizetype attendue = texteJuste2().size();
    // Any length up to the expected one, including an empty box, shows `kCliqueLoupe`, unless a
    // `kTropGrand` warning is being answered by a matching length.
    if (texteCorrecteur() == kTropGrand && longueur == attendue) {
        setTexteCorrecteur(kTailleMieux);
    } else if (longueur > attendue) {
        setTexteCorrecteur(kTropGrand);
        ctx_.messages.beep();
        eleve2_->setFocus();
    } else {
        setTexteCorrecteur(kCliqueLoupe);
    }
}

bool Form_Efficace::toucheFenetre(QKeyEvent *touche)
{
    // A full stop in the first box becomes the decimal separator before any other key handling.
    // The second box gets no such handling here.
    if (virguleAuLieuDuPoint(eleve1_, touche))
        return true;
    const int cle = touche->key();
    QWidget *focus = focusWidget();
    // Enter in box 1 corrects at once in modules 1 to 3. In higher modules it only moves to box 2
    // when box 1 holds text, and the key is consumed either way.
    if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
        if (focus == eleve1_) {
            if (module() <= 3)
                Correction();
            else if (!eleve1_->text().isEmpty())
                eleve2_->setFocus();
            return true;
        }
        if (focus == eleve2_) {
            Correction();
            return true;
        }
        return false;
    }
    // Backspace in an empty second box goes back to the first box.
    if (cle == Qt::Key_Backspace && focus == eleve2_ && eleve2_->text().isEmpty()) {
        eleve1_->setFocus();
        return true;
    }
    return false;
}

void Form_Efficace::taperReponseAttendue()
{
    // Each `setText` fires the box's `textChanged` reaction, just as typing would.
    eleve1_->setText(texteJuste1());
    eleve2_->setText(texteJuste2());
}

// The worksheet reads the window's module, level and title without touching the game on show.
void Form_Efficace::imprimerFichePapier(std::optional<int> numero) { imprimerFicheEfficace(ctx_, *this, numero); }

void Form_Efficace::genererFichierTexte() { genererFichierEfficace(ctx_, *this); }
