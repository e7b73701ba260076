#pragma once

#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/random.h"
#include "shell/window_registry.h"

#include <memory>

class Form_Chiffrix;

// The program as the benchmarks run it: the real windows through the window registry, message
// boxes answered at once (no, cancel), nothing launched, the main window shown for the pupil
// "Banc". Modal windows go through `montrerModale`. Run it in a temporary folder.
class ProgrammeBanc {
public:
    explicit ProgrammeBanc(WindowRegistry::ModalRunner montrerModale);

    Form_Chiffrix *principale() const { return principale_; }

    SystemRandom hasard;
    SystemClock horloge;

private:
    std::unique_ptr<Messages> messages_;
    std::unique_ptr<Launcher> lanceur_;

public:
    EtatPartage etat;
    Parametres_Exercice parametres;
    WindowRegistry windows;

private:
    AppContext contexte_;
    Form_Chiffrix *principale_ = nullptr;
};

// A modal window shown, drawn, then closed as a pupil closes it: Annuler for a dialog.
void montrerPuisFermer(QWidget *fenetre);
// The events waiting, and the deletions they asked for.
void traiterEvenements();
