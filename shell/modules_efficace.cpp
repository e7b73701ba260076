/*
 * Builds the catalogue entries for the written-calculation modules 1 to 6 of the Efficace family.
 * Each Module gives its number, title, tooltip and letter, four levels that pair an explanation
 * with the entries they write, and a personalised frame that turns the chosen values into entries.
 * Additions and subtractions share one level builder, and fractions and square roots share
 * another. Divisions, fractions and square roots have no personalised level.
 */
#include "shell/catalogue_lignes.h"

namespace LignesCatalogue {

namespace {

// Second lines of the level 3 and level 4 explanations of modules 1 to 4.
const QString kALAise = QStringLiteral("Pour ceux qui commencent à se sentir à l'aise...");
const QString kVraimentALAise = QStringLiteral("Pour ceux qui se sentent vraiment à l'aise...");

// One digit count and the comma choice: nb1 sets Dividende_Maxi through neufs, and oui switches
// Virgule.
QList<Ecriture> chiffresEtVirgules(const Personnalise &perso)
{
    return {{C::Dividende_Maxi, neufs(perso.nb1)}, ouiNon(C::Virgule, perso.oui)};
}

// Two digit counts, nb1 for Dividende_Maxi and nb2 for Diviseur_Maxi, plus the comma choice; only
// multiplications use it.
QList<Ecriture> deuxNombresDeChiffres(const Personnalise &perso)
{
    return {{C::Dividende_Maxi, neufs(perso.nb1)}, {C::Diviseur_Maxi, neufs(perso.nb2)}, ouiNon(C::Virgule, perso.oui)};
}

// One captioned slider, the second slider hidden by kCache, and a shown "Virgules" choice, all
// turned into entries by chiffresEtVirgules; additions and subtractions share this frame.
CadrePersonnalise nombreDeChiffres()
{
    return {true,
            montre(QStringLiteral("Nombre de chiffres"), 7, 3),
            kCache,
            Affichage::Montre,
            QStringLiteral("Virgules"),
            chiffresEtVirgules};
}

// The written calculations without a personalised level: the sliders have no caption.
CadrePersonnalise sansCurseurs()
{
    return {false, montre(QString()), montre(QString()), Affichage::Cache, std::nullopt, nullptr};
}

// Four levels whose explanations start with `operations`: 3 and 5 digits without commas, then 4
// and 6 digits with commas. Example: "Additions" gives "Additions à trois chiffres", with
// Dividende_Maxi at 999.
std::array<NiveauModule, 4> niveauxAdditions(const QString &operations)
{
    return {{{operations + QStringLiteral(" à trois chiffres"), {T(C::Dividende_Maxi, "999"), Non(C::Virgule)}},
             {operations + QStringLiteral(" à cinq chiffres"), {T(C::Dividende_Maxi, "99999"), Non(C::Virgule)}},
             {lignes({operations + QStringLiteral(" à quatres chiffres et virgules"), kALAise}),
              {T(C::Dividende_Maxi, "9999"), Oui(C::Virgule)}},
             {lignes({operations + QStringLiteral(" à six chiffres et virgules"), kVraimentALAise}),
              {T(C::Dividende_Maxi, "999999"), Oui(C::Virgule)}}}};
}

// `petites` is the first explanation as given, and the other three start with `nom`. Across the
// levels, Facteur_Maxi runs 5, 5, 7, 11, Nb_Facteurs 1, 2, 2, 3 and Base_Maxi 15, 15, 20, 30.
std::array<NiveauModule, 4> niveauxSimplifications(const QString &petites, const QString &nom)
{
    return {{{petites, {T(C::Facteur_Maxi, "5"), T(C::Nb_Facteurs, "1"), T(C::Base_Maxi, "15")}},
             {nom + QStringLiteral(" simplifiables en deux ou trois étapes seulement"),
              {T(C::Facteur_Maxi, "5"), T(C::Nb_Facteurs, "2"), T(C::Base_Maxi, "15")}},
             {nom + QStringLiteral(" simplifiables en deux ou trois étapes - Calculatrice autorisée..."),
              {T(C::Facteur_Maxi, "7"), T(C::Nb_Facteurs, "2"), T(C::Base_Maxi, "20")}},
             {lignes({nom + QStringLiteral(" plus longues à simplifier"), QStringLiteral("Calculatrice autorisée...")}),
              {T(C::Facteur_Maxi, "11"), T(C::Nb_Facteurs, "3"), T(C::Base_Maxi, "30")}}}};
}

} // namespace

// Returns the six modules in number order, 1 to 6, lettered G to L.
std::vector<Module> modulesEfficace()
{
    Module additions{.numero = 1,
                     .famille = Famille::Efficace,
                     .titre = QStringLiteral("Additions..."),
                     .infoBulle = QStringLiteral("Entraîne-toi à poser des additions"),
                     .lettre = QLatin1Char('G'),
                     .niveaux = niveauxAdditions(QStringLiteral("Additions")),
                     .personnalise = nombreDeChiffres()};

    Module soustractions{.numero = 2,
                         .famille = Famille::Efficace,
                         .titre = QStringLiteral("Soustractions..."),
                         .infoBulle = QStringLiteral("Entraîne-toi à poser des soustractions"),
                         .lettre = QLatin1Char('H'),
                         .niveaux = niveauxAdditions(QStringLiteral("Soustractions")),
                         .personnalise = nombreDeChiffres()};
    // Replaces the first-level explanation that niveauxAdditions built with the text written here.
    soustractions.niveaux[0].explication = QStringLiteral("Soustractions à trois chiffre");

    // The first number's limit is in Dividende_Maxi (999 up to 99999) and the second's in
    // Diviseur_Maxi (9, 29, 99, 999); commas come in at level 3. Both sliders are shown and feed
    // deuxNombresDeChiffres.
    Module multiplications{
        .numero = 3,
        .famille = Famille::Efficace,
        .titre = QStringLiteral("Multiplications..."),
        .infoBulle = QStringLiteral("Entraîne-toi à poser des multiplications"),
        .lettre = QLatin1Char('I'),
        .niveaux = {{{QStringLiteral("Multiplications à un chiffre"),
                      {T(C::Dividende_Maxi, "999"), T(C::Diviseur_Maxi, "9"), Non(C::Virgule)}},
                     {QStringLiteral("Multiplications à deux chiffres simples "),
                      {T(C::Dividende_Maxi, "5999"), T(C::Diviseur_Maxi, "29"), Non(C::Virgule)}},
                     {lignes({QStringLiteral("Multiplications à deux chiffres et virgules"), kALAise}),
                      {T(C::Dividende_Maxi, "9999"), T(C::Diviseur_Maxi, "99"), Oui(C::Virgule)}},
                     {lignes({QStringLiteral("Multiplications à trois chiffres et virgules"), kVraimentALAise}),
                      {T(C::Dividende_Maxi, "99999"), T(C::Diviseur_Maxi, "999"), Oui(C::Virgule)}}}},
        .personnalise = {true, montre(QStringLiteral("Nombre de chiffres 1"), 7, 3),
                         montre(QStringLiteral("Nombre de chiffres 2"), 3, 2), Affichage::Montre,
                         QStringLiteral("Virgules"), deuxNombresDeChiffres}};

    // The limits match the multiplications level by level, but no level writes a Virgule entry and
    // there is no personalised level.
    Module divisions{.numero = 4,
                     .famille = Famille::Efficace,
                     .titre = QStringLiteral("Divisions euclidiennes"),
                     .infoBulle = QStringLiteral("Entraîne-toi à poser des divisions"),
                     .lettre = QLatin1Char('J'),
                     .niveaux = {{{QStringLiteral("Divisions à un chiffre"),
                                   {T(C::Dividende_Maxi, "999"), T(C::Diviseur_Maxi, "9")}},
                                  {QStringLiteral("Divisions à deux chiffres simples "),
                                   {T(C::Dividende_Maxi, "5999"), T(C::Diviseur_Maxi, "29")}},
                                  {lignes({QStringLiteral("Divisions à deux chiffres plus compliquées"), kALAise}),
                                   {T(C::Dividende_Maxi, "9999"), T(C::Diviseur_Maxi, "99")}},
                                  {lignes({QStringLiteral("Divisions à trois chiffres"), kVraimentALAise}),
                                   {T(C::Dividende_Maxi, "99999"), T(C::Diviseur_Maxi, "999")}}}},
                     .personnalise = sansCurseurs()};

    // Fractions and square roots differ only in their texts; both take the limits of
    // niveauxSimplifications.
    Module fractions{
        .numero = 5,
        .famille = Famille::Efficace,
        .titre = QStringLiteral("Simplification de fractions"),
        .infoBulle = QStringLiteral("Pour savoir simplifier les fractions"),
        .lettre = QLatin1Char('K'),
        .niveaux = niveauxSimplifications(QStringLiteral("Petites fractions, souvent simplifiables de tête"),
                                          QStringLiteral("Fractions")),
        .personnalise = sansCurseurs()};

    Module racines{
        .numero = 6,
        .famille = Famille::Efficace,
        .titre = QStringLiteral("Racines carrées"),
        .infoBulle = QStringLiteral("Pour savoir simplifier les racines carrées"),
        .lettre = QLatin1Char('L'),
        .niveaux = niveauxSimplifications(QStringLiteral("Petites racines carrées, souvent simplifiables de tête"),
                                          QStringLiteral("Racines")),
        .personnalise = sansCurseurs()};

    return {additions, soustractions, multiplications, divisions, fractions, racines};
}

} // namespace LignesCatalogue
