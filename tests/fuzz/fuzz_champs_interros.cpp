// libFuzzer target: any bytes of a quiz text file are read as fields in bounded pieces.
#include "projection/champs_libres.h"
#include "shell/platform/textfiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    LecteurChamps lecteur(TextFiles::decode(octets));
    qsizetype champs = 0;
    while (const std::optional<QString> champ = lecteur.lire()) {
        if (champ->size() > TextFiles::kMaxFieldChars)
            std::abort();
        // Every field takes at least one character of the text (its separator or its first one).
        if (++champs > octets.size())
            std::abort();
    }
    if (!lecteur.epuise())
        std::abort();
    return 0;
}
