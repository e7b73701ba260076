#pragma once

#include "rapide/partie_rapide.h"
#include "rapide/questions.h"
#include "rapide/revisions_rapide.h"
#include "shell/cadre_module.h"
#include "shell/en_attente.h"
#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "shell/platform/messages.h"

#include <QDialog>
#include <QPointF>

#include <array>
#include <functional>
#include <memory>

class JournalRapide;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTimer;
struct RegleRapide;
struct AppContext;

// The timed mental-calculation game of modules 11 to 16: twenty questions for one pupil, or a
// duel of two pupils on one keyboard (the window's tag "2").
class Form_Rapide : public QDialog, public FenetreModule {
    Q_OBJECT
public:
    explicit Form_Rapide(AppContext &contexte, QWidget *parent = nullptr);
    ~Form_Rapide() override; // writes the answers still on their way to the journals

    // Draws a question and puts it on show. Returns false when the parameters make a question
    // impossible (the teacher has then been told which to change). The course of the game is the
    // model's: this call neither counts nor ends anything. Worksheets and the projected quiz call
    // it and read Nb1, Operation, Nb2, Label2, Resultat_Attendu and Texte_Unite back.
    bool Question_Suivante();
    double Resultat_Attendu() const { return questions_.Resultat_Attendu(); }
    const std::array<double, 4> &Propositions() const { return questions_.Propositions(); }
    int Bonne_Proposition() const { return questions_.Bonne_Proposition(); }
    const QuestionsRapides &questions() const { return questions_; }
    // The game on show: its state, scores, counts and times.
    const PartieRapide &partie() const { return partie_; }
    // The answers of one-player games, on their way to the pupils' facts journals.
    JournalRapide &journal() { return *journal_; }
    QuestionsRapides &questions() { return questions_; }

    void lancer(const Lancement &lancement) override { cadre_->lancer(lancement); }
    void afficherNiveau(qint16 niveau, const QString &commentaire) override;
    // The module, level and players of the game on show.
    const Lancement &lancement() const override { return cadre_->lancement(); }
    int module() const { return cadre_->module(); }

    // The steps run each time the window is activated.
    void Activation();
    void Montrer_Regle();
    void Jouer();
    void Recommencer_Partie();
    void Verifier_Reponse();
    void Quitter();
    void Afficher_Noms_Joueurs();
    void Choix(int index);
    void Regler_Joueur_Virtuel();
    void Cliquer_Frame_Score(int joueur);
    bool duel() const;

    // Rules panel: expanded (taller than 4000 twips) or collapsed (below 1000).
    bool regleDeployee() const { return cadre_->regleOuverte(); }
    bool regleRepliee() const { return !cadre_->regleOuverte(); }

    qint16 Temps_Ordinateur() const { return tempsOrdinateur_; }
    int Premier_Choix() const { return partie_.premierChoix(); }
    int Second_Choix() const { return partie_.secondChoix(); }
    int Nb_Erreurs_Fichier() const { return nbErreursFichier_; }
    int Nb_Tentatives_Quitter() const { return nbTentativesQuitter_; }
    WindowActivation *activation() const { return cadre_->activation(); }

    // Controls, by their names.
    QLabel *Label_Titre() const { return cadre_->titre(); }
    QLabel *Label_Joueurs() const { return cadre_->joueurs(); }
    QLabel *Nb_Rep() const { return nbRep_; }
    QLabel *Nb1() const { return nb1_; }
    QLabel *Operation() const { return operation_; }
    QLabel *Nb2() const { return nb2_; }
    QLabel *Label2() const { return label2_; }
    QLineEdit *Reponse() const { return reponse_; }
    QLineEdit *Texte_Unite() const { return texteUnite_; }
    QLabel *Message() const { return message_; }
    QPushButton *Bouton_Recommencer() const { return boutonRecommencer_; }
    QGroupBox *Frame_Score(int joueur) const { return frameScore_[joueur]; }
    QLabel *Rep_OK(int joueur) const { return repOk_[joueur]; }
    QLabel *Bad_Rep(int joueur) const { return badRep_[joueur]; }
    QLabel *Temps_Moyen(int joueur) const { return tempsMoyen_[joueur]; }
    QLabel *Label_Temps(int joueur) const { return labelTemps_[joueur]; }
    QLabel *Points(int joueur) const { return points_[joueur]; }
    QLabel *Label_Points(int joueur) const { return labelPoints_[joueur]; }
    QLabel *Temps() const { return temps_; }
    QLabel *Label6() const { return label6_; }
    QLabel *Label7() const { return label7_; }
    QLabel *Image_Resultat() const { return imageResultat_; }
    QLabel *Image_Gagne() const { return imageGagne_; }
    QLabel *Image_Perdu() const { return imagePerdu_; }
    QLabel *Image_Trop_Tard() const { return imageTropTard_; }
    QCheckBox *Case_Chrono() const { return caseChrono_; }
    QCheckBox *Case_Validation_Auto() const { return caseValidation_; }
    // "Révisions (F6)": module 11's questions from the pupil's facts journal (one player only).
    QCheckBox *Case_Revisions() const { return caseRevisions_; }
    QPushButton *Bouton_Niveau() const { return cadre_->boutonNiveau(); }
    QLabel *Niveau() const { return cadre_->niveau(); }
    QLabel *Commentaire_Niveau() const { return cadre_->commentaireNiveau(); }
    QPushButton *Bouton_Aide() const { return boutonAide_; }
    QPushButton *Bouton_Quitter() const { return cadre_->boutonQuitter(); }
    QPushButton *Bouton_Fiche() const { return boutonFiche_; }
    QPushButton *Bouton_Fiche_4() const { return boutonFiche4_; }
    QPushButton *Bouton_Fichier() const { return boutonFichier_; }
    QPushButton *Bouton_Affichage() const { return boutonAffichage_; }
    QPushButton *Bouton_Relire_Regle() const { return cadre_->boutonRelire(); }
    QPushButton *Bouton_Mes_Tables() const { return boutonMesTables_; }
    QGroupBox *Frame_Regle() const { return cadre_->regle(); }
    QLabel *Label_Regle(int i) const { return labelRegle_[i]; }
    QLabel *label_Conseil() const { return labelConseil_; }
    QLabel *Label_Objectif(int i) const { return labelObjectif_[i]; }
    QPushButton *Bouton_Jouer() const { return cadre_->boutonJouer(); }
    QTimer *Timer1() const { return timer1_; }
    QMenu *Mnu_Maitre() const { return mnuMaitre_; }
    QGroupBox *Frame_Touches(int i) const { return frameTouches_[i]; }
    QRadioButton *choix(int index) const { return choix_[index / 10][index % 10]; }
    QGroupBox *Frame_Reponses() const { return frameReponses_; }
    QLabel *Label_Reponse(int i) const { return labelReponse_[i]; }
    QLabel *Label_Touches(int i) const { return labelTouches_[i]; }

public slots:
    void Timer1_Timer();

    // Teacher outputs: the worksheets (rapide/fiches_rapide.h) and the projected quiz. The
    // buttons, the popup items and Shift+F5 are connected to these.
    void Imprimer_Fiche();
    void Imprimer_Fiche_4_Niveaux();
    void Generer_Fichier_Texte();
    // An earlier sheet again, from its number.
    void Reimprimer_Fiche();
    void Interro_Projetee();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    // Client size (twips); teacher mode adds a strip below for the teacher's buttons.
    static constexpr double kLargeurFenetre = 9495;
    static constexpr double kHauteurFenetre = 6360;

    void creerEntete();
    void creerQuestion();
    void creerScores();
    void creerBas();
    void creerBoutonsMaitre();
    void creerDuel();
    void creerRegle();
    void creerMenu();
    void creerBoutonMesTables();
    void montrerBoutonMesTables();
    void ordonnerTabulation();

    bool toucheFenetre(QKeyEvent *touche);
    bool toucheDuel(QKeyEvent *touche);
    bool toucheReponse(QKeyEvent *touche);

    void dispositionUnJoueur();
    void dispositionDuel();
    void textesRegleUnJoueur();
    // The rules of the module played, from its row of the catalogue.
    RegleRapide regleDuModule() const;
    void montrerControlesDuel(bool montrer);
    void placerTempsMoyen(int joueur, double haut);

    // The window shows the model: rules panel, buttons, answer box, key frames, scores, colours
    // and the question clock all follow its state.
    void montrerEtat();
    void afficherScores();
    void montrerTouchesDuel();
    void montrerCouleurs();
    void horloge();
    void annoncer(const QString &texte);
    void donnerFocus();
    // The model asks a question: draw it (back to the rules when none can be drawn).
    void poserQuestion();
    // The question drawn (or not) on show, as Question_Suivante does.
    void effacerQuestion();
    bool montrerQuestion(QuestionsRapides::Resultat resultat);
    // After a judgement: the next question, or the end of the game.
    void passerALaSuite();
    void Fin_De_Partie();
    void entreeReponse();
    void couleurs(const QColor &couleur);
    void remettreDuel();
    // Judge the answer and give its line for the answers file.
    QString jugerUnJoueur(double attendu);
    QString jugerDuel();
    void ecrireLigneReponse(const QString &ligne);
    void noterJournal(const QString &tapee, bool juste);
    void erreurEcriture(const QString &fichier, const EnAttente::Resultat &resultat);
    void tropTard();
    void cliquerChrono();
    void cliquerValidation();
    // The practice game of module 11 (rapide/revisions_rapide.h).
    void cliquerRevisions();
    void montrerCaseRevisions();
    bool enRevisions() const;
    void commencerRevisions();
    QString titrePartie() const;
    void niveau();
    void motDePasse();
    void aide();
    void triche();

    // Runs a message or input box of this window: the question clock does not run while it is open.
    void autourDUneBoite(const std::function<void()> &montrer);
    ::Reponse boite(const QString &texte, Icone icone, Boutons boutons = Boutons::Ok, const QString &titre = {});

    int delai() const;
    void ecrireTempsMoyen(int joueur, double moyenne);

    AppContext &ctx_;
    CadreModule *cadre_ = nullptr; // header, rules panel, level and quit, teacher's strip
    QuestionsRapides questions_;
    PartieRapide partie_;
    std::unique_ptr<JournalRapide> journal_;
    QTimer *timer1_ = nullptr;

    QLabel *label12_ = nullptr;
    QLabel *nbRep_ = nullptr;
    QLabel *nb1_ = nullptr;
    QLabel *operation_ = nullptr;
    QLabel *nb2_ = nullptr;
    QLabel *label2_ = nullptr;
    QLineEdit *reponse_ = nullptr;
    QLineEdit *texteUnite_ = nullptr;
    QLabel *message_ = nullptr;
    QPushButton *boutonRecommencer_ = nullptr;
    std::array<QGroupBox *, 3> frameScore_{};
    std::array<QLabel *, 3> labelJuste_{};
    std::array<QLabel *, 3> repOk_{};
    std::array<QLabel *, 3> labelFaux_{};
    std::array<QLabel *, 3> badRep_{};
    std::array<QLabel *, 3> labelTemps_{};
    std::array<QLabel *, 3> tempsMoyen_{};
    std::array<QLabel *, 3> labelUniteTemps_{};
    std::array<QLabel *, 3> labelPoints_{};
    std::array<QLabel *, 3> points_{};
    QLabel *label6_ = nullptr;
    QLabel *temps_ = nullptr;
    QLabel *label7_ = nullptr;
    QLabel *imageResultat_ = nullptr;
    QLabel *imageGagne_ = nullptr;
    QLabel *imagePerdu_ = nullptr;
    QLabel *imageTropTard_ = nullptr;
    QCheckBox *caseChrono_ = nullptr;
    QCheckBox *caseValidation_ = nullptr;
    QCheckBox *caseRevisions_ = nullptr;
    RevisionsRapide revisions_;
    QPushButton *boutonAide_ = nullptr;
    QPushButton *boutonFiche_ = nullptr;
    QPushButton *boutonFiche4_ = nullptr;
    QPushButton *boutonFichier_ = nullptr;
    QPushButton *boutonAffichage_ = nullptr;
    QPushButton *boutonMesTables_ = nullptr;
    std::array<QLabel *, 4> labelRegle_{};
    QLabel *labelConseil_ = nullptr;
    std::array<QLabel *, 2> labelObjectif_{};
    QLabel *labelDemarrage_ = nullptr;
    QMenu *mnuMaitre_ = nullptr;
    std::array<QGroupBox *, 5> frameTouches_{};
    std::array<std::array<QRadioButton *, 5>, 3> choix_{};
    QGroupBox *frameReponses_ = nullptr;
    std::array<QLabel *, 5> labelReponse_{};
    std::array<QWidget *, 8> traitsReponses_{};
    std::array<QLabel *, 3> labelTouches_{};

    int validationForcee_ = 0;
    int nbErreursFichier_ = 0;
    int nbTentativesQuitter_ = 0;
    qint16 tempsOrdinateur_ = 0;
};
