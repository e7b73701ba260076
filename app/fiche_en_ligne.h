#pragma once

#include <QMap>
#include <QString>

#include <optional>

// A worksheet written from the command line, with no window and no display:
// chiffrix --fiche MODULE --niveau N [--numero K] [--correction] [--progressive]
//          [--quizz FICHIER.qiz] (--pdf FICHIER.pdf | --texte FICHIER.txt)
struct DemandeFiche {
    QString module; // as typed: checked by verifierDemandeFiche
    QString niveau;
    std::optional<QString> numero;
    bool correction = false;
    bool progressive = false;
    QString quizz;
    QString pdf;
    QString texte;
};

// From the options read on the command line (name -> argument).
DemandeFiche demandeFiche(const QMap<QString, QString> &options);

// The line that tells what does not fit, or nothing.
std::optional<QString> verifierDemandeFiche(const DemandeFiche &demande);

// Draws the sheet (a new number when none is given) at the level's parameters, writes the files
// asked, lists the sheet in « Fiches imprimées.txt » and names on the standard output the number
// and each file written. Exit status: 0, or 1 when a file could not be read or written.
int ecrireFicheEnLigne(const DemandeFiche &demande);
