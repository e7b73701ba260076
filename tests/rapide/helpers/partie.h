#pragma once

#include "rapide/form_rapide.h"
#include "support/test_context.h"

#include <QList>
#include <memory>

// A Rapide window entered for a module, its game restarted and started, with scripted draws.
class Partie {
public:
    // `joueurs`: the window's tag, "1" or "2". The window is not shown.
    explicit Partie(int module = 11, const QString &joueurs = QStringLiteral("1"),
                    const QString &joueur1 = QStringLiteral("Léa"), const QString &joueur2 = {});

    // Draws of a module-11 question a x b (Table_Maxi 7), every later draw 0: no shuffle and
    // the right answer is proposal 1. `apresRatee` adds the draw that declines a repeat.
    void tables(int a, int b, bool apresRatee = false);
    // Any module: its own draws, then zeros for the proposals (the right answer is proposal 1).
    void tirages(const QList<double> &module);
    // Back to the rules and start again: a x b replaces the question on show, uncounted.
    void nouvelleQuestion(int a, int b);

    void taper(const QString &texte);
    void touche(int cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
    // A key pressed on the control that has the focus (the window when none has it).
    void toucheAuFocus(int cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
    void taperAuFocus(const QString &texte);
    // Ticks of the question clock, 10 per second.
    void attendre(double secondes);

    // Plays the game to its end by the keys, from the question asked. One player: `justes` right
    // answers typed after 1 s each, then questions left to run out of time. Duel: each question
    // player 1 (A or Z) after 1 s, then player 2 (keypad 1 or 2) after 1 s more, right while
    // each has right answers left. The next questions are the module-11 ones of `kFacteurs`.
    void finir(int justes, int justes2 = 0);

    QString texte(const QString &nomControle) const;

    TestContext t;
    std::unique_ptr<Form_Rapide> w;
};

// The module-11 questions of a whole game, none of them starting like the one before.
extern const int kFacteurs[20][2];

// The lines every game starts with in the answers and history files (5 March 2006 at 14:30).
QStringList debutPartie(const QString &titre, const QString &joueur1, const QString &joueur2 = {});
