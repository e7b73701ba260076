#include "shell/ligne_de_commande.h"

#include <QString>

std::optional<int> executerLigneDeCommande(int argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt;
    const QString option = QString::fromLocal8Bit(argv[1]);
    Q_UNUSED(option);
    return std::nullopt;
}
