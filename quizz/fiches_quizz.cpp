#include "quizz/fiches_quizz.h"

#include "quizz/form_quizz.h"

#include <QLabel>

SourceFiche sourceQuizz(Form_Quizz &fenetre)
{
    SourceFiche source;
    source.type = TypeFiche::Quizz;
    source.tirer = [&fenetre] {
        fenetre.Nouvelle_Question();
        QuestionFiche question;
        question.question = fenetre.Question()->text() + QStringLiteral(" : ");
        question.reponse = fenetre.texteReponseAttendue() + QStringLiteral(" ");
        return question;
    };
    source.titre = [&fenetre] { return fenetre.Label_Titre()->text(); };
    source.niveau = [&fenetre] { return fenetre.Niveau()->text(); };
    return source;
}

bool imprimerFicheQuizz(AppContext &contexte, Form_Quizz &fenetre)
{
    return imprimerFiche(contexte, sourceQuizz(fenetre));
}

bool genererFichierQuizz(AppContext &contexte, Form_Quizz &fenetre)
{
    return genererFichierTexte(contexte, sourceQuizz(fenetre));
}
