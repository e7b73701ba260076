#pragma once

#include "quizz/form_quizz.h"
#include "support/test_context.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>

// A Form_Quizz in a scripted context. The dialogs it opens are stand-ins recorded by the context:
// the level chooser applies its tag at once (or `niveauChoisi` when opened without one) and writes
// the level label of the window, as the real one does.
class BancQuizz {
public:
    explicit BancQuizz(QChar separateur = QLatin1Char(','));

    static void ecrireFichier(const QString &nom, const QByteArray &octets);
    // "Q1",R1 CR LF ... "Qn",Rn CR LF
    static QByteArray paires(int n);

    // The main window's launch: the title label and the file, then the window's activation,
    // drawing the first question from `tirages`.
    void entrer(const QString &fichier, const QList<double> &tirages = {});
    void touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
    void repondre(const QString &texte); // plays when the rules are shown, fills `Reponse_Eleve`, then the magnifier
    void cliquer(QWidget *cible);

    TestContext t;
    int niveauChoisi = 1;
    std::unique_ptr<Form_Quizz> f; // destroyed before the context
};
