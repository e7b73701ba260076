#pragma once

#include "segmira/apparence.h"

#include <optional>

namespace segmira {

// The options, from one table that also writes --help: --help and --version do their work and end;
// --taille, --espace and --contraste choose how the lesson is shown (into `apparence`). Anything
// else is refused with one line and exit status 2. Returns the exit status when the program is to
// end before opening its window.
std::optional<int> executerLigneDeCommande(int argc, char *argv[], const char *version, Apparence &apparence);

} // namespace segmira
