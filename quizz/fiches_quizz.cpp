#include "quizz/fiches_quizz.h"

#include "quizz/charger_quizz.h"
#include "quizz/form_quizz.h"
#include "shell/app_context.h"

namespace {

QuestionFiche questionQuizz(const Quizz &quizz, std::size_t i, QChar separateur)
{
    QuestionFiche question;
    question.question = quizz.Liste_Questions[i].enTexte(separateur) + QStringLiteral(" : ");
    question.reponse = quizz.Liste_Reponses[i].enTexte(separateur) + QStringLiteral(" ");
    return question;
}

} // namespace

SourceFiche sourceQuizz(AppContext &contexte, const Form_Quizz &fenetre)
{
    SourceFiche source;
    source.type = TypeFiche::Quizz;
    source.tirer = [&contexte, &fenetre](Random &hasard) {
        const Quizz &quizz = fenetre.quizz();
        return questionQuizz(quizz, tirerQuestionQuizz(hasard, quizz, fenetre.lancement().niveau),
                             contexte.decimalSeparator);
    };
    source.titre = [&fenetre] { return fenetre.titrePartie(); };
    source.niveau = [&fenetre] { return QString::number(fenetre.lancement().niveau); };
    return source;
}

SourceFiche sourceQuizz(AppContext &contexte, const Quizz &quizz, const QString &titre, qint16 niveau)
{
    SourceFiche source;
    source.type = TypeFiche::Quizz;
    source.tirer = [&contexte, &quizz, niveau](Random &hasard) {
        return questionQuizz(quizz, tirerQuestionQuizz(hasard, quizz, niveau), contexte.decimalSeparator);
    };
    source.titre = [titre] { return titre; };
    source.niveau = [niveau] { return QString::number(niveau); };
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
