/*
 * Builds and runs the quiz window on the shared Efficace frame. Construction adds the question
 * label, the answer box, the error oval and the projected-quiz entries. Each activation reseeds
 * the random source and reloads the file. When the game restarts, it also draws a first question.
 * Correction() compares the typed text with the expected answer and appends the try to the answers
 * file. It then lets the game's settlement give the verdict and decide whether a new question
 * follows. Nouvelle_Question() keeps the label, reponseAttendue_ and the game counter in step.
 */
#include "quizz/form_quizz.h"

#include "efficace/essai.h"
#include "levels/appliquer_niveau.h"
#include "projection/ecriture_interro.h"
#include "quizz/boite_question.h"
#include "quizz/correction_quizz.h"
#include "quizz/fiches_quizz.h"
#include "quizz/quarts_quizz.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/question_quitter.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
const QColor kOrange(255, 128, 0);

// The red oval around the error counter; the mouse goes through it.
class Ovale : public QWidget {
public:
    explicit Ovale(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Shape1"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter peintre(this);
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.setPen(QPen(Qt::red, 1));
        // The rectangle is pulled in by half a pixel on each side, so the 1-pixel pen, whose
        // stroke is centred on the path, stays inside the widget instead of being clipped at its
        // edges.
        peintre.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

} // namespace

// The sizes are in the same units placer() takes (see the teacher button placed below hauteur).
// The stake limit of 5 matches the "entre 1 et 5" shown in commentaireDesign.
ModeleCadre modeleQuizz()
{
    ModeleCadre m;
    m.nom = QStringLiteral("Form_Quizz");
    m.legende = QStringLiteral("Maths à Zoum... [Quizz]");
    m.largeur = 9570;
    m.hauteur = 6495;
    m.titreDesign = QStringLiteral("Quizz");
    m.miseMaxi = 5;
    m.miseDesign = 2;
    m.hautBulleCompteur = 3720;
    m.commentaireDesign = QStringLiteral("  Pense à choisir ta mise   (entre 1 et 5 à chaque fois)");
    m.regles = {QStringLiteral("Pour chaque calcul, choisis une mise (par exemple, 2 points)."),
                QStringLiteral("- Si tu réussis du premier coup, tu gagnes 2 points."),
                QStringLiteral("- Si tu réussis en deux coups, tu ne gagnes rien, mais tu ne perds rien."),
                QStringLiteral("- Si tu ne réussis pas au second coup, tu perds tes 2 points.")};
    m.regleBrouillon = QStringLiteral("Il est conseillé de travailler avec un brouillon.");
    m.nomMenuFichePapier = QStringLiteral("SbMnu_Fiche_Papier");
    m.texteMenuFichePapier = QStringLiteral("Fiche Papier");
    m.nomMenuFicheTexte = QStringLiteral("SbMnu_Fiche_Texte");
    m.texteMenuFicheTexte = QStringLiteral("Fiche Texte");
    m.texteMenuVoirReponses = QStringLiteral("Voir les réponses");
    m.voirReponsesVisible = true;
    return m;
}

Form_Quizz::Form_Quizz(AppContext &contexte, QWidget *parent) : FenetreEfficaceBase(contexte, modeleQuizz(), parent)
{
    creerQuestion();
    creerMenuInterro();
    // Texts from a teacher's file and from the pupil are shown as they are, never as markup.
    Texte_Correcteur()->setTextFormat(Qt::PlainText);
    // The question widgets are created after the base frame, so they would stack above the rules
    // frame; raising it keeps the rules on top while they are open.
    Frame_Regle()->raise();
}

// Also used as the caption in the answers file header, so the record names the game the same way
// the window does.
QString Form_Quizz::legendeQuizz(const QString &fichier)
{
    return QStringLiteral("Maths à Zoum... [Quizz - ") + fichier + QStringLiteral("]");
}

void Form_Quizz::creerQuestion()
{
    legendeCompteur_ = etiquette(this, QStringLiteral("Label_Nb_Calculs"), QStringLiteral("Question n°"),
                                 police(kTNR, 9.75));
    legendeCompteur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placer(legendeCompteur_, 0, 2160, 1215, 225);
    nbCalculs_ = etiquette(this, QStringLiteral("Nb_Calculs"), QStringLiteral("0"), font());
    placer(nbCalculs_, 1320, 2160, 735, 225);

    question_ = etiquette(this, QStringLiteral("Question"), QStringLiteral("Question"), BoiteQuestion::police());
    question_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    question_->setWordWrap(true);
    question_->setTextFormat(Qt::PlainText);
    placer(question_, BoiteQuestion::kGauche, BoiteQuestion::kHaut, BoiteQuestion::kLargeur, BoiteQuestion::kHauteur);

    reponseEleve_ = new QLineEdit(this);
    reponseEleve_->setObjectName(QStringLiteral("Reponse_Eleve"));
    reponseEleve_->setAccessibleName(QStringLiteral("Ta réponse"));
    reponseEleve_->setFont(police(kTNR, 18, true));
    reponseEleve_->setAlignment(Qt::AlignCenter);
    placer(reponseEleve_, 1320, 3240, 6015, 510);
    // Any edit of the answer box replaces the corrector's text with the prompt to click the
    // magnifier. Clearing a non-empty box fires this too, which is why Correction() and
    // activation() set their own text only after the box is cleared.
    connect(reponseEleve_, &QLineEdit::textChanged, this,
            [this] { setTexteCorrecteur(CorrectionQuizz::kCliqueLoupe); });

    // Created before the two labels, so they stack above the oval; it ignores the mouse anyway.
    placer(new Ovale(this), 195, 3000, 975, 675);
    // Both centred across the oval, so that the caption stays inside its curve.
    QLabel *erreurs = etiquette(this, QStringLiteral("Label_Faux_1"), QStringLiteral("Erreurs"),
                                police(kTNR, 12, true));
    colorer(erreurs, QPalette::WindowText, kOrange);
    erreurs->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placer(erreurs, 195, 3120, 975, 285);
    badRep_ = etiquette(this, QStringLiteral("Bad_Rep"), QStringLiteral("0"), police(kTNR, 12, true));
    colorer(badRep_, QPalette::WindowText, kOrange);
    badRep_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    placer(badRep_, 195, 3360, 975, 285);

    boutonAffichage_ = new QPushButton(QStringLiteral("Interro (Shift + F5)"), this);
    boutonAffichage_->setObjectName(QStringLiteral("Bouton_Affichage"));
    boutonAffichage_->setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    // Placed below the model's height plus the strip margin, that is, in the teacher's strip under
    // the pupil's area.
    placer(boutonAffichage_, 4680, modeleQuizz().hauteur + CadreModule::kMargeBandeMaitre, 1695, 375);
    cadre_->ajouterBoutonsMaitre({boutonAffichage_});
    // In the teacher's strip, Tab reaches it after the worksheet buttons beside it.
    QWidget::setTabOrder(Bouton_Fichier(), boutonAffichage_);
    connect(boutonAffichage_, &QPushButton::clicked, this, &Form_Quizz::Interro_Projetee);
}

void Form_Quizz::creerMenuInterro()
{
    auto *interro = new QAction(QStringLiteral("Interro Projetée"), Mnu_Maitre());
    interro->setObjectName(QStringLiteral("SbMnu_Interro_Projetee"));
    // Shown in the menu; the key itself is one of the window's keys.
    interro->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    // With this context the key only works while a widget showing the action has focus; in the
    // window, Shift+F5 is caught by toucheFenetre().
    interro->setShortcutContext(Qt::WidgetShortcut);
    connect(interro, &QAction::triggered, this, &Form_Quizz::Interro_Projetee);
    // The loop keeps the last action named "Separateur". If there is none, avant stays null and
    // insertAction() appends the item at the end of the menu.
    QAction *avant = nullptr;
    for (QAction *action : Mnu_Maitre()->actions()) {
        if (action->objectName() == QLatin1String("Separateur"))
            avant = action;
    }
    Mnu_Maitre()->insertAction(avant, interro);
}

// --- activation -------------------------------------------------------------------------------

void Form_Quizz::activation()
{
    // Reseeded at every activation, so a resumed game does not replay the same draws.
    ctx_.random.seedFromClock();
    const Reprise reprise = cadre_->partieLancee().activer(ctx_.etat);
    afficherJoueurs();
    Charger_Quizz();
    // With fewer than 2 pairs the teacher is warned. If they decline to quit, the activation goes
    // on with the short quiz as loaded.
    if (quizz_.Nb_Questions < 2) {
        afficherMessage(QStringLiteral("erreur de fichier"), Icone::Erreur, Boutons::Ok);
        if (quitterApresErreur())
            return;
    }
    // Title, caption and level are set only when the module itself is newly launched.
    if (reprise == Reprise::NouveauModule) {
        Label_Titre()->setText(titrePartie());
        setWindowTitle(legendeQuizz(fichierQuizz()));
        appliquerNiveau(ctx_, 1, this);
    }
    // Any resumption other than Continuer shows the rules again and forces a restart below.
    if (reprise != Reprise::Continuer) {
        ouvrirRegle();
        ctx_.parametres.Recommencer = true;
    }
    viderMarqueParametres();
    // The restart flag is cleared once used, so a later Continuer activation keeps the game in
    // progress.
    if (ctx_.parametres.Recommencer) {
        redemarrerPoints();
        Nouvelle_Question();
        // Set after Nouvelle_Question(), whose clearing of a non-empty box would otherwise leave
        // the magnifier prompt.
        setTexteCorrecteur(CorrectionQuizz::kInvite);
        ctx_.parametres.Recommencer = false;
    }
    finirActivation();
}

// The quit question after a file error: on Yes the module is left as with `Bouton_Quitter`.
bool Form_Quizz::quitterApresErreur()
{
    // The generic lambda forwards the confirmation box's arguments to afficherMessage(). Answering
    // No returns false, and activation() goes on.
    if (!confirmerQuitterModule(titrePartie(), [this](auto &&...boite) { return afficherMessage(boite...); }))
        return false;
    Ecrire_Historique();
    cadre_->partieLancee().oublier(); // the file may be mended: launched again, it starts anew
    hide();
    ctx_.windows.show(WindowId::Chiffrix, false);
    return true;
}

// The file name travels in the launch as its source, and fichierQuizz() reads it back from there.
void Form_Quizz::choisirFichierQuizz(const QString &nom) { lancer(Lancement{kModuleQuizz, 1, {}, nom}); }

// Drops the last four characters: "tables.txt" becomes "tables". The qMin keeps chopped() within
// the string, so a name of 3 characters becomes empty.
QString Form_Quizz::nomQuizz(const QString &fichier) { return fichier.chopped(qMin<qsizetype>(4, fichier.size())); }

QString Form_Quizz::titrePartie() const { return nomQuizz(fichierQuizz()); }

// Reread at each call. An unreadable file becomes an empty quiz, whose 0 pairs trigger the file
// error in activation().
void Form_Quizz::Charger_Quizz() { quizz_ = lireFichierQuizz(fichierQuizz()); }

// --- game -------------------------------------------------------------------------------------

void Form_Quizz::Nouvelle_Question()
{
    const std::size_t i = tirerQuestionQuizz(ctx_.random, quizz_, lancement().niveau);
    question_->setText(quizz_.Liste_Questions[i].enTexte(ctx_.decimalSeparator));
    ajusterPolice(question_, BoiteQuestion::police(), BoiteQuestion::kTailleMinimum);
    // Kept as a value, not as text, so the expected text is formatted with the separator current
    // at correction time.
    reponseAttendue_ = quizz_.Liste_Reponses[i];
    reponseEleve_->clear();
    partie().nouvelleQuestion();
    afficherPartie();
    // Announced after partie() has moved to the new question, so the number read out is the one
    // afficherJeu() shows.
    annoncer(reponseEleve_, QStringLiteral("Question %1 : %2").arg(partie().numero()).arg(question_->text()));
}

void Form_Quizz::afficherJeu()
{
    nbCalculs_->setText(QString::number(partie().numero()));
    badRep_->setText(QString::number(partie().erreurs()));
}

// Formatted at each call: an unquoted 0.5 from the file reads "0,5" under a comma separator.
QString Form_Quizz::texteReponseAttendue() const { return reponseAttendue_.enTexte(ctx_.decimalSeparator); }

QString Form_Quizz::texteQuestion() const { return question_->text(); }

void Form_Quizz::Correction()
{
    // Under the rules no question is asked.
    if (regleOuverte())
        return;
    const QString tape = reponseEleve_->text();
    // An empty box records nothing and counts no try; it only prompts the pupil.
    if (tape.isEmpty()) {
        setTexteCorrecteur(CorrectionQuizz::kCaseVide);
        reponseEleve_->setFocus();
        return;
    }
    const QString question = question_->text();
    const QString attendue = texteReponseAttendue();
    // Exact comparison, so "0.5" typed against an expected "0,5" is wrong. toucheFenetre() swaps
    // the full stop key for the separator before it reaches the box.
    const bool juste = CorrectionQuizz::juste(tape, attendue);
    QString verdict;
    if (!juste) {
        verdict = CorrectionQuizz::verdictFaux(question, tape);
        reponseEleve_->setFocus();
    }
    // Read before ligneReponseEcrite() records the write, so only the game's first recorded try
    // carries the header.
    const bool premiereQuestion = partie().enteteDue();
    partie().ligneReponseEcrite();
    // The result of the append goes to signalerEchec(), which handles a failed write to the
    // answers file.
    Historique::signalerEchec(
        ctx_.messages, ctx_.etat, ctx_.etat.Fichier_Reponses,
        Historique::ecrireReponses(ctx_.etat.Fichier_Reponses,
                                   CorrectionQuizz::lignesReponses(premiereQuestion, legendeQuizz(fichierQuizz()),
                                                                   ctx_.clock.now(), ctx_.etat,
                                                                   {question, tape, attendue, juste})));
    // Cleared before the verdict is shown, because this clear fires textChanged, whose magnifier
    // prompt would otherwise replace the verdict.
    reponseEleve_->clear();

    // A right answer replaces the empty verdict with praise chosen according to whether this was
    // the first try.
    if (juste)
        verdict = Essai::Liste_Felicitations(ctx_.random, premierEssai());
    const std::optional<Essai::Reglement> r = partie().regler(juste, verdict, attendue);
    afficherPartie();
    // The verdict is said before the next question.
    setTexteCorrecteur(r->texte);
    // When the settlement does not move on, the pupil gets a second try at the same question.
    if (r->suivant)
        Nouvelle_Question();
    reponseEleve_->setFocus();
}

// --- keys and teacher -------------------------------------------------------------------------

bool Form_Quizz::toucheFenetre(QKeyEvent *touche)
{
    const int cle = touche->key();
    // The keypad flag is masked out so Shift+F5 counts however the key is reported. Any other
    // modifier, such as Ctrl+Shift+F5, is refused.
    if (cle == Qt::Key_F5 && (touche->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        Interro_Projetee();
        return true;
    }
    // Checked before Return, so a full stop typed in the answer box becomes the decimal separator;
    // a true result means the key was consumed.
    if (virguleAuLieuDuPoint(reponseEleve_, touche))
        return true;
    // Return or Enter corrects only when focus is in the answer box; elsewhere the key is left to
    // others.
    if ((cle == Qt::Key_Return || cle == Qt::Key_Enter) && focusWidget() == reponseEleve_) {
        Correction();
        return true;
    }
    return false;
}

// Setting the text fires textChanged, so the corrector shows the magnifier prompt as if the pupil
// had typed it.
void Form_Quizz::taperReponseAttendue() { reponseEleve_->setText(texteReponseAttendue()); }

// Each projected question goes through Nouvelle_Question(), so the window's own question, counter
// and expected answer change with it.
void Form_Quizz::Interro_Projetee()
{
    projeterInterro(ctx_, titrePartie(), [this]() -> std::optional<QuestionProjetee> {
        Nouvelle_Question();
        return QuestionProjetee{texteQuestion(), texteReponseAttendue()};
    });
}

void Form_Quizz::imprimerFichePapier(std::optional<int> numero) { imprimerFicheQuizz(ctx_, quizz_, *this, numero); }

void Form_Quizz::genererFichierTexte() { genererFichierQuizz(ctx_, quizz_, *this); }
