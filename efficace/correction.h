#pragma once

#include "efficace/calculs.h"

#include <QChar>
#include <QString>

// Judging the answer typed for a calculation of modules 1 to 6.
namespace CorrectionEfficace {

inline const QString kPremiereCaseVide = QStringLiteral(
    "Comment veux-tu que je corrige,\ntu n'as pas rempli la première case...");
inline const QString kDeuxiemeCaseVide = QStringLiteral(
    "Comment veux-tu que je corrige,\ntu n'as pas rempli la deuxième case...");
inline const QString kPasUnNombre = QStringLiteral("ERREUR : TA REPONSE N'EST PAS VRAIMENT UN NOMBRE !");
inline const QString kTropGrand = QStringLiteral("Ce nombre me semble bien grand...");
inline const QString kTailleMieux = QStringLiteral("Voilà une taille qui me convient mieux...");
inline const QString kCliqueLoupe = QStringLiteral(
    "Clique sur ma loupe, quand ta réponse te semble juste, \npour que je corrige...");

enum class Etape {
    PremiereCaseVide, // nothing else happens
    DeuxiemeCaseVide,
    PremiereCaseIllisible, // the first box is not a number
    DeuxiemeCaseIllisible, // the second box is too large
    Jugee,
};

struct Jugement {
    Etape etape = Etape::Jugee;
    bool juste = false;
    QString verdict;         // the explanation of a wrong answer
    bool viderCase2 = false; // the wrong boxes, emptied before the try is settled
    bool viderCase1 = false;
};

Jugement juger(int module, const Calcul &calcul, const QString &case1, const QString &case2, QChar separateur);

// The right answer written out from the statement, shown after a second mistake.
QString solution(int module, const Calcul &calcul, QChar separateur);

} // namespace CorrectionEfficace
