#pragma once

#include <QString>

// The teacher's settings of the facts journals, in Faits/Reglages.ini of the class folder.
namespace ReglagesFaits {

QString chemin(const QString &dossierClasse);

// The fluency time in seconds, from 1 to 10: 3 when missing, unreadable or out of bounds.
int fluenceSecondes(const QString &dossierClasse);
// false when the value is out of bounds or was not written.
bool retenirFluence(const QString &dossierClasse, int secondes);

} // namespace ReglagesFaits
