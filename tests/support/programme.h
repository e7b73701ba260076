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
