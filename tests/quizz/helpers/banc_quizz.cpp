/*
 * Bench for Form_Quizz tests: it registers the windows the quiz may open, answers the level window
 * through onModal, writes quiz files, feeds draws and drives the window with keys and real mouse
 * events.
 */
#include "quizz/helpers/banc_quizz.h"

#include "shell/window_registry.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

BancQuizz::BancQuizz(QChar separateur) : t(separateur)
{
    t.windows.add(WindowId::Niveau, figurant(QStringLiteral("Form_Niveau")));
    t.windows.add(WindowId::Chiffrix, figurant(QStringLiteral("Form_Chiffrix")));
    t.windows.add(WindowId::Aide, figurant(QStringLiteral("Form_Aide")), true);
    t.windows.add(WindowId::Mot_De_Passe, figurant(QStringLiteral("Form_Mot_De_Passe")), true);
    t.etat.Nom_Joueur[1] = QStringLiteral("Léa");
    // When Form_Niveau opens, niveauChoisi is passed to choisirNiveauFictif, so each test sets its
    // level before entering.
    t.onModal = [this](QWidget *w) {
        if (w->objectName() == QLatin1String("Form_Niveau"))
            choisirNiveauFictif(t, niveauChoisi, f.get());
    };
    // Created last, after the windows and the callback are registered.
    f = std::make_unique<Form_Quizz>(t.ctx);
}

void BancQuizz::ecrireFichier(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    if (fichier.open(QIODevice::WriteOnly))
        fichier.write(octets);
}

QByteArray BancQuizz::paires(int n)
{
    QByteArray octets;
    for (int i = 1; i <= n; ++i)
        octets += "\"Q" + QByteArray::number(i) + "\",R" + QByteArray::number(i) + "\r\n";
    return octets;
}

void BancQuizz::entrer(const QString &fichier, const QList<double> &tirages)
{
    f->choisirFichierQuizz(fichier);
    // The draws are fed before activer, so they are ready for anything drawn on entry.
    t.random.feed(tirages);
    f->activer();
}

void BancQuizz::touche(Qt::Key cle, Qt::KeyboardModifiers modificateurs)
{
    // Keys go to the focused control, as a user's would, falling back to the window.
    QWidget *cible = f->focusWidget() ? f->focusWidget() : f.get();
    QTest::keyClick(cible, cle, modificateurs);
}

void BancQuizz::repondre(const QString &texte)
{
    // The rule panel is closed first, so that the answer field is in use.
    if (f->regleOuverte())
        f->Bouton_Jouer()->click();
    f->Reponse_Eleve()->setText(texte);
    // Clicked through mouse events, so code that reacts to presses and releases runs.
    cliquer(f->Correcteur());
}

void BancQuizz::cliquer(QWidget *cible)
{
    const QPointF centre = QRectF(cible->rect()).center();
    const QPointF global = cible->mapToGlobal(centre);
    QMouseEvent appui(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &appui);
    // Once the button is released none is held, hence NoButton as the buttons state.
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(cible, &relache);
}
