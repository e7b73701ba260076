#pragma once

#include <QString>
#include <QtGlobal>

struct Lancement;

// Implemented by the four module windows (Rapide, Efficace, Tatonner, Quizz).
class FenetreModule {
public:
    virtual ~FenetreModule() = default;
    // A game is launched: its module, level, players and source. It takes effect when the window
    // is next activated (the main window shows it straight after).
    virtual void lancer(const Lancement &lancement) = 0;
    // The module, level, players and source of the game the window plays.
    virtual const Lancement &lancement() const = 0;
    // The level chooser applied a level: the window keeps it and shows it in `Niveau` and
    // `Commentaire_Niveau`.
    virtual void afficherNiveau(qint16 niveau, const QString &commentaire) = 0;
};

// Implemented by the windows with a points counter `Total` (Efficace, Quizz): the password
// dialog lets the teacher type a new total for the window that asked.
class FenetreAvecTotal {
public:
    virtual ~FenetreAvecTotal() = default;
    virtual QString texteTotal() const = 0;
    // The caption as typed, then the window's own reaction to a new total.
    virtual void changerTotal(const QString &texte) = 0;
};
