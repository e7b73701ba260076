/*
 * Applies the pupil-name rule: names are trimmed, then compared without case; an empty name
 * matches nothing.
 */
#include "shell/identite_eleve.h"

namespace IdentiteEleve {

QString nom(const QString &tape) { return tape.trimmed(); }

bool meme(const QString &a, const QString &b)
{
    const QString x = nom(a);
    return !x.isEmpty() && x.compare(nom(b), Qt::CaseInsensitive) == 0;
}

} // namespace IdentiteEleve
