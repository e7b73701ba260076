#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

// One answer of a pupil to one question of a one-player Rapide game, as kept in the pupil's facts
// journal: one line "2026-12-13T10:42:05;11;7 x 8;56;54;0;2310".
struct ReponseFait {
    QDateTime quand; // local date and time of the answer, to the second
    int module = 0;
    QString question;         // as shown ("7 x 8"): the fact; "8 x 7" is another one
    QString attendu;          // the expected answer as written
    QString tapee;            // the answer typed; empty when it came too late
    bool juste = false;       // a late answer is never right
    qint64 millisecondes = 0; // from the question on show to the answer

    bool operator==(const ReponseFait &) const = default;
};

// A field as written in a journal line: a ";" or a line break (or any other control character)
// becomes a blank, so that every field stays in its column.
QString champJournal(const QString &texte);

// The journal line of an answer, without its line end.
QString ligneJournal(const ReponseFait &reponse);

// The fields of a journal line read straight from its UTF-8 bytes (with or without its line end),
// without a copy: the one reading of a line that every reader of the journals shares.
struct ChampsJournal {
    QDate jour;
    QTime heure;
    int module = 0;
    QByteArrayView question;
    QByteArrayView attendu;
    QByteArrayView tapee;
    bool juste = false;
    qint64 millisecondes = 0;
};
std::optional<ChampsJournal> lireChampsJournal(QByteArrayView ligne);

ReponseFait reponseFait(const ChampsJournal &champs);

// An answer read back from a journal line (with or without its line end); nothing for a line
// that is not one (wrong count of fields, a date, module, 0/1 or time that does not read).
std::optional<ReponseFait> lireLigneJournal(QStringView ligne);
