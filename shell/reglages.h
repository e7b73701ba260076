#pragma once

#include <QString>

#include <memory>

class QSettings;

// QSettings opens, reads and writes its file by itself, with no check of what lies there: every
// QSettings of chiffrix is made, and synced, through these, which first make sure that its file
// is missing or a regular file of a bounded size (a FIFO there would block, a device would be
// read or replaced).
namespace Reglages {

inline constexpr qint64 kTailleMaxi = 1024 * 1024;

QString cheminParDefaut(); // the user's Chiffrix.conf (GenericConfigLocation/Chiffrix/Chiffrix.conf)

// Missing, or a regular file (a link to one included) of at most kTailleMaxi bytes.
bool fichierUtilisable(const QString &chemin);

// The settings of `chemin` (the user's own when empty), or nothing when that file is not usable.
std::unique_ptr<QSettings> ouvrir(const QString &chemin = {});

// Writes the changes once the file is checked again; false when it was not written.
bool synchroniser(QSettings &reglages);

} // namespace Reglages
