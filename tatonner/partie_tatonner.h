#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class Parametres_Exercice;
class Random;

// The two guessing games of the Tatonner window, without any widget.
namespace Tatonner {

constexpr int kMystere = 21; // find a mystery number, told "too small" or "too big"
constexpr int kRacines = 22; // approach a square root by squaring proposals

// Module 22 draws the whole number below this bound at most: its text then shows every digit,
// and its root to the thousandth stays exact in a double.
constexpr double kCarreMaxi = 1e15;

struct Tirage {
    double Nb_Mystere = 0; // module 21: the number to find; module 22: the rounded root
    qint64 Nb_Carre = 0;   // module 22: the whole number whose square root is sought
};

// Module 21: a whole number from 0 to Nb_Maxi, shifted down by half of Nb_Maxi when Relatif is on,
// divided by 1, 10, 100 or 1000 when Decimal is on. Two draws: the decimals first, then the number.
Tirage tirerMystere(const Parametres_Exercice &parametres, Random &hasard, QChar separateur);
// Module 22: a whole number below Nb_Maxi and its square root to the nearest tenth, hundredth
// or thousandth (Nb_Facteurs 1, 2, other). One draw.
Tirage tirerRacine(const Parametres_Exercice &parametres, Random &hasard, QChar separateur);

} // namespace Tatonner

// One game: the number to find, the proposals counted and the bounds that make a proposal useless.
class Partie_Tatonner {
public:
    // What the computer answers to one proposal.
    struct Avis {
        QString reproche;    // the useless-proposal message, empty when the proposal was useful
        QStringList lignes;  // lines added to the list of proposals
        QString commentaire; // the computer's answer in its bubble (empty: unchanged)
        bool gagne = false;
    };

    // Draws the number of a new game for `module` and clears the game's counts.
    // Returns the sentence that opens the game.
    QString Nouveau_Nombre(int module, const Parametres_Exercice &parametres, Random &hasard, QChar separateur);

    // `x` is the number read from `tape`, the text the pupil typed.
    Avis proposer(int module, double x, const QString &tape, QChar separateur);

    void remettreEssaisAZero() { nbRep_ = 0; }

    double Nb_Mystere() const { return tirage_.Nb_Mystere; }
    qint64 Nb_Carre() const { return tirage_.Nb_Carre; }
    int Nb_Rep() const { return nbRep_; }
    int Nb_Stupide() const { return nbStupide_; }

private:
    Avis proposerMystere(double x, const QString &tape, QChar separateur);
    Avis proposerRacine(double x, const QString &tape, QChar separateur) const;

    Tatonner::Tirage tirage_;
    // The last proposals judged too small and too big in this game; none yet at its start.
    std::optional<double> borneBasse_;
    std::optional<double> borneHaute_;
    int nbRep_ = 0;
    int nbStupide_ = 0;
};

// Averages over the games won since the window was last activated.
class Moyennes_Tatonner {
public:
    void effacer();
    // Module 21: whole numbers; each new average is the whole part of the quotient.
    void ajouterPartieEntiere(int nbRep, int temps);
    // Module 22: real numbers.
    void ajouterPartieReelle(int nbRep, int temps);
    // Module 22 cuts both averages to one decimal after every proposal.
    void couperAUneDecimale();

    int Rep_OK() const { return repOk_; }
    double Nb_Essais_Moyen() const { return essais_; }
    double Temps_Moyen() const { return temps_; }

private:
    int repOk_ = 0;
    double essais_ = 0;
    double temps_ = 0;
};

// The game of the Tatonner window, in one of three states:
// - Regle: the rules are shown; no number is drawn and the clock stands still;
// - Question: a number is to be found, the clock runs, proposals are judged;
// - Fini: the number was found; the clock stands still and only a new game starts again.
// A game starts at zero (time, proposals, useless proposals); the averages cover the games won
// since the window was last activated. Each event acts only in the states that name it and
// returns whether it acted.
class Jeu_Tatonner {
public:
    enum class Etat { Regle, Question, Fini };

    Etat etat() const { return etat_; }
    bool horlogeEnMarche() const { return etat_ == Etat::Question; }

    // The window's activation: the rules, every count at zero.
    void activer();
    // "Relire la règle", a dialog or leaving the window: the rules; the game under way is dropped.
    void montrerRegle();
    // "Jouer maintenant !" (from the rules) and "Recommencer" (after a win): a new number, the
    // clock from zero. Returns the sentence that opens the game, nothing in another state.
    std::optional<QString> jouer(int module, const Parametres_Exercice &parametres, Random &hasard, QChar separateur);
    std::optional<QString> recommencer(int module, const Parametres_Exercice &parametres, Random &hasard,
                                       QChar separateur);
    // One second of the clock.
    bool seconde();
    // Five seconds of penalty (the pupil did not leave after all).
    bool penalite();
    // A proposal read as `x` from the text `tape`; a win ends the game and counts in the averages.
    std::optional<Partie_Tatonner::Avis> proposer(int module, double x, const QString &tape, QChar separateur);

    const Partie_Tatonner &partie() const { return partie_; }
    const Moyennes_Tatonner &moyennes() const { return moyennes_; }
    int Temps() const { return temps_; }

private:
    QString nouvellePartie(int module, const Parametres_Exercice &parametres, Random &hasard, QChar separateur);

    Etat etat_ = Etat::Regle;
    Partie_Tatonner partie_;
    Moyennes_Tatonner moyennes_;
    int temps_ = 0;
};

namespace Tatonner {
// A proposal as the pupil typed it: a point is read as the decimal separator, like the comma
// and the keypad's decimal key. Nothing when the whole text is not a number.
std::optional<double> lireProposition(const QString &tape, QChar separateur);
} // namespace Tatonner
