#pragma once

#include "worksheets/fiches.h"

class Form_Quizz;
struct Quizz;
struct AppContext;

// Worksheets of the quiz window's file: each question is drawn from the quiz as the game draws
// it, at the level of the window's game; the game, its counter and its question are left as they are.
SourceFiche sourceQuizz(AppContext &contexte, const Form_Quizz &fenetre);
// The same from `quizz`, titled `titre`, at level `niveau`, with no window; `quizz` must outlive the source.
SourceFiche sourceQuizz(AppContext &contexte, const Quizz &quizz, const QString &titre, qint16 niveau);

bool imprimerFicheQuizz(AppContext &contexte, const Form_Quizz &fenetre, std::optional<int> numero = {});
bool genererFichierQuizz(AppContext &contexte, const Form_Quizz &fenetre);
