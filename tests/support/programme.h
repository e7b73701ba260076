#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A run of the built program, as a teacher starts it from a terminal: no display, a French locale,
// in the current directory. A crash or a sanitizer's report never passes for an exit status of the
// program: `statut` is then -1.
struct SortieProgramme {
    int statut = -1;
    QByteArray sortie;
    QByteArray erreurs;
    QString texte() const { return QString::fromUtf8(sortie); }
};

SortieProgramme lancerProgramme(const QString &programme, const QStringList &arguments);

// A file check's report as the teacher reads it in a terminal: the exit status `statut`, nothing on
// the error output, the count of warnings on its last line, each of `extraits` and none of `absents`,
// and no control byte but the line ends. Fails the current test otherwise.
void verifierRapport(const SortieProgramme &sortie, int statut, const QStringList &extraits,
                     const QStringList &absents);
