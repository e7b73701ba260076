#pragma once

#include <QString>

// chiffrix --verifier-dossier: the state of `dossier` on the standard output, with no display; with
// `dossierDesReglages`, it is the class folder the settings keep, and unreadable settings are said.
// 0 when nothing is to be done there, 1 otherwise.
int verifierDossierEnLigne(const QString &dossier, bool dossierDesReglages);
