#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The teachers' check of a quiz file: how the program reads it, pair by pair with the line of
// each, and a warning, with its line, on each pair that looks shifted by a stray comma or line,
// that the pupil cannot type, or that lost some text.
struct RapportQuizz {
    QStringList lignes;
    int nbPaires = 0;
    int nbAvertissements = 0;
    bool bloquant = false; // the file cannot be played as the teacher meant it (not text, ";" export)
    // 0 when the quiz can be played (at least 2 pairs, nothing blocking), 1 otherwise.
    int statut() const { return nbPaires >= 2 && !bloquant ? 0 : 1; }
};

// Numbers are written with `separateur`, as the pupil must type them.
RapportQuizz verifierQuizz(const QString &nomFichier, QChar separateur);
