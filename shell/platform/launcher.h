#pragma once

#include <QString>
#include <QStringList>

// Starts outside programs: always a program and its arguments, never a shell command line.
class Launcher {
public:
    virtual ~Launcher() = default;
    // The desktop's text editor on a file (notepad on Windows).
    virtual void openTextFile(const QString &file) = 0;
    // The first desktop calculator found (calc.exe on Windows).
    virtual void startCalculator() = 0;
    // A web address, a mail link or a document, with the desktop's default program.
    virtual void openDocument(const QString &target) = 0;
};

class DesktopLauncher final : public Launcher {
public:
    void openTextFile(const QString &file) override;
    void startCalculator() override;
    void openDocument(const QString &target) override;

    // Candidates tried in order for the calculator.
    static QStringList calculatorCandidates();
};
