#include "shell/platform/filelock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileLock {

namespace {

constexpr qsizetype kMaxContent = 512;

// Everything a waiter can see of a lock without trusting it: when any of it changes, its holder
// is alive (or another one took its place).
struct Signature {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    QByteArray content;

    bool operator==(const Signature &o) const
    {
        return sameLock(o) && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
    // The same lock, whatever its change time (which a rename alters).
    bool sameLock(const Signature &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && content == o.content;
    }
};

// The content of a regular lock, read without following a link and without blocking.
QByteArray readContent(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray content;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        content.resize(kMaxContent);
        const ssize_t n = ::read(fd, content.data(), kMaxContent);
        content.resize(n > 0 ? n : 0);
    }
    ::close(fd);
    return content;
}

enum class Look { Gone, Regular, NotRegular };

Look look(const char *path, Signature &signature)
{
    struct stat info {};
    if (::lstat(path, &info) != 0)
        return Look::Gone;
    if (!S_ISREG(info.st_mode))
        return Look::NotRegular;
    signature = {info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim, readContent(path)};
    return Look::Regular;
}

// Moves the stale lock aside under a name of our own before deleting it, so that a lock another
// waiter has made meanwhile in its place is not the one deleted: when the file moved aside is not
// the one judged stale, it is put back (unless yet another lock was made in the instant between).
void removeStale(const QByteArray &path, const Signature &stale)
{
    const QByteArray aside = path + ".perime-" + QSysInfo::machineHostName().toUtf8() + '-' +
                             QByteArray::number(::getpid()) + '-' +
                             QByteArray::number(QRandomGenerator::global()->generate());
    if (::rename(path.constData(), aside.constData()) != 0)
        return;
    Signature moved;
    if (look(aside.constData(), moved) == Look::Regular && !moved.sameLock(stale))
        ::link(aside.constData(), path.constData());
    ::unlink(aside.constData());
}

void pause() { QThread::usleep(200 + QRandomGenerator::global()->bounded(1800)); }

QString lineOf(const QList<QByteArray> &lines, int i)
{
    QString text = i < lines.size() ? QString::fromUtf8(lines[i]).trimmed() : QString();
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    }
    return text.left(80);
}

} // namespace

QByteArray ownContent()
{
    const QString program = QCoreApplication::applicationName().isEmpty()
                                ? QStringLiteral("chiffrix")
                                : QCoreApplication::applicationName().toLower();
    return QSysInfo::machineHostName().toUtf8() + '\n' + program.toUtf8() + '\n' + QByteArray::number(::getpid()) +
           '\n';
}

Holder parse(const QByteArray &content)
{
    const QList<QByteArray> lines = content.left(kMaxContent).split('\n');
    // Qt's own lock files start with the process number, then the program and the host.
    bool qtLock = false;
    lines.value(0).trimmed().toLongLong(&qtLock);
    if (qtLock)
        return {lineOf(lines, 2), lineOf(lines, 1), lineOf(lines, 0)};
    return {lineOf(lines, 0), lineOf(lines, 1), lineOf(lines, 2)};
}

Lock::Lock(const QString &path, int waitMs, int staleMs) : path_(QFile::encodeName(path))
{
    status_ = take(waitMs, staleMs);
}

Lock::~Lock()
{
    if (fd_ < 0)
        return;
    // Only our own lock is removed: one judged stale by a waiter and replaced by another stays.
    struct stat mine {};
    struct stat there {};
    if (::fstat(fd_, &mine) == 0 && ::lstat(path_.constData(), &there) == 0 && mine.st_dev == there.st_dev &&
        mine.st_ino == there.st_ino)
        ::unlink(path_.constData());
    ::close(fd_);
}

Status Lock::take(int waitMs, int staleMs)
{
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer unchanged;
    Signature last;
    bool seen = false;
    int refusals = 0;
    for (;;) {
        fd_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            // The lock is ours from its creation; its content only tells the others who holds it.
            const QByteArray content = ownContent();
            if (::write(fd_, content.constData(), static_cast<size_t>(content.size())) < 0)
                error_ = errno;
            return Status::Held;
        }
        // A network file system may answer EPERM or EACCES, not EEXIST, when another machine has
        // just made the lock (and may have removed it since): what counts is whether a lock is
        // there now, and the refusal stands only when it comes again with none there.
        const int error = errno;
        struct stat there {};
        if (error != EEXIST && ::lstat(path_.constData(), &there) != 0) {
            if (++refusals < 3)
                continue;
            error_ = error;
            return Status::Failed;
        }
        Signature now;
        switch (look(path_.constData(), now)) {
        case Look::Gone:
            if (waited.elapsed() >= waitMs)
                return Status::Busy;
            continue;
        case Look::NotRegular:
            return Status::NotRegular;
        case Look::Regular:
            break;
        }
        if (!seen || !(now == last)) {
            last = now;
            seen = true;
            unchanged.start();
        } else if (unchanged.elapsed() >= staleMs) {
            removeStale(path_, last);
            seen = false;
            continue;
        }
        if (waited.elapsed() >= waitMs)
            return Status::Busy;
        pause();
    }
}

Seen inspect(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    Seen seen;
    if (::lstat(name.constData(), &info) != 0)
        return seen;
    if (!S_ISREG(info.st_mode)) {
        seen.kind = Seen::Kind::NotRegular;
        seen.what = S_ISLNK(info.st_mode)    ? QStringLiteral("un lien")
                    : S_ISDIR(info.st_mode)  ? QStringLiteral("un dossier")
                    : S_ISFIFO(info.st_mode) ? QStringLiteral("un tube (FIFO)")
                                             : QStringLiteral("un fichier spécial");
        return seen;
    }
    seen.kind = Seen::Kind::Lock;
    seen.holder = parse(readContent(name.constData()));
    seen.ageSeconds = qMax<qint64>(0, QDateTime::currentSecsSinceEpoch() - info.st_mtim.tv_sec);
    return seen;
}

} // namespace FileLock
