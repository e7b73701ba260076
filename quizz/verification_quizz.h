#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The teachers' check of a quiz file: how the program reads it, pair by pair, with a warning
// on each pair that looks shifted by a stray comma or line.
struct RapportQuizz {
    QStringList lignes;
    int nbPaires = 0;
    int nbAvertissements = 0;
    // 0 when the quiz can be played (at least 2 pairs), 1 otherwise.
    int statut() const { return nbPaires >= 2 ? 0 : 1; }
};

// Numbers are written with `separateur`, as the pupil must type them.
RapportQuizz verifierQuizz(const QString &nomFichier, QChar separateur);
