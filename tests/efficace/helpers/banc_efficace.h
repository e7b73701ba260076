#pragma once

#include "efficace/form_efficace.h"
#include "support/test_context.h"

#include <QList>
#include <functional>
#include <memory>

// Draw that makes nearest(r x maxi) + 1 come out as `valeur`.
double pour(double valeur, double maxi);

// A Form_Efficace in a scripted context. The dialogs it opens are stand-ins recorded by the
// context: the level chooser applies its tag at once, or "chooses" `niveauChoisi` when opened
// without one, asking for a restart when that level is new, as the real one does.
class BancEfficace {
public:
    explicit BancEfficace(QChar separateur = QLatin1Char(','));

    // `No_Module` := module, then the window's activation, drawing the first calculation from `tirages`.
    void entrer(int module, const QList<double> &tirages = {});
    // The window already serving `module` restarts its game: the parameters the test wrote stay
    // (entering a new module would apply its level 1 over them).
    void reprendre(const QList<double> &tirages = {});
    void touche(QWidget *cible, Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
    void taper(QLineEdit *boite, const QString &texte); // types into a box that has the focus
    // Plays when the rules are shown, fills the boxes, then clicks the magnifier.
    void repondre(const QString &case1, const QString &case2 = {});
    void cliquer(QWidget *cible, Qt::MouseButton bouton = Qt::LeftButton, bool double_ = false);

    TestContext t;
    int niveauChoisi = 1;
    std::function<void(QWidget *)> pendantDialogue; // runs inside each stand-in dialog
    std::unique_ptr<Form_Efficace> f;               // destroyed before the context
};
