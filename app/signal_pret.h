#pragma once

#include <QString>

// For the start-up benchmark: when CHIFFRIX_SIGNALER_PRET is set, the first paint of the window
// named `nomFenetre` prints one line "pret <resident KiB>" on stdout and ends the process at once.
// Does nothing otherwise.
void signalerPretAuPremierAffichage(const QString &nomFenetre);

// The resident memory of this process in KiB (VmRSS), or -1 when it cannot be read.
long residentKiB();
