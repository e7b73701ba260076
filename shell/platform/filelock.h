#pragma once

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "shell/platform/safepath.h"

// Our own lock beside a file that programs of several machines append to (a class folder on a
// school's server). The lock is a file created with O_CREAT | O_EXCL | O_NOFOLLOW, so that only one
// program makes it; it holds the host, the program and the process that made it.
//
// A waiting program never trusts the file's times (the machines' clocks differ) nor its content
// (another program may have written anything there): a lock whose name, size, times and content
// stay the same for kStaleMs of the waiter's own clock belongs to a program that is gone, and is
// removed. A name that is not a regular file (a FIFO, a folder, a link) is reported, never read
// and never removed. The lock and its folder are reached without following a link (SafePath).
//
// A holder keeps its lock alive: while held, its time is refreshed every kRefreshMs, so that work
// longer than kStaleMs (a large journal merged on a slow share) never loses its lock to a waiter.
namespace FileLock {

inline constexpr int kWaitMs = 5000;
inline constexpr int kStaleMs = 3000;
inline constexpr int kRefreshMs = 1000; // a holder's lock is touched this often, however long it works

enum class Status { Held, Busy, NotRegular, Failed };

struct Holder {
    QString host;
    QString program;
    QString process;
};

class Lock {
public:
    explicit Lock(const QString &path, int waitMs = kWaitMs, int staleMs = kStaleMs)
        : Lock(SafePath::placeOf(path), waitMs, staleMs)
    {
    }
    explicit Lock(const SafePath::Place &place, int waitMs = kWaitMs, int staleMs = kStaleMs);
    ~Lock(); // removes the lock when it is still the one this program made
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

    Status status() const { return status_; }
    bool held() const { return status_ == Status::Held; }
    int error() const { return error_; } // errno when status() is Failed
    // The folder on the way to the lock that is a link or not a folder (status() NotRegular), if any.
    QString obstacle() const { return obstacle_; }
    bool obstacleIsLink() const { return obstacleIsLink_; }

private:
    Status take(int waitMs, int staleMs);
    void refresh();

    std::unique_ptr<SafePath::Parent> parent_; // the lock's folder, open for the lock's whole life
    int fd_ = -1;
    Status status_ = Status::Failed;
    int error_ = 0;
    QString obstacle_;
    bool obstacleIsLink_ = false;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread refresher_;
};

// What lies at a lock's name, for the teacher's report. `ageSeconds` is measured from the file's
// time to this machine's clock: a hint only, since the clocks may differ.
struct Seen {
    enum class Kind { None, Lock, NotRegular } kind = Kind::None;
    Holder holder;
    qint64 ageSeconds = 0;
    QString what; // for a name that is not a regular file: "un dossier", "un lien"...
};
Seen inspect(const QString &path);

// The lock's content for this program: host, program and process, one per line.
QByteArray ownContent();
Holder parse(const QByteArray &content);

} // namespace FileLock
