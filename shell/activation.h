#pragma once

#include <QObject>
#include <QString>

#include <functional>

class PartieLancee;
enum class Reprise;
class QLabel;
class QWidget;
struct AppContext;

// The launch step of every module window's activation (see PartieLancee::activer). For another
// module, `titre` goes on the title label and in the window's title, and a restart is asked; the
// window then applies its level 1 (a plain call) and goes on with its own activation.
Reprise Activation_Module(AppContext &contexte, PartieLancee &partie, QLabel *labelTitre, QWidget *fenetre);
// The title of a module of the catalogue; the quiz window titles its game by its file instead.
QString titreModule(int module);

// Runs a window's activation steps when it is activated, and once again after each dialog the
// window opened itself, whatever the platform does; a platform activation that follows such a
// run straight away is not run twice. Coming back from one of the window's message or input
// boxes is no activation.
class WindowActivation : public QObject {
public:
    WindowActivation(QWidget *window, std::function<void()> steps);
    // Call when a dialog that the window opened has closed.
    void afterDialog();
    void activate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void activeWindowChanged();

    QWidget *window_;
    std::function<void()> steps_;
    bool alreadyRun_ = false;
    bool toOwnBox_ = false; // the activation went to a message or input box of this window
};
