#include "dialogs/textes_aide.h"

#include <QStringList>

#include <array>

namespace {

const std::array<LigneTouche, 11> kLignes = {{
    {1, 420, QStringLiteral("Aide"), QStringLiteral("F1"), false, 2880},
    {4, 735, QStringLiteral("Niveau"), QStringLiteral("F2 + F1 ou F2..."), false, 2400},
    {2, 1080, QStringLiteral("Paramètres"), QStringLiteral("F3"), true, 2880},
    {5, 1440, QStringLiteral("Changer le score"), QStringLiteral("F4"), true, 2880},
    {7, 1800, QStringLiteral("Augmenter la mise"), QStringLiteral("F5"), false, 2880},
    {6, 2040, QStringLiteral("Diminuer la mise"), QStringLiteral("F6"), false, 2880},
    {3, 2520, QStringLiteral("Valider / changer de champ"), QStringLiteral("Entr"), false, 2880},
    {8, 2880, QStringLiteral("Corriger"), QStringLiteral("<---"), false, 2880},
    {10, 3240, QStringLiteral("Quitter"), QStringLiteral("ESC"), false, 2880},
    {9, 3585, QStringLiteral("Passer en mode maître"), QStringLiteral("[CTRL] + M"), false, 2400},
    {0, 3960, QStringLiteral("A propos de Chiffrix..."), QString(), false, 2880},
}};

QString lignes(const QStringList &liste) { return liste.join(QLatin1Char('\n')); }

const QString kTableLongueurs = QStringLiteral("|  km |  hm | dam |  m  |  dm |  cm |  mm |");

std::optional<QString> unites(const QString &niveau)
{
    if (niveau == QLatin1String("1"))
        return lignes({kTableLongueurs, QStringLiteral("|     |  0  |  2  |     |     |     |     |"), QString(),
                       QStringLiteral("   0,2 hm = 0,02 km = 20 m = 2000 cm")});
    if (niveau == QLatin1String("2"))
        return lignes({kTableLongueurs, QStringLiteral("|  kg |  hg | dag |  g  |  dg |  cg |  mg |"),
                       QStringLiteral("|  kl |  hl | dal |  l  |  dl |  cl |  ml |"),
                       QStringLiteral("|     |     |     |     |     |     |     |")});
    if (niveau == QLatin1String("3"))
        return lignes({QStringLiteral("| km² | hm² |dam² | m²  | dm² | cm² | mm² |"),
                       QStringLiteral("|     |   0 | 0 2 | 0 0 | 0 0 |     |     |"), QString(),
                       QStringLiteral("2 dam² = 0,02 hm² = 200 m² = 20 000 dm²")});
    if (niveau == QLatin1String("4"))
        return lignes({QStringLiteral("| km³ | hm³ |dam³ | m³  | dm³ | cm³ | mm³ |"),
                       QStringLiteral("|     |   0 | 002 | 000 | 000 |     |     |"), QString(),
                       QStringLiteral("2 dam³ = 0,002 hm³ = 2 000 m³ = 2 000 000 dm³")});
    return std::nullopt;
}

} // namespace

std::span<const LigneTouche> lignesTouches() { return kLignes; }

QString messageTouche(const QString &fonction, const QString &touche)
{
    return QStringLiteral("Pour la fonction ") + fonction + QStringLiteral(", utilisez la touche ") + touche;
}

std::optional<QString> texteAideEleve(int module, const QString &niveau)
{
    switch (module) {
    case 11:
        return QStringLiteral("Les tables sont à connaître par coeur...");
    case 12:
        return lignes({QStringLiteral("Pour multiplier par 10, 100 ou 1000, on décale la virgule de 1, 2 ou 3 crans "
                                      "vers le droite..."),
                       QStringLiteral(" Attention à ne pas mélanger les multiplications et les additions (plus "
                                      "simples...)"),
                       QStringLiteral("Exemple :  2,3 x 100 = 230  "), QStringLiteral("-------    2,3 + 100 = 102,3")});
    case 13:
        return lignes({QStringLiteral("Exemples :  (-2) + (-3) = (-5)"),
                       QStringLiteral("-------- :   (2) + (-3) = (-1)"),
                       QStringLiteral("            (-2) +  (3) = (+1)")});
    case 14:
        return lignes({QStringLiteral("Mets ton cerveau en action..."),
                       QStringLiteral("Je ne peux pas te donner d'autres conseils...")});
    case 15:
        // Products of signed numbers: every example is a multiplication.
        return lignes({QStringLiteral("Exemples :  (-2) x (-3) = (+6)"),
                       QStringLiteral("-------- :   (2) x (-3) = (-6)"),
                       QStringLiteral("            (-2) x  (3) = (-6)")});
    case 16:
        return unites(niveau);
    default:
        return QStringLiteral("Désolé, il n'y a pas d'aide dans ce module...");
    }
}
