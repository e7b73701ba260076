/*
 * Judges a typed answer by exact comparison, words the explanation of a wrong answer, and builds
 * the lines one try adds to the answers file, with the game's header prepended only for the game's
 * first question.
 */
#include "quizz/correction_quizz.h"

#include "shell/historique.h"

namespace CorrectionQuizz {

bool juste(const QString &tape, const QString &attendue) { return tape == attendue; }

QString verdictFaux(const QString &question, const QString &tape)
{
    // The question comes first and the typed text follows on its own line.
    return question + QStringLiteral("\nTu as répondu : ") + tape + QStringLiteral(". C'est faux !");
}

QStringList lignesReponses(bool premiereQuestion, const QString &legendeFenetre, const QDateTime &quand,
                           const EtatPartage &etat, const Tentative &tentative)
{
    QStringList lignes;
    if (premiereQuestion)
        lignes = Historique::enteteReponses(legendeFenetre, quand, etat);
    lignes << Historique::ligneQuizz(tentative.question, tentative.tape, tentative.juste, tentative.attendue);
    return lignes;
}

} // namespace CorrectionQuizz
