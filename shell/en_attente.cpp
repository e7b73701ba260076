#include "shell/en_attente.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EnAttente {

namespace {

constexpr qint64 kTailleMaxi = 64 * 1024 * 1024;

// One record per line: folder, file name (both percent-encoded) and the bytes in base 64, separated
// by tabs. A line cut by a program that stopped while writing has no line end and is not a record.
QByteArray ligne(const Enregistrement &e)
{
    return QUrl::toPercentEncoding(e.dossier) + '\t' + QUrl::toPercentEncoding(e.fichier) + '\t' + e.octets.toBase64() +
           '\n';
}

std::optional<Enregistrement> lireLigne(const QByteArray &texte)
{
    const QList<QByteArray> champs = texte.split('\t');
    if (champs.size() != 3)
        return std::nullopt;
    const auto octets = QByteArray::fromBase64Encoding(champs[2], QByteArray::AbortOnBase64DecodingErrors);
    const QString dossier = QUrl::fromPercentEncoding(champs[0]);
    const QString fichier = QUrl::fromPercentEncoding(champs[1]);
    if (!octets || dossier.isEmpty() || fichier.isEmpty())
        return std::nullopt;
    return Enregistrement{dossier, fichier, *octets};
}

QList<Enregistrement> lireTout()
{
    QList<Enregistrement> tout;
    const TextFiles::ReadResult lu = TextFiles::readRegularFile(fichierAttente(), kTailleMaxi);
    if (!lu.ok())
        return tout;
    const QList<QByteArray> lignes = lu.bytes.split('\n');
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
        if (const auto e = lireLigne(lignes[i]))
            tout << *e;
    }
    return tout;
}

bool ecrireTout(const QList<Enregistrement> &tout)
{
    if (tout.isEmpty())
        return !QFileInfo::exists(fichierAttente()) || QFile::remove(fichierAttente());
    QByteArray octets;
    for (const Enregistrement &e : tout)
        octets += ligne(e);
    return TextFiles::replaceBytes(fichierAttente(), octets);
}

// The lock of the user's own list: held by one program of this user at a time, and released by the
// system when that program ends, however it ends. (The class folder's lock cannot be of this kind:
// a network file system does not share it between machines.) Its holder may be appending to the
// class folder, each record waiting up to FileLock::kWaitMs, so it is waited for longer.
class VerrouListe {
public:
    VerrouListe()
    {
        QDir().mkpath(QFileInfo(fichierAttente()).absolutePath());
        fd_ = ::open(QFile::encodeName(fichierAttente() + QStringLiteral(".lock")).constData(),
                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))
            return;
        QElapsedTimer attente;
        attente.start();
        while (!(tenu_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0) && attente.elapsed() < kAttenteMs)
            QThread::msleep(5);
    }
    ~VerrouListe()
    {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    VerrouListe(const VerrouListe &) = delete;
    VerrouListe &operator=(const VerrouListe &) = delete;
    bool tenu() const { return tenu_; }

private:
    static constexpr int kAttenteMs = 30000;
    int fd_ = -1;
    bool tenu_ = false;
};

// Reads, changes and writes back the waiting records under their own lock.
template <typename Changer> bool modifier(Changer changer)
{
    const VerrouListe verrou;
    if (!verrou.tenu())
        return false;
    QList<Enregistrement> tout = lireTout();
    changer(tout);
    return ecrireTout(tout);
}

// Appends the records of `dossier`, in order, and takes them out of the list; stops at the first
// that cannot be written, whose reason it returns.
TextFiles::WriteStatus ecrireDans(QList<Enregistrement> &tout, const QString &dossier)
{
    for (qsizetype i = 0; i < tout.size();) {
        if (tout[i].dossier != dossier) {
            ++i;
            continue;
        }
        const TextFiles::WriteResult r = TextFiles::appendBytes(QDir(dossier).filePath(tout[i].fichier),
                                                                tout[i].octets);
        if (!r)
            return r.status;
        tout.removeAt(i);
    }
    return TextFiles::WriteStatus::Ok;
}

Resultat garder(const Enregistrement &e, TextFiles::WriteStatus raison)
{
    const bool garde = modifier([&e](QList<Enregistrement> &tout) { tout << e; });
    return {garde ? Sort::Garde : Sort::Perdu, raison};
}

} // namespace

QString fichierAttente()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("en-attente.txt"));
}

QList<Enregistrement> enAttente() { return lireTout(); }

QList<Enregistrement> enAttente(const QString &dossier)
{
    QList<Enregistrement> tout = lireTout();
    tout.removeIf([&dossier](const Enregistrement &e) { return e.dossier != dossier; });
    return tout;
}

Resultat ajouter(const QString &fichier, const QByteArray &octets)
{
    const QFileInfo info(fichier);
    const Enregistrement nouveau{info.absolutePath(), info.fileName(), octets};
    if (enAttente(nouveau.dossier).isEmpty()) {
        const TextFiles::WriteResult r = TextFiles::appendBytes(fichier, octets);
        return r ? Resultat{Sort::Ecrit, TextFiles::WriteStatus::Ok} : garder(nouveau, r.status);
    }
    Resultat resultat;
    const bool modifie = modifier([&](QList<Enregistrement> &tout) {
        TextFiles::WriteStatus raison = ecrireDans(tout, nouveau.dossier);
        if (raison == TextFiles::WriteStatus::Ok) {
            const TextFiles::WriteResult r = TextFiles::appendBytes(fichier, octets);
            if (r) {
                resultat = {Sort::Ecrit, TextFiles::WriteStatus::Ok};
                return;
            }
            raison = r.status;
        }
        tout << nouveau;
        resultat = {Sort::Garde, raison};
    });
    // The waiting list could not be written back: a record kept in it is lost (one written stays written).
    if (!modifie && resultat.sort != Sort::Ecrit)
        resultat.sort = Sort::Perdu;
    return resultat;
}

int rattraper(const QString &dossier)
{
    int ecrits = 0;
    modifier([&](QList<Enregistrement> &tout) {
        const qsizetype avant = tout.size();
        QStringList dossiers;
        for (const Enregistrement &e : tout) {
            if (!dossiers.contains(e.dossier) && (dossier.isEmpty() || e.dossier == dossier))
                dossiers << e.dossier;
        }
        for (const QString &d : dossiers) {
            if (QFileInfo(d).isDir())
                ecrireDans(tout, d);
        }
        ecrits = static_cast<int>(avant - tout.size());
    });
    return ecrits;
}

} // namespace EnAttente
