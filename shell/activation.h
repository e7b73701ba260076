#pragma once

#include <QObject>
#include <QString>

#include <functional>

enum class Famille;
class QLabel;
class QWidget;
struct AppContext;

// Every module window runs this when it comes to the front. When its title label differs from
// the caption of the module launched, the window is opened for another module: the label and
// caption change and the parameters ask for a restart. Returns true in that case; the window
// then applies level 1 (a plain call) and goes on with its own activation. `famille` is the
// family of the modules the window plays.
bool Activation_Module(AppContext &contexte, Famille famille, QLabel *labelTitre, QWidget *fenetre);
// The same with the texts given: the quiz window compares its caption instead of its title label.
bool Activation_Module(AppContext &contexte, const QString &actuel, const QString &attendu,
                       const std::function<void()> &adopterNouveauModule);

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
