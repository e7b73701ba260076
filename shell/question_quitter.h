#pragma once

#include "shell/platform/messages.h"

#include <QString>

#include <functional>

// How a window shows a box: straight through the messages seam, or wrapped in its own steps.
using MontrerBoite = std::function<Reponse(const QString &texte, Icone icone, Boutons boutons, const QString &titre)>;

// The question a module window asks before it is left, "Voulez-vous quitter le module <title> ?",
// with Yes and No; true on Yes.
bool confirmerQuitterModule(const QString &titreModule, const MontrerBoite &montrer);
