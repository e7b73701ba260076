#pragma once

#include <QString>

// Implemented by the four module windows (Rapide, Efficace, Tatonner, Quizz): the level chooser
// writes their labels `Niveau` and `Commentaire_Niveau` through it.
class FenetreModule {
public:
    virtual ~FenetreModule() = default;
    virtual void afficherNiveau(const QString &niveau, const QString &commentaire) = 0;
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
