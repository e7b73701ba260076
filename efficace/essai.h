#pragma once

#include <QString>

class Random;

// The two tries of a calculation or a question, shared by the Efficace and quiz corrections.
namespace Essai {

// The praise of a right answer: k = floor(r x 11), in the column of the try.
QString felicitation(int k, bool premierEssai);
QString Liste_Felicitations(Random &hasard, bool premierEssai);

// What a judged try leads to. `verdict` is the praise or the explanation of the mistake,
// `solution` the right answer as shown after a second mistake, `mise` the stake's caption.
struct Reglement {
    QString texte;          // the corrector's whole message
    int signePoints = 0;    // +1: the stake is won, -1: lost, 0: the total stays
    bool suivant = false;   // the next calculation or question is drawn
    bool figerMise = false; // first mistake: the stake is frozen for the second try
};
Reglement regler(bool premierEssai, bool juste, const QString &verdict, const QString &solution, const QString &mise);

} // namespace Essai
