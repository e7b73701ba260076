#pragma once

#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "tatonner/partie_tatonner.h"

#include <QPointF>
#include <QString>

#include <QWidget>
#include <optional>

class WindowActivation;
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

    void lancer(const Lancement &lancement) override { partieLancee_.lancer(lancement); }
    void afficherNiveau(qint16 niveau, const QString &commentaire) override;
    const Lancement &lancement() const override { return partieLancee_.lancement(); }
    int module() const { return partieLancee_.module(); }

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
    static constexpr double kRegleOuverte = 4935;
    static constexpr double kRegleFermee = 580;

public slots:
    // One second of the current game.
    void Timer1_Timer();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void paintEvent(QPaintEvent *evenement) override;

private:
    void creerControles();
    void creerEntete();
    void creerJeu();
    void creerCompteurs();
    void creerBas();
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
    void agiterImage(QLabel *image, QPointF &position);
    void montrerRegle();
    // Shows the state of the game: the rules panel, the controls that act in it, the clock.
    void afficherEtat();
    void commencerPartie(const std::optional<QString> &ouverture);
    void enregistrerVictoire();
    void finDeProposition();
    void afficherCompteurs();
    QString texte(double valeur) const;

    AppContext &ctx_;
    PartieLancee partieLancee_;
    WindowActivation *activation_ = nullptr;
    Jeu_Tatonner jeu_;
    int dejaJoue_ = 0;
    // Where each picture stands, in twips, as its moves are a few twips at a time.
    QPointF positionImage1_{360, 360};
    QPointF positionImage2_{8160, 480};

    QLabel *labelTitre_ = nullptr;
    QLabel *image1_ = nullptr;
    QLabel *image2_ = nullptr;
    QGroupBox *frameRegle_ = nullptr;
    QPushButton *boutonRelire_ = nullptr;
    QPushButton *boutonJouer_ = nullptr;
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
    QLabel *niveau_ = nullptr;
    QLabel *commentaireNiveau_ = nullptr;
    QPushButton *boutonNiveau_ = nullptr;
    QPushButton *boutonQuitter_ = nullptr;
    QTimer *timer1_ = nullptr;
};
