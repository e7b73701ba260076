#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

struct Contexte;

// Every window that another window may show. The main window owns none of the others:
// main() registers a factory for each, and windows reach each other through this registry.
enum class Fenetre {
    Chiffrix,
    Rapide,
    Efficace,
    Tatonner,
    Quizz,
    Niveau,
    Parametres,
    Mot_De_Passe,
    Noms_Joueurs,
    Aide,
    Aide_Eleve,
    A_Propos,
    Affichage,
    Bilan,
};

class Fenetres {
public:
    using Fabrique = std::function<QWidget *(Contexte &)>;
    // Runs a window modally; tests replace it so that no test blocks on a modal loop.
    using ExecuteurModal = std::function<void(QWidget *)>;

    Fenetres() = default;
    Fenetres(const Fenetres &) = delete;
    Fenetres &operator=(const Fenetres &) = delete;
    // Kept windows are destroyed with the registry.
    ~Fenetres();

    // `fraiche`: a new window at each showing, destroyed when it closes (password, key list...);
    // otherwise created at first use and then kept for the whole run.
    void enregistrer(Fenetre fenetre, Fabrique fabrique, bool fraiche = false);
    bool connue(Fenetre fenetre) const { return fabriques_.count(fenetre) != 0; }

    // The kept window, created on first use; nullptr when no factory is registered.
    QWidget *fenetre(Fenetre fenetre);
    // The kept window if it exists already, without creating it.
    QWidget *existante(Fenetre fenetre) const;
    template <class T> T *obtenir(Fenetre f) { return qobject_cast<T *>(fenetre(f)); }
    template <class T> T *existante(Fenetre f) const { return qobject_cast<T *>(existante(f)); }

    // Forget a kept window (it was destroyed); the next use creates a new one.
    void oublier(Fenetre fenetre);

    // Shows the window: modally (returns when it has closed or hidden) or not.
    void montrer(Fenetre fenetre, bool modal);

    void setExecuteurModal(ExecuteurModal executeur) { executeurModal_ = std::move(executeur); }
    void executerModal(QWidget *fenetre);

    void setContexte(Contexte *contexte) { contexte_ = contexte; }

private:
    struct Entree {
        Fabrique fabrique;
        bool fraiche = false;
        QPointer<QWidget> instance;
    };
    std::map<Fenetre, Entree> fabriques_;
    Contexte *contexte_ = nullptr;
    ExecuteurModal executeurModal_;
};

// Runs any widget modally: a dialog through exec(), any other window until it hides.
void executerModalement(QWidget *fenetre);
