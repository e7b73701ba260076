/*
 * Builds a Rapide window for one module inside a test context, restarts its game and starts it,
 * queuing on the context's random source the draws each question takes, so a test knows the
 * question asked and where its right answer sits. The constructor queues the draws for question 1
 * before clicking Jouer. `tables`, `tirages` and `nouvelleQuestion` queue the draws for the next
 * question. `finir` plays on by keys and by clock ticks from `attendre` until the game leaves the
 * Question state. `texte` reads a named control.
 */
#include "rapide/helpers/partie.h"

#include "shell/etat_partage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Queued as zeros after each question's own draws, so no shuffle happens and the right answer
// stays proposal 1.
int tiragesPropositions() { return 12 + 1; } // the shuffle, then the place of the right answer

} // namespace

Partie::Partie(int module, const QString &joueurs, const QString &joueur1, const QString &joueur2)
{
    // Players are indexed from 1; index 0 is left as it is.
    t.etat.Nom_Joueur[1] = joueur1;
    t.etat.Nom_Joueur[2] = joueur2;
    t.etat.Fichier_Reponses = QStringLiteral("Rep-Léa--05-03-06.MAT");
    t.etat.tags.Form_Rapide = joueurs;
    w = std::make_unique<Form_Rapide>(t.ctx);
    lancerModule(*w, t.etat, module);
    w->Activation(); // a new module: title, its level 1, a new game that waits on its rules
    // Module 16 gets its table and delay here, after the first activation and before the second,
    // and before any of its draws are queued.
    if (module == 16) {
        t.parametres.setTable_Maxi(QStringLiteral("4"));
        t.parametres.Delai_Maxi = QStringLiteral("60");
    }
    w->Activation(); // the same module again: the game still waits on its rules
    // These draws must be queued before the Jouer click, since question 1 is drawn by that click:
    // 1 x 1 for module 11.
    if (module == 11)
        tables(1, 1);
    else if (module == 16)
        tirages({0.1, 0.3, 0.81, 0.61});
    w->Bouton_Jouer()->click();
}

void Partie::tables(int a, int b, bool apresRatee)
{
    // The extra draw comes first, ahead of the factor draws it would otherwise shift.
    if (apresRatee)
        t.random.feed({0.0});
    // The factors (draws stay below 1), then r for the first two proposals.
    t.random.feed({std::min(a / 10.0, 0.96), std::min(b / 7.0, 0.99), 0.0, 0.0});
    // Thirteen zeros follow, one for each draw the proposals take.
    t.random.feed(QList<double>(tiragesPropositions(), 0.0));
}

void Partie::tirages(const QList<double> &module)
{
    t.random.feed(module);
    t.random.feed(QList<double>(tiragesPropositions(), 0.0));
}

void Partie::nouvelleQuestion(int a, int b)
{
    // Back on the rules first, so the draws queued next are the ones the following Jouer click
    // uses.
    w->Bouton_Relire_Regle()->click();
    tables(a, b);
    w->Bouton_Jouer()->click();
}

// Row n gives the factors `finir` queues while question number n is on show.
const int kFacteurs[20][2] = {{1, 1}, {3, 4}, {8, 5}, {2, 7}, {9, 3}, {4, 6}, {6, 2}, {5, 5}, {10, 3}, {1, 7},
                              {7, 7}, {3, 6}, {8, 2}, {2, 4}, {9, 7}, {4, 4}, {6, 6}, {5, 3}, {10, 5}, {8, 7}};

void Partie::finir(int justes, int justes2)
{
    const bool duel = t.etat.tags.Form_Rapide == QLatin1String("2");
    // Slot 0 is unused so player numbers index the array directly; a count above 0 means that
    // player still answers right.
    std::array<int, 3> restants{0, justes, justes2};
    while (w->partie().etat() == PartieRapide::Etat::Question) {
        const int n = w->partie().numero();
        // The next question's draws are queued before this one is answered; from 20 on, nothing is
        // queued.
        if (n < 20)
            tables(kFacteurs[n][0], kFacteurs[n][1]);
        if (duel) {
            attendre(1);
            // Post-decrement: with `justes` = 2, the first two questions get A (right) and every
            // later one Z.
            touche(restants[1]-- > 0 ? Qt::Key_A : Qt::Key_Z);
            attendre(1);
            touche(restants[2]-- > 0 ? Qt::Key_1 : Qt::Key_2, Qt::KeypadModifier);
        } else if (restants[1]-- > 0) {
            attendre(1);
            taper(QString::number(std::lround(w->Resultat_Attendu())));
            // Without automatic validation, the typed answer waits for keypad Enter.
            if (!w->Case_Validation_Auto()->isChecked())
                QTest::keyClick(w->Reponse(), Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            // Ten seconds of ticks and no answer, so the question runs out of time.
            attendre(10);
        }
    }
}

void Partie::taper(const QString &texte) { QTest::keyClicks(w->Reponse(), texte); }

void Partie::touche(int cle, Qt::KeyboardModifiers modificateurs)
{
    QTest::keyClick(w.get(), static_cast<Qt::Key>(cle), modificateurs);
}

void Partie::attendre(double secondes)
{
    // 46.1 s gives 461 ticks of the question clock, and 2.9 s gives 29.
    const int ticks = static_cast<int>(std::lround(secondes * 10));
    for (int i = 0; i < ticks; ++i)
        w->Timer1_Timer();
}

void Partie::toucheAuFocus(int cle, Qt::KeyboardModifiers modificateurs)
{
    QWidget *focus = QApplication::focusWidget();
    // With no focused widget, the key goes to the window itself.
    QTest::keyClick(focus ? focus : w.get(), static_cast<Qt::Key>(cle), modificateurs);
}

void Partie::taperAuFocus(const QString &texte)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClicks(focus ? focus : w.get(), texte);
}

QString Partie::texte(const QString &nomControle) const
{
    // Labels are searched before line edits; an unknown name returns a marked text instead of
    // failing here.
    if (auto *label = w->findChild<QLabel *>(nomControle))
        return label->text();
    if (auto *edition = w->findChild<QLineEdit *>(nomControle))
        return edition->text();
    return QStringLiteral("<no control %1>").arg(nomControle);
}

QStringList debutPartie(const QString &titre, const QString &joueur1, const QString &joueur2)
{
    // The 42-dash line starts each record; `nbParties` counts these lines to count games.
    return {QString(42, QLatin1Char('-')),
            titre + QStringLiteral(" du 05/03/06 à 14:30"),
            QStringLiteral("Niveau 1"),
            QStringLiteral("  Joueur 1 :    ") + joueur1,
            QStringLiteral("  Joueur 2 :    ") + joueur2,
            QString()};
}
