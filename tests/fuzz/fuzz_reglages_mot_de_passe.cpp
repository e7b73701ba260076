// libFuzzer target: any bytes in the settings file of the password. A damaged setting never
// lets the default password (or anything else) in.
#include "dialogs/mot_de_passe.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *dossier = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    dossier = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QString fichier = dossier->filePath(QStringLiteral("Chiffrix.ini"));
    {
        QFile sortie(fichier);
        if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        sortie.write(reinterpret_cast<const char *>(donnees), static_cast<qint64>(taille));
    }
    const MotDePasse motDePasse(fichier);
    const MotDePasse::Etat etat = motDePasse.etat();
    const bool defautAccepte = motDePasse.accepte(MotDePasse::defaut());
    if (etat == MotDePasse::Etat::Endommage && defautAccepte)
        std::abort();
    if (etat == MotDePasse::Etat::ParDefaut && !defautAccepte)
        std::abort();
    // The three values read back through the checked reader as the password does.
    const QString texte = QString::fromLatin1(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    const QStringList parties = texte.split(QLatin1Char('\n'));
    if (parties.size() >= 3) {
        if (const auto reglage = lireReglageMotDePasse(parties[0], parties[1], parties[2])) {
            if (reglage->longueur < 1 || reglage->longueur > kLongueurMaxiMotDePasse ||
                reglage->empreinte.size() != 32 || reglage->sel.isEmpty())
                std::abort();
        }
    }
    return 0;
}
