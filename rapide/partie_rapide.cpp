/*
 * Drives one game through the states Regle, Question, Jugee and Finie. It counts the question
 * clock in tenths of a second and keeps scores and a running mean time per player, with player 1
 * in scores_[0] and player 2 in scores_[1]. poserQuestion restarts the clock and clears both duel
 * choices whenever a question starts. repondre or choisir judges the question, and tic judges it
 * too late. suivante then asks the next question, or ends the game after Rapide::kNbQuestions.
 */
#include "rapide/partie_rapide.h"

#include <algorithm>
#include <cmath>

void PartieRapide::nouvellePartie(bool enPause)
{
    // Rules already on show keep the new game paused, so the state matches the panel the window
    // shows.
    const bool pause = enPause || regleAffichee();
    numero_ = 1;
    lignesReponses_ = false;
    scores_ = {};
    regleSurFin_ = false;
    if (pause) {
        etat_ = Etat::Regle;
        dixiemes_ = 0;
        premierChoix_ = secondChoix_ = 0;
    } else {
        poserQuestion();
    }
}

void PartieRapide::montrerRegle()
{
    // An ended game stays Finie, and only the flag makes regleAffichee report the rules as open
    // over it.
    if (etat_ == Etat::Finie) {
        regleSurFin_ = true;
        return;
    }
    etat_ = Etat::Regle;
    dixiemes_ = 0;
    premierChoix_ = secondChoix_ = 0;
}

bool PartieRapide::jouer()
{
    // Over an ended game this only closes the rules, and no question is asked.
    if (etat_ == Etat::Finie) {
        regleSurFin_ = false;
        return false;
    }
    if (etat_ != Etat::Regle)
        return false;
    poserQuestion();
    return true;
}

void PartieRapide::questionImpossible()
{
    if (etat_ == Etat::Question)
        montrerRegle();
}

void PartieRapide::poserQuestion()
{
    etat_ = Etat::Question;
    dixiemes_ = 0;
    premierChoix_ = secondChoix_ = 0;
}

PartieRapide::Tic PartieRapide::tic(bool duel, bool chrono, int delai, int tempsOrdinateur)
{
    if (etat_ != Etat::Question)
        return Tic::Rien;
    ++dixiemes_;
    if (duel) {
        // Choices are coded as 10 x player + option, so 23 is player 2, option 3. The virtual
        // player's tick is returned only while player 2 has not chosen.
        const bool joueur2AJoue = premierChoix_ / 10 == 2 || secondChoix_ / 10 == 2;
        if (tempsOrdinateur > 0 && !joueur2AJoue && temps() >= tempsOrdinateur)
            return Tic::JoueurVirtuel;
        return Tic::Rien;
    }
    const std::optional<qint64> millisecondes = Accessibilite::delaiAccorde(delai, tempsAccorde_);
    // Tenths times 100 give milliseconds. With 5000 ms allowed, the 50th tick is too late. Without
    // a chrono or a limit, a question never runs out.
    if (!chrono || !millisecondes || qint64{dixiemes_} * 100 < *millisecondes)
        return Tic::Rien;
    // Too late: neither right nor wrong, but the time allowed counts in the mean (none when the
    // teacher set a negative one).
    moyenne(1, static_cast<double>(std::max<qint64>(*millisecondes, 0)) / 1000.0);
    etat_ = Etat::Jugee;
    return Tic::TropTard;
}

void PartieRapide::ajouterSecondes(int secondes)
{
    if (etat_ == Etat::Question)
        dixiemes_ += 10 * secondes;
}

bool PartieRapide::repondre(bool juste)
{
    if (etat_ != Etat::Question)
        return false;
    // A one-player game only uses scores_[0].
    moyenne(1, temps());
    Score &s = scores_[0];
    (juste ? s.justes : s.faux) += 1;
    etat_ = Etat::Jugee;
    return true;
}

PartieRapide::Choix PartieRapide::choisir(int index, int bonne)
{
    const int joueur = index / 10;
    const int c = index % 10;
    // Codes outside 11..14 and 21..24 are ignored, and so is a second key from the player who
    // already chose.
    if (etat_ != Etat::Question || c < 1 || c > 4 || joueur < 1 || joueur > 2 || premierChoix_ / 10 == joueur)
        return Choix::Ignore;
    // Each player's time counts once, at the key that player pressed.
    moyenne(joueur, temps());
    if (premierChoix_ == 0) {
        premierChoix_ = index;
        return Choix::Premier;
    }
    secondChoix_ = index;
    // The second choice judges the question for both players at once.
    dernierDuel_ = Rapide::noterDuel(premierChoix_, secondChoix_, bonne);
    const auto noter = [this](int j, bool juste, int points) {
        Score &s = scores_[j - 1];
        (juste ? s.justes : s.faux) += 1;
        s.points += points;
    };
    noter(dernierDuel_.joueurPremier, dernierDuel_.premierJuste, dernierDuel_.pointsPremier);
    noter(dernierDuel_.joueurSecond, dernierDuel_.secondJuste, dernierDuel_.pointsSecond);
    etat_ = Etat::Jugee;
    return Choix::Second;
}

PartieRapide::Suite PartieRapide::suivante()
{
    if (etat_ != Etat::Jugee)
        return Suite::Rien;
    // numero_ starts at 1, so the game ends right after question kNbQuestions is judged.
    if (numero_ >= Rapide::kNbQuestions) {
        etat_ = Etat::Finie;
        regleSurFin_ = false;
        return Suite::Fin;
    }
    ++numero_;
    poserQuestion();
    return Suite::Question;
}

void PartieRapide::moyenne(int joueur, double secondes)
{
    // The mean is shown with one decimal, and goes on from what is shown.
    double &m = scores_[joueur - 1].tempsMoyen;
    // The mean kept is the rounded one, so 2.46 is stored as 2.5 and the next question's mean
    // starts from 2.5.
    m = std::round(Rapide::nouvelleMoyenne(m, numero_, secondes) * 10.0) / 10.0;
}
