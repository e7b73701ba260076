// libFuzzer target: any bytes given to the quiz loader are read within the pair limit.
#include "quizz/charger_quizz.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    const Quizz quizz = lireQuizz(octets);
    if (quizz.Nb_Questions < 0 || quizz.Nb_Questions > Quizz::kMaxPaires)
        std::abort();
    for (int i = 1; i <= quizz.Nb_Questions; ++i) {
        quizz.Liste_Questions[i].enTexte(QLatin1Char(','));
        quizz.Liste_Reponses[i].enTexte(QLatin1Char(','));
    }
    return 0;
}
