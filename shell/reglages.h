#pragma once

#include "shell/platform/textfiles.h"

#include <QString>

#include <functional>
#include <memory>

class QSettings;

// QSettings opens, reads and writes its file by itself, with no check of what lies there: it
// follows a link at the file's name, reads a FIFO or a device, and takes its lock "<file>.lock" by
// reading whatever stands there.
//
// The user's own settings (cheminParDefaut) are made, and synced, through ouvrir() and
// synchroniser(), which first make sure that the file is missing or a regular file of a bounded
// size. The settings files of the class folder, which every pupil may write to, never reach
// QSettings: lireDeClasse() and modifierDeClasse() hand it a private copy of their bytes.
namespace Reglages {

inline constexpr qint64 kTailleMaxi = 1024 * 1024;

QString cheminParDefaut(); // the user's Chiffrix.conf (GenericConfigLocation/Chiffrix/Chiffrix.conf)

// Missing, or a regular file (a link to one included) of at most kTailleMaxi bytes.
bool fichierUtilisable(const QString &chemin);

// The settings of `chemin` (the user's own when empty), or nothing when that file is not usable.
std::unique_ptr<QSettings> ouvrir(const QString &chemin = {});

// Writes the changes once the file is checked again; false when it was not written.
bool synchroniser(QSettings &reglages);

// A settings file of the class folder, in QSettings' ini format, its name looked up without regard
// to case. Its bytes are read by the checked reader (a regular file of at most kTailleMaxi bytes; a
// link at its name is refused, never followed) into a copy in a private folder of the user's own
// temporary folder, where QSettings works: the file keeps the format that stored files rely on
// (QSettings' escaping of sections, keys and values), and QSettings touches nothing of the class
// folder.

// Lets `lire` look at the settings of `chemin`: none when the file is missing. False, and `lire`
// not called, when something other than a regular file stands at its name or it is too large.
// Reading takes no lock: a file is only ever replaced whole, at once.
bool lireDeClasse(const QString &chemin, const std::function<void(QSettings &)> &lire);

// Under our lock "<chemin>.lock" (the name QSettings' own lock had, so that the programs sharing a
// folder still exclude each other), reads the file as lireDeClasse() does, lets `changer` change its
// settings, and replaces the file atomically with what QSettings wrote in the copy. Refused at once,
// with the reason and the file left as it was, when the lock is not a regular file or stays busy,
// when a link or a special file stands at the name, or when the file cannot be read or parsed or
// would grow beyond kTailleMaxi bytes.
TextFiles::WriteResult modifierDeClasse(const QString &chemin, const std::function<void(QSettings &)> &changer);

} // namespace Reglages
