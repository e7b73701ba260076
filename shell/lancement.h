#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct EtatPartage;

// Who plays: one pupil, or two in a duel (the Rapide window alone plays duels).
struct Joueurs {
    QString premier;
    QString second; // empty for one player
    bool duel = false;

    bool operator==(const Joueurs &) const = default;
};

// What a game is launched with and belongs to. The window keeps it: another module or quiz file
// is another module at its level 1, other players (names or number) a new game at question 1.
struct Lancement {
    int module = 0;
    qint16 niveau = 1;
    Joueurs joueurs;
    QString source; // the quiz file of module 24; empty for modules that draw their own questions
};

// The players named in the names dialog; `duel` when two play one Rapide game.
Joueurs joueursInscrits(const EtatPartage &etat, bool duel = false);
// The duel is asked on the main window ("Nombre de joueurs : 2").
bool duelDemande(const EtatPartage &etat);

// What a window does with a launch, against the game it keeps.
enum class Reprise {
    Continuer,       // the same module and players: the game goes on where it was
    NouveauxJoueurs, // a new game at question 1, on its rules, at the same level
    NouveauModule,   // another module (or quiz file): its level 1, a new game on its rules
};
Reprise reprise(const Lancement &enCours, const Lancement &demande);

// The game a module window plays, and the launches it is sent. The window keeps its module,
// level, players and source here; nothing of it is read back from a label.
class PartieLancee {
public:
    // A launch from the main window; it takes effect at the window's next activation.
    void lancer(const Lancement &demande) { demande_ = demande; }

    // At each activation: the launch received, else the game kept with the players named now
    // (the names dialog may have changed them). Keeps the new game, tells what changed, and makes
    // the window's module the shared current one (the level chooser and the help read it).
    Reprise activer(EtatPartage &etat);

    const Lancement &lancement() const { return enCours_; }
    int module() const { return enCours_.module; }
    bool duel() const { return enCours_.joueurs.duel; }
    void changerNiveau(qint16 niveau) { enCours_.niveau = niveau; }
    // No game kept: the next launch starts anew, whatever it names.
    void oublier() { enCours_ = {}; }

private:
    Lancement enCours_;
    std::optional<Lancement> demande_;
};
