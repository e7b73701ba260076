// libFuzzer target: any bytes as the list of records waiting are read without harm, and a record
// kept on top of them joins the list without dropping any record read before.
// Only the record's own class folder (a temporary one) is ever written to: records of the list
// that name other folders are read, never sent.
#include "shell/en_attente.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Lieux {
    QTemporaryDir donnees;
    QTemporaryDir classe;
    Lieux()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(donnees.path()));
        QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
        QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
        // A folder where the history should be: every record for it waits.
        QDir(classe.path()).mkdir(QStringLiteral("RESULTAT.MAT"));
    }
};

bool memes(const EnAttente::Enregistrement &a, const EnAttente::Enregistrement &b)
{
    return a.dossier == b.dossier && a.fichier == b.fichier && a.octets == b.octets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    static Lieux lieux;
    const QString liste = EnAttente::fichierAttente();
    QDir().mkpath(QFileInfo(liste).path());
    QFile fichier(liste);
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    fichier.write(reinterpret_cast<const char *>(donnees), static_cast<qint64>(taille));
    fichier.close();

    const QList<EnAttente::Enregistrement> avant = EnAttente::enAttente();
    // A record naming the temporary class folder itself would rightly be sent there: not this case.
    for (const EnAttente::Enregistrement &e : avant) {
        if (e.dossier == lieux.classe.path())
            return 0;
    }
    const QString historique = QDir(lieux.classe.path()).filePath(QStringLiteral("RESULTAT.MAT"));
    const EnAttente::Resultat r = EnAttente::ajouter(historique, "partie\r\n");
    if (r.sort != EnAttente::Sort::Garde)
        std::abort();
    const QList<EnAttente::Enregistrement> apres = EnAttente::enAttente();
    if (apres.size() != avant.size() + 1)
        std::abort();
    for (qsizetype i = 0; i < avant.size(); ++i) {
        if (!memes(avant[i], apres[i]))
            std::abort();
    }
    const EnAttente::Enregistrement &nouveau = apres.last();
    if (nouveau.dossier != lieux.classe.path() || nouveau.fichier != QLatin1String("RESULTAT.MAT") ||
        nouveau.octets != "partie\r\n")
        std::abort();
    return 0;
}
