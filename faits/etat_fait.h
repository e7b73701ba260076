#pragma once

#include "faits/journal.h"

#include <QString>

#include <span>

// What a pupil knows of one fact, from the fact's answers in the pupil's journal.
enum class EtatFait {
    JamaisVu, // no answer yet
    ARevoir,  // the last answer was wrong or too late
    EnCours,  // the last answer was right, but it is not acquired yet
    Acquis,   // the last answer was right, and it was answered right within the fluency time on
              // at least two different days
};

// The fluency time: a fact answered right within it is answered fluently. A teacher setting.
inline constexpr int kFluenceParDefautSecondes = 3;
inline constexpr int kFluenceMiniSecondes = 1;
inline constexpr int kFluenceMaxiSecondes = 10;

// The state of a fact from its answers, oldest first. An answer right in exactly the fluency time
// is fluent.
EtatFait etatFait(std::span<const ReponseFait> reponsesDuFait, qint64 fluenceMillisecondes);

// "acquis", "en cours", "à revoir", "jamais vu".
QString texteEtat(EtatFait etat);
