// Form_Rapide: the duel of two players on one keyboard.
#include "rapide/form_rapide.h"

#include "rapide/regles_rapide.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/platform/nombres.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <limits>

// Shows or hides the second score frame, the two key labels, the answers frame with its eight
// dividing lines, and the points of player 1. Index 0 of the per-player arrays is never used.
// Hiding also hides all four key frames. Showing leaves those frames to the caller:
// dispositionDuel shows frames 3 and 4, and montrerTouchesDuel shows frames 1 and 2.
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
    // Positions and sizes are in twips, as for the window's own size; in one-player mode the
    // answer box sits on screen, above the message.
    placer(frameScore_[1], 900, 3600, 2655, 2000);
    frameScore_[1]->setTitle(QStringLiteral("Score"));
    placerTempsMoyen(1, 1300);
    placer(message_, 6240, 3400, 3255, 615);
    montrerControlesDuel(false);
    placer(reponse_, 6240, 2640, 3255, 810);
}

void Form_Rapide::dispositionDuel()
{
    // A duel always validates by itself, and the box is hidden; toucheFenetre checks isHidden, so
    // F8 cannot switch it back on.
    caseValidation_->setChecked(true);
    caseValidation_->hide();
    placer(frameScore_[1], 0, 3480, 2655, 2000);
    // This placeholder title stays only while Nom_Joueur[1] is empty; Afficher_Noms_Joueurs
    // replaces it with the name.
    frameScore_[1]->setTitle(QStringLiteral("Joueur 1 (clique ici...)"));
    Afficher_Noms_Joueurs();
    placerTempsMoyen(1, 1100);
    placer(message_, 6240, 3840, 3255, 615);
    montrerControlesDuel(true);
    // Frames 3 and 4 lie beneath frames 1 and 2 and stay shown for the whole duel.
    // montrerTouchesDuel reveals them by hiding the frame above.
    for (int i = 3; i <= 4; ++i)
        frameTouches_[i]->show();
    // Out of sight: the answer box only triggers the answer check.
    placer(reponse_, 6240, 7000, 3255, 810);

    // These texts overwrite the one-player rules; Activation calls textesRegleUnJoueur only
    // outside a duel, so nothing puts those back while the duel lasts.
    labelRegle_[0]->setText(QStringLiteral("Vous allez vous affronter à deux joueurs..."));
    labelRegle_[1]->setText(QStringLiteral("- Le premier joueur dispose des touches A, Z, E et R"));
    labelRegle_[2]->setText(
        QStringLiteral("- Le deuxième joueur dispose des touches 1, 2, 3 et 4 du pavé numérique (ou U, I, O et P)"));
    labelRegle_[3]->setText(QStringLiteral("- l'ordinateur attend obligatoirement une réponse des deux joueurs."));
    labelConseil_->setText(QStringLiteral("CONSEIL : ne t'occupe pas de ce que répond l'autre joueur..."));
    labelObjectif_[0]->setText(QStringLiteral("Le premier qui répond juste remporte 2 points, le second 1 point"));
    labelObjectif_[1]->setText(QStringLiteral("une réponse fausse ne rapporte aucun point..."));
}

void Form_Rapide::Afficher_Noms_Joueurs()
{
    // An empty name is skipped, so its frames keep whatever title they had. Frame i+2 is the grey
    // frame under player i's key frame, and it carries the same name.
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
    // Option 0 of each player is the "nul" option. Checking it leaves no real answer selected; a
    // choice's index is player×10 + option.
    choix_[1][0]->setChecked(true);
    choix_[2][0]->setChecked(true);
}

// A key frame answers only a question asked, and only until its player has answered; the frame
// of the player who answered first gives way to the grey "a joué" frame beneath it.
void Form_Rapide::montrerTouchesDuel()
{
    if (!duel())
        return;
    const bool question = partie_.etat() == PartieRapide::Etat::Question;
    for (int j = 1; j <= 2; ++j) {
        // premierChoix and secondChoix hold player×10 + option, so dividing by 10 gives the
        // player: 23 means player 2 chose option 3. Outside a question, both frames are shown but
        // disabled.
        const bool aJoue = partie_.premierChoix() / 10 == j || partie_.secondChoix() / 10 == j;
        frameTouches_[j]->setVisible(!(question && aJoue));
        frameTouches_[j]->setEnabled(question && !aJoue);
        // A player who has not answered is put back on "nul", so no option stays checked from an
        // earlier question.
        if (!aJoue)
            choix_[j][0]->setChecked(true);
    }
}

void Form_Rapide::Choix(int index)
{
    if (index % 10 == 0) // the "nul" options stand for no answer
        return;
    // choisir returns Premier for the first player's answer and Second for the other player's. It
    // returns Ignore for a choice it does not take.
    switch (partie_.choisir(index, Bonne_Proposition())) {
    case PartieRapide::Choix::Ignore:
        break;
    case PartieRapide::Choix::Premier:
        message_->setText(QStringLiteral("J'attends la réponse de l'autre joueur..."));
        message_->show();
        break;
    case PartieRapide::Choix::Second:
        message_->hide();
        ecrireLigneReponse(jugerDuel());
        passerALaSuite();
        // The return skips the montrerEtat below. jugerDuel has already called it, and
        // passerALaSuite draws the next question or ends the game.
        return;
    }
    montrerEtat();
}

QString Form_Rapide::jugerDuel()
{
    montrerEtat();
    const int b = Bonne_Proposition();
    // The right proposition is in bold only while the duel's message box is open, then goes back
    // to normal weight.
    QFont gras = labelReponse_[b]->font();
    gras.setBold(true);
    labelReponse_[b]->setFont(gras);
    const Rapide::Duel &duel = partie_.dernierDuel();
    boite(Rapide::messageDuel(duel, frameScore_[duel.joueurPremier]->title(), frameScore_[duel.joueurSecond]->title()),
          Icone::Information);
    gras.setBold(false);
    labelReponse_[b]->setFont(gras);
    // A duel's line for the answers file holds only the question, since each player's answer is a
    // choice among four.
    return Historique::ligneDuel(questions_.Nb1(), questions_.Operation(), questions_.Nb2());
}

void Form_Rapide::Regler_Joueur_Virtuel()
{
    std::optional<QString> texte;
    // The question clock is stopped while the box is open. A cancelled box gives no text, and the
    // time is left as it was.
    autourDUneBoite([&] {
        texte = ctx_.messages.askText(QStringLiteral("Quel est le temps moyen de l'ordinateur"),
                                      QStringLiteral("Joueur virtuel..."), QString::number(tempsOrdinateur_));
    });
    if (!texte)
        return;
    // Text that Nombres::valeurStricte rejects, such as letters, also leaves tempsOrdinateur_
    // unchanged. The value goes to partie_.tic on each timer tick.
    const std::optional<double> lu = Nombres::valeurStricte(*texte, ctx_.decimalSeparator);
    if (!lu)
        return;
    // The rounded value must fit a qint16; a value that arrondiPair does not return is dropped.
    if (const auto secondes = Nombres::arrondiPair(*lu, std::numeric_limits<qint16>::min(),
                                                   std::numeric_limits<qint16>::max()))
        tempsOrdinateur_ = static_cast<qint16>(*secondes);
}

void Form_Rapide::Cliquer_Frame_Score(int joueur)
{
    // Only a click on player 2's frame sets this tag before the names dialog opens; a click on
    // player 1's frame leaves the tag as it was.
    if (joueur == 2)
        ctx_.etat.tags.Form_Noms_Joueurs = Tags::kDeuxJoueurs;
    autourDUneBoite([this] { ctx_.windows.show(WindowId::Noms_Joueurs, true); });
    // The names are read again after the modal dialog, so the score and key frames show any names
    // just entered.
    Afficher_Noms_Joueurs();
    cadre_->activation()->afterDialog();
}

bool Form_Rapide::toucheDuel(QKeyEvent *touche)
{
    // Ctrl and Alt combinations are left to other handlers.
    if (touche->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const bool pave = touche->modifiers() & Qt::KeypadModifier;
    const int cle = touche->key();
    // Player 1 answers with A Z E R, player 2 with the keypad's 1 to 4, or U I O P on a keyboard
    // without a keypad.
    static constexpr int kTouchesJoueur1[] = {Qt::Key_A, Qt::Key_Z, Qt::Key_E, Qt::Key_R};
    static constexpr int kTouchesJoueur2[] = {Qt::Key_U, Qt::Key_I, Qt::Key_O, Qt::Key_P};
    int joueur = 0;
    int c = 0;
    if (const auto *t = std::find(std::begin(kTouchesJoueur1), std::end(kTouchesJoueur1), cle);
        t != std::end(kTouchesJoueur1)) {
        joueur = 1;
        // The key's place in its table gives the option: A gives 1 and R gives 4, and for player 2
        // U gives 1 and P gives 4.
        c = int(t - std::begin(kTouchesJoueur1)) + 1;
    } else if (const auto *u = std::find(std::begin(kTouchesJoueur2), std::end(kTouchesJoueur2), cle);
               u != std::end(kTouchesJoueur2)) {
        joueur = 2;
        c = int(u - std::begin(kTouchesJoueur2)) + 1;
    } else if (pave && cle >= Qt::Key_1 && cle <= Qt::Key_4) {
        joueur = 2;
        // Keypad digits map straight to options: Key_3 − Key_0 = 3. Top-row digits do not carry
        // KeypadModifier, so they fall through to joueur 0.
        c = cle - Qt::Key_0;
    }
    if (joueur == 0) {
        // The other digits answer nothing in a duel: no control gets them.
        return !touche->text().isEmpty() && touche->text().at(0).isDigit();
    }
    // A key of a disabled frame (no question asked, or its player has already answered) is still
    // consumed but changes nothing.
    if (frameTouches_[joueur]->isEnabled())
        choix_[joueur][c]->setChecked(true);
    return true;
}
