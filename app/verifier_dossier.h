#pragma once

// chiffrix --verifier-dossier [DOSSIER]: the state of the class folder (the one of the settings
// when none is named) on the standard output, with no display. 0 when nothing is to be done there,
// 1 otherwise, 2 for a usage error.
int verifierDossierEnLigne(int argc, char *argv[]);
