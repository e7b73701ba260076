#pragma once

#include "shell/platform/textfiles.h"

#include <QByteArray>
#include <QString>

// What a pupil may leave in a class folder open to all, at the name of a settings file or of its
// lock: the programs must neither hang on it nor reach outside the folder through it.
enum class Piege {
    LienDehors,     // a link to a file outside the class folder, whose bytes must stay as they are
    Tube,           // a FIFO: opened to be read, it blocks until a writer comes
    Dossier,        // a folder
    LienZero,       // a link to /dev/zero, which never ends
    VerrouEtranger, // a lock left by a program of another computer, gone: it never changes
};

// The outside file's content: settings that differ from every default, so that a reader that
// followed the link would be seen.
inline const QByteArray kOctetsDehors = "[Fluence]\nSecondes=9\n\n[Tom]\ntaille=200\ntemps=X10\n";

// Puts `piege` at `nom`; a LienDehors points to `dehors`, written with kOctetsDehors first.
bool poserPiege(Piege piege, const QString &nom, const QString &dehors);

// The file type standing at `nom` (S_IFREG, S_IFLNK...), without following a link; 0 when none.
unsigned typeA(const QString &nom);

// Adds the rows of the current test's table for the settings file `fichier`: each trap at the file
// and at its lock "<fichier>.lock", with the status of a write then (columns "nom", "piege" and
// "ecriture"). A lock that never changes is taken over; anything else refuses the write.
void lignesPieges(const QString &fichier);
