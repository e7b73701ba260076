#include "segmira/ligne_de_commande.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>

namespace segmira {

namespace {

int afficherAide(const char *version);

int afficherVersion(const char *version)
{
    std::cout << "segmira " << version << '\n';
    return 0;
}

struct Option {
    const char *nom;
    const char *aide;
    int (*executer)(const char *version);
};

// One line per option: the help is written from this table.
const Option kOptions[] = {
    {"--help", "afficher cette aide", afficherAide},
    {"--version", "afficher la version", afficherVersion},
};

int afficherAide(const char *)
{
    std::size_t largeur = 0;
    for (const Option &option : kOptions)
        largeur = std::max(largeur, std::strlen(option.nom));
    std::cout << "Usage : segmira [OPTION]\n"
                 "Leçon en arabe : placer des points dans un repère et trouver le milieu d'un segment.\n"
                 "Sans option, segmira ouvre sa fenêtre ; il ne lit ni n'écrit aucun fichier.\n\nOptions :\n";
    for (const Option &option : kOptions)
        std::cout << "  " << option.nom << std::string(largeur - std::strlen(option.nom) + 2, ' ') << option.aide
                  << '\n';
    return 0;
}

} // namespace

std::optional<int> executerLigneDeCommande(int argc, char *argv[], const char *version)
{
    if (argc < 2)
        return std::nullopt;
    const std::string demande = argv[1];
    for (const Option &option : kOptions) {
        if (demande == option.nom)
            return option.executer(version);
    }
    std::cerr << "segmira : option inconnue « " << demande << " » (segmira --help donne la liste des options)\n";
    return 2;
}

} // namespace segmira
