#pragma once

#include "efficace/essai.h"

#include <QString>

#include <optional>

// The game of the Efficace and quiz windows, with no window: calculations or questions that
// follow one another without end, two tries each, a stake on each and a points total.
// The windows show what it holds and route their keys and clicks here by state:
//   Regle    the rules are shown and the game is paused: the calculation drawn under them is not
//            asked yet, nothing answers it or types into it; the stake may still be chosen;
//   Question a calculation is asked at its first try: the stake may change;
//   Jugee    the first try was judged wrong and its verdict is on show: the calculation waits
//            for its second try with the stake frozen.
// Reading the rules again keeps the calculation and its try: "Jouer" goes back to them.
// The game has no end of its own; it is recorded when the pupil changes level or leaves, and a
// record is due only when the game changed since its last one.
class PartieEfficace {
public:
    enum class Etat { Regle, Question, Jugee };

    static constexpr double kTotalDepart = 50;
    static constexpr int kMiseDepart = 5;
    static constexpr int kMiseMini = 1;

    // The stake runs from kMiseMini to `miseMaxi`; `miseDesign` is its value before any game.
    PartieEfficace(int miseMaxi, int miseDesign);

    Etat etat() const;
    bool regleAffichee() const { return regle_; }
    bool premierEssai() const { return !secondEssai_; }
    int numero() const { return numero_; } // calculations drawn in the game
    double total() const { return total_; }
    int mise() const { return mise_; }
    int miseMaxi() const { return miseMaxi_; }
    int erreurs() const { return erreurs_; } // wrong tries in the game

    // A new game: no calculation drawn yet, 50 points, no error; the stake goes to 5 when 5 lies
    // strictly inside its bounds (else it keeps the value last chosen). The rules stay as they are.
    void nouvellePartie();
    // The answers file's header goes before the game's first answer line, whatever the question
    // (the first may run out of time, or take two tries).
    bool enteteDue() const { return !lignesReponses_; }
    void ligneReponseEcrite() { lignesReponses_ = true; }
    // A calculation was drawn (by the game or a worksheet): the next one, at its first try.
    void nouvelleQuestion();

    void montrerRegle();
    // "Jouer maintenant !": back to the calculation under the rules. Nothing when already playing.
    bool jouer();

    // The bar asks for `valeur`: taken at the first try only, within the bounds. Returns whether
    // the stake is now `valeur`.
    bool choisirMise(int valeur);
    bool baisserMise(); // F5
    bool monterMise();  // F6
    // A stake written as text (a restart): taken when it lies strictly inside the bounds.
    void ecrireMise(const QString &texte, QChar separateur);

    // A try judged right or wrong, with its verdict and the solution shown after a second mistake.
    // Moves the points and the try; the window draws the next calculation when asked. Nothing
    // under the rules.
    std::optional<Essai::Reglement> regler(bool juste, const QString &verdict, const QString &solution);

    // The teacher's hand change of the total.
    void changerTotal(double total);

    // The level button or leaving the module: true when the game changed since its last record
    // (a new game has none yet); it then counts as recorded.
    bool enregistrer();

private:
    bool lignesReponses_ = false;
    int miseMaxi_;
    bool regle_ = true;
    bool secondEssai_ = false;
    int numero_ = 0;
    double total_ = kTotalDepart;
    int mise_;
    int erreurs_ = 0;
    bool aEnregistrer_ = true;
};
