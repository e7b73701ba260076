#pragma once

#include "shell/platform/textfiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Records that could not be written in the class folder wait in the user's own data folder
// (never in the class folder) with the folder and the file they belong to, and are appended
// there later, in the order they were made: a record is never lost and never dropped in silence.
namespace EnAttente {

struct Enregistrement {
    QString dossier; // the class folder, absolute, as fixed when the program entered it
    QString fichier; // path beneath `dossier` ("RESULTAT.MAT", "Faits/Léa.txt")
    QByteArray octets;
};

QString fichierAttente(); // in QStandardPaths::AppLocalDataLocation
// Lists once too large to read, moved aside whole beside it (never dropped), for the teacher's report.
QStringList listesMisesDeCote();

// The records waiting, in order (all of them, or those of one folder).
QList<Enregistrement> enAttente();
QList<Enregistrement> enAttente(const QString &dossier);
QList<Enregistrement> enAttente(const QString &dossier, const QString &fichier);

enum class Sort { Ecrit, Garde, Perdu };
struct Resultat {
    Sort sort = Sort::Perdu;
    TextFiles::WriteStatus raison = TextFiles::WriteStatus::Failed; // why it was not written
    QString obstacle; // the folder on the way that refused, if it was not the file
    operator bool() const { return sort == Sort::Ecrit; }
    TextFiles::WriteResult ecriture() const { return {raison, obstacle}; }
};

// Appends a record to `fichier` (a name of the working directory). The records of the same file
// that wait are appended first, in order; when any of them or this one cannot be written, this one
// waits too, after them. A file that cannot be written holds back only its own records.
Resultat ajouter(const QString &fichier, const QByteArray &octets);

// Appends what waits, in order, to each folder that can be written now (or to `dossier` only);
// what still cannot be written keeps waiting. The number of records written.
int rattraper(const QString &dossier = {});

} // namespace EnAttente
