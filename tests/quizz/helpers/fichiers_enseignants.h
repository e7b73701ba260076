#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Quiz files of a few lines, as the editors of a school write them.
struct FichierEnseignant {
    const char *nom;
    QByteArray octets;
    // "question = réponse" for each pair the program reads, numbers with a decimal comma.
    QStringList paires;
    // Where each pair starts: "1" when question and answer share line 1, "1-2" when the answer is on line 2.
    QStringList lignes;
};

QList<FichierEnseignant> fichiersEnseignants();
