#pragma once

#include <QString>
#include <QStringList>

// Lines of one test as the program writes them: the title, then `paires` questions each followed
// by its answer, every field quoted. Question i of test T reads "T-Qi", its answer "T-Ri".
QStringList lignesTest(const QString &titre, int paires = 10);
QString enonce(const QString &titre, int i);
QString solution(const QString &titre, int i);

// Writes the lines to a file of the current directory (Windows-1252, CR LF).
void ecrireFichier(const QString &nom, const QStringList &lignes);
