#pragma once

#include <QString>
#include <QtGlobal>

class FenetreModule;
struct AppContext;

// Applies level `niveau` (1 to 4) of the current module at once, without showing the level
// chooser: the level's parameters, the current level and the level labels of the module windows.
// The restart flag is left as it is; the caller goes on with its own activation. `demandeur`, the
// window that asks, gets its labels written even when the window registry does not hold it.
void appliquerNiveau(AppContext &contexte, qint16 niveau, FenetreModule *demandeur = nullptr);

// Writes the level number and its comment on every module window that exists (and `demandeur`).
void afficherNiveauDesModules(AppContext &contexte, qint16 niveau, const QString &commentaire,
                              FenetreModule *demandeur = nullptr);
