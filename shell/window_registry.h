#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

struct AppContext;

// Every window that another window may show. The main window owns none of the others:
// main() registers a factory for each, and windows reach each other through this registry.
enum class WindowId {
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
    Accessibilite,
    Mes_Tables,
    Journaux_Faits,
};

class WindowRegistry {
public:
    using Factory = std::function<QWidget *(AppContext &)>;
    // Runs a window modally; tests replace it so that no test blocks on a modal loop.
    using ModalRunner = std::function<void(QWidget *)>;

    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry &) = delete;
    WindowRegistry &operator=(const WindowRegistry &) = delete;
    // Kept windows are destroyed with the registry.
    ~WindowRegistry();

    // `fresh`: a new window at each showing, destroyed when it closes (password, key list...);
    // otherwise created at first use and then kept for the whole run.
    void add(WindowId id, Factory factory, bool fresh = false);
    bool knows(WindowId id) const { return entries_.count(id) != 0; }

    // The kept window, created on first use; nullptr when no factory is registered.
    QWidget *window(WindowId id);
    // The kept window if it exists already, without creating it.
    QWidget *existing(WindowId id) const;
    template <class T> T *get(WindowId id) { return qobject_cast<T *>(window(id)); }
    template <class T> T *existing(WindowId id) const { return qobject_cast<T *>(existing(id)); }

    // Forget a kept window (it was destroyed); the next use creates a new one.
    void forget(WindowId id);

    // Shows the window: modally (returns when it has closed or hidden) or not.
    void show(WindowId id, bool modal);

    void setModalRunner(ModalRunner runner) { modalRunner_ = std::move(runner); }
    void runModal(QWidget *window);

    void setContext(AppContext *context) { context_ = context; }

private:
    struct Entry {
        Factory factory;
        bool fresh = false;
        QPointer<QWidget> instance;
    };
    std::map<WindowId, Entry> entries_;
    AppContext *context_ = nullptr;
    ModalRunner modalRunner_;
};

// Runs any widget modally: a dialog through exec(), any other window until it hides.
void runModally(QWidget *window);
