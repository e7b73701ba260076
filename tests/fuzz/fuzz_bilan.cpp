// libFuzzer target: any bytes given as a history file or as an answers file are read without
// fault, and what is read keeps the bounds of the records. Run with -max_len=262144 or more:
// a real history file is several megabytes.
#include "bilan/lecture_bilan.h"
#include "bilan/tableau_bilan.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    Bilan::Lecture lecture;
    Bilan::LecteurHistorique historique(lecture);
    historique.lire(octets);
    historique.lire(octets); // the registration state carries over from one file to the next
    Bilan::lireReponses(octets, lecture);
    for (const Bilan::Partie &p : lecture.parties) {
        if (!std::isfinite(p.valeur) || !p.quand.isValid() || p.eleve.isEmpty() || p.module.trimmed().isEmpty())
            std::abort();
        if (p.genre == Bilan::Genre::Rapide && (p.valeur < 0 || p.valeur > Bilan::kQuestionsRapide))
            std::abort();
        if (p.tempsMoyen && (!std::isfinite(*p.tempsMoyen) || *p.tempsMoyen < 0))
            std::abort();
    }
    for (auto it = lecture.ratees.cbegin(); it != lecture.ratees.cend(); ++it) {
        if (it.value() <= 0)
            std::abort();
    }
    // Building the table and its texts never fails on what was read.
    for (const Bilan::LigneBilan &ligne : Bilan::lignesBilan(lecture.parties)) {
        if (ligne.parties <= 0 || Bilan::texteResultat(ligne.derniere).isEmpty())
            std::abort();
    }
    return 0;
}
