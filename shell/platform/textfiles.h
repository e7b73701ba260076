#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plain text files of the working directory: Windows-1252, lines ended by CR LF,
// names looked up without regard to case and created with the exact case given.
namespace TextFiles {

QByteArray encode(const QString &text);   // a character outside the code page becomes '?'
QString decode(const QByteArray &bytes);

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

// Appends the lines (each followed by CR LF), creating the file when missing.
// When the whole write fails, each line is attempted on its own.
// Returns the number of lines that could not be written.
int appendLines(const QString &name, const QStringList &lines);

// Replaces the whole file atomically: on failure the old file stays as it was.
bool replaceLines(const QString &name, const QStringList &lines);

// The lines of a file (CR LF, lone CR or lone LF end a line); nothing when it cannot be read.
bool readLines(const QString &name, QStringList &lines);
bool readBytes(const QString &name, QByteArray &bytes);

bool copyReplacing(const QString &from, const QString &to);
bool remove(const QString &name);

} // namespace TextFiles
