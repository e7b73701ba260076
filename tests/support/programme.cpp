#include "support/programme.h"

#include <QProcess>

namespace {

constexpr int kStatutSanitizer = 86;

} // namespace

SortieProgramme lancerProgramme(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QString statut = QStringLiteral("exitcode=%1").arg(kStatutSanitizer);
    const QString asan = environnement.value(QStringLiteral("ASAN_OPTIONS"));
    environnement.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty() ? statut : asan + QLatin1Char(':') + statut);
    environnement.insert(QStringLiteral("UBSAN_OPTIONS"), statut);
    processus.setProcessEnvironment(environnement);
    processus.start(programme, arguments);
    SortieProgramme sortie;
    if (!processus.waitForFinished(60000))
        processus.kill();
    processus.waitForFinished();
    sortie.sortie = processus.readAllStandardOutput();
    sortie.erreurs = processus.readAllStandardError();
    if (processus.exitStatus() == QProcess::NormalExit && processus.exitCode() != kStatutSanitizer)
        sortie.statut = processus.exitCode();
    return sortie;
}
