/*
 * Stateless functions behind the lesson window. They turn grid coordinates into twips, place and
 * index the 121 markers, match typed coordinates and decide what a plotting press does. They also
 * list the lines and tick labels to draw and compute a midpoint. The window calls the drawing and
 * placing functions while it is built, Tracer and Calculer_Milieu on each button press.
 */
#include "segmira/lecon.h"

#include "segmira/nombres.h"

#include <cmath>

namespace segmira {

// Screen y grows downward, so y is subtracted: (2, 3) gives (3480 + 720, 3240 − 1080) = (4200,
// 2160).
QPoint Point_Twips(int x, int y) { return {Origine_X + Twips_Par_Unite * x, Origine_Y - Twips_Par_Unite * y}; }

QRect Rect_Marqueur(int x, int y)
{
    const QPoint p = Point_Twips(x, y);
    // For (0, 0) the marker is (3240, 3120) with size 495 × 375.
    return {p.x() - Croix_Dans_Marqueur.x(), p.y() - Croix_Dans_Marqueur.y(), 495, 375};
}

// (-5, -5) gives 0, (0, 0) gives 60 and (5, 5) gives 120.
int Index_Marqueur(int x, int y) { return (x - Coordonnee_Mini) * 11 + (y - Coordonnee_Mini); }

// The inverse of Index_Marqueur: 60 gives (60 / 11 − 5, 60 % 11 − 5) = (0, 0).
QPoint Coordonnees_Marqueur(int index) { return {index / 11 + Coordonnee_Mini, index % 11 + Coordonnee_Mini}; }

bool Texte_De_Coordonnee(QStringView texte, int *valeur)
{
    const QString chiffres = Chiffres_Occidentaux(texte);
    for (int v = Coordonnee_Mini; v <= Coordonnee_Maxi; ++v) {
        // The comparison is exact, so after digit conversion the text must be one of "-5", "-4", …
        // "5", as QString::number writes them.
        if (chiffres == QString::number(v)) {
            // A null pointer only tests the text.
            if (valeur)
                *valeur = v;
            return true;
        }
    }
    return false;
}

std::optional<QPoint> Point_A_Placer(QStringView texteX, QStringView texteY)
{
    int x = 0;
    int y = 0;
    // If x does not match, y is not read and nothing is returned.
    if (Texte_De_Coordonnee(texteX, &x) && Texte_De_Coordonnee(texteY, &y))
        return QPoint(x, y);
    return std::nullopt;
}

bool Hors_Grille(QStringView texteX, QStringView texteY, QStringView separateur)
{
    const auto x = Lire_Nombre(texteX, separateur);
    const auto y = Lire_Nombre(texteY, separateur);
    // Only values above 5 count; a text Lire_Nombre cannot read gives an empty optional and does
    // not count. "7" and "2" give true, "2.5" and "1" give false.
    return (x && *x > Coordonnee_Maxi) || (y && *y > Coordonnee_Maxi);
}

Resultat_Trace Tracer(QStringView texteX, QStringView texteY, QStringView separateur)
{
    // The two fields are computed independently of each other.
    return {Point_A_Placer(texteX, texteY), Hors_Grille(texteX, texteY, separateur)};
}

QList<Trait> Traits_Grille()
{
    QList<Trait> traits;
    // Vertical lines at x = -5..5 except 0, from Y 1440 to 5400.
    for (int x = Coordonnee_Mini; x <= Coordonnee_Maxi; ++x) {
        if (x == 0)
            continue;
        const int X = Point_Twips(x, 0).x();
        traits.append({QStringLiteral("Grille_V_%1").arg(x), QLine(X, 1440, X, 5400), Couleur_Grille, 1});
    }
    // Horizontal lines at y = 5..-6 except 0, from X 1680 to 5280.
    for (int y = Coordonnee_Maxi; y >= -6; --y) {
        if (y == 0)
            continue;
        const int Y = Point_Twips(0, y).y();
        traits.append({QStringLiteral("Grille_H_%1").arg(y), QLine(1680, Y, 5280, Y), Couleur_Grille, 1});
    }
    // The axes are 5 pixels wide and cross at the origin (3480, 3240); appending them last draws
    // them over the grid.
    traits.append({QStringLiteral("Line2"), QLine(1200, 3240, 5640, 3240), Bleu_Fonce, 5});
    traits.append({QStringLiteral("Line1"), QLine(3480, 960, 3480, 5760), Bleu_Fonce, 5});
    return traits;
}

QList<Trait> Traits_Cadre_Milieu()
{
    // The rectangle (6600, 2400)-(10560, 5520).
    constexpr int g = 6600, h = 2400, d = 10560, b = 5520;
    return {
        {QStringLiteral("Cadre_Haut"), QLine(g, h, d, h), Couleur_Cadre, 4},
        {QStringLiteral("Cadre_Droit"), QLine(d, h, d, b), Couleur_Cadre, 4},
        {QStringLiteral("Cadre_Bas"), QLine(g, b, d, b), Couleur_Cadre, 4},
        {QStringLiteral("Cadre_Gauche"), QLine(g, h, g, b), Couleur_Cadre, 4},
    };
}

QString Texte_Graduation(int valeur)
{
    if (valeur == 0)
        return {};
    // -3 gives "3-".
    if (valeur < 0)
        return QString::number(-valeur) + u'-';
    return QString::number(valeur);
}

QList<Graduation> Graduations()
{
    QList<Graduation> g;
    // On the y axis at left 3240: 5..1 at tops 1320..2760, -1..-5 at tops 3600..5040.
    const int topsPositifs[] = {1320, 1680, 2040, 2400, 2760};
    for (int k = 0; k < 5; ++k) {
        const int v = 5 - k;
        g.append({QStringLiteral("Graduation_Y_%1").arg(v), Texte_Graduation(v), QPoint(3240, topsPositifs[k])});
    }
    const int topsNegatifs[] = {3600, 3960, 4320, 4680, 5040};
    for (int k = 0; k < 5; ++k) {
        const int v = -(k + 1);
        g.append({QStringLiteral("Graduation_Y_%1").arg(v), Texte_Graduation(v), QPoint(3240, topsNegatifs[k])});
    }
    // On the x axis at top 3360: -5..-1 at lefts 1560..3000, 1..5 at lefts 3720..5160.
    const int leftsNegatifs[] = {1560, 1920, 2280, 2640, 3000};
    for (int k = 0; k < 5; ++k) {
        const int v = k - 5;
        g.append({QStringLiteral("Graduation_X_%1").arg(v), Texte_Graduation(v), QPoint(leftsNegatifs[k], 3360)});
    }
    const int leftsPositifs[] = {3720, 4080, 4440, 4800, 5160};
    for (int k = 0; k < 5; ++k) {
        const int v = k + 1;
        g.append({QStringLiteral("Graduation_X_%1").arg(v), Texte_Graduation(v), QPoint(leftsPositifs[k], 3360)});
    }
    return g;
}

Milieu Calculer_Milieu(QStringView x1, QStringView y1, QStringView x2, QStringView y2)
{
    // Halved before the sum: two coordinates of 1e308 have a midpoint, not an infinity.
    const auto milieu = [](double a, double b) {
        const double somme = a + b;
        return std::isfinite(somme) || !std::isfinite(a) || !std::isfinite(b) ? somme / 2 : a / 2 + b / 2;
    };
    return {milieu(Valeur_Texte(x1), Valeur_Texte(x2)), milieu(Valeur_Texte(y1), Valeur_Texte(y2))};
}

} // namespace segmira
