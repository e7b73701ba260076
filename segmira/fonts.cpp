#include "segmira/fonts.h"

namespace segmira {

QStringList fontSubstitutes()
{
    return {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Noto Sans Arabic"), QStringLiteral("Liberation Sans")};
}

void installFontSubstitutions()
{
    static bool fait = false;
    if (fait)
        return;
    fait = true;
    QFont::insertSubstitutions(QString::fromLatin1(Police_Lecon), fontSubstitutes());
}

QFont lessonFont(double points, bool bold)
{
    installFontSubstitutions();
    QFont f(QString::fromLatin1(Police_Lecon));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace segmira
