#include "shell/reglages.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace Reglages {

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

} // namespace Reglages
