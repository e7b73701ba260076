#pragma once

#include "worksheets/fiches.h"

class FenetreEfficaceBase;
struct Quizz;
struct AppContext;

// Worksheets of a quiz: each question is drawn from `quizz` as the game draws it, at level
// `niveau`, titled `titre`; `quizz` must outlive the source. A game, its counter and its question
// are left as they are.
SourceFiche sourceQuizz(AppContext &contexte, const Quizz &quizz, const QString &titre, qint16 niveau);

// The sheets of the quiz window: its file, its game's title and level.
bool imprimerFicheQuizz(AppContext &contexte, const Quizz &quizz, const FenetreEfficaceBase &fenetre,
                        std::optional<int> numero = {});
bool genererFichierQuizz(AppContext &contexte, const Quizz &quizz, const FenetreEfficaceBase &fenetre);
