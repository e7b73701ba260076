#pragma once

#include "shell/lancement.h"
#include "shell/secousse.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;
class WindowActivation;
struct AppContext;
enum class WindowId;

// Where the frame's controls stand in one module window, in twips.
struct DispositionCadre {
    double largeur = 9495; // client area, without the teacher's strip
    double hauteur = 6360;
    std::optional<double> hautJoueurs; // top of `Label_Joueurs`; none: the window names no players
    // The rules panel spans the window under the header, open or folded.
    double hauteurRegleOuverte = 4935;
    double hauteurRegleRepliee = 580;
    double hautJouer = 3840; // "Jouer maintenant !", in the panel
    QString texteRelire = QStringLiteral("Relire la règle...");
    QRectF relire{0, 1440, 1695, 330};
    // "Relire" stands in the folded panel, which then stays in sight; otherwise the panel is hidden
    // when folded and "Relire" stands over the game.
    bool relireDansRegle = false;
    // The level and quit buttons stay in sight over the open panel.
    bool piedSurRegle = true;
    QRectF boutonNiveau, niveau, commentaireNiveau, quitter;
    Arrondi secousse = Arrondi::Plancher; // how the pictures' jumps are rounded
};

// What the window does for the frame's keys and buttons.
struct ActionsCadre {
    std::function<void()> activation; // the window's activation steps
    std::function<void()> jouer;      // "Jouer maintenant !" and Enter on the rules
    std::function<void()> relire;     // "Relire la règle..."
    std::function<void()> aide;       // F1
    std::function<void()> niveau;     // F2 and `Bouton_Niveau`
    std::function<void()> parametres; // F3, after the password dialog is told who asks
    std::function<void()> quitter;    // Esc and `Bouton_Quitter`
};

// The frame every module window (Rapide, Efficace, quiz, Tâtonner) is built on: the header with
// its title, players and the two pictures that jump under the mouse; the rules panel with "Jouer
// maintenant !" and "Relire la règle..."; the level and quit buttons at the foot; the teacher's
// strip below the window; the keys Enter (on the rules), Ctrl+M, F1, F2, F3 and Esc; the game's
// launch (module, level, players, source) and the window's activation.
//
// The window makes the frame, then calls creerEntete(), creerPied() and creerRegle() where its
// own controls are to stack (later ones cover earlier ones), fills the rules panel with its own
// lines, and sends its keys through touche() after its own. Looks that differ between windows
// (a font, a colour) are the window's to set on the controls.
class CadreModule : public QObject {
public:
    CadreModule(QWidget *fenetre, AppContext &contexte, DispositionCadre disposition, ActionsCadre actions);

    void creerEntete(const QString &titre);
    void creerPied();
    // The panel, its "Jouer maintenant !" and "Relire..." buttons, at first open.
    QGroupBox *creerRegle(double pointsTitre, double pointsJouer);
    // The teacher's buttons, in the strip added below the window in teacher mode.
    void ajouterBoutonsMaitre(std::initializer_list<QPushButton *> boutons);

    // The launch step of the activation: keeps the game's module, level, players and source, and
    // for another module shows its title. Tells what changed.
    Reprise activerLancement();
    void lancer(const Lancement &lancement) { partieLancee_.lancer(lancement); }
    const Lancement &lancement() const { return partieLancee_.lancement(); }
    int module() const { return partieLancee_.module(); }
    bool duel() const { return partieLancee_.duel(); }
    PartieLancee &partieLancee() { return partieLancee_; }
    // The level chooser applied a level: kept with the game and shown.
    void afficherNiveau(qint16 niveau, const QString &commentaire);
    void afficherJoueurs();

    // Runs the activation steps now (as when the window becomes active).
    void activer();
    // Shows a dialog modally, then runs the activation that follows its closing.
    void montrerDialogue(WindowId fenetre);
    WindowActivation *activation() const { return activation_; }

    void montrerRegle(bool ouverte);
    bool regleOuverte() const { return regleOuverte_; }
    // Teacher mode (Ctrl+M): the strip and its buttons.
    void basculerModeMaitre();
    void montrerBandeMaitre();

    // The frame's keys; true when one was used.
    bool touche(QKeyEvent *touche);

    QLabel *titre() const { return titre_; }
    QLabel *joueurs() const { return joueurs_; }
    QLabel *image1() const { return image1_; }
    QLabel *image2() const { return image2_; }
    QGroupBox *regle() const { return regle_; }
    QPushButton *boutonJouer() const { return boutonJouer_; }
    QPushButton *boutonRelire() const { return boutonRelire_; }
    QPushButton *boutonNiveau() const { return boutonNiveau_; }
    QLabel *niveau() const { return niveau_; }
    QLabel *commentaireNiveau() const { return commentaireNiveau_; }
    QPushButton *boutonQuitter() const { return boutonQuitter_; }

    // The strip's height and the margin above its buttons, twips.
    static constexpr double kHauteurBandeMaitre = 495;
    static constexpr double kMargeBandeMaitre = 60;
    static constexpr double kHautRegle = 1440;
    static constexpr double kLargeurRegle = 9495;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void agiter(QLabel *image, QPointF &position);
    void leverPied();

    QWidget *fenetre_;
    AppContext &ctx_;
    DispositionCadre disposition_;
    ActionsCadre actions_;
    PartieLancee partieLancee_;
    WindowActivation *activation_ = nullptr;
    bool regleOuverte_ = true;
    std::vector<QPushButton *> boutonsMaitre_;

    QPointF positionImage1_{360, 360};
    QPointF positionImage2_{8160, 480};
    QLabel *titre_ = nullptr;
    QLabel *joueurs_ = nullptr;
    QLabel *image1_ = nullptr;
    QLabel *image2_ = nullptr;
    QGroupBox *regle_ = nullptr;
    QPushButton *boutonJouer_ = nullptr;
    QPushButton *boutonRelire_ = nullptr;
    QPushButton *boutonNiveau_ = nullptr;
    QLabel *niveau_ = nullptr;
    QLabel *commentaireNiveau_ = nullptr;
    QPushButton *boutonQuitter_ = nullptr;
};
