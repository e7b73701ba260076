#pragma once

#include "worksheets/fiches.h"

class Form_Quizz;
struct AppContext;

// The quiz window as a source of worksheets: each draw asks the window for a new question and
// reads back the question on show and the text of its expected answer.
SourceFiche sourceQuizz(Form_Quizz &fenetre);

bool imprimerFicheQuizz(AppContext &contexte, Form_Quizz &fenetre);
bool genererFichierQuizz(AppContext &contexte, Form_Quizz &fenetre);
