#pragma once

#include "worksheets/fiches.h"

class Form_Rapide;
struct AppContext;

// The Rapide window as a source of worksheets: each draw calls the window's own generator exactly
// as a game does, with all its effects on the window, and reads back the question it put on show.
// The teacher's buttons and menu items call the functions at the foot.
//
// `type` Rapide or Progressive. Every draw starts the window's question clock: it
// is held still while the sheet lasts (the correction question may stay open a long while) and
// runs again afterwards for the question left on show, as the last draw left it.
class SourceRapide {
public:
    SourceRapide(AppContext &contexte, Form_Rapide &fenetre, TypeFiche type);
    ~SourceRapide();
    SourceRapide(const SourceRapide &) = delete;
    SourceRapide &operator=(const SourceRapide &) = delete;

    const SourceFiche &source() const { return source_; }

private:
    QuestionFiche tirer();
    void etapeNiveau(int rang);

    AppContext &contexte_;
    Form_Rapide &fenetre_;
    SourceFiche source_;
    bool chronoEnMarche_ = false;
    bool impossible_ = false; // the parameters allow no question: the window has said which to change
};

bool imprimerFicheRapide(AppContext &contexte, Form_Rapide &fenetre, TypeFiche type);
bool genererFichierRapide(AppContext &contexte, Form_Rapide &fenetre);
