#pragma once

#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/impression.h"
#include "shell/window_registry.h"
#include "support/scripted.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

// A whole chiffrix context with scripted seams, working in its own temporary directory
// (made the current directory for the test's lifetime). Modal windows never block: each one
// shown modally is recorded in `modalWindows`, and `onModal` may act on it.
class TestContext {
public:
    explicit TestContext(QChar separator = QLatin1Char(','));
    ~TestContext();

    ScriptedRandom random;
    ScriptedClock clock;
    ScriptedMessages messages;
    ScriptedLauncher launcher;
    ImprimanteEnregistreuse printer;
    EtatPartage etat;
    Parametres_Exercice parametres;
    WindowRegistry windows;
    AppContext ctx;

    QList<QWidget *> modalWindows;
    QStringList modalNames; // objectName of each window shown modally
    std::function<void(QWidget *)> onModal;

    QString path(const QString &name) const;

private:
    QTemporaryDir dir_;
    QString previous_;
    QTemporaryDir donnees_; // the user's own data folder (records waiting), apart from the class folder
    QByteArray donneesAvant_;
};

// The raw bytes of a file of the current directory, and a CR LF joined text to compare with.
QByteArray fileBytes(const QString &name);
QByteArray crlf(const QStringList &lines); // Windows-1252, each line followed by CR LF

class FenetreModule;
// The main window's launch of `module` (with `source`, the quiz file) for the players named in
// `etat`, two in a duel when the main window asks for it.
void lancerModule(FenetreModule &fenetre, const EtatPartage &etat, int module, const QString &source = {});

// What a stand-in level chooser does when shown: applies the level of its tag at once, or, opened
// without one, "chooses" `niveauChoisi` (a restart when that level is new); then writes the level
// on `fenetre`.
void choisirNiveauFictif(TestContext &t, int niveauChoisi, FenetreModule *fenetre);

// A stand-in for a window the test does not play (level chooser, help, password, main window):
// an empty widget that bears the window's name.
WindowRegistry::Factory figurant(const QString &nom);
