#pragma once

#include "rapide/questions.h"
#include "worksheets/fiches.h"

#include <QtGlobal>

#include <functional>
#include <optional>

class FenetreModule;
struct AppContext;

// Worksheets of the Rapide window's module: the questions are drawn by the module's generator with
// the sheet's own random draws, at the level of the window's game; the game itself, its question
// on show and its clock are left as they are.
// The teacher's buttons and menu items call the functions at the foot.
//
// `type` Rapide or Progressive: a progressive sheet applies levels 1 to 4 in turn (rows 1, 6,
// 11 and 16), and the last stays applied afterwards.
class SourceRapide {
public:
    // The game a sheet is drawn for: its module, its level read at each draw, and how a
    // progressive sheet applies a level.
    struct Partie {
        int module = 0;
        std::function<qint16()> niveau;
        std::function<void(qint16)> appliquerNiveau;
    };

    SourceRapide(AppContext &contexte, FenetreModule &fenetre, TypeFiche type);
    SourceRapide(AppContext &contexte, Partie partie, TypeFiche type);
    SourceRapide(const SourceRapide &) = delete;
    SourceRapide &operator=(const SourceRapide &) = delete;

    const SourceFiche &source() const { return source_; }

private:
    QuestionFiche tirer(Random &hasard);
    void etapeNiveau(int rang);

    AppContext &contexte_;
    Partie partie_;
    std::optional<QuestionsRapides> questions_; // made with the sheet's generator at the first draw
    SourceFiche source_;
    bool impossible_ = false; // the parameters allow no question: the teacher has been told which to change
};

bool imprimerFicheRapide(AppContext &contexte, FenetreModule &fenetre, TypeFiche type, std::optional<int> numero = {});
bool genererFichierRapide(AppContext &contexte, FenetreModule &fenetre, std::optional<int> numero = {});
