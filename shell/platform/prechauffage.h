#pragma once

#include <functional>
#include <thread>

// Start-up work that the first windows would otherwise wait for, done on another thread while the
// main thread goes on. attendre() before using what it prepares; the destructor waits too.
class TacheDeFond {
public:
    explicit TacheDeFond(std::function<void()> tache) : fil_(std::move(tache)) {}
    ~TacheDeFond() { attendre(); }
    TacheDeFond(const TacheDeFond &) = delete;
    TacheDeFond &operator=(const TacheDeFond &) = delete;

    void attendre()
    {
        if (fil_.joinable())
            fil_.join();
    }

private:
    std::thread fil_;
};

namespace Prechauffage {

// Reads the system's font configuration (several milliseconds at the first font used). Run while
// QApplication connects to the display: it needs no application.
void lireConfigurationPolices();

} // namespace Prechauffage
