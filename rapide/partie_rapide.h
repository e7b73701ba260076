#pragma once

#include "rapide/regles_rapide.h"
#include "shell/accessibilite.h"

#include <array>

// The course of one Rapide game of twenty questions, for one player or a duel, with no window.
// The window shows what it holds and routes its keys and timer ticks here by state:
//   Regle    the rules are shown and the game is paused; no question exists, no clock runs;
//   Question a question is asked, its clock runs and the keys answer it;
//   Jugee    the answer (or the lateness) is judged and its message is on show;
//   Finie    the game has ended and been recorded; only a new game leaves this state.
class PartieRapide {
public:
    enum class Etat { Regle, Question, Jugee, Finie };

    struct Score {
        int justes = 0;
        int faux = 0;
        int points = 0;
        double tempsMoyen = 0; // seconds, kept to the tenth shown on screen
    };

    // What a tick of the question clock calls for.
    enum class Tic { Rien, TropTard, JoueurVirtuel };

    // A duel key: ignored, the first answer of the question, or the second (which judges it).
    enum class Choix { Ignore, Premier, Second };

    Etat etat() const { return etat_; }
    // The rules panel is open: always while paused, and over an ended game when the pupil asked.
    bool regleAffichee() const { return etat_ == Etat::Regle || (etat_ == Etat::Finie && regleSurFin_); }
    int numero() const { return numero_; }
    double temps() const { return dixiemes_ / 10.0; }
    const Score &score(int joueur) const { return scores_[joueur == 2 ? 1 : 0]; }
    int premierChoix() const { return premierChoix_; }
    int secondChoix() const { return secondChoix_; }
    // The scoring of the last duel question judged.
    const Rapide::Duel &dernierDuel() const { return dernierDuel_; }

    // A new game: question 1, zero scores and times. It waits on its rules when asked to or when
    // the rules are on show; otherwise its first question is asked at once.
    void nouvellePartie(bool enPause);
    // The answers file's header goes before the game's first answer line, whatever the question
    // (the first may run out of time, or take two tries).
    bool enteteDue() const { return !lignesReponses_; }
    void ligneReponseEcrite() { lignesReponses_ = true; }
    // The rules are shown: the question on show is dropped and asked anew on "Jouer". An ended
    // game stays ended under the rules.
    void montrerRegle();
    // "Jouer maintenant !": true when a question is now asked (the window draws it). Over an
    // ended game it only closes the rules.
    bool jouer();
    // The question could not be drawn: back to the rules.
    void questionImpossible();

    // The time the pupil is granted: a multiple of `delai` at each tick, or no limit at all.
    void accorderTemps(ReglagesAccessibilite::Temps temps) { tempsAccorde_ = temps; }

    // 100 ms of the question clock. `delai`: seconds allowed to one player (times the time
    // granted); `tempsOrdinateur`: seconds of the virtual player of a duel (0: none), never lengthened.
    Tic tic(bool duel, bool chrono, int delai, int tempsOrdinateur);
    // Seconds added to the clock of the question asked (a refused quit costs time).
    void ajouterSecondes(int secondes);

    // One player answered the question asked; its time counts in the mean.
    bool repondre(bool juste);
    // Option `index` (10 x player + choice 1..4) of a duel; `bonne` is the right choice.
    Choix choisir(int index, int bonne);
    // The judgement has been shown: the next question is asked, or the game has just ended (the
    // window records it: this is the one way into the ended state). Nothing outside a judgement.
    enum class Suite { Rien, Question, Fin };
    Suite suivante();

private:
    bool lignesReponses_ = false;
    void moyenne(int joueur, double secondes);
    void poserQuestion();

    Etat etat_ = Etat::Regle;
    bool regleSurFin_ = false;
    int numero_ = 1;
    int dixiemes_ = 0;
    std::array<Score, 2> scores_{};
    int premierChoix_ = 0;
    int secondChoix_ = 0;
    Rapide::Duel dernierDuel_;
    ReglagesAccessibilite::Temps tempsAccorde_ = ReglagesAccessibilite::Temps::X1;
};
