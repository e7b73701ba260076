/*
 * Turns a loaded quiz into a worksheet source. Each draw picks an index the way the game does and
 * formats that pair with the current decimal separator. The window's paper and text entries build
 * this source from the window's title and level, then hand it to the shared worksheet code.
 */
#include "quizz/fiches_quizz.h"

#include "efficace/fenetre_efficace_base.h"
#include "quizz/charger_quizz.h"
#include "shell/app_context.h"

namespace {

QuestionFiche questionQuizz(const Quizz &quizz, std::size_t i, QChar separateur)
{
    QuestionFiche question;
    // The " : " after the question and the blank after the answer are added here to each drawn
    // pair.
    question.question = quizz.Liste_Questions[i].enTexte(separateur) + QStringLiteral(" : ");
    question.reponse = quizz.Liste_Reponses[i].enTexte(separateur) + QStringLiteral(" ");
    return question;
}

} // namespace

SourceFiche sourceQuizz(AppContext &contexte, const Quizz &quizz, const QString &titre, qint16 niveau)
{
    SourceFiche source;
    source.type = TypeFiche::Quizz;
    // The lambda keeps references to contexte and quizz, so both must outlive the source. The
    // separator is read at each draw, not when the source is built.
    source.tirer = [&contexte, &quizz, niveau](Random &hasard) {
        return questionQuizz(quizz, tirerQuestionQuizz(hasard, quizz, niveau), contexte.decimalSeparator);
    };
    source.titre = [titre] { return titre; };
    source.niveau = [niveau] { return QString::number(niveau); };
    return source;
}

bool imprimerFicheQuizz(AppContext &contexte, const Quizz &quizz, const FenetreEfficaceBase &fenetre,
                        std::optional<int> numero)
{
    return imprimerFiche(contexte, sourceQuizz(contexte, quizz, fenetre.titrePartie(), fenetre.lancement().niveau),
                         numero);
}

bool genererFichierQuizz(AppContext &contexte, const Quizz &quizz, const FenetreEfficaceBase &fenetre)
{
    return genererFichierTexte(contexte,
                               sourceQuizz(contexte, quizz, fenetre.titrePartie(), fenetre.lancement().niveau));
}
