#pragma once

#include "bilan/tableau_bilan.h"

#include <QByteArray>
#include <QString>

// The class table as a CSV file for French spreadsheets: UTF-8 with a byte-order mark,
// ";" between fields, CR LF after every line (what Excel and LibreOffice read without asking).
namespace Bilan {

inline const QString kEnteteCsv = QStringLiteral(
    "Élève;Module;Parties;Dernier résultat;Meilleur résultat;Dernière partie");

// A field as it goes between separators: quoted (quotes doubled) when it holds ";", a quote or
// a line end. A name or title that a spreadsheet would take for a formula (=, +, -, @ first) is
// kept as text by a leading apostrophe.
QString champCsv(const QString &texte, bool texteLibre);
QByteArray texteCsv(const QList<LigneBilan> &lignes);
// Replaces the file whole; false when the write did not reach the disk.
bool ecrireCsv(const QString &fichier, const QList<LigneBilan> &lignes);

// `chiffrix --bilan FICHIER.csv [--avec-resultat-old]`, on the class folder that is the working
// directory. 0 when written; 1 with a message when there is no history or the write failed.
int bilanEnLigne(const QStringList &arguments);

} // namespace Bilan
