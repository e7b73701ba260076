#include "shell/reglages.h"

#include <QSettings>

std::unique_ptr<QSettings> reglagesUtilisateur() { return std::make_unique<QSettings>(); }
