#pragma once

#include "faits/tables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What each pupil knows of each multiplication fact, for a spreadsheet: UTF-8 with a byte-order
// mark, ";" between fields, CR LF, one row per pupil and fact answered (grid or not). The median
// time is that of the right answers, in seconds with two decimals and a comma ("2,25"), empty
// without a right answer; "Jours réussis" counts the days of a right answer within the fluency time.
namespace Bilan {

inline const QString kEnteteFluence = QStringLiteral(
    "Élève;Question;Réponses;Justes;Temps médian (s);Jours réussis;État");

QString secondesCsv(qint64 millisecondes); // 2250 -> "2,25"
QByteArray texteFluence(const QList<Tables::Eleve> &eleves);

// `chiffrix --fluence FICHIER.csv`, on the class folder that is the working directory. 0 when
// written; 1 with a message when there is no journal or the write failed.
int fluenceEnLigne(const QString &fichier);

} // namespace Bilan
