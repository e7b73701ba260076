#pragma once

#include <QByteArray>
#include <QString>

// The one way into the working folder (the class folder, which pupils can write to): a name beneath
// it is reached one folder at a time from the working folder itself, each opened with
// O_DIRECTORY | O_NOFOLLOW, and the file is then opened, made, renamed or removed relative to the
// last folder's descriptor (openat and its kin). A link, a FIFO or a file in place of a folder on
// the way stops the walk, and nothing is ever done through a link swapped in meanwhile.
//
// The working folder itself is the teacher's choice and may be reached through a link (a share
// mounted elsewhere). A name outside it has only its last part guarded.
namespace SafePath {

// The working folder's absolute path, fixed when the program enters it: records kept for later
// are filed under it even when the folder can no longer be named (a share that dropped). Until
// fixed, the current folder.
void fixWorkingFolder(const QString &absolutePath);
QString workingFolder();

// A name as a folder trusted as it is (followed even through a link) and a path beneath it whose
// folders are walked without following a link.
struct Place {
    QString root; // "." for the current folder
    QString relative;
    QString path() const; // root and relative joined, as a name for messages and lookups
};
// A relative name lies beneath the current folder; an absolute one beneath the working folder when
// it is in it, else beneath its own folder.
Place placeOf(const QString &name);

enum class Refusal { None, Missing, Link, NotFolder, Failed };

// A name's folder, open, and the name's last part.
class Parent {
public:
    explicit Parent(const QString &path) : Parent(placeOf(path)) {}
    explicit Parent(const Place &place);
    ~Parent();
    Parent(const Parent &) = delete;
    Parent &operator=(const Parent &) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    const QByteArray &name() const { return name_; } // the last part, for the *at() calls
    Refusal refusal() const { return refusal_; }
    int error() const { return error_; }
    QString obstacle() const { return obstacle_; } // the folder on the way that refused, as written in the path

private:
    int fd_ = -1;
    QByteArray name_;
    Refusal refusal_ = Refusal::Failed;
    int error_ = 0;
    QString obstacle_;
};

// Makes the folder `path` (its parent must exist, reached as above); true when it is there now as
// a plain folder.
bool makeFolder(const QString &path);

// What lies at a name, without following a link there or on the way: for the teacher's report.
enum class Kind { Missing, Regular, Folder, Link, Fifo, Special, Unreachable };
Kind kindOf(const QString &path);
QString describe(Kind kind); // "un lien", "un dossier", "un tube (FIFO)"...

} // namespace SafePath
