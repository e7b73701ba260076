#pragma once

#include "projection/disposition_affichage.h"
#include "projection/fichier_interros.h"

#include <QWidget>

class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScreen;
struct AppContext;

// The projected quiz: a borderless black window over the whole screen that shows a ten-question
// test of a quiz text file, one question at a time in very large type, then the answer key.
// Driven from the keyboard by the teacher; hidden, not destroyed, when it is left.
class Form_Affichage : public QWidget {
    Q_OBJECT
public:
    explicit Form_Affichage(AppContext &contexte, QWidget *parent = nullptr);

    // Runs at every showing: reads the file named by the window's tag (the prepared tests when
    // the tag is empty), lists its tests and loads the first one.
    void Activation();
    // Loads the test of the list's entry `index`, found in the file by its title.
    void Charger_Test(int index);
    void Test_Precedent(); // F9
    void Test_Suivant();   // F10

    void Poser_Question();     // F1
    void Montrer_Reponse();    // F2
    void Remise_A_Zero();      // F5
    void Police_Plus_Petite(); // F7
    void Police_Plus_Grande(); // F8
    void Ecran_Suivant();      // F6: the projection moves to the next screen of its desktop

    // The screens as the teacher's choice names them, in the system's order, and that choice.
    static QStringList identifiantsEcrans();
    static QString ecranChoisi();

    static constexpr double kPoliceQuestionDessin = 72;
    static constexpr double kPoliceQuestionMini = 12;
    static constexpr double kPoliceQuestionMaxi = 200;

    int No_Question() const { return No_Question_; }
    int Correction_En_Cours() const { return Correction_En_Cours_; }
    const QuestionsInterro &questions() const { return questions_; }

    // Places the controls for the present size.
    void disposer();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *evenement) override;
    void resizeEvent(QResizeEvent *evenement) override;

private:
    void creerControles();
    QLabel *creerLabel(const QString &nom, const QString &texte, const QColor &couleur, const QFont &police,
                       Qt::Alignment alignement);
    QPushButton *creerBouton(const QString &nom, const QString &texte, void (Form_Affichage::*action)());
    bool toucheAppuyee(QKeyEvent *touche);
    void changerPoliceQuestion(double ecart);
    void ajusterHauteurs();
    void occuperEcran();
    void occuperEcran(QScreen *ecran);
    void signalerEchec();

    AppContext &ctx_;
    QuestionsInterro questions_;
    int No_Question_ = 0;
    int Correction_En_Cours_ = 0;
    double policeQuestion_ = kPoliceQuestionDessin;
    DispositionAffichage disposition_;

    QLabel *Label_Titre = nullptr;
    QLabel *Label_Question = nullptr;
    QLabel *Label_Reponse = nullptr;
    QLabel *Label_No_Question = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *Label_Tortue = nullptr;
    QLabel *Image1 = nullptr;
    QComboBox *Combo_Modules = nullptr;
    QPushButton *Bouton_Interro = nullptr;
    QPushButton *Bouton_Correction = nullptr;
    QPushButton *Bouton_RAZ = nullptr;
    QPushButton *Bouton_Petit = nullptr;
    QPushButton *Bouton_Grand = nullptr;
    QPushButton *Bouton_Quitter = nullptr;
    QLabel *Label_Aide = nullptr;
};
