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

// The length of the valid UTF-8 sequence that starts at `i` (overlong forms, surrogates and
// code points above U+10FFFF are not valid), or 0 when there is none.
int utf8SequenceLength(const QByteArray &bytes, qsizetype i)
{
    const auto at = [&bytes](qsizetype k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char first = at(i);
    if (first < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = at(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

enum class Utf8Kind { Ascii, Utf8, NotUtf8 };

Utf8Kind utf8Kind(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    Utf8Kind kind = Utf8Kind::Ascii;
    for (qsizetype i = from; i < to;) {
        const int length = utf8SequenceLength(bytes, i);
        if (length == 0 || i + length > to)
            return Utf8Kind::NotUtf8;
        if (length > 1)
            kind = Utf8Kind::Utf8;
        i += length;
    }
    return kind;
}

bool startsWithUtf8Mark(const QByteArray &bytes) { return bytes.startsWith("\xEF\xBB\xBF"); }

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
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = u >= 0x80 && u <= 0x9F && kHighTable[u - 0x80] != 0 ? QChar(kHighTable[u - 0x80]) : QChar(u);
    }
    return text;
}

TeacherText decodeTeacherFile(const QByteArray &bytes)
{
    if (startsWithUtf8Mark(bytes))
        return {QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3), TeacherEncoding::Utf8WithBom};
    switch (utf8Kind(bytes, 0, bytes.size())) {
    case Utf8Kind::Ascii:
        return {QString::fromLatin1(bytes), TeacherEncoding::Ascii};
    case Utf8Kind::Utf8:
        return {QString::fromUtf8(bytes), TeacherEncoding::Utf8};
    case Utf8Kind::NotUtf8:
        break;
    }
    return {decode(bytes), TeacherEncoding::Windows1252};
}

MixedLines mixedEncodingLines(const QByteArray &bytes)
{
    if (decodeTeacherFile(bytes).encoding != TeacherEncoding::Windows1252)
        return {};
    MixedLines found;
    int line = 1;
    for (qsizetype start = 0; start < bytes.size() && (found.utf8 == 0 || found.windows1252 == 0); ++line) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const Utf8Kind kind = utf8Kind(bytes, start, end);
        if (kind == Utf8Kind::Utf8 && found.utf8 == 0)
            found.utf8 = line;
        if (kind == Utf8Kind::NotUtf8 && found.windows1252 == 0)
            found.windows1252 = line;
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    return found.utf8 != 0 && found.windows1252 != 0 ? found : MixedLines{};
}

int LineCounter::lineAt(const QString &text, qsizetype pos)
{
    for (; counted_ < pos && counted_ < text.size(); ++counted_) {
        const QChar c = text[counted_];
        const bool crBeforeLf = c == QLatin1Char('\r') && counted_ + 1 < text.size() && text[counted_ + 1] == QLatin1Char('\n');
        if ((c == QLatin1Char('\r') || c == QLatin1Char('\n')) && !crBeforeLf)
            ++line_;
    }
    return line_;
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
