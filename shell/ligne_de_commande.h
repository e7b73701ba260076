#pragma once

#include <QStringList>
#include <optional>

// Options of chiffrix that do their work and end without opening the main window.
// Returns the exit status when an option was handled.
std::optional<int> executerLigneDeCommande(const QStringList &arguments);
