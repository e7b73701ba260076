// libFuzzer target: any bytes of Joueurs.dat give two sorted lists of distinct names.
#include "dialogs/fichier_joueurs.h"
#include "shell/platform/textfiles.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    // The blocks are read from these lines, so together they can hold no more names than there are
    // lines.
    const QStringList lignes = TextFiles::splitLines(octets);
    const std::array<QStringList, 2> blocs = FichierJoueurs::lire(lignes);
    if (blocs[0].size() + blocs[1].size() > lignes.size())
        std::abort();
    ListesJoueurs listes;
    listes.ajouter(blocs);
    // Adding the same blocks a second time must not add duplicates or grow a list past its block,
    // as the loop below checks.
    listes.ajouter(blocs); // a second reading of the same file adds nothing
    // Lists are numbered 1 and 2, matching blocs[0] and blocs[1].
    for (int i = 1; i <= 2; ++i) {
        const QStringList &liste = listes.liste(i);
        QSet<QString> vus;
        for (qsizetype k = 0; k < liste.size(); ++k) {
            // Each name must not sort before the one before it, and the names must be distinct
            // once trimmed.
            if (k > 0 && ListesJoueurs::avant(liste[k], liste[k - 1]))
                std::abort();
            if (vus.contains(liste[k].trimmed()))
                std::abort();
            vus.insert(liste[k].trimmed());
        }
        if (liste.size() > blocs[i - 1].size())
            std::abort();
    }
    return 0;
}
