/*
 * Runs the built program as a child process in a terminal-like environment, then checks the report
 * it prints. lancerProgramme collects the output, the error output and the exit status.
 * verifierRapport then compares these with what a test expects.
 */
#include "support/programme.h"

#include <QProcess>
#include <QTest>

namespace {

// The exit status handed to the sanitizers below; a run that ends with it is counted as giving no
// program status.
constexpr int kStatutSanitizer = 86;

} // namespace

SortieProgramme lancerProgramme(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
    // With the display variables removed, the program runs as it would from a terminal without a
    // display.
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QString statut = QStringLiteral("exitcode=%1").arg(kStatutSanitizer);
    const QString asan = environnement.value(QStringLiteral("ASAN_OPTIONS"));
    // Any existing ASan options are kept and the exit status is appended after a colon; the UBSan
    // options are replaced outright.
    environnement.insert(QStringLiteral("ASAN_OPTIONS"), asan.isEmpty() ? statut : asan + QLatin1Char(':') + statut);
    environnement.insert(QStringLiteral("UBSAN_OPTIONS"), statut);
    processus.setProcessEnvironment(environnement);
    processus.start(programme, arguments);
    SortieProgramme sortie;
    // After 60 s the process is killed, and the second wait lets it end before its output is read.
    // A killed process ends with CrashExit, so statut stays -1.
    if (!processus.waitForFinished(60000))
        processus.kill();
    processus.waitForFinished();
    sortie.sortie = processus.readAllStandardOutput();
    sortie.erreurs = processus.readAllStandardError();
    if (processus.exitStatus() == QProcess::NormalExit && processus.exitCode() != kStatutSanitizer)
        sortie.statut = processus.exitCode();
    return sortie;
}

void verifierRapport(const SortieProgramme &sortie, int statut, const QStringList &extraits, const QStringList &absents)
{
    // QCOMPARE and QVERIFY2 return from this function at the first failure, so the checks after it
    // are skipped.
    QCOMPARE(sortie.statut, statut);
    QCOMPARE(sortie.erreurs, QByteArray());
    const QString texte = sortie.texte();
    QVERIFY2(texte.endsWith(QStringLiteral("avertissement.\n")) || texte.endsWith(QStringLiteral("avertissements.\n")),
             qPrintable(texte.right(200)));
    for (const QString &extrait : extraits)
        QVERIFY2(texte.contains(extrait), qPrintable(extrait + QStringLiteral("\n---\n") + texte));
    for (const QString &absent : absents)
        QVERIFY2(!texte.contains(absent), qPrintable(absent + QStringLiteral("\n---\n") + texte));
    // Nothing of the file reaches the teacher's terminal raw.
    for (char c : sortie.sortie)
        QVERIFY2(static_cast<unsigned char>(c) >= 0x20 || c == '\n', qPrintable(QString::number(int(c))));
}
