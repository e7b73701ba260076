#pragma once

#include <memory>

class QSettings;

// The user's own settings of chiffrix (the class folder kept, the projector's screen...). Every
// settings object of these is made here, so that a check of the file before it is read has one
// place to go. Nothing when the settings cannot be used: nothing is then read or kept.
std::unique_ptr<QSettings> reglagesUtilisateur();
