#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

// A small class folder written in the current directory by the program's own record writers:
// three registrations, a one-player Rapide game pair, a duel, an Efficace and a quiz total, two
// Tâtonner records, one cut record, and three answers files.
void ecrireClasseExemple();

// A moment of March 2006.
QDateTime le(int jour, int heure, int minute);

// Appends raw bytes to a file of the current directory.
void ajouterOctets(const QString &fichier, const QByteArray &octets);
