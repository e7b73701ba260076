#pragma once

#include <QChar>

class Random;
class Clock;
class Messages;
class Launcher;
class Parametres_Exercice;
class WindowRegistry;
class Imprimante;
struct EtatPartage;

// What every window of chiffrix is given: the platform seams, the shared state,
// the exercise parameters and the window registry. main() owns them all.
struct AppContext {
    Random &random;
    Clock &clock;
    Messages &messages;
    Launcher &launcher;
    EtatPartage &etat;
    Parametres_Exercice &parametres;
    WindowRegistry &windows;
    QChar decimalSeparator;        // decimal separator of the user's locale
    Imprimante *printer = nullptr; // where worksheets are printed
};
