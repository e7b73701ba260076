#pragma once

// Simulated pupils practising the multiplication tables at level 2 of module 11, two games a day,
// with module 11's random draw or with the "Révisions" planner (the model is in the README).

#include <cstdint>

struct ProfilEleve {
    const char *nom;
    double connusAuDebut;     // share of the facts recalled before the first game
    double rappelSecondes;    // median time of a recalled answer
    double calculSecondes;    // median time of an answer worked out
    double calculJuste;       // chance that an answer worked out is right
    double stabiliteInitiale; // S1, days
    double croissance;        // k
};

inline constexpr ProfilEleve kRapide{"quick", 0.70, 1.0, 3.5, 0.90, 1.5, 2.0};
inline constexpr ProfilEleve kMoyen{"average", 0.40, 1.6, 4.5, 0.80, 1.0, 1.5};
inline constexpr ProfilEleve kLent{"slow", 0.15, 2.2, 5.5, 0.65, 0.6, 1.0};

enum class Tirage { Hasard, Revisions };

inline constexpr int kPartiesMaxi = 360;

// The games played until 90 % of the facts are acquired; kPartiesMaxi + 1 when not within
// kPartiesMaxi games.
int partiesJusquAuBut(const ProfilEleve &profil, Tirage tirage, std::uint64_t graine);
