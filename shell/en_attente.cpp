#include "shell/en_attente.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <algorithm>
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

struct Liste {
    TextFiles::ReadStatus statut = TextFiles::ReadStatus::Failed;
    QList<Enregistrement> enregistrements;
    bool utilisable() const { return statut == TextFiles::ReadStatus::Ok || statut == TextFiles::ReadStatus::Missing; }
};

Liste lireListe()
{
    Liste liste;
    const TextFiles::ReadResult lu = TextFiles::readClassFile(fichierAttente(), kTailleMaxi);
    liste.statut = lu.status;
    if (!lu.ok())
        return liste;
    const QList<QByteArray> lignes = lu.bytes.split('\n');
    for (qsizetype i = 0; i + 1 < lignes.size(); ++i) {
        if (const auto e = lireLigne(lignes[i]))
            liste.enregistrements << *e;
    }
    return liste;
}

QList<Enregistrement> lireTout() { return lireListe().enregistrements; }

bool ecrireTout(const QList<Enregistrement> &tout)
{
    if (tout.isEmpty())
        return TextFiles::writableStatus(fichierAttente()) == TextFiles::WriteStatus::Ok &&
               (!QFileInfo::exists(fichierAttente()) || TextFiles::remove(fichierAttente()));
    QByteArray octets;
    for (const Enregistrement &e : tout)
        octets += ligne(e);
    return TextFiles::replaceBytes(fichierAttente(), octets);
}

// A list too large to read is never dropped: it is moved aside, under a name that says when, for
// the teacher's report, and a new list starts.
bool mettreDeCote()
{
    const QString date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString cote = QFileInfo(fichierAttente()).dir().filePath(QStringLiteral("en-attente-%1.txt").arg(date));
    const bool fait = TextFiles::moveNoReplace(fichierAttente(), cote);
    if (fait)
        qWarning("The list of records waiting was too large to read: kept aside as %s", qPrintable(cote));
    return fait;
}

// A lock of the user's own, held by one program of this user at a time and released by the system
// when that program ends, however it ends. (The class folder's lock cannot be of this kind: a
// network file system does not share it between machines.) `attenteMs` 0 tries once.
class VerrouUtilisateur {
public:
    VerrouUtilisateur(const QString &suffixe, int attenteMs)
    {
        QDir().mkpath(QFileInfo(fichierAttente()).absolutePath());
        fd_ = ::open(QFile::encodeName(fichierAttente() + suffixe).constData(),
                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat info {};
        if (fd_ < 0 || ::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))
            return;
        QElapsedTimer attente;
        attente.start();
        while (!(tenu_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0) && attente.elapsed() < attenteMs)
            QThread::msleep(5);
    }
    ~VerrouUtilisateur()
    {
        if (fd_ >= 0)
            ::close(fd_); // releases the lock
    }
    VerrouUtilisateur(const VerrouUtilisateur &) = delete;
    VerrouUtilisateur &operator=(const VerrouUtilisateur &) = delete;
    bool tenu() const { return tenu_; }

private:
    int fd_ = -1;
    bool tenu_ = false;
};

// The list's own lock is only ever held to read and write the list back, never while a record goes
// to a class folder, so that it is never waited for long.
constexpr int kAttenteListeMs = 30000;
const QString kVerrouListe = QStringLiteral(".lock");
// Only one program of the user sends what waits at a time, so that no record is sent twice.
const QString kVerrouEnvoi = QStringLiteral(".envoi.lock");

// Reads, changes and writes back the waiting records under their own lock. A list that cannot be
// read (a link, a folder, too large) is never written over.
template <typename Changer> bool modifier(Changer changer)
{
    const VerrouUtilisateur verrou(kVerrouListe, kAttenteListeMs);
    if (!verrou.tenu())
        return false;
    Liste liste = lireListe();
    if (liste.statut == TextFiles::ReadStatus::TooLarge && mettreDeCote())
        liste = {TextFiles::ReadStatus::Missing, {}};
    if (!liste.utilisable())
        return false;
    changer(liste.enregistrements);
    return ecrireTout(liste.enregistrements);
}

bool ecrivable(const QString &dossier) { return QDir::isAbsolutePath(dossier) && QFileInfo(dossier).isDir(); }

bool memeEnregistrement(const Enregistrement &a, const Enregistrement &b)
{
    return a.dossier == b.dossier && a.fichier == b.fichier && a.octets == b.octets;
}

// Appends what waits for `dossier` (every folder when empty), each file's records in order, each
// taken out of the list once written. A file that cannot be written keeps its own records waiting,
// and only those. Runs until nothing more can be written (records kept meanwhile by the user's other
// programs included); returns the number written and the refusal of each file that refused.
struct Envoi {
    int ecrits = 0;
    QHash<QString, TextFiles::WriteResult> refus; // by folder + '/' + file
};

Envoi envoyer(const QString &dossier)
{
    Envoi envoi;
    const VerrouUtilisateur seul(kVerrouEnvoi, 0);
    if (!seul.tenu())
        return envoi; // another program of this user is sending them
    for (bool avance = true; avance;) {
        avance = false;
        for (const Enregistrement &e : lireTout()) {
            const QString cle = e.dossier + u'/' + e.fichier;
            if ((!dossier.isEmpty() && e.dossier != dossier) || envoi.refus.contains(cle))
                continue;
            const TextFiles::WriteResult r = ecrivable(e.dossier)
                                                 ? TextFiles::appendBytes(SafePath::Place{e.dossier, e.fichier},
                                                                          e.octets)
                                                 : TextFiles::WriteResult{TextFiles::WriteStatus::Failed};
            if (!r) {
                envoi.refus.insert(cle, r);
                continue;
            }
            modifier([&e](QList<Enregistrement> &tout) {
                const auto it = std::find_if(tout.begin(), tout.end(), [&e](const Enregistrement &autre) {
                    return memeEnregistrement(autre, e);
                });
                if (it != tout.end())
                    tout.erase(it);
            });
            ++envoi.ecrits;
            avance = true;
        }
    }
    return envoi;
}

Resultat garder(const Enregistrement &e, const TextFiles::WriteResult &raison)
{
    const bool garde = modifier([&e](QList<Enregistrement> &tout) { tout << e; });
    return {garde ? Sort::Garde : Sort::Perdu, raison.status, raison.obstacle};
}

// The record's class folder is the working folder fixed at start, never one named anew when the
// record is made (a share that dropped can no longer be named).
Enregistrement enregistrement(const QString &fichier, const QByteArray &octets)
{
    const SafePath::Place place = SafePath::placeOf(fichier);
    if (place.root == QLatin1String("."))
        return {SafePath::workingFolder(), QDir::cleanPath(place.relative), octets};
    return {place.root, place.relative, octets};
}

} // namespace

QString fichierAttente()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("en-attente.txt"));
}

QList<Enregistrement> enAttente() { return lireTout(); }

QStringList listesMisesDeCote()
{
    const QDir dossier = QFileInfo(fichierAttente()).dir();
    QStringList listes;
    for (const QString &nom : dossier.entryList({QStringLiteral("en-attente-*.txt")}, QDir::Files, QDir::Name))
        listes << dossier.filePath(nom);
    return listes;
}

QList<Enregistrement> enAttente(const QString &dossier)
{
    QList<Enregistrement> tout = lireTout();
    tout.removeIf([&dossier](const Enregistrement &e) { return e.dossier != dossier; });
    return tout;
}

QList<Enregistrement> enAttente(const QString &dossier, const QString &fichier)
{
    QList<Enregistrement> tout = enAttente(dossier);
    tout.removeIf([&fichier](const Enregistrement &e) { return e.fichier != fichier; });
    return tout;
}

Resultat ajouter(const QString &fichier, const QByteArray &octets)
{
    const Enregistrement nouveau = enregistrement(fichier, octets);
    if (!ecrivable(nouveau.dossier))
        return garder(nouveau, {TextFiles::WriteStatus::Failed});
    if (enAttente(nouveau.dossier, nouveau.fichier).isEmpty()) {
        const TextFiles::WriteResult r = TextFiles::appendBytes(SafePath::Place{nouveau.dossier, nouveau.fichier},
                                                                octets);
        return r ? Resultat{Sort::Ecrit, TextFiles::WriteStatus::Ok, {}} : garder(nouveau, r);
    }
    // Earlier records of the same file wait: this one goes after them, in order.
    Resultat resultat = garder(nouveau, {TextFiles::WriteStatus::Failed});
    if (resultat.sort == Sort::Perdu)
        return resultat;
    const Envoi envoi = envoyer(nouveau.dossier);
    const QList<Enregistrement> reste = enAttente(nouveau.dossier, nouveau.fichier);
    if (std::none_of(reste.begin(), reste.end(),
                     [&](const Enregistrement &e) { return memeEnregistrement(e, nouveau); }))
        return {Sort::Ecrit, TextFiles::WriteStatus::Ok, {}};
    const TextFiles::WriteResult raison = envoi.refus.value(nouveau.dossier + u'/' + nouveau.fichier,
                                                            {TextFiles::WriteStatus::LockBusy});
    return {Sort::Garde, raison.status, raison.obstacle};
}

int rattraper(const QString &dossier) { return envoyer(dossier).ecrits; }

} // namespace EnAttente
