#pragma once

#include "shell/platform/impression.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

// Reading back the sheets that the windows produced, for the tests of the worksheets.

// A question slot with what follows its question: the blank on a sheet, the answer on a correction.
struct Ligne {
    int slot = 0;
    QString question;
    QString suite;
    PrintFlow::Police police; // the font the blank or the answer was printed in
};

// The question slots of a recorded print job, in the order they were printed.
QList<Ligne> lignes(const QList<FluxEnregistre::Pas> &pas);

// The question lines and the correction lines of fiche.txt. `question` matches a question text
// (a capture group), which is followed by two blanks and what the line says after it.
struct FichierFiche {
    QList<Ligne> questions;
    QList<Ligne> corrections;
};
FichierFiche lireFichierFiche(const QString &question);

// The slot of that number, or an empty line.
Ligne slot(const QList<Ligne> &lignes, int numero);

// The program's draws, scripted from a fixed seed so that every run sees the same sheets.
QList<double> tirages(int nombre);
