#pragma once

#include "efficace/partie_efficace.h"
#include "shell/cadre_module.h"
#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "shell/platform/messages.h"

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QScrollBar;
struct AppContext;
enum class WindowId;

// What differs between the windows built on the frame: names, captions, the stake bar's bounds,
// the rules texts and the teacher menu items.
struct ModeleCadre {
    QString nom;           // objectName: "Form_Efficace", "Form_Quizz"
    QString legende;       // design caption
    double largeur = 9525; // client area, twips
    double hauteur = 6420;
    QString titreDesign; // design caption of `Label_Titre`
    int miseMaxi = 10;   // `Scroll_Mise` runs from 1 to miseMaxi
    int miseDesign = 5;  // its design value, also the design caption of `Mise`
    double hautBulleCompteur = 3840;
    QString commentaireDesign;     // design caption of `commentaire`
    std::array<QString, 4> regles; // `Label_Regle(0..3)`
    QString regleBrouillon;        // `Label_Regle_Brouillon`
    // Teacher menu: object names and captions of the two worksheet items, the answers item.
    QString nomMenuFichePapier;
    QString texteMenuFichePapier;
    QString nomMenuFicheTexte;
    QString texteMenuFicheTexte;
    QString texteMenuVoirReponses;
    bool voirReponsesVisible = false; // also governs the separator above it
};

// The base of the Efficace and quiz windows: the written calculations with stakes and points.
//
// On the module frame all four module windows share (shell/cadre_module.h: header, rules panel
// `Frame_Regle` with `Bouton_Jouer` and `Bouton_Relire_Regle`, level and quit buttons, teacher's
// strip, Ctrl+M, Esc, F1 to F3, Enter on the rules panel), it adds what the two windows share: the
// stakes and points device (`Scroll_Mise`, `Mise`, `Total`, `commentaire`, the counter and its
// bubble, the window's background), the corrector (`Correcteur`, `Texte_Correcteur` on its
// bubble), the rules' lines, the worksheet buttons and the right-click teacher menu `Mnu_Maitre`;
// and their keys (F4 to F6, F9).
//
// A window plugs in by deriving from it:
// - pass its ModeleCadre to the constructor, then create its own game controls as children of
//   the window (positions with placer(), in twips);
// - activation(): its own activation steps. The frame runs it when the window becomes active and
//   again after each dialog it opened (never nested). The steps use the helpers below:
//   afficherJoueurs(), ouvrirRegle() for a new module, viderMarqueParametres(),
//   redemarrerPoints() for a restart, finirActivation();
// - premiereCase(): the answer box that takes the focus after a stake change or "Jouer";
// - corriger(): a click on `Correcteur`;
// - taperReponseAttendue(): F9 in teacher and cheat mode;
// - imprimerFichePapier(), genererFichierTexte(): the worksheet button and menu items (a number:
//   the earlier sheet the teacher asked for again);
// - toucheFenetre(): keys of the window's own (Enter in its boxes, Shift+F5...), seen before
//   the frame's keys; return true to consume one. virguleAuLieuDuPoint() types the decimal
//   separator for the full stop keys.
// The game itself (counts, total, stake, tries, rules shown or not) is the PartieEfficace the frame
// owns: the windows change it through partie() and then show it with afficherPartie(), which
// also calls afficherJeu() for their own counters. The correction settles a try with
// partie().regler(). Dialogs opened by the window go through montrerDialogue() so that the
// activation follows.
class FenetreEfficaceBase : public QWidget, public FenetreModule, public FenetreAvecTotal {
    Q_OBJECT
public:
    FenetreEfficaceBase(AppContext &contexte, const ModeleCadre &modele, QWidget *parent = nullptr);
    ~FenetreEfficaceBase() override;

    // Runs the activation steps now (as when the window becomes active).
    void activer();

    // Rules panel.
    void ouvrirRegle(); // as `Bouton_Relire_Regle`
    void jouer();       // as `Bouton_Jouer`
    bool regleOuverte() const;

    const PartieEfficace &partie() const { return partie_; }

    // Stakes and points.
    bool premierEssai() const { return partie_.premierEssai(); }
    void ecrireMise(const QString &texte);
    void baisserMise(); // F5
    void monterMise();  // F6
    void Commenter_Total();
    // The history record of the game, unless the game is unchanged since its last record.
    void Ecrire_Historique();
    QColor couleurFond() const { return couleurFond_; }
    QString imageFond() const { return imageFond_; } // the picture shown, empty when none
    void setDossierImages(const QString &dossier) { dossierImages_ = dossier; }

    // Leaving and level.
    void quitter();              // as `Bouton_Quitter` and Esc
    void changerNiveau();        // as `Bouton_Niveau` and F2
    void demanderNouveauTotal(); // F4 and double click on `Total`

    // FenetreModule
    void lancer(const Lancement &lancement) override { cadre_->lancer(lancement); }
    void afficherNiveau(qint16 niveau, const QString &commentaire) override;
    // The module, level, players and source of the game on show.
    const Lancement &lancement() const override { return cadre_->lancement(); }
    int module() const { return cadre_->module(); }
    // The game's title in the history and the quit question: the module's, or the quiz file's name.
    virtual QString titrePartie() const;
    // FenetreAvecTotal: an empty text or one that is not a number is refused.
    QString texteTotal() const override;
    void changerTotal(const QString &texte) override;

    QLabel *Label_Titre() const { return cadre_->titre(); }
    QLabel *Label_Joueurs() const { return cadre_->joueurs(); }
    QLabel *Total() const { return total_; }
    QLabel *Mise() const { return mise_; }
    QScrollBar *Scroll_Mise() const { return scrollMise_; }
    QLabel *commentaire() const { return commentaire_; }
    QLabel *Texte_Correcteur() const { return texteCorrecteur_; }
    QLabel *Correcteur() const { return correcteur_; }
    QLabel *Niveau() const { return cadre_->niveau(); }
    QLabel *Commentaire_Niveau() const { return cadre_->commentaireNiveau(); }
    QGroupBox *Frame_Regle() const { return cadre_->regle(); }
    QLabel *Label_Regle(int i) const { return labelsRegle_.at(static_cast<std::size_t>(i)); }
    QLabel *Label_Regle_Attention() const { return regleAttention_; }
    QPushButton *Bouton_Jouer() const { return cadre_->boutonJouer(); }
    QPushButton *Bouton_Relire_Regle() const { return cadre_->boutonRelire(); }
    QPushButton *Bouton_Niveau() const { return cadre_->boutonNiveau(); }
    QPushButton *Bouton_Quitter() const { return cadre_->boutonQuitter(); }
    QPushButton *Bouton_Fiche() const { return boutonFiche_; }
    QPushButton *Bouton_Fichier() const { return boutonFichier_; }
    QLabel *Image1() const { return cadre_->image1(); }
    QLabel *Image2() const { return cadre_->image2(); }
    QMenu *Mnu_Maitre() const { return menuMaitre_; }

protected:
    virtual void activation() = 0;
    virtual QLineEdit *premiereCase() const = 0;
    virtual void corriger() = 0;
    virtual void taperReponseAttendue() = 0;
    virtual void imprimerFichePapier(std::optional<int> numero) = 0;
    virtual void genererFichierTexte() = 0;
    virtual bool toucheFenetre(QKeyEvent *touche) { return false; }
    // Shows the window's own counters of the game.
    virtual void afficherJeu() {}

    PartieEfficace &partie() { return partie_; }
    // Shows the game: the rules panel, the stake, the total, then the window's counters.
    void afficherPartie();

    // Activation steps shared by both windows.
    void afficherJoueurs();
    void viderMarqueParametres();
    void redemarrerPoints();
    // Focus where the pupil types next, repaint the rules panel, teacher buttons as `Mode_Maitre` says.
    void finirActivation();
    // The focus goes where the pupil types next: "Jouer maintenant !" under the rules, else the
    // answer box.
    void rendreLeClavier();

    void setTexteCorrecteur(const QString &texte);
    QString texteCorrecteur() const;

    // Shows a dialog modally, then runs the activation that follows its closing.
    void montrerDialogue(WindowId fenetre);
    // A message box of the window (coming back from it is no activation).
    Reponse afficherMessage(const QString &texte, Icone icone, Boutons boutons, const QString &titre = {});
    // A full stop typed in `boite` (main keyboard or keypad) becomes the decimal separator.
    bool virguleAuLieuDuPoint(QLineEdit *boite, QKeyEvent *touche);

    AppContext &ctx_;
    // The frame the four module windows share: header, rules panel, level, quit, teacher's strip.
    CadreModule *cadre_ = nullptr;

    void paintEvent(QPaintEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    bool event(QEvent *evenement) override;
    void placerDansCompteur();

private:
    ActionsCadre actionsCadre();
    void creerRegle();
    void creerCompteur();
    void creerCorrecteur();
    void creerBas();
    void creerMenu();
    void lancerActivation();
    // The worksheet buttons and menu items: the worksheet, then the keyboard back to the pupil.
    void faireFichePapier(std::optional<int> numero = {});
    void reimprimerFiche();
    void faireFichierTexte();
    bool toucheAppuyee(QKeyEvent *touche);
    void montrerFond(QColor couleur, const QString &image);
    void montrerMise();
    void montrerTotal();

    ModeleCadre modele_;
    PartieEfficace partie_;
    bool enActivation_ = false;

    std::array<QLabel *, 4> labelsRegle_{};
    QLabel *regleAttention_ = nullptr;
    QScrollBar *scrollMise_ = nullptr;
    QLabel *mise_ = nullptr;
    QLabel *total_ = nullptr;
    QLabel *legendeCompteur_ = nullptr;
    QLabel *commentaire_ = nullptr;
    QLabel *correcteur_ = nullptr;
    QLabel *texteCorrecteur_ = nullptr;
    QPushButton *boutonFiche_ = nullptr;
    QPushButton *boutonFichier_ = nullptr;
    QMenu *menuMaitre_ = nullptr;

    QColor couleurFond_;
    QString imageFond_;
    QPixmap pixmapFond_;
    QString dossierImages_;
};
