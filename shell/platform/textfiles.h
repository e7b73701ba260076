#pragma once

#include "shell/platform/safepath.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace FileLock {
class Lock;
}

// Plain text files of the working directory: Windows-1252, lines ended by CR LF,
// names looked up without regard to case and created with the exact case given.
namespace TextFiles {

QByteArray encode(const QString &text); // a character outside the code page becomes '?'
QString decode(const QByteArray &bytes);
// Whether the code page holds the character.
bool encodable(QChar c);
// The text with each character outside the code page replaced by its nearest letters in it:
// accents the code page lacks are dropped ("Ł" and "ą" give "L" and "a"), compatibility forms
// are unfolded ("ﬁ" gives "fi"); what has no near letter stays, and encode() makes it "?".
QString nearestEncodable(const QString &text);

// Teachers' files (quizzes, tests) come from any editor: they are read as UTF-8 when they start
// with its byte-order mark, or when they are valid UTF-8 and hold bytes above 127 (accents in
// Windows-1252 almost never form valid UTF-8); otherwise as Windows-1252. The mark is not part of
// the text. What the programs write stays in Windows-1252.
enum class TeacherEncoding { Ascii, Windows1252, Utf8, Utf8WithBom };
struct TeacherText {
    QString text;
    TeacherEncoding encoding = TeacherEncoding::Ascii;
};
TeacherText decodeTeacherFile(const QByteArray &bytes);

// A file read as Windows-1252 although some of its lines are UTF-8 with accents (pasted from
// another editor): the first such line and the first line that is not valid UTF-8, counted from 1.
// Both are 0 when the file does not mix the two.
struct MixedLines {
    int utf8 = 0;
    int windows1252 = 0;
};
MixedLines mixedEncodingLines(const QByteArray &bytes);

// The line of a position in a text, counted from 1 (CR LF, a lone CR or a lone LF end a line),
// for a reader of that one text whose positions only move forward.
class LineCounter {
public:
    int lineAt(const QString &text, qsizetype pos);

private:
    qsizetype counted_ = 0;
    int line_ = 1;
};

// The existing file whose name matches `name` without regard to case (same folder),
// or `name` itself when there is none.
QString existingName(const QString &name);
bool exists(const QString &name);

// Files of `folder` whose names match a wildcard pattern (`*`, `?`) without regard to case, sorted.
QStringList matching(const QString &pattern, const QString &folder = QStringLiteral("."));

// Why a write did not happen. A full disk includes a file-size limit (EFBIG) and a quota.
enum class WriteStatus { Ok, Link, NotRegular, LockBusy, LockNotRegular, Full, Denied, Exists, Failed };
struct WriteResult {
    WriteResult(WriteStatus s = WriteStatus::Failed, QString where = {}) : status(s), obstacle(std::move(where)) {}
    WriteStatus status = WriteStatus::Failed;
    // The folder on the way that refused ("Faits" when it is a link), when it was not the file itself.
    QString obstacle;
    operator bool() const { return status == WriteStatus::Ok; }
};
// What the teacher or the pupil is told of a failed write of `name`: one short French sentence
// that names the file (or its lock).
QString whyNotWritten(const QString &name, WriteStatus status);
QString whyNotWritten(const QString &name, const WriteResult &result); // names the obstacle when there is one
// Why a write cannot go on when `lock` (FileLock) is not held; Ok when it is.
WriteStatus lockStatus(const FileLock::Lock &lock);

// The programs write only regular files of the folder they name: a link there is refused (never
// followed), and so is a FIFO, a device or a folder. Beneath the working folder, every folder on the
// way is reached without following a link (SafePath): a link in place of one refuses the write too.

// Appends the lines (each followed by CR LF) as one record, creating the file when missing. The
// record is written only under our lock beside the file ("<name>.lock", see FileLock), at the
// file's real end read under that lock, and whole or not at all: when any byte fails, the file is
// cut back to that size. No append runs without its lock. Line breaks and other control
// characters inside a line become a blank, so that no text can add lines to a record.
WriteResult appendLines(const QString &name, const QStringList &lines);
WriteResult appendBytes(const QString &name, const QByteArray &bytes);
WriteResult appendBytes(const SafePath::Place &place, const QByteArray &bytes); // beneath place.root
QString oneLine(const QString &text); // control characters (line breaks included) become a blank

// Replaces the whole file atomically (a new file beside it, then renamed over it): the new content
// counts only once written, flushed and synced; on failure the old file stays as it was.
WriteResult replaceLines(const QString &name, const QStringList &lines);
WriteResult replaceBytes(const QString &name, const QByteArray &bytes);
// Whether `name` is missing or a regular file (not a link), so that a write may go there.
bool replaceable(const QString &name);
WriteStatus writableStatus(const QString &name);

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };
struct ReadResult {
    ReadStatus status = ReadStatus::Failed;
    QByteArray bytes;
    bool ok() const { return status == ReadStatus::Ok; }
};
// Every reader of the programs goes through this one: the whole content of a regular file (links
// followed: only writes refuse them), at most `maxBytes`. A FIFO, a device or a folder is refused without ever
// blocking; a larger file is refused from its size, or (when it grows while read) after at most maxBytes + 1 bytes.
ReadResult readRegularFile(const QString &name, qint64 maxBytes);
// The same for the files the programs write themselves (history, journals, settings of the class
// folder): a link at the name or in place of a folder on the way is refused as well, so that
// nothing is ever read, copied or counted through a link.
ReadResult readClassFile(const QString &name, qint64 maxBytes);

inline constexpr qint64 kDefaultMaxBytes = 16 * 1024 * 1024;

// The longest text read from a teacher's file that the programs keep: a field, an item or a title
// is cut there, so that no window ever lays out megabytes of text.
inline constexpr qsizetype kMaxFieldChars = 500;

// The lines of a file (CR LF, lone CR or lone LF end a line); nothing when it cannot be read.
bool readLines(const QString &name, QStringList &lines, qint64 maxBytes = kDefaultMaxBytes);
bool readBytes(const QString &name, QByteArray &bytes, qint64 maxBytes = kDefaultMaxBytes);
QStringList splitLines(const QByteArray &bytes);

// Why a file could not be read, in one short French phrase ("trop grand", "pas un fichier ordinaire"...).
QString whyNotRead(ReadStatus status);

// Copies a regular file (not a link) over `to` (atomically); true only when every byte reached `to`.
WriteResult copyReplacing(const QString &from, const QString &to);
bool remove(const QString &name); // the name itself (a link, not what it points to)
// Moves a regular file (not a link) to a name that is free (Exists when it is taken).
WriteResult moveNoReplace(const QString &from, const QString &to);

} // namespace TextFiles
