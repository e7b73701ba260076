#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>
#include <optional>

class Parametres_Exercice;
class Random;

// A written calculation of modules 1 to 6: what the pupil reads and what must be answered.
struct Calcul {
    QString enonce1;   // `Nb_Enonce_1` (empty for a square root)
    QString enonce2;   // `Nb_Enonce_2`
    double juste1 = 0; // `Nb_Juste_1`: result, quotient, reduced numerator or coefficient
    qint64 juste2 = 0; // `Nb_Juste_2`: remainder, reduced denominator or number left under the root
};

namespace Calculs {

// Whole numbers of fractions and roots stay within 2^53, where a real still holds every whole
// number exactly: the statement and its answers then always agree, whatever the parameters.
// A factor that would go beyond is left out of the calculation.
inline constexpr qint64 kEntierMaxi = qint64(1) << 53;

// Draws the next calculation of `module` into `calcul`. Modules outside 1..6 draw nothing;
// modules 1 to 3 leave `juste2` as it was.
void tirer(int module, const Parametres_Exercice &parametres, Random &hasard, QChar separateur, Calcul &calcul);

// The text of a number as the window shows it: whole numbers in full, others in the general form.
QString texte(double valeur, QChar separateur);

// How the window lays out a calculation of each module (twips).
struct Place {
    double gauche;
    double haut;
    double largeur;
};
struct Presentation {
    QString legendeCompteur; // `Label_Nb_Calculs`
    QString attention;       // `Label_Regle_Attention`
    Place enonce1;
    Place enonce2;
    Place eleve1;
    double gaucheEleve2;
    double hautEleve2;
    double gaucheEgal;
    double gaucheSigne;
    QString signe; // `Label_Division(0)`
    bool signeVisible;
    bool resteVisible;      // `Label_Division(1)`
    bool fractionsVisibles; // `Line_Fraction(0..1)`
    bool eleve2Visible;
    bool racinesVisibles; // `Racine(0..5)`
};
std::optional<Presentation> presentation(int module);

// The opening prompt of a new game; empty for the square roots.
QString invite(int module);

} // namespace Calculs
