/*
 * Builds the catalogue entries for the timed Rapide modules 11 to 16. Each Module carries four
 * levels (an explanation, often a second line with its time limit, paired with the entries it
 * writes), either a personalised frame or sansPersonnalise, a help text and a RegleRapide. The
 * helper functions turn the personalised values into entries. aideUnites gives the units module a
 * help text that changes with the level, in place of a fixed one.
 */
#include "shell/catalogue_lignes.h"

namespace LignesCatalogue {

namespace {

// Second lines that state a level's time limit; each matches the last Delai_Maxi that level
// writes.
const QString k60 = QStringLiteral("60 secondes maximum");
const QString k30 = QStringLiteral("30 secondes maximum");
const QString k20 = QStringLiteral("20 secondes maximum");

// Each rule holds an instruction to the pupil in touches and a number in moyenneVisee: 2 for the
// keypad rule and 5 for the other two.
const RegleRapide kPaveNumerique{QStringLiteral("(Utilise les touches de droite du clavier)"), 2};
const RegleRapide kPoint{QStringLiteral("(Utilise le point, et non la virgule)"), 5};
const RegleRapide kSansParentheses{QStringLiteral("(N'utilise pas de parenthèses)"), 5};

QList<Ecriture> tablesPersonnalisees(const Personnalise &perso)
{
    // nb2 gives the time limit and nb1 the highest table; Somme_Mini takes nb1 but never more than
    // 10. Example: nb1 at 7 writes 7, and nb1 at 15 writes 10.
    return {nombre(C::Delai_Maxi, perso.nb2), nombre(C::Table_Maxi, perso.nb1),
            nombre(C::Somme_Mini, perso.nb1 < 10 ? perso.nb1 : 10)};
}

QList<Ecriture> puissancesPersonnalisees(const Personnalise &perso)
{
    // nb2 gives the time limit and oui switches Division on or off.
    return {nombre(C::Delai_Maxi, perso.nb2), ouiNon(C::Division, perso.oui)};
}

QList<Ecriture> calculMentalPersonnalise(const Personnalise &perso)
{
    // nb2 gives the time limit and nb1 gives Valeur_Maxi.
    return {nombre(C::Delai_Maxi, perso.nb2), nombre(C::Valeur_Maxi, perso.nb1)};
}

// Header row of the length units, the first line of the help at levels 1 and 2.
const QString kTableLongueurs = QStringLiteral("|  km |  hm | dam |  m  |  dm |  cm |  mm |");

// The table of units that helps at the level shown.
std::optional<QString> aideUnites(const QString &niveau)
{
    // The level arrives as text and is compared as text. "1" gives lengths with a worked
    // conversion, "2" gives lengths, masses and capacities with an empty row to fill, "3" gives
    // areas and "4" gives volumes, each with its example. Any other text gives no help.
    if (niveau == QLatin1String("1"))
        return lignes({kTableLongueurs, QStringLiteral("|     |  0  |  2  |     |     |     |     |"), QString(),
                       QStringLiteral("   0,2 hm = 0,02 km = 20 m = 2000 cm")});
    if (niveau == QLatin1String("2"))
        return lignes({kTableLongueurs, QStringLiteral("|  kg |  hg | dag |  g  |  dg |  cg |  mg |"),
                       QStringLiteral("|  kl |  hl | dal |  l  |  dl |  cl |  ml |"),
                       QStringLiteral("|     |     |     |     |     |     |     |")});
    // Areas take two digits per unit column, so 2 dam² is written "0 2" and reads as 200 m² once
    // the zeros to its right are filled in.
    if (niveau == QLatin1String("3"))
        return lignes({QStringLiteral("| km² | hm² |dam² | m²  | dm² | cm² | mm² |"),
                       QStringLiteral("|     |   0 | 0 2 | 0 0 | 0 0 |     |     |"), QString(),
                       QStringLiteral("2 dam² = 0,02 hm² = 200 m² = 20 000 dm²")});
    // Volumes take three digits per column: 2 dam³ is written "002" and becomes 2 000 m³ once one
    // more column of zeros is added.
    if (niveau == QLatin1String("4"))
        return lignes({QStringLiteral("| km³ | hm³ |dam³ | m³  | dm³ | cm³ | mm³ |"),
                       QStringLiteral("|     |   0 | 002 | 000 | 000 |     |     |"), QString(),
                       QStringLiteral("2 dam³ = 0,002 hm³ = 2 000 m³ = 2 000 000 dm³")});
    return std::nullopt;
}

} // namespace

// The modules are returned in the order 11, 12, 14, 13, 15, 16, and the letters A to F follow that
// order rather than the numbers.
std::vector<Module> modulesRapides()
{
    // Across the levels, Table_Maxi runs 7, 10, 11, 13 and Somme_Mini 0, 6, 12, 12, with time
    // limits of 10, 5, 7 and 10. The personalised frame shows the highest-table slider and the
    // time slider, hides the choice and gives it no caption, and writes through
    // tablesPersonnalisees.
    Module tables{
        .numero = 11,
        .famille = Famille::Rapide,
        .titre = QStringLiteral("Tables de Multiplication"),
        .infoBulle = QStringLiteral("Deviens un expert en tables, et bats ton record de rapidité !"),
        .lettre = QLatin1Char('A'),
        .niveaux = {{{QStringLiteral("Tables jusqu'au 7, 10 secondes maximum"),
                      {T(C::Delai_Maxi, "10"), T(C::Table_Maxi, "7"), T(C::Somme_Mini, "0")}},
                     {QStringLiteral("Toutes les tables, 5 secondes maximum"),
                      {T(C::Delai_Maxi, "5"), T(C::Table_Maxi, "10"), T(C::Somme_Mini, "6")}},
                     {lignes({QStringLiteral("Tables jusqu'au 11 !"), QStringLiteral("7 secondes maximum...")}),
                      {T(C::Delai_Maxi, "7"), T(C::Table_Maxi, "11"), T(C::Somme_Mini, "12")}},
                     {lignes({QStringLiteral("Tables jusqu'au 13 !"), QStringLiteral("10 secondes maximum...")}),
                      {T(C::Delai_Maxi, "10"), T(C::Table_Maxi, "13"), T(C::Somme_Mini, "12")}}}},
        .personnalise = {true, montre(kTableMaxi, 20, 7), montre(kTempsMaxi), Affichage::Cache, std::nullopt,
                         tablesPersonnalisees},
        .aide = QStringLiteral("Les tables sont à connaître par coeur..."),
        .regle = kPaveNumerique};

    // Division is off at levels 1 and 2 and on at levels 3 and 4. Levels 3 and 4 write the same
    // entries and differ only in their explanations, and level 1 writes a 60-second Delai_Maxi.
    // The personalised frame hides the first slider and shows the time slider and the "Divisions"
    // choice.
    Module puissancesDeDix{
        .numero = 12,
        .famille = Famille::Rapide,
        .titre = QStringLiteral("Opérations avec 10, 100 et 1000"),
        .infoBulle = QStringLiteral("Déplace les virgules..."),
        .lettre = QLatin1Char('B'),
        .niveaux = {{{lignes({QStringLiteral("Multiplications par 10"), QStringLiteral("pas de chronomètre")}),
                      {T(C::Delai_Maxi, "60"), Non(C::Division)}},
                     {lignes({QStringLiteral("Multiplications par 10 ou 100"), k30}),
                      {T(C::Delai_Maxi, "30"), Non(C::Division)}},
                     {lignes({QStringLiteral("Multiplications et divisions par 10, 100 et 1000"), k30}),
                      {T(C::Delai_Maxi, "30"), Oui(C::Division)}},
                     {lignes({QStringLiteral("Additions, multiplications et divisions par 10, 100 et 1000"), k30}),
                      {T(C::Delai_Maxi, "30"), Oui(C::Division)}}}},
        .personnalise = {true, kCache, montre(kTempsMaxi), Affichage::Montre, QStringLiteral("Divisions"),
                         puissancesPersonnalisees},
        .aide = lignes({QStringLiteral("Pour multiplier par 10, 100 ou 1000, on décale la virgule de 1, 2 ou 3 crans "
                                       "vers le droite..."),
                        QStringLiteral(" Attention à ne pas mélanger les multiplications et les additions (plus "
                                       "simples...)"),
                        QStringLiteral("Exemple :  2,3 x 100 = 230  "),
                        QStringLiteral("-------    2,3 + 100 = 102,3")}),
        .regle = kPoint};

    // Levels combine Soustraction and Multiplication as their entries show. Valeur_Maxi is 25 up
    // to level 3 and 100 at level 4, and the time limit drops from 60 to 20 at level 3. In the
    // personalised frame, the "Nombre maxi :" slider gives Valeur_Maxi and the time slider gives
    // Delai_Maxi.
    Module calculMental{
        .numero = 14,
        .famille = Famille::Rapide,
        .titre = QStringLiteral("Calcul Mental"),
        .infoBulle = QStringLiteral("As-tu l'esprit vif ?"),
        .lettre = QLatin1Char('C'),
        .niveaux = {{{lignes({QStringLiteral("Additions"), k60}),
                      {T(C::Delai_Maxi, "60"), Non(C::Soustraction), Non(C::Multiplication), T(C::Valeur_Maxi, "25")}},
                     {lignes({QStringLiteral("Additions, soustractions"), k60}),
                      {T(C::Delai_Maxi, "60"), Oui(C::Soustraction), Non(C::Multiplication), T(C::Valeur_Maxi, "25")}},
                     {lignes({QStringLiteral("Additions, soustractions plus difficiles"), k20}),
                      {T(C::Delai_Maxi, "20"), Non(C::Soustraction), Oui(C::Multiplication), T(C::Valeur_Maxi, "25")}},
                     {lignes({QStringLiteral("Additions, soustractions et multiplications"), k20}),
                      {T(C::Delai_Maxi, "20"), Oui(C::Soustraction), Oui(C::Multiplication),
                       T(C::Valeur_Maxi, "100")}}}},
        .personnalise = {true, montre(QStringLiteral("Nombre maxi :"), 200, 25), montre(kTempsMaxi), Affichage::Cache,
                         std::nullopt, calculMentalPersonnalise},
        .aide = lignes({QStringLiteral("Mets ton cerveau en action..."),
                        QStringLiteral("Je ne peux pas te donner d'autres conseils...")}),
        .regle = kSansParentheses};

    // Module 13 comes after 14 both here and in the returned list. Multiplication stays off at
    // every level, Decimaux is on at levels 2 and 4, Soustraction at 3 and 4, and Valeur_Maxi runs
    // 10, 100, 25, 150; there is no personalised level.
    Module relatifsAdditifs{.numero = 13,
                            .famille = Famille::Rapide,
                            .titre = QStringLiteral("Les relatifs (+ et -)"),
                            .infoBulle = QStringLiteral("Ne te perds pas dans les signes..."),
                            .lettre = QLatin1Char('D'),
                            .niveaux = {{{lignes({QStringLiteral("Additions"), k60}),
                                          {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction),
                                           Non(C::Decimaux), T(C::Valeur_Maxi, "10")}},
                                         {lignes({QStringLiteral("Additions de décimaux"), k60}),
                                          {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction),
                                           Oui(C::Decimaux), T(C::Valeur_Maxi, "100")}},
                                         {lignes({QStringLiteral("Additions, soustractions"), k60}),
                                          {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Oui(C::Soustraction),
                                           Non(C::Decimaux), T(C::Valeur_Maxi, "25")}},
                                         {lignes({QStringLiteral("Additions, soustractions de décimaux"), k60}),
                                          {Non(C::Multiplication), T(C::Delai_Maxi, "60"), Oui(C::Soustraction),
                                           Oui(C::Decimaux), T(C::Valeur_Maxi, "150")}}}},
                            .personnalise = sansPersonnalise(),
                            .aide = lignes({QStringLiteral("Exemples :  (-2) + (-3) = (-5)"),
                                            QStringLiteral("-------- :   (2) + (-3) = (-1)"),
                                            QStringLiteral("            (-2) +  (3) = (+1)")}),
                            .regle = kSansParentheses};

    // Multiplication is on at every level and Soustraction from level 3, while Valeur_Maxi runs
    // 10, 15, 100, 200.
    Module relatifsMultiplicatifs{
        .numero = 15,
        .famille = Famille::Rapide,
        .titre = QStringLiteral("Les relatifs (Mult.)"),
        .infoBulle = QStringLiteral("Toujours des signes, mais plus d'opérations"),
        .lettre = QLatin1Char('E'),
        .niveaux = {{{lignes({QStringLiteral("multiplications"), k60}),
                      {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction), T(C::Valeur_Maxi, "10")}},
                     {lignes({QStringLiteral("multiplications plus difficiles"), k60}),
                      {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), Non(C::Soustraction), T(C::Valeur_Maxi, "15")}},
                     {lignes({QStringLiteral("Additions, soustractions, multiplications"), k60}),
                      {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), Oui(C::Soustraction), T(C::Valeur_Maxi, "100")}},
                     // The time limit is written twice: the second one holds.
                     {lignes({QStringLiteral("Additions, soustractions et multiplications"), k20}),
                      {Oui(C::Multiplication), T(C::Delai_Maxi, "60"), T(C::Delai_Maxi, "20"), Oui(C::Soustraction),
                       T(C::Valeur_Maxi, "200")}}}},
        .personnalise = sansPersonnalise(),
        // Products of signed numbers: every example is a multiplication.
        .aide = lignes({QStringLiteral("Exemples :  (-2) x (-3) = (+6)"),
                        QStringLiteral("-------- :   (2) x (-3) = (-6)"),
                        QStringLiteral("            (-2) x  (3) = (-6)")}),
        .regle = kSansParentheses};

    // At a 60-second limit, Table_Maxi runs 1, 3, 4, 5, Nb_Facteurs 2, 5, 3, 2 and Valeur_Maxi 10,
    // 100, 100, 10. The help comes from aideUnites for each level instead of a fixed aide. The
    // rule copies kPoint's text and number and sets its third field to true.
    Module unites{
        .numero = 16,
        .famille = Famille::Rapide,
        .titre = QStringLiteral("Les unités de mesure..."),
        .infoBulle = QStringLiteral("Jongle avec les unités..."),
        .lettre = QLatin1Char('F'),
        .niveaux =
            {{{lignes({QStringLiteral("mètres, chiffres simples"), k60}),
               {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "1"), T(C::Nb_Facteurs, "2"), T(C::Valeur_Maxi, "10")}},
              {lignes({QStringLiteral("mètres, litres, grammes plus difficiles"), k60}),
               {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "3"), T(C::Nb_Facteurs, "5"), T(C::Valeur_Maxi, "100")}},
              {lignes({QStringLiteral("mètres carrés"), k60}),
               {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "4"), T(C::Nb_Facteurs, "3"), T(C::Valeur_Maxi, "100")}},
              {lignes({QStringLiteral("metres cubes"), k60}),
               {T(C::Delai_Maxi, "60"), T(C::Table_Maxi, "5"), T(C::Nb_Facteurs, "2"), T(C::Valeur_Maxi, "10")}}}},
        .personnalise = sansPersonnalise(),
        .aideSelonNiveau = aideUnites,
        .regle = {kPoint.touches, kPoint.moyenneVisee, true}};

    return {tables, puissancesDeDix, calculMental, relatifsAdditifs, relatifsMultiplicatifs, unites};
}

} // namespace LignesCatalogue
