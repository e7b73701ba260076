// Form_Rapide: the course of a game, its answers, its keys and its teacher functions.
#include "rapide/form_rapide.h"

#include "levels/appliquer_niveau.h"
#include "projection/ecriture_interro.h"
#include "rapide/fiches_rapide.h"
#include "rapide/journal_rapide.h"
#include "rapide/regles_rapide.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/contraste.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/question_quitter.h"
#include "shell/secousse.h"
#include "shell/tags_mot_de_passe.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cmath>

namespace {

// Shown when Enter is pressed while automatic validation is on.
const QString kTexteMessage = QStringLiteral("Il n'y a pas le bon nombre de chiffres. Tu dois te tromper...");

QColor fondNormal() { return QApplication::palette().color(QPalette::Button); }

void peindre(QWidget *w, const QColor &couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    // Setting the Window colour alone would leave a check box unpainted. Autofill makes the widget
    // draw the colour at all.
    p.setColor(w->backgroundRole(), couleur); // a check box fills itself with its Button colour
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

bool Form_Rapide::duel() const { return cadre_->duel(); }

// The maximum delay comes from the text parameter Delai_Maxi, read into 16 bits. It bounds the
// clock in partie_.tic and grades the praise in felicitation.
int Form_Rapide::delai() const { return Nombres::souple16(ctx_.parametres.Delai_Maxi, ctx_.decimalSeparator); }

void Form_Rapide::ecrireTempsMoyen(int joueur, double moyenne)
{
    tempsMoyen_[joueur]->setText(Nombres::unDecimal(moyenne, ctx_.decimalSeparator));
}

void Form_Rapide::afficherNiveau(qint16 niveau, const QString &commentaire)
{
    cadre_->afficherNiveau(niveau, commentaire);
}

void Form_Rapide::autourDUneBoite(const std::function<void()> &montrer)
{
    // horloge restarts the timer only while a question is being asked, so a box opened after the
    // game ends or on the rules leaves the clock stopped.
    timer1_->stop();
    montrer();
    horloge();
}

::Reponse Form_Rapide::boite(const QString &texte, Icone icone, Boutons boutons, const QString &titre)
{
    ::Reponse reponse = ::Reponse::Ok;
    autourDUneBoite([&] { reponse = ctx_.messages.message(texte, icone, boutons, titre); });
    return reponse;
}

void Form_Rapide::Activation()
{
    // The clock follows the state of the game, whatever the password dialog changed.
    ctx_.parametres.Tag.clear();
    const Reprise reprise = cadre_->activerLancement();
    // The time allowance is re-read on every activation, because the players may have changed
    // since the last one.
    partie_.accorderTemps(ctx_.etat.accessibilite.temps); // of the players named last
    cadre_->afficherJoueurs();
    // The layout is set before the rule texts: dispositionDuel writes its own rules, and
    // textesRegleUnJoueur below writes them only outside a duel.
    if (duel())
        dispositionDuel();
    else
        dispositionUnJoueur();

    if (reprise != Reprise::Continuer) {
        // Another module starts at its level 1; other players start a new game at the same level.
        // Either way the new game waits on its rules, with the module's own validation.
        if (reprise == Reprise::NouveauModule)
            appliquerNiveau(ctx_, 1, this);
        ctx_.parametres.Recommencer = false;
        partie_.nouvellePartie(true);
        questions_.oublierRatee();
        // Automatic validation starts on in a duel, or when the module's rule has no unit, and
        // starts off for one player with units.
        caseValidation_->setChecked(duel() || !regleDuModule().avecUnite);
    } else if (ctx_.parametres.Recommencer) {
        ctx_.parametres.Recommencer = false;
        // A resumed game restarts only when the shared Recommencer flag asks for it; the flag is
        // cleared first.
        Recommencer_Partie();
    }
    if (!duel())
        textesRegleUnJoueur();
    // The unit box is only for one player in a module whose rule has units.
    texteUnite_->setVisible(regleDuModule().avecUnite && !duel());
    montrerCaseRevisions();
    cadre_->montrerBandeMaitre();
    montrerEtat();
    cadre_->regle()->update();
}

RegleRapide Form_Rapide::regleDuModule() const
{
    // A module number missing from the catalogue gives a default RegleRapide.
    const Module *ligne = moduleNumero(module());
    return ligne ? ligne->regle : RegleRapide{};
}

void Form_Rapide::textesRegleUnJoueur()
{
    const RegleRapide regle = regleDuModule();
    labelRegle_[0]->setText(QStringLiteral("Tu vas devoir calculer de tête en un temps record."));
    labelRegle_[1]->setText(QStringLiteral("- Pour chaque calcul, tape seulement la réponse. ") + regle.touches);
    labelRegle_[2]->setText(QStringLiteral("- Entre deux calculs, tu as le temps de souffler..."));
    labelRegle_[3]->setText(
        QStringLiteral("- Dès que tu appuies sur [ENTREE], le chronomètre redémarre pour un nouveau calcul."));
    labelConseil_->setText(QStringLiteral("CONSEIL : Utilise la petite touche [ENTREE] à droite du clavier."));
    labelObjectif_[0]->setText(QStringLiteral("L'objectif est d'avoir 18 bonnes réponses sur un total de 20"));
    labelObjectif_[1]->setText(
        QStringLiteral("Es-tu prêt à réaliser ce score avec une moyenne inférieure à %1 secondes par calcul ?")
            .arg(regle.moyenneVisee));
}

void Form_Rapide::montrerEtat()
{
    const PartieRapide::Etat etat = partie_.etat();
    const bool regle = partie_.regleAffichee();
    cadre_->montrerRegle(regle);
    // The restart button shows only on an ended game whose rules are not on show. raise keeps it
    // above any control it overlaps.
    boutonRecommencer_->setVisible(etat == PartieRapide::Etat::Finie && !regle);
    boutonRecommencer_->raise();
    // In a duel the box stays disabled, because answers come from the keys.
    reponse_->setEnabled(etat == PartieRapide::Etat::Question && !duel());
    afficherScores();
    montrerTouchesDuel();
    montrerBoutonMesTables();
    montrerCouleurs();
    // Order matters here: donnerFocus relies on the answer box and restart button states set
    // above.
    horloge();
    donnerFocus();
}

void Form_Rapide::afficherScores()
{
    nbRep_->setText(QString::number(partie_.numero()));
    for (int i = 1; i <= 2; ++i) {
        const PartieRapide::Score &s = partie_.score(i);
        repOk_[i]->setText(QString::number(s.justes));
        badRep_[i]->setText(QString::number(s.faux));
        points_[i]->setText(QString::number(s.points));
        ecrireTempsMoyen(i, s.tempsMoyen);
    }
    // A zero time shows as a bare "0" instead of a one-decimal form.
    temps_->setText(partie_.temps() == 0 ? QStringLiteral("0")
                                         : Nombres::unDecimal(partie_.temps(), ctx_.decimalSeparator));
}

void Form_Rapide::horloge()
{
    if (partie_.etat() == PartieRapide::Etat::Question)
        timer1_->start();
    else
        timer1_->stop();
}

void Form_Rapide::donnerFocus()
{
    // The focus goes to the first of these that applies: the play button on the rules, then the
    // answer box, then the restart button.
    if (partie_.regleAffichee())
        cadre_->boutonJouer()->setFocus();
    else if (reponse_->isEnabled())
        reponse_->setFocus();
    else if (!boutonRecommencer_->isHidden())
        boutonRecommencer_->setFocus();
}

void Form_Rapide::Montrer_Regle()
{
    partie_.montrerRegle();
    montrerEtat();
}

void Form_Rapide::Jouer()
{
    // jouer returns false when no question is due; only the display is then refreshed.
    if (partie_.jouer())
        poserQuestion();
    else
        montrerEtat();
}

void Form_Rapide::Recommencer_Partie()
{
    partie_.nouvellePartie(false);
    if (partie_.etat() == PartieRapide::Etat::Question)
        poserQuestion();
    else
        montrerEtat();
}

void Form_Rapide::poserQuestion()
{
    bool posee = false;
    if (!enRevisions()) {
        posee = Question_Suivante();
    } else {
        // A practice session starts at the first question of each game. The practice plan then
        // draws the questions instead of the module's generator.
        if (partie_.numero() == 1)
            commencerRevisions();
        effacerQuestion();
        posee = montrerQuestion(revisions_.poser(questions_));
    }
    // Only a question actually drawn is counted in the journal. When none can be drawn,
    // montrerQuestion has already sent the game back to its rules.
    if (posee) {
        journal_->questionPosee();
        montrerEtat();
    }
}

void Form_Rapide::passerALaSuite()
{
    switch (partie_.suivante()) {
    case PartieRapide::Suite::Question:
        poserQuestion();
        break;
    case PartieRapide::Suite::Fin:
        Fin_De_Partie();
        break;
    // Rien: the model wants nothing more now, and the display stays as it is.
    case PartieRapide::Suite::Rien:
        break;
    }
}

void Form_Rapide::couleurs(const QColor &couleur)
{
    peindre(this, couleur);
    // The background colour goes on the window and on every container and check box that fills its
    // own background.
    for (QWidget *w :
         std::initializer_list<QWidget *>{cadre_->regle(), frameScore_[1], frameScore_[2], frameTouches_[1],
                                          frameTouches_[2], frameReponses_, caseChrono_, caseValidation_})
        peindre(w, couleur);
}

// The texts keep their colours where they read on the background, and take a darker or lighter
// shade of them where they do not.
void Form_Rapide::montrerCouleurs()
{
    // During play everything keeps the normal colour. At the end, one player gets a verdict colour
    // from their number of right answers. In a duel each score frame gets its own.
    if (partie_.etat() != PartieRapide::Etat::Finie) {
        couleurs(fondNormal());
    } else if (!duel()) {
        couleurs(Rapide::couleurVerdict(partie_.score(1).justes));
    } else {
        couleurs(fondNormal());
        for (int i = 1; i <= 2; ++i)
            peindre(frameScore_[i], Rapide::couleurVerdict(partie_.score(i).justes));
    }
    // rendreLisible runs after every repaint, so texts are adjusted against the colour just set.
    rendreLisible(this);
}

// A screen reader says the description of the focused answer box when it changes: the question
// asked, then its verdict.
void Form_Rapide::annoncer(const QString &texte) { ::annoncer(reponse_, texte); }

bool Form_Rapide::Question_Suivante()
{
    effacerQuestion();
    // The Nb1 on show goes to suivante with the module, parameters and level, and suivante also
    // receives it.
    return montrerQuestion(questions_.suivante(module(), ctx_.parametres, lancement().niveau, questions_.Nb1()));
}

void Form_Rapide::effacerQuestion()
{
    message_->clear();
    message_->hide();
    remettreDuel();
    questions_.effacerPropositions();
}

bool Form_Rapide::montrerQuestion(QuestionsRapides::Resultat resultat)
{
    // When no question can be drawn, the teacher is told why and the model goes back to its rules;
    // the caller gets false and counts nothing.
    if (resultat == QuestionsRapides::Resultat::Impossible) {
        boite(messageImpossibilite(questions_.impossibilite(), ctx_.parametres), Icone::Erreur);
        partie_.questionImpossible();
        montrerEtat();
        return false;
    }
    // Only a new question refreshes the unit text and the four proposition labels; any other
    // result keeps those from the previous question.
    const bool complete = resultat == QuestionsRapides::Resultat::Nouvelle;
    nb1_->setText(questions_.Nb1());
    operation_->setText(questions_.Operation());
    nb2_->setText(questions_.Nb2());
    if (complete)
        texteUnite_->clear();
    reponse_->clear();
    if (complete) {
        texteUnite_->setText(questions_.Texte_Unite());
        for (int i = 1; i <= 4; ++i)
            labelReponse_[i]->setText(questions_.Textes_Reponses()[i - 1]);
    }
    // The screen reader hears the question number and statement. The clock then starts for the
    // answer.
    annoncer(Rapide::annonceQuestion(partie_.numero(), questions_.Nb1(), questions_.Operation(), questions_.Nb2(),
                                     questions_.Texte_Unite()));
    horloge();
    return true;
}

void Form_Rapide::Timer1_Timer()
{
    // The model counts the time and decides the tick's outcome; the scores are redrawn on every
    // tick, so the running time stays current.
    const PartieRapide::Tic tic = partie_.tic(duel(), caseChrono_->isChecked(), delai(), tempsOrdinateur_);
    afficherScores();
    if (tic == PartieRapide::Tic::JoueurVirtuel)
        choix_[2][Bonne_Proposition()]->setChecked(true);
    else if (tic == PartieRapide::Tic::TropTard)
        tropTard();
}

void Form_Rapide::tropTard()
{
    // Running out of time counts as a wrong, empty answer in the journal and in a practice
    // session. The time goes in milliseconds: 7.25 s gives 7250.
    noterJournal({}, false);
    if (enRevisions())
        revisions_.noter({}, false, std::llround(partie_.temps() * 1000), ctx_.clock.now());
    // The state is redrawn before the picture and message, then the game moves on once the box is
    // closed.
    montrerEtat();
    imageResultat_->setPixmap(imageTropTard_->pixmap());
    annoncer(Rapide::messageTropTard(Resultat_Attendu()));
    boite(Rapide::messageTropTard(Resultat_Attendu()), Icone::Erreur);
    passerALaSuite();
}

void Form_Rapide::Verifier_Reponse()
{
    // Only a question asked to one player is answered in the box.
    if (duel() || partie_.etat() != PartieRapide::Etat::Question)
        return;
    // The expected value is the one the pupil is judged against; its printed length decides below
    // when the answer is complete.
    const double attendu = Rapide::attenduJuge(Resultat_Attendu(), ctx_.decimalSeparator);
    if (reponse_->text().contains(QLatin1Char('+'))) {
        boite(QStringLiteral("Il ne faut pas utiliser le signe +"), Icone::Avertissement);
        reponse_->clear();
        return;
    }
    // Outside this case, a lone minus sign is kept.
    if (attendu == 0 && reponse_->text() == QLatin1String("-")) {
        boite(QStringLiteral("Réfléchis bien : la réponse ne peut pas être négative dans ce cas là..."),
              Icone::Avertissement);
        reponse_->clear();
    }
    // The answer counts as complete once it is as long as the expected value in its general form.
    // If 12 is expected, "1" waits and "12" is judged.
    const bool pret = reponse_->text().size() >= Nombres::general(attendu, ctx_.decimalSeparator).size();
    // validationForcee_ is 1 only after Enter with validation off, and it forces a judgement of an
    // answer of any length.
    if (pret || validationForcee_ == 1) {
        // A complete answer waits for Enter when automatic validation is off.
        if (!caseValidation_->isChecked() && validationForcee_ == 0)
            return;
        validationForcee_ = 0;
        ecrireLigneReponse(jugerUnJoueur(attendu));
        passerALaSuite();
    }
    message_->hide();
}

QString Form_Rapide::jugerUnJoueur(double attendu)
{
    // The time is read before the model takes the answer, so the journal, the practice session and
    // the praise all see the time actually taken.
    const double t = partie_.temps();
    const QString tape = reponse_->text();
    const QString attenduTexte = Nombres::general(attendu, ctx_.decimalSeparator);
    const bool juste = Rapide::estJuste(Rapide::lireReponse(tape), attendu);
    noterJournal(tape, juste);
    if (enRevisions())
        revisions_.noter(tape, juste, std::llround(t * 1000), ctx_.clock.now());
    partie_.repondre(juste);
    montrerEtat();
    if (juste) {
        ctx_.messages.beep();
        imageResultat_->setPixmap(imageGagne_->pixmap());
        annoncer(QStringLiteral("Juste ! ") + Rapide::felicitation(t, delai()));
        boite(Rapide::felicitation(t, delai()), Icone::Information);
        return Historique::ligneRapideJuste(questions_.Nb1(), questions_.Operation(), questions_.Nb2(), attenduTexte);
    }
    imageResultat_->setPixmap(imagePerdu_->pixmap());
    const QString faux = Rapide::messageFaux(questions_.Nb1(), questions_.Operation(), questions_.Nb2(), attendu,
                                             questions_.Texte_Unite(), ctx_.decimalSeparator);
    annoncer(faux);
    boite(faux, Icone::Avertissement);
    // A missed question is kept in questions_ until oublierRatee, which runs on a new game, on
    // leaving, and on switching practice.
    questions_.retenirRatee(attendu);
    return Historique::ligneRapideFausse(questions_.Nb1(), questions_.Operation(), questions_.Nb2(), tape,
                                         attenduTexte);
}

void Form_Rapide::ecrireLigneReponse(const QString &ligne)
{
    QStringList lignes;
    // The file header is written once per game, before its first answer line, and
    // ligneReponseEcrite marks it done even if the write fails.
    if (partie_.enteteDue())
        lignes = Historique::enteteReponses(titreModule(module()), ctx_.clock.now(), ctx_.etat);
    partie_.ligneReponseEcrite();
    lignes << ligne;
    const EnAttente::Resultat resultat = Historique::ecrireReponses(ctx_.etat.Fichier_Reponses, lignes);
    if (!resultat)
        erreurEcriture(ctx_.etat.Fichier_Reponses, resultat);
}

// The pupil's facts journal keeps every answer of a one-player game (a duel's are choices among four).
void Form_Rapide::noterJournal(const QString &tapee, bool juste)
{
    // Duel answers never reach the journal.
    if (duel())
        return;
    const double attendu = Rapide::attenduJuge(Resultat_Attendu(), ctx_.decimalSeparator);
    journal_->noter(
        ctx_.etat.Nom_Joueur[1], module(),
        texteQuestionRapide(questions_.Nb1(), questions_.Operation(), questions_.Nb2(), questions_.Texte_Unite()),
        Nombres::general(attendu, ctx_.decimalSeparator), tapee, juste);
}

void Form_Rapide::erreurEcriture(const QString &fichier, const EnAttente::Resultat &resultat)
{
    // Every failure is counted, but only this window's first failure shows a message. A failure
    // already reported by another window through the shared flag shows none.
    if (++nbErreursFichier_ == 1 && !ctx_.etat.echecEnregistrementSignale) {
        ctx_.etat.echecEnregistrementSignale = true;
        boite(Historique::messageEchec(fichier, resultat), Icone::Avertissement);
    }
}

void Form_Rapide::Quitter()
{
    // The count is reset only on a confirmed exit, so the warning below comes on the fifth refusal
    // in a row and on each one after it.
    ++nbTentativesQuitter_;
    if (confirmerQuitterModule(titreModule(module()), [this](auto &&...args) { return boite(args...); })) {
        if (QWidget *aideEleve = ctx_.windows.existing(WindowId::Aide_Eleve))
            aideEleve->close();
        nbTentativesQuitter_ = 0;
        // A game left in play waits on its rules; an ended game stays as it ended.
        if (partie_.etat() != PartieRapide::Etat::Finie)
            partie_.montrerRegle();
        montrerEtat();
        questions_.oublierRatee();
        hide();
        ctx_.windows.show(WindowId::Chiffrix, false);
    } else {
        // Each refused exit adds five seconds to the game's time.
        partie_.ajouterSecondes(5);
        afficherScores();
    }
    if (nbTentativesQuitter_ >= 5) {
        boite(QStringLiteral("ATTENTION à ne pas tricher...") + QLatin1Char('\n') +
                  QStringLiteral("Il n'est pas normal de vouloir quitter le programme 5 fois de suite..."),
              Icone::Avertissement);
        if (QWidget *principale = ctx_.windows.existing(WindowId::Chiffrix))
            peindre(principale, Qt::red);
        peindre(this, Qt::red);
    }
}

void Form_Rapide::Fin_De_Partie()
{
    // Each player's score is turned to text for the history record. The mean time is formatted by
    // Historique.
    const auto score = [this](int joueur) {
        const PartieRapide::Score &s = partie_.score(joueur);
        return Historique::ScoreRapide{QString::number(s.justes), QString::number(s.faux),
                                       Historique::tempsMoyen(s.tempsMoyen, ctx_.decimalSeparator),
                                       QString::number(s.points)};
    };
    const QDateTime maintenant = ctx_.clock.now();
    const QStringList record = duel() ? Historique::duelRapide(titreModule(module()), maintenant, ctx_.etat, score(1),
                                                               score(2))
                                      : Historique::partieRapide(titrePartie(), maintenant, ctx_.etat, score(1));
    // A failed history write is reported like an answers file failure.
    const EnAttente::Resultat resultat = Historique::ecrireHistorique(record);
    if (!resultat)
        erreurEcriture(Historique::kFichierHistorique, resultat);
    // The game's answers are in the journal (or kept) before the pupil is told how the game went.
    journal_->attendre();
    // A journal write that failed on its way is reported once all the answers are done.
    if (const auto avis = journal_->prendreAvis())
        erreurEcriture(avis->journal, avis->resultat);

    montrerEtat();
    const QChar lf = QLatin1Char('\n');
    QString verdict;
    if (!duel()) {
        const int justes = partie_.score(1).justes;
        verdict = Rapide::verdictUnJoueur(justes, QString::number(justes), ctx_.etat.Nom_Professeur);
        if (enRevisions())
            verdict += QStringLiteral("\n\n") + revisions_.bilan();
    } else {
        for (int i = 1; i <= 2; ++i) {
            const int justes = partie_.score(i).justes;
            // The duel verdict uses the key frame titles, which carry the names when these are
            // set, and puts a blank line between the two players.
            verdict += frameTouches_[i]->title() + QStringLiteral(" : ") + QString::number(justes) +
                       Rapide::verdictDuel(i, justes) + lf;
            if (i == 1)
                verdict += lf;
        }
    }
    boite(verdict + lf + lf + QStringLiteral("Vous pouvez appeler votre professeur..."), Icone::Information,
          Boutons::Ok, QStringLiteral("Fin de partie"));
    donnerFocus();
}

bool Form_Rapide::toucheFenetre(QKeyEvent *touche)
{
    // The frame's own keys come first.
    if (cadre_->touche(touche))
        return true;
    const Qt::KeyboardModifiers mods = touche->modifiers() & ~Qt::KeypadModifier;
    switch (touche->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Out of the rules the answer box takes it (see toucheReponse); a duel has no use for it.
        return duel();
    case Qt::Key_F4:
        // F4 is consumed even when the restart button is hidden, but then does nothing.
        if (!boutonRecommencer_->isHidden())
            Recommencer_Partie();
        return true;
    case Qt::Key_F5:
        // KeypadModifier is masked out above, so only Shift decides: F5 alone is passed on.
        if (!(mods & Qt::ShiftModifier))
            break;
        Interro_Projetee();
        return true;
    case Qt::Key_F6:
        // isVisibleTo tests the box's own visibility, so F6 does nothing outside module 11 for one
        // player.
        if (caseRevisions_->isVisibleTo(this))
            caseRevisions_->click();
        return true;
    case Qt::Key_F7:
        caseChrono_->click();
        return true;
    case Qt::Key_F8:
        if (!caseValidation_->isHidden())
            caseValidation_->click();
        return true;
    case Qt::Key_F9:
        triche();
        return true;
    default:
        break;
    }
    // In a duel any other key is tried as a player's answer; for one player it is passed on.
    return duel() && toucheDuel(touche);
}

void Form_Rapide::entreeReponse()
{
    // With automatic validation on, Enter only shows kTexteMessage. With it off, Enter forces the
    // judgement through validationForcee_.
    if (caseValidation_->isChecked()) {
        message_->setText(kTexteMessage);
        message_->show();
    } else {
        validationForcee_ = 1;
        Verifier_Reponse();
    }
}

bool Form_Rapide::toucheReponse(QKeyEvent *touche)
{
    if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
        entreeReponse();
        return true;
    }
    // The comma is warned about but still reaches the box, since the key is passed on below.
    if (touche->text() == QLatin1String(","))
        boite(QStringLiteral("N'utilise pas la virgule, mais le point, sinon, je ne comprends pas..."),
              Icone::Avertissement);
    const QString avant = reponse_->text();
    // Parentheses already in the box clear it at the next key that types a character; the key
    // itself is then typed into the empty box.
    if (!touche->text().isEmpty() && (avant.contains(QLatin1Char('(')) || avant.contains(QLatin1Char(')')))) {
        boite(QStringLiteral("Ecris le résultat sans parenthèses..."), Icone::Avertissement);
        reponse_->clear();
    }
    return false;
}

bool Form_Rapide::eventFilter(QObject *objet, QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::KeyPress:
        // Only key presses in the answer box are filtered here; window keys are handled by
        // toucheFenetre.
        if (objet == reponse_)
            return toucheReponse(static_cast<QKeyEvent *>(evenement));
        break;
    case QEvent::MouseButtonPress:
        for (int i = 1; i <= 2; ++i) {
            // A left click on a score frame opens the names dialog and is consumed.
            if (objet == frameScore_[i] && static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton) {
                Cliquer_Frame_Score(i);
                return true;
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        for (int i = 1; i <= 4; ++i) {
            // A double click on any of the four key frames opens the virtual player's setting.
            if (objet == frameTouches_[i]) {
                Regler_Joueur_Virtuel();
                return true;
            }
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(objet, evenement);
}

void Form_Rapide::mousePressEvent(QMouseEvent *evenement)
{
    // A right click anywhere in the window opens the teacher's popup menu.
    if (evenement->button() == Qt::RightButton)
        mnuMaitre_->popup(evenement->globalPosition().toPoint());
    else
        QDialog::mousePressEvent(evenement);
}

void Form_Rapide::closeEvent(QCloseEvent *evenement)
{
    // The window has no close box: it is left only through Bouton_Quitter.
    evenement->ignore();
    // Only a close request from the window system asks to quit; a close called from code is
    // ignored without a word.
    if (evenement->spontaneous())
        Quitter();
}

void Form_Rapide::triche()
{
    // F9 acts only when teacher mode and cheat mode are both 1; otherwise cheat mode is switched
    // off.
    if (ctx_.etat.Mode_Maitre != 1 || ctx_.etat.Mode_Triche != 1) {
        ctx_.etat.Mode_Triche = 0;
        return;
    }
    if (!reponse_->isEnabled())
        return;
    // Written as the pupil has to type it, with a point.
    const QString texte = Nombres::general(Rapide::attenduJuge(Resultat_Attendu(), ctx_.decimalSeparator),
                                           QLatin1Char('.'));
    // The first F9 types the answer, and a second F9 on that same text judges it.
    if (reponse_->text() == texte)
        Verifier_Reponse();
    else
        reponse_->setText(texte);
}

void Form_Rapide::cliquerChrono()
{
    const bool chrono = caseChrono_->isChecked();
    // The time and its two labels are shown only while the stopwatch box is checked.
    for (QLabel *l : {temps_, label6_, label7_})
        l->setVisible(chrono);
    if (reponse_->isEnabled())
        reponse_->setFocus();
}

void Form_Rapide::cliquerValidation()
{
    if (!reponse_->isEnabled())
        return;
    reponse_->setFocus();
    // Switching automatic validation on judges at once an answer already typed, as long as it is
    // complete.
    if (caseValidation_->isChecked())
        Verifier_Reponse();
}

void Form_Rapide::niveau()
{
    // The game waits on its rules; a level applied starts a new one there.
    partie_.montrerRegle();
    montrerEtat();
    ctx_.windows.show(WindowId::Niveau, true);
    // The launch is checked again once the modal dialog closes.
    cadre_->activation()->afterDialog();
}

void Form_Rapide::motDePasse()
{
    // The clock stops while the password dialog is open and restarts only if a question is still
    // being asked.
    timer1_->stop();
    ctx_.windows.show(WindowId::Mot_De_Passe, true);
    horloge();
    cadre_->activation()->afterDialog();
}

// The pupil's help opens without blocking the game.
void Form_Rapide::aide() { ctx_.windows.show(WindowId::Aide_Eleve, false); }

void Form_Rapide::Imprimer_Fiche()
{
    autourDUneBoite([this] { imprimerFicheRapide(ctx_, *this, TypeFiche::Rapide); });
}

void Form_Rapide::Imprimer_Fiche_4_Niveaux()
{
    autourDUneBoite([this] { imprimerFicheRapide(ctx_, *this, TypeFiche::Progressive); });
}

void Form_Rapide::Generer_Fichier_Texte()
{
    autourDUneBoite([this] { genererFichierRapide(ctx_, *this); });
}

void Form_Rapide::Reimprimer_Fiche()
{
    autourDUneBoite([this] {
        // Nothing is printed when no sheet number is given.
        if (const auto numero = demanderNumeroFiche(ctx_))
            imprimerFicheRapide(ctx_, *this, TypeFiche::Rapide, numero);
    });
}

void Form_Rapide::Interro_Projetee()
{
    // The stopwatch box is unchecked first, and its time labels hidden, before the quiz is
    // projected.
    caseChrono_->setChecked(false);
    cliquerChrono();
    // The interro draws from a source of its own: the game on show keeps its question, its missed
    // question and its plan.
    auto tirage = std::make_shared<QuestionsRapides>(ctx_.random, ctx_.decimalSeparator);
    projeterInterro(ctx_, titreModule(module()), [this, tirage]() -> std::optional<QuestionProjetee> {
        // Each call draws one question; an impossible draw shows why and gives no question.
        if (tirage->suivante(module(), ctx_.parametres, lancement().niveau, tirage->Nb1()) ==
            QuestionsRapides::Resultat::Impossible) {
            boite(messageImpossibilite(tirage->impossibilite(), ctx_.parametres), Icone::Erreur);
            return std::nullopt;
        }
        return QuestionProjetee{
            enonceRapide(tirage->Nb1(), tirage->Operation(), tirage->Nb2(), QStringLiteral("=")),
            solutionRapide(Nombres::general(tirage->Resultat_Attendu(), ctx_.decimalSeparator), tirage->Texte_Unite())};
    });
}

// Practice needs its box on, one player, and module 11; switching to a duel turns it off without
// unchecking the box.
bool Form_Rapide::enRevisions() const { return revisions_.active() && !duel() && module() == Revisions::kModule; }

QString Form_Rapide::titrePartie() const { return enRevisions() ? RevisionsRapide::titre() : titreModule(module()); }

// Offered to one player in module 11 only; elsewhere it is off.
void Form_Rapide::montrerCaseRevisions()
{
    // A hidden box that is still checked is unchecked, and the practice stops, so no other module
    // inherits it.
    const bool offerte = !duel() && module() == Revisions::kModule;
    caseRevisions_->setVisible(offerte);
    if (!offerte && caseRevisions_->isChecked()) {
        caseRevisions_->setChecked(false);
        revisions_.activer(false);
    }
}

// Another way of drawing the questions: the game starts anew, on its rules.
void Form_Rapide::cliquerRevisions()
{
    revisions_.activer(caseRevisions_->isChecked());
    // The game returns to its rules, and any missed question is forgotten, so the new way of
    // drawing starts a fresh game.
    partie_.nouvellePartie(true);
    questions_.oublierRatee();
    montrerEtat();
}

void Form_Rapide::commencerRevisions()
{
    // The session takes player 1's name, the parameters, the current time and the shared random
    // source.
    revisions_.commencer(QStringLiteral("."), ctx_.etat.Nom_Joueur[1], ctx_.parametres, ctx_.decimalSeparator,
                         ctx_.clock.now(), ctx_.random);
}
