#pragma once

#include "shell/platform/textfiles.h"

#include <QStringList>

class Parametres_Exercice;

// The ten lines of Chiffrix.ini: the main fields as they stand, Division and Multiplication as
// "True" / "False".
QStringList lignesChiffrixIni(const Parametres_Exercice &parametres);

// Replaces Chiffrix.ini in the working directory. A file that cannot be written is skipped (the
// settings are in force anyway, and nothing reads the file back); the caller names a link in its
// place, which is never followed.
TextFiles::WriteResult Enregistrer_Parametres(const Parametres_Exercice &parametres);
