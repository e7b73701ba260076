#pragma once

#include "shell/niveau_module.h"
#include "shell/window_registry.h"

#include <QChar>
#include <QString>

#include <array>
#include <deque>
#include <optional>
#include <vector>

enum class Famille { Efficace, Rapide, Tatonner, Quizz };

// One row per module family: the window that plays its modules.
struct FamilleModule {
    Famille famille;
    WindowId fenetre;
};
WindowId fenetreDeFamille(Famille famille);

// The rules of a Rapide module that differ from one module to another.
struct RegleRapide {
    QString touches;      // how to type the answers: "(Utilise les touches de droite du clavier)"
    int moyenneVisee = 5; // the mean time per calculation the rules challenge the pupil to beat, s
    // The answer carries a unit shown beside the answer box; the pupil validates it with Enter
    // (automatic validation starts unchecked).
    bool avecUnite = false;
};

// A module: everything that is its own. Its button takes its place in its family's column in
// the order of the catalogue; its questions come from its family's generator for its number.
struct Module {
    int numero = 0;
    Famille famille = Famille::Efficace;
    QString titre; // caption of the main-window button, and the module window's title
    QString infoBulle;
    QChar lettre;                        // letter shown beside the button and used as its key
    std::array<NiveauModule, 4> niveaux; // levels 1 to 4
    CadrePersonnalise personnalise;      // level 0
    // The pupil's reminder in the help: a text for every level, or one that depends on the level
    // shown ("1" to "4"; nothing keeps the reminder on show). None: the help says there is none.
    QString aide{};
    std::optional<QString> (*aideSelonNiveau)(const QString &niveau) = nullptr;
    RegleRapide regle{}; // Rapide modules only
};

// The quiz: one module, whose questions come from the teacher's file it is launched with.
inline constexpr int kModuleQuizz = 24;

// The fifteen modules, each family's rows in their screen order (14 above 13), then the modules
// inscribed.
const std::deque<Module> &catalogue();

// A module added to the catalogue while this object lives, after its family's rows: the main
// window, the level chooser, the help and the module's window read it as any other. Its number and
// letter are new. Its questions come from its family's generator for its number.
class ModuleInscrit {
public:
    explicit ModuleInscrit(Module ligne);
    ~ModuleInscrit();
    ModuleInscrit(const ModuleInscrit &) = delete;
    ModuleInscrit &operator=(const ModuleInscrit &) = delete;

private:
    int numero_;
};
// The modules of a family, in their screen order.
std::vector<const Module *> modulesDeFamille(Famille famille);
const Module *moduleNumero(int numero);
const Module *moduleLettre(QChar lettre);

QString titreProgramme();                         // "Maths à Zoum..."
QString titreFenetre(const QString &titreModule); // "Maths à Zoum... [" + title + "]"
