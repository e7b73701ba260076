#include "shell/platform/filelock.h"

#include "shell/platform/safepath.h"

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
#include <sys/sysmacros.h>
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
QByteArray readContent(int folder, const char *name)
{
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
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

// The lock's attributes as its server knows them now: a network file system may otherwise answer
// from a copy made before its holder refreshed it.
Look look(int folder, const char *name, Signature &signature)
{
    struct statx info {};
    if (::statx(folder, name, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &info) != 0)
        return Look::Gone;
    if (!S_ISREG(info.stx_mode))
        return Look::NotRegular;
    const auto time = [](const statx_timestamp &t) { return timespec{t.tv_sec, t.tv_nsec}; };
    signature = {makedev(info.stx_dev_major, info.stx_dev_minor),
                 info.stx_ino,
                 static_cast<off_t>(info.stx_size),
                 time(info.stx_mtime),
                 time(info.stx_ctime),
                 readContent(folder, name)};
    return Look::Regular;
}

// Moves the stale lock aside under a name of our own before deleting it, so that a lock another
// waiter has made meanwhile in its place is not the one deleted: when the file moved aside is not
// the one judged stale, it is put back (unless yet another lock was made in the instant between).
void removeStale(int folder, const QByteArray &name, const Signature &stale)
{
    const QByteArray aside = name + ".perime-" + QSysInfo::machineHostName().toUtf8() + '-' +
                             QByteArray::number(::getpid()) + '-' +
                             QByteArray::number(QRandomGenerator::global()->generate());
    if (::renameat(folder, name.constData(), folder, aside.constData()) != 0)
        return;
    Signature moved;
    if (look(folder, aside.constData(), moved) == Look::Regular && !moved.sameLock(stale))
        ::linkat(folder, aside.constData(), folder, name.constData(), 0);
    ::unlinkat(folder, aside.constData(), 0);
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

Lock::Lock(const SafePath::Place &place, int waitMs, int staleMs) : parent_(std::make_unique<SafePath::Parent>(place))
{
    if (!parent_->ok()) {
        obstacle_ = parent_->obstacle();
        obstacleIsLink_ = parent_->refusal() == SafePath::Refusal::Link;
        error_ = parent_->error();
        status_ = parent_->refusal() == SafePath::Refusal::Link || parent_->refusal() == SafePath::Refusal::NotFolder
                      ? Status::NotRegular
                      : Status::Failed;
        return;
    }
    status_ = take(waitMs, staleMs);
    if (status_ == Status::Held)
        refresher_ = std::thread([this] { refresh(); });
}

Lock::~Lock()
{
    if (fd_ < 0)
        return;
    {
        const std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    stop_.notify_one();
    if (refresher_.joinable())
        refresher_.join();
    // Only our own lock is removed: one judged stale by a waiter and replaced by another stays.
    struct stat mine {};
    struct stat there {};
    const int folder = parent_->fd();
    const char *name = parent_->name().constData();
    if (::fstat(fd_, &mine) == 0 && ::fstatat(folder, name, &there, AT_SYMLINK_NOFOLLOW) == 0 &&
        mine.st_dev == there.st_dev && mine.st_ino == there.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(fd_);
}

// While held, the lock's time changes every kRefreshMs, so that no waiter judges a holder that works
// long (a large journal merged) gone.
void Lock::refresh()
{
    std::unique_lock guard(mutex_);
    while (!stop_.wait_for(guard, std::chrono::milliseconds(kRefreshMs), [this] { return stopping_; }))
        (void)::futimens(fd_, nullptr);
}

Status Lock::take(int waitMs, int staleMs)
{
    const int folder = parent_->fd();
    const QByteArray &name = parent_->name();
    QElapsedTimer waited;
    waited.start();
    QElapsedTimer unchanged;
    Signature last;
    bool seen = false;
    int refusals = 0;
    for (;;) {
        fd_ = ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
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
        if (error != EEXIST && ::fstatat(folder, name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
            if (++refusals < 3)
                continue;
            error_ = error;
            return Status::Failed;
        }
        Signature now;
        switch (look(folder, name.constData(), now)) {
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
            removeStale(folder, name, last);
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
    const SafePath::Parent parent(path);
    struct stat info {};
    Seen seen;
    if (!parent.ok() || ::fstatat(parent.fd(), parent.name().constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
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
    seen.holder = parse(readContent(parent.fd(), parent.name().constData()));
    seen.ageSeconds = qMax<qint64>(0, QDateTime::currentSecsSinceEpoch() - info.st_mtim.tv_sec);
    return seen;
}

} // namespace FileLock
