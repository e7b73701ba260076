#pragma once

#include <optional>

// Options of chiffrix that do their work and end without opening any window (they need no
// display: each makes its own QCoreApplication). Returns the exit status when an option was handled.
std::optional<int> executerLigneDeCommande(int argc, char *argv[]);
