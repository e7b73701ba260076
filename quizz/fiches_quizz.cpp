#include "quizz/fiches_quizz.h"

#include "quizz/form_quizz.h"
#include "shell/app_context.h"

SourceFiche sourceQuizz(AppContext &contexte, const Form_Quizz &fenetre)
{
    SourceFiche source;
    source.type = TypeFiche::Quizz;
    source.tirer = [&contexte, &fenetre](Random &hasard) {
        const Quizz &quizz = fenetre.quizz();
        const std::size_t i = tirerQuestionQuizz(hasard, quizz, fenetre.lancement().niveau);
        QuestionFiche question;
        question.question = quizz.Liste_Questions[i].enTexte(contexte.decimalSeparator) + QStringLiteral(" : ");
        question.reponse = quizz.Liste_Reponses[i].enTexte(contexte.decimalSeparator) + QStringLiteral(" ");
        return question;
    };
    source.titre = [&fenetre] { return fenetre.titrePartie(); };
    source.niveau = [&fenetre] { return QString::number(fenetre.lancement().niveau); };
    return source;
}

bool imprimerFicheQuizz(AppContext &contexte, const Form_Quizz &fenetre, std::optional<int> numero)
{
    return imprimerFiche(contexte, sourceQuizz(contexte, fenetre), numero);
}

bool genererFichierQuizz(AppContext &contexte, const Form_Quizz &fenetre)
{
    return genererFichierTexte(contexte, sourceQuizz(contexte, fenetre));
}
