/*
 * Builds the lesson's font: the first call installs one substitution table mapping "MS Sans Serif"
 * to fonts that hold Arabic, and every font made after it is scaled by the pupil's text size, with
 * wider word gaps when spacing is on.
 */
#include "segmira/fonts.h"

#include <QFontInfo>

namespace segmira {

QStringList fontSubstitutes()
{
    return {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Liberation Sans")};
}

void installFontSubstitutions()
{
    // A function-level static, so the table is inserted once per run however many fonts are built.
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    QFont::insertSubstitutions(QString::fromLatin1(Police_Lecon), fontSubstitutes());
}

QFont lessonFont(double points, bool bold, const Apparence &apparence)
{
    installFontSubstitutions();
    QFont f(QString::fromLatin1(Police_Lecon));
    f.setPointSizeF(points * apparence.echelle());
    f.setBold(bold);
    if (apparence.espace)
        f.setWordSpacing(0.16 * QFontInfo(f).pixelSize());
    return f;
}

} // namespace segmira
