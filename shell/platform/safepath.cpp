/*
 * Reaches names beneath a root one folder at a time with openat and O_NOFOLLOW, so the later *at
 * calls act on an open folder descriptor rather than on a path that could change. placeOf splits a
 * name into a root, which is followed as it is, and a part to walk. Parent does the walk and keeps
 * the last folder open. makeFolder and kindOf act through a Parent, and describe words a Kind for
 * a report. Until fixWorkingFolder runs, absolute names are anchored to the current folder.
 */
#include "shell/platform/safepath.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafePath {

namespace {

// Set once when the program enters its folder (and by tests), read by every write.
QString &fixedFolder()
{
    // Empty until fixed, and cleared again by an empty path.
    static QString folder;
    return folder;
}

int openFolder(const QByteArray &path) { return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

Refusal refusalOf(int error)
{
    switch (error) {
    case ENOENT:
        return Refusal::Missing;
    case ELOOP:
        return Refusal::Link;
    case ENOTDIR:
        return Refusal::NotFolder;
    default:
        return Refusal::Failed;
    }
}

} // namespace

void fixWorkingFolder(const QString &absolutePath)
{
    fixedFolder() = absolutePath.isEmpty() ? QString() : QDir::cleanPath(absolutePath);
}

// An empty fixed folder falls back to the current folder at each call.
QString workingFolder() { return fixedFolder().isEmpty() ? QDir::currentPath() : fixedFolder(); }

QString Place::path() const { return root == QLatin1String(".") ? relative : QDir(root).filePath(relative); }

Place placeOf(const QString &name)
{
    if (QDir::isRelativePath(name))
        return {QStringLiteral("."), name};
    const QString anchor = workingFolder();
    // size() > 1 keeps a root of "/" out of this case. Example: anchor /srv/classe and name
    // /srv/classe/a/b.txt give root /srv/classe and relative a/b.txt.
    if (anchor.size() > 1 && name.startsWith(anchor + u'/'))
        return {anchor, name.mid(anchor.size() + 1)};
    const qsizetype slash = name.lastIndexOf(u'/');
    // Outside the working folder only the last part is walked: /tmp/x.txt gives root /tmp and
    // relative x.txt, and /x.txt, whose slash is at 0, gives root "/".
    return {slash == 0 ? QStringLiteral("/") : name.left(slash), name.mid(slash + 1)};
}

Parent::Parent(const Place &place)
{
    const QByteArray beneath = QFile::encodeName(place.relative);
    // An empty root or part, or a part with a leading or trailing slash, leaves the Parent refused
    // with its default Failed.
    if (place.root.isEmpty() || beneath.isEmpty() || beneath.endsWith('/') || beneath.startsWith('/'))
        return;
    const int root = openFolder(QFile::encodeName(place.root));
    if (root < 0) {
        error_ = errno;
        // The root is followed even through a link, so only its absence is told apart; any other
        // failure reads as Failed.
        refusal_ = refusalOf(error_) == Refusal::Missing ? Refusal::Missing : Refusal::Failed;
        return;
    }
    QList<QByteArray> parts = beneath.split('/');
    parts.removeIf([](const QByteArray &part) { return part.isEmpty() || part == "."; });
    // A ".." part is refused so that the walk never climbs above the root.
    if (parts.isEmpty() || parts.contains(QByteArray(".."))) {
        ::close(root);
        return;
    }
    int folder = root;
    // Every part but the last is opened as a folder. Each step closes the previous descriptor, the
    // root included, so at most two are open at once; O_NONBLOCK keeps a FIFO in place of a folder
    // from blocking the open.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const int next = ::openat(folder, parts[i].constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        error_ = errno;
        ::close(folder);
        if (next < 0) {
            refusal_ = refusalOf(error_);
            // The obstacle is the path walked so far: parts a, b and c refused at b give a/b.
            obstacle_ = QFile::decodeName(parts.mid(0, i + 1).join('/'));
            return;
        }
        folder = next;
    }
    fd_ = folder;
    name_ = parts.last();
    refusal_ = Refusal::None;
    error_ = 0;
}

Parent::~Parent()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool makeFolder(const QString &path)
{
    const Parent parent(path);
    if (!parent.ok())
        return false;
    (void)::mkdirat(parent.fd(), parent.name().constData(), 0777);
    // The result of mkdirat is ignored, because a folder that already exists is also success; this
    // fstatat, which does not follow a link, decides.
    struct stat info {};
    return ::fstatat(parent.fd(), parent.name().constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode);
}

Kind kindOf(const QString &path)
{
    const Parent parent(path);
    if (!parent.ok())
        return parent.refusal() == Refusal::Missing ? Kind::Missing : Kind::Unreachable;
    struct stat info {};
    if (::fstatat(parent.fd(), parent.name().constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Unreachable;
    if (S_ISREG(info.st_mode))
        return Kind::Regular;
    if (S_ISDIR(info.st_mode))
        return Kind::Folder;
    if (S_ISLNK(info.st_mode))
        return Kind::Link;
    return S_ISFIFO(info.st_mode) ? Kind::Fifo : Kind::Special;
}

QString describe(Kind kind)
{
    switch (kind) {
    case Kind::Missing:
        return QStringLiteral("absent");
    case Kind::Regular:
        return QStringLiteral("un fichier ordinaire");
    case Kind::Folder:
        return QStringLiteral("un dossier");
    case Kind::Link:
        return QStringLiteral("un lien");
    case Kind::Fifo:
        return QStringLiteral("un tube (FIFO)");
    case Kind::Special:
        return QStringLiteral("un fichier spécial");
    case Kind::Unreachable:
        break;
    }
    return QStringLiteral("inaccessible (un dossier du chemin est un lien ou n'est pas un dossier)");
}

} // namespace SafePath
