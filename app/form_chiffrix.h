#pragma once

#include "shell/window_registry.h"

#include <QMainWindow>

#include <map>

class Filigrane;
class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QPoint;
class QPushButton;
class QRadioButton;
struct AppContext;

// The main window: the module catalogue, the players, the teacher menu and the way out.
class Form_Chiffrix : public QMainWindow {
    Q_OBJECT
public:
    explicit Form_Chiffrix(AppContext &contexte, QWidget *parent = nullptr);

    // Start-up steps run once the window exists: seed, level 1, centre, player names, watermark.
    void demarrer();

    void Lancer_Module(int numero);
    void lancerQuizz();
    // The window plays `module` (and `source`, the quiz file) for the players named now.
    void lancer(WindowId fenetre, int module, const QString &source);
    void questionQuitter();
    void basculerModeMaitre();
    // Teacher menu: another class folder, worked in at once and kept for the next starts.
    void choisirDossierClasse();
    void choisirEcranProjection();
    void choisirNbJoueurs(int nombre);
    // The player buttons show the names in the shared state (an empty name leaves its button as it is).
    void nommerBoutonsJoueurs();
    void remplirListeQuizz();
    void Effacer_Surbrillance();
    // Lays the controls out for the present size (outer size in twips).
    void disposer();

    QPushButton *Bouton_Nom_Joueur(int i) const { return boutonsNom_[i - 1]; }
    QPushButton *boutonModule(int numero) const;
    QListWidget *File_Quizz() const { return fileQuizz_; }
    QAction *actionModeMaitre() const { return modeMaitre_; }
    QGroupBox *frame(const QString &nom) const;
    QLabel *Label1() const { return label1_; }

    // Outer size in twips: the window's borders and caption are added to the client area.
    double largeurExterieure() const;
    double hauteurExterieure() const;
    static constexpr double kBordsTwips = 120;
    static constexpr double kCadreVerticalTwips = 750;

signals:
    // The pupil confirmed the quit question: the program ends.
    void finDemandee();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    void creerControles();
    void creerMenus();
    QGroupBox *creerFrame(const QString &nom, const QString &texte);
    QPushButton *creerBoutonModule(QGroupBox *frame, const QString &prefixe, int numero);
    QLabel *creerLettre(QGroupBox *frame, const QString &nom, const QString &lettre);
    bool toucheAppuyee(QKeyEvent *touche);
    void survol(QObject *objet);
    void surbrillanceFrames(QGroupBox *seule, bool garderAutres);
    // The control under the pointer, the background when there is none.
    QWidget *sousLePointeur(const QPoint &global) const;
    void agiterImage(QLabel *image);
    void varierTitre();
    void dessinerImages();
    void montrerNomsJoueurs();
    bool demanderQuitter();

    AppContext &ctx_;
    QWidget *fond_ = nullptr;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    Filigrane *labelFond_ = nullptr;
    QGroupBox *frameRapide_ = nullptr;
    QGroupBox *frameEfficace_ = nullptr;
    QGroupBox *frameTatonner_ = nullptr;
    QGroupBox *frameQuizz_ = nullptr;
    QGroupBox *frameJoueurs_ = nullptr;
    std::map<int, QPushButton *> boutons_; // by module number
    std::map<int, QLabel *> lettres_;      // by the row's module number
    QPushButton *boutonQuizz_ = nullptr;
    QListWidget *fileQuizz_ = nullptr;
    QRadioButton *nbJoueurs_[2] = {};
    QPushButton *boutonsNom_[2] = {};
    QPushButton *boutonQuitter_ = nullptr;
    QLabel *image1_ = nullptr;
    QLabel *image2_ = nullptr;
    QAction *modeMaitre_ = nullptr;
};
