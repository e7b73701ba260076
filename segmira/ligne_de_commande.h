#pragma once

#include <optional>

namespace segmira {

// --help and --version, written from one table; any other argument is refused with exit status 2.
// Returns the exit status when the program is to end before opening its window.
std::optional<int> executerLigneDeCommande(int argc, char *argv[], const char *version);

} // namespace segmira
