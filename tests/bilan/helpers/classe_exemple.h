#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// A small class folder written in the current directory by the program's own record writers:
// three registrations, a one-player Rapide game pair, a duel, an Efficace and a quiz total, two
// Tâtonner records, one cut record, and three answers files.
void ecrireClasseExemple();
// Its table, a row a pupil and module, the cells joined by "|": sorted by pupil then module in
// French order (É with E, Œ with OE); games, last, best, mean time, date of the last game.
QStringList tableauClasseExemple();

// A moment of March 2006.
QDateTime le(int jour, int heure, int minute);

// Appends raw bytes to a file of the current directory.
void ajouterOctets(const QString &fichier, const QByteArray &octets);
