// libFuzzer target: any bytes given as a pupil's facts journal are read without fault, every answer
// read is a whole one, and it is written back as one line that reads back and is then written the same.
#include "faits/etat_fait.h"
#include "faits/fichier_journal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    const std::vector<ReponseFait> reponses = lireJournalOctets(octets);
    for (const ReponseFait &r : reponses) {
        if (!r.quand.isValid() || r.millisecondes < 0)
            std::abort();
        const QString ligne = ligneJournal(r);
        if (ligne.contains(u'\n') || ligne.contains(u'\r') || ligne.count(u';') != 6)
            std::abort();
        const std::optional<ReponseFait> relue = lireLigneJournal(ligne);
        if (!relue || ligneJournal(*relue) != ligne)
            std::abort();
    }
    std::size_t total = 0;
    for (const auto &[fait, parFait] : reponsesParFait(reponses)) {
        total += parFait.size();
        if (parFait.empty() || etatFait(parFait, kFluenceParDefautSecondes * 1000) == EtatFait::JamaisVu)
            std::abort();
    }
    if (total != reponses.size())
        std::abort();
    return 0;
}
