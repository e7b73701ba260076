/*
 * Reads the command-line options against one table and either ends the program with an exit status
 * or fills the lesson's appearance. Each argument is looked up in kOptions and refused when it is
 * unknown or repeated; --help and --version answer at once with status 0, and a refusal prints one
 * line to standard error and gives status 2. The appearance is built in a local copy and is
 * written to the caller's only after every argument has been read, so a refused command line
 * leaves it untouched.
 */
#include "segmira/ligne_de_commande.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <set>
#include <string>

namespace segmira {

namespace {

struct Option {
    const char *nom;
    const char *argument; // as the help shows it; empty when the option takes none
    const char *aide;
};

// One line per option: the reading and the help are made from this table.
const Option kOptions[] = {
    {"--taille", "POURCENT", "taille du texte et des fenêtres : 100, 125, 150 ou 200"},
    {"--espace", "", "mots espacés"},
    {"--contraste", "", "contraste fort : texte blanc sur fond noir"},
    {"--help", "", "afficher cette aide"},
    {"--version", "", "afficher la version"},
};

// The left column of the help is the option name, followed by a blank and the argument only when
// it takes one: "--taille POURCENT", but "--espace" alone.
std::string gauche(const Option &option)
{
    return std::string(option.nom) + (*option.argument ? " " : "") + option.argument;
}

int afficherAide()
{
    // The widest left column sets where every help text starts. Here that is "--taille POURCENT"
    // (17 characters), so "--help" is followed by 17 - 6 + 2 = 13 blanks.
    std::size_t largeur = 0;
    for (const Option &option : kOptions)
        largeur = std::max(largeur, gauche(option).size());
    std::cout << "Usage : segmira [OPTION]...\n"
                 "Leçon en arabe : placer des points dans un repère et trouver le milieu d'un segment.\n"
                 "Sans option, segmira ouvre sa fenêtre ; il ne lit ni n'écrit aucun fichier.\n\nOptions :\n";
    for (const Option &option : kOptions)
        std::cout << "  " << gauche(option) << std::string(largeur - gauche(option).size() + 2, ' ') << option.aide
                  << '\n';
    return 0;
}

int refuser(const std::string &raison)
{
    std::cerr << "segmira : " << raison << " (segmira --help donne la liste des options)\n";
    return 2;
}

} // namespace

std::optional<int> executerLigneDeCommande(int argc, char *argv[], const char *version, Apparence &apparence)
{
    Apparence choisie;
    // Names already seen. A second --espace is refused even though it would change nothing.
    std::set<std::string> donnees;
    for (int i = 1; i < argc; ++i) {
        const std::string nom = argv[i];
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&](const Option &o) { return nom == o.nom; });
        if (option == std::end(kOptions))
            return refuser("option inconnue « " + nom + " »");
        if (!donnees.insert(nom).second)
            return refuser(nom + " est donnée deux fois");
        // --help and --version end the reading at once, so later arguments are never checked:
        // "--help --bad" prints the help with status 0.
        if (nom == "--help")
            return afficherAide();
        if (nom == "--version") {
            std::cout << "segmira " << version << '\n';
            return 0;
        }
        if (nom == "--espace") {
            choisie.espace = true;
        } else if (nom == "--contraste") {
            choisie.contraste = true;
        } else {
            // Only --taille is left here. Its value is the next argument, consumed so the loop
            // skips it, and a --taille given last reads as empty and is refused. The value must
            // equal a size's text exactly: "150" passes, while "150%" or "150.0" do not.
            const std::string valeur = i + 1 < argc ? argv[++i] : "";
            constexpr int kTailles[] = {100, 125, 150, 200};
            const auto taille = std::find_if(std::begin(kTailles), std::end(kTailles),
                                             [&](int t) { return valeur == std::to_string(t); });
            if (taille == std::end(kTailles))
                return refuser("--taille attend 100, 125, 150 ou 200");
            choisie.pourcent = *taille;
        }
    }
    apparence = choisie;
    return std::nullopt;
}

} // namespace segmira
