/*
 * Starts desktop programs directly, never through a shell. Each program name is looked up on the
 * PATH first, and a program that cannot be found or started is passed over silently, so none of
 * these methods reports a failure.
 */
#include "shell/platform/launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool startDetached(const QString &program, const QStringList &arguments)
{
    // Looking the program up first lets a missing one answer false at once, so startCalculator
    // moves on to its next candidate.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, arguments);
}

} // namespace

QStringList DesktopLauncher::calculatorCandidates()
{
#ifdef Q_OS_WIN
    return {"calc.exe"};
#else
    return {"gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"};
#endif
}

void DesktopLauncher::openTextFile(const QString &file)
{
#ifdef Q_OS_WIN
    startDetached("notepad", {file});
#else
    // xdg-open gets an absolute path, so a file named relative to the working directory still
    // opens.
    startDetached("xdg-open", {QFileInfo(file).absoluteFilePath()});
#endif
}

void DesktopLauncher::startCalculator()
{
    for (const QString &program : calculatorCandidates()) {
        if (startDetached(program, {}))
            return;
    }
}

void DesktopLauncher::openDocument(const QString &target)
{
    QUrl url = QUrl::fromUserInput(target, QString(), QUrl::AssumeLocalFile);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}
