// Form_Rapide: the duel of two players on one keyboard.
#include "rapide/form_rapide.h"

#include "rapide/regles_rapide.h"
#include "shell/activation.h"
#include "shell/contexte.h"
#include "shell/etat_partage.h"
#include "shell/fenetres.h"
#include "shell/historique.h"
#include "shell/platform/nombres.h"
#include "shell/ui.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <limits>

void Form_Rapide::montrerControlesDuel(bool montrer)
{
    frameScore_[2]->setVisible(montrer);
    for (int i = 1; i <= 2; ++i)
        labelTouches_[i]->setVisible(montrer);
    frameReponses_->setVisible(montrer);
    labelPoints_[1]->setVisible(montrer);
    points_[1]->setVisible(montrer);
    for (QWidget *trait : traitsReponses_)
        trait->setVisible(montrer);
    if (!montrer)
        for (int i = 1; i <= 4; ++i)
            frameTouches_[i]->hide();
}

void Form_Rapide::dispositionUnJoueur()
{
    caseValidation_->show();
    placer(frameScore_[1], 900, 3600, 2655, 2000);
    frameScore_[1]->setTitle(QStringLiteral("Score"));
    placerTempsMoyen(1, 1300);
    placer(message_, 6240, 3400, 3255, 615);
    montrerControlesDuel(false);
    placer(reponse_, 6240, 2640, 3255, 810);
}

void Form_Rapide::dispositionDuel()
{
    caseValidation_->setChecked(true);
    caseValidation_->hide();
    placer(frameScore_[1], 0, 3480, 2655, 2000);
    frameScore_[1]->setTitle(QStringLiteral("Joueur 1 (clique ici...)"));
    Afficher_Noms_Joueurs();
    placerTempsMoyen(1, 1100);
    placer(message_, 6240, 3840, 3255, 615);
    montrerControlesDuel(true);
    if (!timer1_->isActive())
        for (int i = 1; i <= 4; ++i)
            frameTouches_[i]->show();
    // Out of sight: the answer box only triggers the answer check.
    placer(reponse_, 6240, 7000, 3255, 810);

    labelRegle_[0]->setText(QStringLiteral("Vous allez vous affronter à deux joueurs..."));
    labelRegle_[1]->setText(QStringLiteral("- Le premier joueur dispose des touches A, Z, E et R"));
    labelRegle_[2]->setText(QStringLiteral("- Le deuxième joueur dispose des touches 1, 2, 3 et 4 du pavé numérique"));
    labelRegle_[3]->setText(QStringLiteral("- l'ordinateur attend obligatoirement une réponse des deux joueurs."));
    labelConseil_->setText(QStringLiteral("CONSEIL : ne t'occupe pas de ce que répond l'autre joueur..."));
    labelObjectif_[0]->setText(QStringLiteral("Le premier qui répond juste remporte 2 points, le second 1 point"));
    labelObjectif_[1]->setText(QStringLiteral("une réponse fausse ne rapporte aucun point..."));
}

void Form_Rapide::Afficher_Noms_Joueurs()
{
    for (int i = 1; i <= 2; ++i) {
        const QString &nom = ctx_.etat.Nom_Joueur[i];
        if (nom.isEmpty())
            continue;
        frameScore_[i]->setTitle(nom);
        frameTouches_[i]->setTitle(nom);
        frameTouches_[i + 2]->setTitle(nom);
    }
}

void Form_Rapide::remettreDuel()
{
    choix_[1][0]->setChecked(true);
    choix_[2][0]->setChecked(true);
    frameTouches_[1]->setEnabled(true);
    frameTouches_[2]->setEnabled(true);
    premierChoix_ = 0;
    secondChoix_ = 0;
}

void Form_Rapide::Choix(int index)
{
    const int joueur = index / 10;
    const int c = index % 10;
    if (c == 0 || joueur < 1 || joueur > 2)
        return;
    ecrireTempsMoyen(joueur, Rapide::nouvelleMoyenne(valeur(tempsMoyen_[joueur]), nbRep(), valeur(temps_)));
    frameTouches_[joueur]->setEnabled(false);
    if (premierChoix_ == 0) {
        frameTouches_[joueur]->hide();
        premierChoix_ = index;
        message_->setText(QStringLiteral("J'attends la réponse de l'autre joueur..."));
        message_->show();
    } else {
        frameTouches_[1]->show();
        frameTouches_[2]->show();
        secondChoix_ = index;
        reponse_->setText(QStringLiteral("99999"));
    }
}

QString Form_Rapide::jugerDuel()
{
    const int b = Bonne_Proposition();
    QFont gras = labelReponse_[b]->font();
    gras.setBold(true);
    labelReponse_[b]->setFont(gras);

    const Rapide::Duel duel = Rapide::noterDuel(premierChoix_, secondChoix_, b);
    const int p1 = duel.joueurPremier;
    const int p2 = duel.joueurSecond;
    if (duel.premierJuste)
        ecrireNombre(repOk_[p1], valeur(repOk_[p1]) + 1);
    else
        ecrireNombre(badRep_[p1], valeur(badRep_[p1]) + 1);
    ecrireNombre(points_[p1], valeur(points_[p1]) + duel.pointsPremier);
    if (duel.secondJuste)
        ecrireNombre(repOk_[p2], valeur(repOk_[p2]) + 1);
    else
        ecrireNombre(badRep_[p2], valeur(badRep_[p2]) + 1);
    ecrireNombre(points_[p2], valeur(points_[p2]) + duel.pointsSecond);

    boite(Rapide::messageDuel(duel, frameScore_[p1]->title(), frameScore_[p2]->title()));

    frameTouches_[1]->setEnabled(true);
    frameTouches_[2]->setEnabled(true);
    choix_[1][0]->setChecked(true);
    choix_[2][0]->setChecked(true);
    premierChoix_ = 0;
    secondChoix_ = 0;
    gras.setBold(false);
    labelReponse_[b]->setFont(gras);
    return Historique::ligneDuel(nb1_->text(), operation_->text(), nb2_->text());
}

void Form_Rapide::joueurVirtuel()
{
    // The virtual player stands for player 2 of a duel in play, and answers only once.
    if (!duel() || tempsOrdinateur_ <= 0 || regleDeployee() || !frameTouches_[2]->isEnabled())
        return;
    if (valeur(temps_) >= tempsOrdinateur_)
        choix_[2][Bonne_Proposition()]->setChecked(true);
}

void Form_Rapide::Regler_Joueur_Virtuel()
{
    std::optional<QString> texte;
    autourDUneBoite([&] {
        texte = ctx_.messages.saisie(QStringLiteral("Quel est le temps moyen de l'ordinateur"),
                                     QStringLiteral("Joueur virtuel..."), QString::number(tempsOrdinateur_));
    });
    if (!texte)
        return;
    const std::optional<double> lu = Nombres::valeurStricte(*texte, ctx_.separateur);
    if (!lu)
        return;
    if (const auto secondes = Nombres::arrondiPair(*lu, std::numeric_limits<qint16>::min(),
                                                   std::numeric_limits<qint16>::max()))
        tempsOrdinateur_ = static_cast<qint16>(*secondes);
}

void Form_Rapide::Cliquer_Frame_Score(int joueur)
{
    if (joueur == 2)
        ctx_.etat.tags.Form_Noms_Joueurs = QStringLiteral("2");
    ctx_.fenetres.montrer(Fenetre::Noms_Joueurs, true);
    Afficher_Noms_Joueurs();
    activateur_->apresDialogue();
}

bool Form_Rapide::toucheDuel(QKeyEvent *touche)
{
    // Keys answer the question on show only, never one hidden behind the rules.
    if (regleDeployee())
        return false;
    int joueur = 0;
    int c = 0;
    switch (touche->key()) {
    case Qt::Key_A: joueur = 1; c = 1; break;
    case Qt::Key_Z: joueur = 1; c = 2; break;
    case Qt::Key_E: joueur = 1; c = 3; break;
    case Qt::Key_R: joueur = 1; c = 4; break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
        if (touche->modifiers() & Qt::KeypadModifier) {
            joueur = 2;
            c = touche->key() - Qt::Key_0;
        }
        break;
    default:
        break;
    }
    if (joueur == 0)
        return false;
    if (frameTouches_[joueur]->isEnabled())
        choix_[joueur][c]->setChecked(true);
    return true;
}
