#pragma once

#include <QString>
#include <QStringList>

// The teacher's care of the facts journals of a class folder: a pupil renamed, two journals of one
// pupil merged, a new school year. Each journal is changed under its own lock, so that no answer
// appended by a pupil's machine meanwhile is lost.
namespace GestionJournaux {

// The pupils that have a journal, by name ("Léa" for Faits/Léa.txt), sorted.
QStringList eleves(const QString &dossierClasse);

enum class Issue {
    Fait,
    Absent,           // the journal to change does not exist
    DejaPris,         // the new name has a journal already (merge them instead)
    MemeJournal,      // the two names give the same journal
    Occupe,           // a journal's lock is held by another machine
    EchecLecture,     // a journal could not be read (not a regular file, too large)
    EchecEcriture,    // nothing changed: the new file did not reach the disk
    EchecSuppression, // the merged journal is whole, but the old one stayed
    Lien,             // a journal, or Faits/ itself, is a link
    PasUnFichier,     // a journal is a folder, a FIFO...
    TropGrand,        // the merged journal would be larger than a journal may be
};
QString texteIssue(Issue issue);

// Faits/<ancien>.txt becomes Faits/<nouveau>.txt.
Issue renommer(const QString &dossierClasse, const QString &ancien, const QString &nouveau);

// The answers of `source` join those of `cible`, in time order (lines of the same time keep their
// order, those of `cible` first); the merged journal is written whole and on disk before the
// journal of `source` is removed. `cible` may not have a journal yet.
Issue fusionner(const QString &dossierClasse, const QString &source, const QString &cible);
// The merged content of two journals, for the above.
QByteArray fusion(const QByteArray &cible, const QByteArray &source);

// A new school year: every journal moves to Faits/ancien/ (a name taken there gets " (2)", " (3)"...,
// never replacing a file). The journals moved, and those that could not be.
struct Archivage {
    QStringList deplaces;
    QStringList restes;
    QString raison; // why the first of `restes` stayed
};
Archivage nouvelleAnnee(const QString &dossierClasse);

} // namespace GestionJournaux
