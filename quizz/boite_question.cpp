/*
 * Checks questions against the quiz window's question box. taille asks tailleQuiTient for a size
 * of the bold Times New Roman between kTaille and kTailleMinimum at which the text fits the box,
 * whose size is converted from twips; avertissementsAffichage turns each question that has no such
 * size into a numbered warning.
 */
#include "quizz/boite_question.h"

#include "quizz/charger_quizz.h"
#include "shell/ui.h"

#include <QGuiApplication>

namespace BoiteQuestion {

QFont police() { return ::police(QStringLiteral("Times New Roman"), kTaille, true); }

std::optional<double> taille(const QString &question)
{
    return tailleQuiTient(question, police(), rectTwips(0, 0, kLargeur, kHauteur).size(), true, kTailleMinimum);
}

QList<AvertissementAffichage> avertissementsAffichage(const Quizz &quizz, QChar separateur)
{
    QList<AvertissementAffichage> avertissements;
    // Font metrics need a GUI application; in a console run the list stays empty.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return avertissements;
    // Questions are stored from index 1, so the loop runs from 1 to Nb_Questions inclusive.
    for (int i = 1; i <= quizz.Nb_Questions; ++i) {
        const QString question = quizz.Liste_Questions[static_cast<std::size_t>(i)].enTexte(separateur);
        if (!taille(question))
            avertissements << AvertissementAffichage{
                i, QStringLiteral("Question %1 : trop longue pour sa case, même écrite en %2 points : "
                                  "l'élève n'en verra qu'une partie.")
                       .arg(i)
                       .arg(kTailleMinimum)};
    }
    return avertissements;
}

} // namespace BoiteQuestion
