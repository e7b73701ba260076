#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Plain text files of the working directory: Windows-1252, lines ended by CR LF,
// names looked up without regard to case and created with the exact case given.
namespace TextFiles {

QByteArray encode(const QString &text);   // a character outside the code page becomes '?'
QString decode(const QByteArray &bytes);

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
