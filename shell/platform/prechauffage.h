#pragma once

#include <QString>

#include <functional>
#include <thread>

// Start-up work that the first windows would otherwise wait for, done on another thread while the
// main thread goes on. attendre() before using what it prepares; the destructor waits too.
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<void()> tache) : fil_(std::move(tache)) {}
    ~BackgroundTask() { attendre(); }
    BackgroundTask(const BackgroundTask &) = delete;
    BackgroundTask &operator=(const BackgroundTask &) = delete;

    void attendre()
    {
        if (fil_.joinable())
            fil_.join();
    }

private:
    std::thread fil_;
};

namespace Warmup {

// Qt's name for the system font when no desktop theme names one. It is a generic name: Qt finds
// the family behind it only by a search among every installed font, at the first text drawn.
inline constexpr char kFamilleGenerique[] = "Sans Serif";

// Reads the system's font configuration (several milliseconds at the first font used), and returns
// the family that fontconfig gives for the generic name. Run while QApplication connects to the
// display: it needs no application.
QString lireConfigurationPolices();

// When the application's font has the generic name, names `famille` instead (the same family, found
// without the search); any other font, named by a desktop theme, is left as it is.
void preciserPoliceApplication(const QString &famille);

} // namespace Warmup
