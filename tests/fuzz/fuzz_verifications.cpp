// libFuzzer target: the teachers' two checkers (chiffrix --verifier-quizz and --verifier-interros)
// read any bytes as a file and end with a report within their bounds. The first byte picks the
// checker.
#include "projection/verification_interros.h"
#include "quizz/verification_quizz.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// The checkers measure texts with the fonts: a screenless application, made once.
void application()
{
    static int argc = 1;
    static char nom[] = "fuzz_verifications";
    static char *argv[] = {nom, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

QString fichier(const QByteArray &octets)
{
    const QString nom = QDir::temp().filePath(QStringLiteral("fuzz-verification-%1.txt").arg(::getpid()));
    QFile f(nom);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size())
        std::abort();
    return nom;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    if (taille == 0)
        return 0;
    application();
    const QByteArray octets(reinterpret_cast<const char *>(donnees) + 1, static_cast<qsizetype>(taille - 1));
    const QString nom = fichier(octets);
    if (donnees[0] % 2 == 0) {
        const RapportQuizz rapport = verifierQuizz(nom, QLatin1Char(','));
        if (rapport.lignes.isEmpty() || rapport.nbPaires < 0 || rapport.nbPaires > 1000 ||
            rapport.nbAvertissements < 0 || (rapport.statut() != 0 && rapport.statut() != 1))
            std::abort();
    } else {
        const RapportInterros rapport = verifierInterros(nom);
        if (rapport.lignes.isEmpty() || rapport.nbInterros < 0 || rapport.nbAvertissements < 0 ||
            (rapport.statut() != 0 && rapport.statut() != 1))
            std::abort();
    }
    return 0;
}
