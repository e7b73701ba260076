#pragma once

#include "shell/platform/textfiles.h"

#include <QString>

// The teacher's settings of the facts journals, in Faits/Reglages.ini of the class folder.
namespace ReglagesFaits {

QString chemin(const QString &dossierClasse);

// The fluency time in seconds, from 1 to 10: 3 when missing, unreadable or out of bounds.
int fluenceSecondes(const QString &dossierClasse);
// Ok once written; Failed when the value is out of bounds or the class folder is missing, else why not.
TextFiles::WriteResult retenirFluence(const QString &dossierClasse, int secondes);

} // namespace ReglagesFaits
