// Fonts: the lesson names "MS Sans Serif" (Arabic character set) everywhere; one table of
// substitutions, installed at start-up, maps it to fonts that hold Arabic here.
#pragma once

#include "segmira/apparence.h"

#include <QFont>
#include <QStringList>

namespace segmira {

inline constexpr auto Police_Lecon = "MS Sans Serif";
inline constexpr double Taille_Par_Defaut = 8.25; // the size of a control that names none

// The families tried for "MS Sans Serif", in order (the later ones fill missing glyphs).
QStringList fontSubstitutes();
// Installs the substitutions once; later calls do nothing.
void installFontSubstitutions();
// "MS Sans Serif" at the given size (installs the substitutions if not yet done), at the pupil's
// text size and spacing. Spacing opens the words only (0.16 em): Arabic letters join, and spacing
// them would break the words apart.
QFont lessonFont(double points = Taille_Par_Defaut, bool bold = false, const Apparence &apparence = {});

} // namespace segmira
