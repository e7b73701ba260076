/*
 * Reads and writes the class's text files in a one-byte code page with CRLF line ends, and guards
 * each write beneath the working folder with SafePath's folder-by-folder walk. An append takes a
 * sibling .lock through FileLock, reads the real size, writes and syncs, and cuts the file back on
 * failure. A whole-file write fills a temporary file beside the target and renames it over the
 * name. Names are first matched to the case found on disk, teacher files are sorted into ASCII,
 * UTF-8 or the code page, and each failure ends as a status that whyNotWritten or whyNotRead
 * words.
 */
#include "shell/platform/textfiles.h"

#include "shell/platform/filelock.h"
#include "shell/platform/safepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Windows-1252 in 0x80..0x9F; 0 where the code page has no character.
constexpr std::array<char16_t, 32> kHighTable = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Code points below 0x80 and in 0xA0..0xFF keep their own byte; the others are looked up in the
// table, where a zero entry never matches, and anything not found becomes '?'.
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

// Every line ends with CRLF, the last one included, so an appended block always finishes its line.
QByteArray linesWithEnds(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += TextFiles::encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Opens without ever blocking (O_NONBLOCK: a FIFO with no writer or no reader answers at once),
// then keeps the descriptor only when it is a regular file.
int openRegular(const QString &name, int flags, TextFiles::ReadStatus *status = nullptr)
{
    const QByteArray path = QFile::encodeName(name);
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    // Under O_NONBLOCK, a FIFO opened for writing with no reader gives ENXIO and a folder opened
    // for writing gives EISDIR; both read as NotRegular.
    if (fd < 0) {
        if (status)
            *status = errno == ENOENT                     ? TextFiles::ReadStatus::Missing
                      : errno == ENXIO || errno == EISDIR ? TextFiles::ReadStatus::NotRegular
                                                          : TextFiles::ReadStatus::Failed;
        return -1;
    }
    struct stat info {};
    // An open that succeeds on something other than a regular file, such as a folder or a FIFO
    // opened for reading, is closed and refused here.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (status)
            *status = TextFiles::ReadStatus::NotRegular;
        return -1;
    }
    // A regular file never blocks; the rest of the work uses ordinary blocking calls.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (status)
        *status = TextFiles::ReadStatus::Ok;
    return fd;
}

// EFBIG and EDQUOT count as a full disk, and ELOOP, which O_NOFOLLOW gives at a link, counts as
// Link.
TextFiles::WriteStatus statusOf(int error)
{
    using TextFiles::WriteStatus;
    switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return WriteStatus::Full;
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteStatus::Denied;
    case ELOOP:
        return WriteStatus::Link;
    case ENXIO:
    case EISDIR:
        return WriteStatus::NotRegular;
    default:
        return WriteStatus::Failed;
    }
}

// Where a walk into the working folder stopped, as a write status.
TextFiles::WriteStatus statusOf(SafePath::Refusal refusal, int error)
{
    // Missing and Failed fall back to the errno: ENOENT at the root becomes Failed through the
    // default case, and EACCES becomes Denied.
    switch (refusal) {
    case SafePath::Refusal::None:
        return TextFiles::WriteStatus::Ok;
    case SafePath::Refusal::Link:
        return TextFiles::WriteStatus::Link;
    case SafePath::Refusal::NotFolder:
        return TextFiles::WriteStatus::NotRegular;
    case SafePath::Refusal::Missing:
    case SafePath::Refusal::Failed:
        break;
    }
    return error != 0 ? statusOf(error) : TextFiles::WriteStatus::Failed;
}

// A file beneath the working folder opened without following a link on the way or at its name and
// without blocking, kept only when it is a regular file; `obstacle` names the part that refused.
struct Opened {
    int fd = -1;
    TextFiles::WriteStatus status = TextFiles::WriteStatus::Failed;
    QString obstacle;
    bool missing = false;
};

// Takes the same walk as Parent, then opens the last part with O_NOFOLLOW and O_NONBLOCK. The
// Parent closes its folder on return, and the caller owns the file descriptor.
Opened openNoLink(const SafePath::Place &place, int flags)
{
    Opened opened;
    const SafePath::Parent parent(place);
    if (!parent.ok()) {
        opened.status = statusOf(parent.refusal(), parent.error());
        opened.obstacle = parent.obstacle();
        opened.missing = parent.refusal() == SafePath::Refusal::Missing;
        return opened;
    }
    const int fd = ::openat(parent.fd(), parent.name().constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        // missing comes only from ENOENT, so a wrong file type or another refusal is never taken
        // for absence.
        opened.missing = errno == ENOENT;
        opened.status = statusOf(errno);
        return opened;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        opened.status = TextFiles::WriteStatus::NotRegular;
        return opened;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    opened.fd = fd;
    opened.status = TextFiles::WriteStatus::Ok;
    return opened;
}

// The size of an open file as its server knows it now: a network file system may otherwise answer
// from a copy of its attributes made before another machine appended.
std::optional<off_t> realSize(int fd)
{
    // AT_EMPTY_PATH with an empty path asks about fd itself, and AT_STATX_FORCE_SYNC asks the
    // server. When statx fails, the size that fstat holds is used instead.
    struct statx info {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &info) == 0)
        return static_cast<off_t>(info.stx_size);
    struct stat fallback {};
    if (::fstat(fd, &fallback) == 0)
        return fallback.st_size;
    return std::nullopt;
}

// Loops over short writes and retries on EINTR. A write of zero bytes is reported as ENOSPC so
// that the loop cannot spin.
int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

// Writes the bytes and makes sure they reached the disk (a shared folder may report a full disk
// only then); the error of the first step that failed, or 0.
int writeAndSync(int fd, const QByteArray &bytes)
{
    if (const int error = writeAll(fd, bytes))
        return error;
    // EINVAL means the file cannot be synced, and it is taken as success.
    return ::fdatasync(fd) == 0 || errno == EINVAL ? 0 : errno;
}

// The last byte before `end`, or a line end when there is none to read.
char lastByte(int fd, off_t end)
{
    char last = '\n';
    // A failed read counts as a line end, so no separator is added.
    if (end > 0 && ::pread(fd, &last, 1, end - 1) != 1)
        last = '\n';
    return last;
}

// The caller holds the lock: the size read first stays the true end only while no other append
// runs.
TextFiles::WriteResult appendLocked(const SafePath::Place &name, const QByteArray &bytes)
{
    const Opened opened = openNoLink(name, O_RDWR | O_APPEND | O_CREAT);
    if (opened.fd < 0)
        return {opened.status, opened.obstacle};
    const int fd = opened.fd;
    // With O_APPEND every write goes to the current end; before is also the length that a failure
    // cuts back to.
    const std::optional<off_t> before = realSize(fd);
    // A file last saved by an editor may not end with a line end: the record starts on a line of its own.
    const QByteArray record = before && lastByte(fd, *before) != '\n' ? "\r\n" + bytes : bytes;
    // When realSize failed, nothing is written and the errno it left becomes the error.
    int error = before ? writeAndSync(fd, record) : errno;
    // Whatever part of the record went out is taken back, to the size read under this same lock.
    if (error != 0 && before && ::ftruncate(fd, *before) != 0)
        qWarning("Could not cut %s back to its length before a failed append", qPrintable(name.path()));
    // close can still report an error for data written before it. The file is then reopened
    // without following a link and cut back to its earlier length.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
        const Opened again = openNoLink(name, O_WRONLY);
        if (again.fd >= 0 && before)
            (void)::ftruncate(again.fd, *before);
        if (again.fd >= 0)
            ::close(again.fd);
    }
    return {error == 0 ? TextFiles::WriteStatus::Ok : statusOf(error)};
}

// Writes a new file beside `name` through `fill`, syncs it, then renames it over `name`: a rename
// replaces the name itself, never what a link there points to. The new file keeps the old one's
// permissions, so that every pupil of a shared folder can still read it.
TextFiles::WriteResult replaceWith(const QString &name, const std::function<int(int fd)> &fill)
{
    const SafePath::Parent parent(name);
    if (!parent.ok())
        return {statusOf(parent.refusal(), parent.error()), parent.obstacle()};
    const int folder = parent.fd();
    const QByteArray &last = parent.name();
    struct stat old {};
    // The name is examined without following it: a link or anything other than a regular file
    // refuses before anything is written, while a missing name is fine.
    const bool existed = ::fstatat(folder, last.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (existed && S_ISLNK(old.st_mode))
        return {TextFiles::WriteStatus::Link};
    if (existed && !S_ISREG(old.st_mode))
        return {TextFiles::WriteStatus::NotRegular};
    QByteArray temporary;
    int fd = -1;
    // Up to 100 random base-36 suffixes are tried. O_EXCL with O_NOFOLLOW never opens an existing
    // name, a link included; only EEXIST leads to another attempt.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = last + ".nouveau-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = ::openat(folder, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      existed ? (old.st_mode & 07777) : 0666);
        if (fd < 0 && errno != EEXIST)
            return {statusOf(errno)};
    }
    if (fd < 0)
        return {TextFiles::WriteStatus::Failed};
    // The mode passed to openat is narrowed by the umask, so fchmod sets the old permissions
    // exactly.
    if (existed)
        (void)::fchmod(fd, old.st_mode & 07777);
    int error = fill(fd);
    // The data is synced before the rename, so the name never points to a file whose content has
    // not reached the disk.
    if (error == 0)
        error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    // The rename happens only after the write, the sync and the close have all succeeded; on any
    // failure the temporary file is removed and the old file stays as it was.
    if (error == 0 && ::renameat(folder, temporary.constData(), folder, last.constData()) != 0)
        error = errno;
    if (error != 0)
        ::unlinkat(folder, temporary.constData(), 0);
    return {error == 0 ? TextFiles::WriteStatus::Ok : statusOf(error)};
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
    // 0xC0 and 0xC1 can only start overlong two-byte forms, so they are refused along with every
    // byte from 0xF5 up.
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte must be at least 0xA0, which excludes overlong forms; after
        // 0xED it must be at most 0x9F, which excludes surrogates.
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        // After 0xF0 the second byte must be at least 0x90, and after 0xF4 at most 0x8F, which
        // keeps the code point within U+10FFFF.
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = at(i + k);
        // Only the second byte has the narrowed range; each later byte can be any continuation
        // byte from 0x80 to 0xBF.
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

enum class Utf8Kind { Ascii, Utf8, NotUtf8 };

// An empty range is Ascii. The result is Utf8 once one multi-byte sequence is seen and all are
// valid, and NotUtf8 at the first invalid sequence.
Utf8Kind utf8Kind(const QByteArray &bytes, qsizetype from, qsizetype to)
{
    Utf8Kind kind = Utf8Kind::Ascii;
    for (qsizetype i = from; i < to;) {
        const int length = utf8SequenceLength(bytes, i);
        // The check i + length > to also refuses a sequence that runs past the end of a line in
        // mixedEncodingLines.
        if (length == 0 || i + length > to)
            return Utf8Kind::NotUtf8;
        if (length > 1)
            kind = Utf8Kind::Utf8;
        i += length;
    }
    return kind;
}

// The place with its last part as it lies on disk (found without regard to case).
SafePath::Place withExistingName(const SafePath::Place &place)
{
    // Only the last part takes the case found on disk; the root and the folders keep the text they
    // were given.
    const QString found = QFileInfo(TextFiles::existingName(place.path())).fileName();
    const qsizetype slash = place.relative.lastIndexOf(u'/');
    return {place.root, place.relative.left(slash + 1) + found};
}

bool startsWithUtf8Mark(const QByteArray &bytes) { return bytes.startsWith("\xEF\xBB\xBF"); }

} // namespace

namespace TextFiles {

QByteArray encode(const QString &text)
{
    QByteArray bytes;
    // Each UTF-16 unit gives one byte, so a surrogate pair becomes two '?'.
    bytes.reserve(text.size());
    for (QChar c : text)
        bytes += encodeChar(c.unicode());
    return bytes;
}

QString decode(const QByteArray &bytes)
{
    // Each byte gives exactly one character, so decoding never fails and keeps the length. A byte
    // with no entry in the table becomes the code point of the same number.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = u >= 0x80 && u <= 0x9F && kHighTable[u - 0x80] != 0 ? QChar(kHighTable[u - 0x80]) : QChar(u);
    }
    return text;
}

bool encodable(QChar c)
{
    return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) || encodeChar(c.unicode()) != '?';
}

// Keeps characters that can be encoded and maps the listed letters. Any other character is tried
// through compatibility decomposition with its non-spacing marks removed, for example the ligature
// ﬁ into f and i. Failing that, the character is kept for encode to turn into '?'.
QString nearestEncodable(const QString &text)
{
    // Letters that carry their mark inside them, so that no decomposition takes it away.
    static const QHash<char16_t, QString> sansDecomposition = {
        {u'Ł', QStringLiteral("L")}, {u'ł', QStringLiteral("l")}, {u'Đ', QStringLiteral("D")},
        {u'đ', QStringLiteral("d")}, {u'Ħ', QStringLiteral("H")}, {u'ħ', QStringLiteral("h")},
        {u'ı', QStringLiteral("i")}, {u'Ŧ', QStringLiteral("T")}, {u'ŧ', QStringLiteral("t")},
        {u'Ɨ', QStringLiteral("I")}, {u'ƚ', QStringLiteral("l")}, {u'ƀ', QStringLiteral("b")},
        {u'Ŋ', QStringLiteral("N")}, {u'ŋ', QStringLiteral("n")}, {u'ĸ', QStringLiteral("k")},
    };
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (encodable(c)) {
            result += c;
            continue;
        }
        if (const auto proche = sansDecomposition.constFind(c.unicode()); proche != sansDecomposition.constEnd()) {
            result += *proche;
            continue;
        }
        // A surrogate pair stays whole so that it becomes one "?", not two.
        const qsizetype longueur = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString original = text.mid(i, longueur);
        i += longueur - 1;
        QString proche;
        for (QChar d : original.normalized(QString::NormalizationForm_KD)) {
            if (d.category() != QChar::Mark_NonSpacing)
                proche += d;
        }
        // The decomposition helps only when all of it is in the code page.
        const bool utile = !proche.isEmpty() && std::all_of(proche.begin(), proche.end(), encodable);
        // When only part of the decomposition can be encoded, the original is kept whole, so it
        // becomes '?' rather than a partly stripped text.
        result += utile ? proche : original;
    }
    return result;
}

// A leading mark settles on UTF-8 and is dropped from the text. Otherwise a full scan tells ASCII,
// valid UTF-8, and everything else, which is read as the code page.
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
    // Applies only to files that read as the code page, since any other file has a single
    // encoding.
    if (decodeTeacherFile(bytes).encoding != TeacherEncoding::Windows1252)
        return {};
    MixedLines found;
    int line = 1;
    // Stops as soon as both kinds have been seen; line numbers start at 1.
    for (qsizetype start = 0; start < bytes.size() && (found.utf8 == 0 || found.windows1252 == 0); ++line) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const Utf8Kind kind = utf8Kind(bytes, start, end);
        if (kind == Utf8Kind::Utf8 && found.utf8 == 0)
            found.utf8 = line;
        if (kind == Utf8Kind::NotUtf8 && found.windows1252 == 0)
            found.windows1252 = line;
        // CRLF counts as one line end, and a lone CR or LF each ends a line, so CR CR LF closes
        // two lines.
        const bool crLf = end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
    // When only one of the two kinds appears, the result is empty.
    return found.utf8 != 0 && found.windows1252 != 0 ? found : MixedLines{};
}

// Counts from where the last call stopped, so calls on the same text must come with positions that
// do not decrease. A CR followed by LF is skipped and the LF counts the line.
int LineCounter::lineAt(const QString &text, qsizetype pos)
{
    for (; counted_ < pos && counted_ < text.size(); ++counted_) {
        const QChar c = text[counted_];
        const bool crBeforeLf = c == QLatin1Char('\r') && counted_ + 1 < text.size() &&
                                text[counted_ + 1] == QLatin1Char('\n');
        if ((c == QLatin1Char('\r') || c == QLatin1Char('\n')) && !crBeforeLf)
            ++line_;
    }
    return line_;
}

// An exact match comes back unchanged. Otherwise the first entry that is equal ignoring case is
// used, and a bare name stays bare: Notes.TXT in the current folder gives notes.txt, not
// ./notes.txt. With no match the name comes back as given, so a new file keeps that case.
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

// Matches * and ? wildcards against files only, hidden ones included, ignoring case, and returns
// bare names sorted by name without regard to case.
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

// Control characters, CR, LF and tab among them, and the Unicode line and paragraph separators
// become spaces, so a value can never split a record line.
QString oneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        const auto u = c.unicode();
        if (c.category() == QChar::Other_Control || u == 0x2028 || u == 0x2029)
            c = QLatin1Char(' ');
    }
    return line;
}

WriteStatus lockStatus(const FileLock::Lock &lock)
{
    switch (lock.status()) {
    case FileLock::Status::Held:
        return WriteStatus::Ok;
    case FileLock::Status::Busy:
        return WriteStatus::LockBusy;
    case FileLock::Status::NotRegular:
        return WriteStatus::LockNotRegular;
    case FileLock::Status::Failed:
        break;
    }
    // A lock that fails with ELOOP has a link at the lock's own name; it reads as LockNotRegular
    // because Link would point at the file itself.
    const WriteStatus status = statusOf(lock.error());
    return status == WriteStatus::Link ? WriteStatus::LockNotRegular : status;
}

// The lock is the file's name on disk plus .lock in the same folder, so every writer that goes
// through here agrees on its name whatever case it was given.
WriteResult appendBytes(const SafePath::Place &place, const QByteArray &bytes)
{
    const SafePath::Place fichier = withExistingName(place);
    const FileLock::Lock lock(SafePath::Place{fichier.root, fichier.relative + QStringLiteral(".lock")});
    if (!lock.held() && !lock.obstacle().isEmpty()) // a folder on the way, not the lock itself
        return {lock.obstacleIsLink() ? WriteStatus::Link : WriteStatus::NotRegular, lock.obstacle()};
    if (!lock.held())
        return {lockStatus(lock)};
    return appendLocked(fichier, bytes);
}

WriteResult appendBytes(const QString &name, const QByteArray &bytes)
{
    return appendBytes(SafePath::placeOf(existingName(name)), bytes);
}

// Each line is flattened with oneLine before it is encoded, so one line given makes exactly one
// line in the file.
WriteResult appendLines(const QString &name, const QStringList &lines)
{
    QStringList cleaned;
    cleaned.reserve(lines.size());
    for (const QString &line : lines)
        cleaned << oneLine(line);
    return appendBytes(name, linesWithEnds(cleaned));
}

// A missing name counts as writable because the write creates it; Unreachable, a folder on the way
// that refused, reads as Failed.
WriteStatus writableStatus(const QString &name)
{
    switch (SafePath::kindOf(existingName(name))) {
    case SafePath::Kind::Missing:
    case SafePath::Kind::Regular:
        return WriteStatus::Ok;
    case SafePath::Kind::Link:
        return WriteStatus::Link;
    case SafePath::Kind::Unreachable:
        return WriteStatus::Failed;
    case SafePath::Kind::Folder:
    case SafePath::Kind::Fifo:
    case SafePath::Kind::Special:
        break;
    }
    return WriteStatus::NotRegular;
}

bool replaceable(const QString &name) { return writableStatus(name) == WriteStatus::Ok; }

WriteResult replaceBytes(const QString &name, const QByteArray &bytes)
{
    // A whole replacement goes through the temporary file and the rename, never through writing
    // over the old file in place.
    return replaceWith(existingName(name), [&bytes](int fd) { return writeAll(fd, bytes); });
}

WriteResult replaceLines(const QString &name, const QStringList &lines)
{
    return replaceBytes(name, linesWithEnds(lines));
}

// Ok gives an empty text, and Failed, like any status without its own case, gives the general
// message.
QString whyNotWritten(const QString &name, WriteStatus status)
{
    const QString nom = QStringLiteral("« %1 »").arg(name);
    switch (status) {
    case WriteStatus::Ok:
        return {};
    case WriteStatus::Link:
        return nom + QStringLiteral(" est un lien : Chiffrix n'écrit pas à travers un lien.");
    case WriteStatus::NotRegular:
        return nom + QStringLiteral(" n'est pas un fichier ordinaire.");
    case WriteStatus::LockBusy:
        return nom + QStringLiteral(" est occupé par un autre poste (verrou %1.lock).").arg(name);
    case WriteStatus::LockNotRegular:
        return QStringLiteral("Le verrou « %1.lock » n'est pas un fichier ordinaire.").arg(name);
    case WriteStatus::Full:
        return QStringLiteral("Le disque est plein : %1 n'a pas pu grandir.").arg(nom);
    case WriteStatus::Denied:
        return QStringLiteral("Chiffrix n'a pas le droit d'écrire %1.").arg(nom);
    case WriteStatus::Exists:
        return nom + QStringLiteral(" existe déjà.");
    case WriteStatus::Failed:
        break;
    }
    return QStringLiteral("L'écriture de %1 a échoué.").arg(nom);
}

// With an obstacle, the message names the folder on the way. A status other than Link or
// NotRegular reads as an inaccessible folder, and the obstacle goes through oneLine because it
// comes from the path's bytes.
QString whyNotWritten(const QString &name, const WriteResult &result)
{
    if (result.obstacle.isEmpty())
        return whyNotWritten(name, result.status);
    const QString dossier = QStringLiteral("« %1 »").arg(oneLine(result.obstacle));
    const QString pour = QStringLiteral(" : « %1 » n'a pas pu être écrit.").arg(name);
    switch (result.status) {
    case WriteStatus::Link:
        return dossier + QStringLiteral(" est un lien, pas un dossier : Chiffrix n'écrit pas à travers un lien") + pour;
    case WriteStatus::NotRegular:
        return dossier + QStringLiteral(" n'est pas un dossier") + pour;
    default:
        break;
    }
    return QStringLiteral("Le dossier ") + dossier + QStringLiteral(" est inaccessible") + pour;
}

QString whyNotRead(ReadStatus status)
{
    switch (status) {
    case ReadStatus::Ok:
        return {};
    case ReadStatus::Missing:
        return QStringLiteral("fichier absent");
    case ReadStatus::NotRegular:
        return QStringLiteral("pas un fichier ordinaire");
    case ReadStatus::TooLarge:
        return QStringLiteral("fichier trop grand");
    case ReadStatus::Failed:
        break;
    }
    return QStringLiteral("lecture refusée");
}

namespace {

// Takes ownership of the descriptor. The size check catches a file already too large, and the
// running total catches one that grows while it is read.
ReadResult readOpened(int descriptor, qint64 maxBytes)
{
    ReadResult result;
    const Descriptor fd(descriptor);
    // A file already larger than the bound is refused from its size, without reading it.
    struct stat info {};
    if (::fstat(fd.get(), &info) == 0 && info.st_size > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.status = ReadStatus::Failed;
            return result;
        }
        if (n == 0)
            break;
        // Example: with maxBytes 100, reads of 65 and then 40 bytes refuse at the second read and
        // return no bytes.
        if (bytes.size() + n > maxBytes) {
            result.status = ReadStatus::TooLarge;
            return result;
        }
        bytes.append(buffer, n);
    }
    result.bytes = std::move(bytes);
    result.status = ReadStatus::Ok;
    return result;
}

} // namespace

// Opens the full path with ::open, following links; readClassFile is the reading that walks the
// folders without following them.
ReadResult readRegularFile(const QString &name, qint64 maxBytes)
{
    ReadResult result;
    const int fd = openRegular(existingName(name), O_RDONLY, &result.status);
    return fd < 0 ? result : readOpened(fd, maxBytes);
}

ReadResult readClassFile(const QString &name, qint64 maxBytes)
{
    const Opened opened = openNoLink(SafePath::placeOf(existingName(name)), O_RDONLY);
    if (opened.fd >= 0)
        return readOpened(opened.fd, maxBytes);
    ReadResult result;
    // A link or a non-regular file reads as NotRegular; every other refusal except absence reads
    // as Failed.
    result.status = opened.missing ? ReadStatus::Missing
                    : opened.status == WriteStatus::Link || opened.status == WriteStatus::NotRegular
                        ? ReadStatus::NotRegular
                        : ReadStatus::Failed;
    return result;
}

bool readBytes(const QString &name, QByteArray &bytes, qint64 maxBytes)
{
    ReadResult result = readRegularFile(name, maxBytes);
    // On failure the caller's bytes are left untouched.
    if (!result.ok())
        return false;
    bytes = std::move(result.bytes);
    return true;
}

bool readLines(const QString &name, QStringList &lines, qint64 maxBytes)
{
    QByteArray bytes;
    if (!readBytes(name, bytes, maxBytes))
        return false;
    lines = splitLines(bytes);
    return true;
}

// CRLF and lone CR both become LF, and one final line end is dropped so that it makes no empty
// last line. Empty bytes give no lines, while a file holding only a line end gives one empty line.
QStringList splitLines(const QByteArray &bytes)
{
    QString text = decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.isEmpty() && bytes.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

// The source is opened without following links and read inside the fill, so the copy goes into a
// temporary file beside the target and is renamed over it only when complete.
WriteResult copyReplacing(const QString &from, const QString &to)
{
    const Opened opened = openNoLink(SafePath::placeOf(existingName(from)), O_RDONLY);
    if (opened.fd < 0)
        return {opened.status, opened.obstacle};
    const Descriptor source(opened.fd);
    struct stat info {};
    if (::fstat(source.get(), &info) != 0)
        return {WriteStatus::Failed};
    return replaceWith(existingName(to), [&source, &info](int fd) {
        char buffer[65536];
        qint64 copied = 0;
        for (;;) {
            const ssize_t n = ::read(source.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return errno;
            if (n == 0)
                break;
            if (const int error = writeAll(fd, QByteArray::fromRawData(buffer, n)))
                return error;
            copied += n;
        }
        // A source that shrank while being copied gives EIO, so the rename does not happen; a
        // source that grew is copied to its end.
        return copied < info.st_size ? EIO : 0;
    });
}

// True only when unlinkat removed the name; with flags 0 it does not remove a folder.
bool remove(const QString &name)
{
    const SafePath::Parent parent(existingName(name));
    return parent.ok() && ::unlinkat(parent.fd(), parent.name().constData(), 0) == 0;
}

WriteResult moveNoReplace(const QString &from, const QString &to)
{
    // The source is matched to its case on disk, while the target is used as given.
    const SafePath::Parent source(existingName(from));
    const SafePath::Parent target(to);
    if (!source.ok())
        return {statusOf(source.refusal(), source.error()), source.obstacle()};
    if (!target.ok())
        return {statusOf(target.refusal(), target.error()), target.obstacle()};
    struct stat info {};
    if (::fstatat(source.fd(), source.name().constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {statusOf(errno)};
    if (S_ISLNK(info.st_mode))
        return {WriteStatus::Link};
    if (!S_ISREG(info.st_mode))
        return {WriteStatus::NotRegular};
    // With RENAME_NOREPLACE an existing target gives EEXIST, which reads as Exists.
    if (::renameat2(source.fd(), source.name().constData(), target.fd(), target.name().constData(), RENAME_NOREPLACE) ==
        0)
        return {WriteStatus::Ok};
    // A network file system may not know RENAME_NOREPLACE: a hard link refuses a name taken as well.
    if (errno != EINVAL && errno != ENOSYS)
        return {errno == EEXIST ? WriteStatus::Exists : statusOf(errno)};
    // A hard link also fails with EEXIST on a taken name. The source name is removed only after
    // the link exists, and a failure of that removal is not reported.
    if (::linkat(source.fd(), source.name().constData(), target.fd(), target.name().constData(), 0) != 0)
        return {errno == EEXIST ? WriteStatus::Exists : statusOf(errno)};
    (void)::unlinkat(source.fd(), source.name().constData(), 0);
    return {WriteStatus::Ok};
}

} // namespace TextFiles
