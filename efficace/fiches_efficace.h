#pragma once

#include "worksheets/fiches.h"

class FenetreEfficaceBase;
struct AppContext;

// Worksheets of the Efficace window's module: each calculation is drawn by the module's generator
// as the game draws it, with the level's parameters; the game, its counter and its calculation on
// show are left as they are.
SourceFiche sourceEfficace(AppContext &contexte, const FenetreEfficaceBase &fenetre);
// The same for `module` at the level that `niveau` reads, with no window.
SourceFiche sourceEfficace(AppContext &contexte, int module, std::function<QString()> niveau);
// "reste" (module 4), "V¯" (6), "/" (5) or "" (1 to 3): the sign between the two answers.
QString secondSigneEfficace(int module);

bool imprimerFicheEfficace(AppContext &contexte, const FenetreEfficaceBase &fenetre, std::optional<int> numero = {});
bool genererFichierEfficace(AppContext &contexte, const FenetreEfficaceBase &fenetre);
