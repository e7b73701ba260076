#pragma once

#include <thread>

// Reading the system's font configuration takes several milliseconds at the first font used, and
// the program's first window waits for it. This reads it on another thread while QApplication
// connects to the display, so that the first window finds it ready. attendre() before any font is
// used; the destructor waits too.
class PrechauffagePolices {
public:
    PrechauffagePolices();
    ~PrechauffagePolices();
    PrechauffagePolices(const PrechauffagePolices &) = delete;
    PrechauffagePolices &operator=(const PrechauffagePolices &) = delete;

    void attendre();

private:
    std::thread lecture_;
};
