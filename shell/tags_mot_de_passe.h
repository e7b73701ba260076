#pragma once

#include <QString>

// What the password unlocks, written to the tag `Form_Mot_De_Passe` by the window that opens the
// password dialog and read by the dialog.
namespace TagMotDePasse {
inline const QString Parametres = QStringLiteral("PARAMETRES");         // the settings
inline const QString Total_Efficace = QStringLiteral("TOTAL EFFICACE"); // a new points total
inline const QString Accessibilite = QStringLiteral("ACCESSIBILITE");   // the pupils' accessibility settings
inline const QString Journaux_Faits = QStringLiteral("JOURNAUX");       // the pupils' facts journals
} // namespace TagMotDePasse
