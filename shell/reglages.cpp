#include "shell/reglages.h"

#include "shell/platform/filelock.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace Reglages {

namespace {

using TextFiles::ReadStatus;
using TextFiles::WriteStatus;

// The bytes of a settings file of the class folder: a link at its name is refused, as is anything
// but a regular file of at most kTailleMaxi bytes. A missing file has none.
TextFiles::ReadResult lireOctets(const QString &nom)
{
    // Neither the file nor a folder on its way may be a link.
    TextFiles::ReadResult lu = TextFiles::readClassFile(nom, kTailleMaxi);
    if (lu.status == ReadStatus::Missing)
        lu = {ReadStatus::Ok, {}};
    return lu;
}

// QSettings at work on a copy of a file's bytes, in a folder of the user's own that is removed
// afterwards (made with mkdtemp: no one else may enter it).
class Copie {
public:
    explicit Copie(const QByteArray &octets)
    {
        if (!dossier_.isValid())
            return;
        QFile copie(dossier_.filePath(QStringLiteral("reglages.ini")));
        if (!copie.open(QIODevice::WriteOnly) || copie.write(octets) != octets.size() || !copie.flush())
            return;
        copie.close();
        reglages_ = std::make_unique<QSettings>(copie.fileName(), QSettings::IniFormat);
    }

    QSettings *reglages() const { return reglages_.get(); }

    // What QSettings wrote of the settings as they are now; nothing when it could not.
    std::optional<QByteArray> octets() const
    {
        reglages_->sync();
        if (reglages_->status() != QSettings::NoError)
            return std::nullopt;
        TextFiles::ReadResult lu = TextFiles::readRegularFile(reglages_->fileName(), kTailleMaxi);
        if (lu.status == ReadStatus::Missing)
            return QByteArray();
        if (!lu.ok())
            return std::nullopt;
        return std::move(lu.bytes);
    }

private:
    QTemporaryDir dossier_;
    std::unique_ptr<QSettings> reglages_; // gone before its folder
};

} // namespace

QString cheminParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Chiffrix/Chiffrix.conf");
}

bool fichierUtilisable(const QString &chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    struct stat lien {};
    if (::lstat(nom.constData(), &lien) != 0)
        return errno == ENOENT;
    struct stat info {};
    if (::stat(nom.constData(), &info) != 0)
        return false; // a link to nothing: QSettings would create what it points to
    return S_ISREG(info.st_mode) && info.st_size <= kTailleMaxi;
}

std::unique_ptr<QSettings> ouvrir(const QString &chemin)
{
    const QString fichier = chemin.isEmpty() ? cheminParDefaut() : chemin;
    if (!fichierUtilisable(fichier))
        return nullptr;
    return std::make_unique<QSettings>(fichier, QSettings::IniFormat);
}

bool synchroniser(QSettings &reglages)
{
    if (!fichierUtilisable(reglages.fileName()))
        return false;
    reglages.sync();
    return reglages.status() == QSettings::NoError;
}

bool lireDeClasse(const QString &chemin, const std::function<void(QSettings &)> &lire)
{
    const TextFiles::ReadResult lu = lireOctets(TextFiles::existingName(chemin));
    if (!lu.ok())
        return false;
    const Copie copie(lu.bytes);
    if (!copie.reglages())
        return false;
    lire(*copie.reglages());
    return true;
}

TextFiles::WriteResult modifierDeClasse(const QString &chemin, const std::function<void(QSettings &)> &changer)
{
    const QString nom = TextFiles::existingName(chemin);
    const FileLock::Lock verrou(nom + QStringLiteral(".lock"));
    if (!verrou.held())
        return {verrou.obstacle().isEmpty() ? TextFiles::lockStatus(verrou)
                : verrou.obstacleIsLink()   ? WriteStatus::Link
                                            : WriteStatus::NotRegular,
                verrou.obstacle()};
    if (const WriteStatus place = TextFiles::writableStatus(nom); place != WriteStatus::Ok)
        return {place};
    const TextFiles::ReadResult lu = lireOctets(nom);
    if (!lu.ok())
        return {lu.status == ReadStatus::NotRegular ? WriteStatus::NotRegular : WriteStatus::Failed};
    const Copie copie(lu.bytes);
    // A file QSettings cannot parse would lose what it could not read: it is not replaced.
    if (!copie.reglages() || copie.reglages()->status() != QSettings::NoError)
        return {WriteStatus::Failed};
    changer(*copie.reglages());
    const std::optional<QByteArray> octets = copie.octets();
    if (!octets)
        return {WriteStatus::Failed};
    return TextFiles::replaceBytes(nom, *octets);
}

} // namespace Reglages
