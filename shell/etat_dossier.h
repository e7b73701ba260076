#pragma once

#include <QString>
#include <QStringList>

// The teacher's look at a class folder: whether programs can write there, the locks present and
// who holds them, the names where the programs write that are links or special files, and the
// records of this computer that wait to be appended there.
namespace EtatDossier {

struct Rapport {
    QStringList lignes;
    bool bon = true; // nothing for the teacher to do
    int statut() const { return bon ? 0 : 1; }
};

Rapport verifier(const QString &dossier);

} // namespace EtatDossier
