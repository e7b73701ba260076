#pragma once

#include <QObject>
#include <QString>

#include <functional>

enum class Famille;
class QLabel;
class QWidget;
struct Contexte;

// Every module window runs this when it comes to the front. When its title label differs from
// the caption of the module launched, the window is opened for another module: the label and
// caption change and the parameters ask for a restart. Returns true in that case; the window
// then applies level 1 (a plain call) and goes on with its own activation. `famille` is the
// family of the modules the window plays.
bool Activation_Module(Contexte &contexte, Famille famille, QLabel *labelTitre, QWidget *fenetre);
// The same with the texts given: the quiz window compares its caption instead of its title label.
bool Activation_Module(Contexte &contexte, const QString &actuel, const QString &attendu,
                       const std::function<void()> &adopterNouveauModule);

// Runs a window's activation steps when it is activated, and once again after each dialog the
// window opened itself, whatever the platform does; a platform activation that follows such a
// run straight away is not run twice. Coming back from one of the window's message or input
// boxes is no activation.
class Activateur : public QObject {
public:
    Activateur(QWidget *fenetre, std::function<void()> etapes);
    // Call when a dialog that the window opened has closed.
    void apresDialogue();
    void activer();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void fenetreActiveChangee();

    QWidget *fenetre_;
    std::function<void()> etapes_;
    bool dejaFaite_ = false;
    bool versBoite_ = false; // the activation went to a message or input box of this window
};
