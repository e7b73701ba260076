#pragma once

#include <QStringList>

class Parametres_Exercice;

// The ten lines of Chiffrix.ini: the main fields as they stand, Division and Multiplication as
// "True" / "False".
QStringList lignesChiffrixIni(const Parametres_Exercice &parametres);

// Replaces Chiffrix.ini in the working directory. A file that cannot be written is skipped
// without a word: the settings are in force anyway, and nothing reads the file back.
void Enregistrer_Parametres(const Parametres_Exercice &parametres);
