#pragma once

#include "shell/cadre_module.h"
#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "tatonner/partie_tatonner.h"

#include <QString>

#include <QWidget>
#include <optional>

enum class WindowId;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
struct AppContext;

// The guessing games, modules 21 (mystery number) and 22 (square roots). Each game is timed;
// the averages cover the games won since the window was last activated.
class Form_Tatonner : public QWidget, public FenetreModule {
    Q_OBJECT
public:
    explicit Form_Tatonner(AppContext &contexte, QWidget *parent = nullptr);

    void lancer(const Lancement &lancement) override { cadre_->lancer(lancement); }
    void afficherNiveau(qint16 niveau, const QString &commentaire) override;
    const Lancement &lancement() const override { return cadre_->lancement(); }
    int module() const { return cadre_->module(); }

    // The activation steps, as when the window comes to the front.
    void activer();
    void proposer();
    void quitter();

    const Jeu_Tatonner &jeu() const { return jeu_; }
    const Partie_Tatonner &partie() const { return jeu_.partie(); }
    bool regleOuverte() const;
    QTimer *Timer1() const { return timer1_; }

    // Client area in twips: wide enough for "Quitter (ESC)", whose right edge is at 9525.
    static constexpr double kLargeur = 9540;
    static constexpr double kHauteur = 6390;

public slots:
    // One second of the current game.
    void Timer1_Timer();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void paintEvent(QPaintEvent *evenement) override;

private:
    void creerControles();
    void creerJeu();
    void creerCompteurs();
    void creerRegle();
    QLabel *creerLabel(const QString &nom, const QString &texte, double gauche, double haut, double largeur,
                       double hauteur = 300);
    void activation();
    bool toucheAppuyee(QKeyEvent *touche);
    void appuyerEntree();
    void jouer();
    void recommencer();
    void ouvrirDialogue(WindowId fenetre);
    void sauterBoutonJouer();
    void montrerRegle();
    // Shows the state of the game: the rules panel, the controls that act in it, the clock.
    void afficherEtat();
    void commencerPartie(const std::optional<QString> &ouverture);
    void enregistrerVictoire();
    void finDeProposition();
    void afficherCompteurs();
    QString texte(double valeur) const;

    AppContext &ctx_;
    CadreModule *cadre_ = nullptr; // header, rules panel, level and quit, as every module window
    Jeu_Tatonner jeu_;
    int dejaJoue_ = 0;
    QListWidget *liste_ = nullptr;
    QLineEdit *reponse_ = nullptr;
    QPushButton *boutonRecommencer_ = nullptr;
    QPushButton *boutonOk_ = nullptr;
    QLabel *commentaire_ = nullptr;
    QLabel *nbRep_ = nullptr;
    QLabel *nbStupide_ = nullptr;
    QLabel *repOk_ = nullptr;
    QLabel *nbEssaisMoyen_ = nullptr;
    QLabel *tempsMoyen_ = nullptr;
    QLabel *labelTemps_ = nullptr;
    QTimer *timer1_ = nullptr;
};
