#include "shell/ligne_de_commande.h"

std::optional<int> executerLigneDeCommande(const QStringList &arguments)
{
    Q_UNUSED(arguments);
    return std::nullopt;
}
