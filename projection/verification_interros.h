#pragma once

#include <QString>
#include <QStringList>

// The teachers' check of a file of projected tests (interros.txt): how the projection reads it,
// test by test with its ten pairs, and a warning, with its line, on each problem.
struct RapportInterros {
    QStringList lignes;
    int nbInterros = 0;
    int nbAvertissements = 0;
    bool echec = false;    // the projection will show "pb de chargement du questionnaire"
    bool bloquant = false; // not a text file, or a ";" export
    // 0 when the projection reads every test listed without a loading problem, 1 otherwise.
    int statut() const { return nbInterros >= 1 && !echec && !bloquant ? 0 : 1; }
};

RapportInterros verifierInterros(const QString &nomFichier);
