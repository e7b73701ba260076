#pragma once

#include <QChar>

class Random;
class Clock;
class Messages;
class Launcher;
class Parametres_Exercice;
class Fenetres;
class Imprimante;
struct EtatPartage;

// What every window of chiffrix is given: the platform seams, the shared state,
// the exercise parameters and the window registry. main() owns them all.
struct Contexte {
    Random &hasard;
    Clock &horloge;
    Messages &messages;
    Launcher &lanceur;
    EtatPartage &etat;
    Parametres_Exercice &parametres;
    Fenetres &fenetres;
    QChar separateur;                 // decimal separator of the user's locale
    Imprimante *imprimante = nullptr; // where worksheets are printed
};
