#include "shell/platform/textfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <array>

namespace {

// Windows-1252 in 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == c && c != 0)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

QByteArray linesWithEnds(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += TextFiles::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool appendBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(TextFiles::existingName(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

namespace TextFiles {

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes += encodeChar(c.unicode());
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && kHighTable[u - 0x80] != 0)
            text += QChar(kHighTable[u - 0x80]);
        else
            text += QChar(u);
    }
    return text;
}

QString existingName(const QString &name)
{
    if (QFileInfo::exists(name))
        return name;
    const QFileInfo info(name);
    const QDir folder = info.dir();
    const QString wanted = info.fileName();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return info.path() == QLatin1String(".") && !name.startsWith(QLatin1String("./")) ? entry
                                                                                              : folder.filePath(entry);
    }
    return name;
}

bool exists(const QString &name) { return QFileInfo::exists(existingName(name)); }

QStringList matching(const QString &pattern, const QString &folder)
{
    const QRegularExpression wildcard(QRegularExpression::wildcardToRegularExpression(pattern),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (wildcard.match(entry).hasMatch())
            found << entry;
    }
    return found;
}

int appendLines(const QString &name, const QStringList &lines)
{
    if (appendBytes(name, linesWithEnds(lines)))
        return 0;
    int failed = 0;
    for (const QString &line : lines) {
        if (!appendBytes(name, linesWithEnds({line})))
            ++failed;
    }
    return failed;
}

bool replaceLines(const QString &name, const QStringList &lines)
{
    QSaveFile file(existingName(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = linesWithEnds(lines);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool readBytes(const QString &name, QByteArray &bytes)
{
    QFile file(existingName(name));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool readLines(const QString &name, QStringList &lines)
{
    QByteArray bytes;
    if (!readBytes(name, bytes))
        return false;
    lines.clear();
    QString text = decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (!text.isEmpty() || !bytes.isEmpty())
        lines = text.split(QLatin1Char('\n'));
    return true;
}

bool copyReplacing(const QString &from, const QString &to)
{
    QByteArray bytes;
    if (!readBytes(from, bytes))
        return false;
    QSaveFile file(existingName(to));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool remove(const QString &name)
{
    return QFile::remove(existingName(name));
}

} // namespace TextFiles
