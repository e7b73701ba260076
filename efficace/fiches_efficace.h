#pragma once

#include "worksheets/fiches.h"

class Form_Efficace;
struct AppContext;

// The Efficace window as a source of worksheets: each draw calls the window's own generator as a
// game does and reads back the question it put on show. The second sign is settled from the module's layout when the
// source is built.
SourceFiche sourceEfficace(Form_Efficace &fenetre);
// "reste" (module 4), "V¯" (6), "/" (5) or "" (1 to 3), read from what the window shows.
QString secondSigneEfficace(const Form_Efficace &fenetre);

bool imprimerFicheEfficace(AppContext &contexte, Form_Efficace &fenetre);
bool genererFichierEfficace(AppContext &contexte, Form_Efficace &fenetre);
