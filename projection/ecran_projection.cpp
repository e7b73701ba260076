/*
 * Works out the projection screen from lists of screen identifiers, without touching real screens.
 * Indices are zero-based; the teacher sees numbers starting from one.
 */
#include "projection/ecran_projection.h"

namespace EcranProjection {

QString identifiant(const QString &nom, const QSize &taille)
{
    return QStringLiteral("%1 %2x%3").arg(nom).arg(taille.width()).arg(taille.height());
}

int choisir(const QStringList &ecrans, int principal, const QString &choisi)
{
    if (ecrans.isEmpty())
        return -1;
    // A saved choice is used only when a screen with that exact name and size is still present.
    if (const qsizetype garde = choisi.isEmpty() ? -1 : ecrans.indexOf(choisi); garde >= 0)
        return int(garde);
    // When principal is -1, the first screen is taken. With a single screen the loop finds
    // nothing, and index 0, the main window's screen, is returned.
    for (int i = 0; i < ecrans.size(); ++i)
        if (i != principal)
            return i;
    return 0;
}

// Example: with three screens, courant 2 gives 0.
int suivant(int nombre, int courant) { return nombre > 0 ? (courant + 1) % nombre : -1; }

QString liste(const QStringList &ecrans, int principal, int projection)
{
    QStringList lignes;
    for (int i = 0; i < ecrans.size(); ++i) {
        QString ligne = QStringLiteral("%1 : %2").arg(i + 1).arg(ecrans[i]);
        if (i == principal)
            ligne += QStringLiteral(" (fenêtre principale)");
        if (i == projection)
            ligne += QStringLiteral(" (projection)");
        lignes << ligne;
    }
    return lignes.join(QLatin1Char('\n'));
}

std::optional<int> lireNumero(const QString &texte, int nombre)
{
    bool ok = false;
    const int numero = texte.trimmed().toInt(&ok);
    if (!ok || numero < 1 || numero > nombre)
        return std::nullopt;
    return numero - 1;
}

} // namespace EcranProjection
