/*
 * Drives a Form_Efficace inside a scripted TestContext. The constructor registers widgets made by
 * figurant for the windows the form may open and hooks every modal opening. entrer and reprendre
 * queue random draws before activating the form, and the input helpers send keys, text and raw
 * mouse events to its widgets. Draws must be fed before activer, which consumes them.
 */
#include "banc_efficace.h"

#include "shell/catalogue.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

// pour(457, 999) gives 456/999; times 999 that is 456, and plus one is 457.
double pour(double valeur, double maxi) { return (valeur - 1) / maxi; }

BancEfficace::BancEfficace(QChar separateur) : t(separateur)
{
    t.windows.add(WindowId::Niveau, figurant(QStringLiteral("Form_Niveau")));
    t.windows.add(WindowId::Chiffrix, figurant(QStringLiteral("Form_Chiffrix")));
    t.windows.add(WindowId::Aide, figurant(QStringLiteral("Form_Aide")), true);
    t.windows.add(WindowId::Mot_De_Passe, figurant(QStringLiteral("Form_Mot_De_Passe")), true);
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    // f.get() is evaluated at each opening, after the constructor has created f.
    t.onModal = [this](QWidget *w) {
        if (w->objectName() == QLatin1String("Form_Niveau"))
            choisirNiveauFictif(t, niveauChoisi, f.get());
        if (pendantDialogue)
            pendantDialogue(w);
    };
    f = std::make_unique<Form_Efficace>(t.ctx);
}

void BancEfficace::entrer(int module, const QList<double> &tirages)
{
    lancerModule(*f, t.etat, module);
    t.random.feed(tirages);
    f->activer();
}

void BancEfficace::reprendre(const QList<double> &tirages)
{
    t.parametres.Recommencer = true;
    t.random.feed(tirages);
    f->activer();
}

void BancEfficace::touche(QWidget *cible, Qt::Key cle, Qt::KeyboardModifiers modificateurs)
{
    QTest::keyClick(cible, cle, modificateurs);
}

void BancEfficace::taper(QLineEdit *boite, const QString &texte)
{
    boite->setFocus();
    QTest::keyClicks(boite, texte);
}

void BancEfficace::repondre(const QString &case1, const QString &case2)
{
    if (f->regleOuverte())
        f->Bouton_Jouer()->click();
    f->Nb_Eleve_1()->setText(case1);
    f->Nb_Eleve_2()->setText(case2);
    cliquer(f->Correcteur());
}

void BancEfficace::cliquer(QWidget *cible, Qt::MouseButton bouton, bool double_)
{
    const QPointF centre = QRectF(cible->rect()).center();
    const QPointF global = cible->mapToGlobal(centre);
    QMouseEvent appui(double_ ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, centre, global, bouton, bouton,
                      Qt::NoModifier);
    QApplication::sendEvent(cible, &appui);
    // The release reports no button still held, as after a real click. A double click sends its
    // press as MouseButtonDblClick instead.
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, global, bouton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &relache);
}
