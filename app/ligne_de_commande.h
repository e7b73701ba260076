#pragma once

#include <optional>

// What the command line leaves to main() when the program goes on to open its windows.
struct Demarrage {
    bool dansDossierClasse = false; // work in the class folder (checked once a message can be shown)
};

// Options of chiffrix, one table that also writes --help. Options that do their work and end
// open no window (they need no display: each makes its own QCoreApplication). Returns the exit
// status when the program is to end: 2 for an unknown option.
std::optional<int> executerLigneDeCommande(int argc, char *argv[], Demarrage &demarrage);
