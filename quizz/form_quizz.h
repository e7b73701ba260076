#pragma once

#include "efficace/fenetre_efficace_base.h"
#include "quizz/charger_quizz.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The quiz window, module 24: questions drawn from a teacher's quiz file, in the quarter of the
// file that matches the level, answered with two tries and a stake on the frame of the Efficace
// window.
//
// The main window names the chosen file with choisirFichierQuizz() before showing the window; the
// quiz is read again at every activation. The worksheets and the projected quiz call
// Nouvelle_Question() as a game does and read back the question on show (Question(), or
// texteQuestion()) and its answer (Reponse_Attendue(), as text through texteReponseAttendue()).
class Form_Quizz : public FenetreEfficaceBase {
    Q_OBJECT
public:
    explicit Form_Quizz(AppContext &contexte, QWidget *parent = nullptr);

    // Launches the quiz of a file (with its extension); the title shows its name.
    void choisirFichierQuizz(const QString &nom);
    const QString &fichierQuizz() const { return lancement().source; }
    // The quiz's name: its file's, without the extension.
    static QString nomQuizz(const QString &fichier);
    QString titrePartie() const override;
    // "Maths à Zoum... [Quizz - " + file + "]": the caption of the window playing that file.
    static QString legendeQuizz(const QString &fichier);

    void Charger_Quizz();
    void Nouvelle_Question();
    void Correction();

    const Quizz &quizz() const { return quizz_; }
    qint16 Nb_Questions() const { return quizz_.Nb_Questions; }
    const ValeurQuizz &Reponse_Attendue() const { return reponseAttendue_; }
    QString texteReponseAttendue() const;
    QString texteQuestion() const;

    QLabel *Question() const { return question_; }
    QLineEdit *Reponse_Eleve() const { return reponseEleve_; }
    QLabel *Label_Nb_Calculs() const { return legendeCompteur_; }
    QLabel *Nb_Calculs() const { return nbCalculs_; }
    QLabel *Bad_Rep() const { return badRep_; }
    QPushButton *Bouton_Affichage() const { return boutonAffichage_; }

public slots:
    // `Bouton_Affichage`, the menu item "Interro Projetée" and Shift+F5: the projected quiz
    // written from this window.
    void Interro_Projetee();

protected:
    void activation() override;
    QLineEdit *premiereCase() const override { return reponseEleve_; }
    void corriger() override { Correction(); }
    void taperReponseAttendue() override;
    bool toucheFenetre(QKeyEvent *touche) override;
    void afficherJeu() override;
    // Worksheets (`Bouton_Fiche`, `Bouton_Fichier` and their menu items): quizz/fiches_quizz.h.
    void imprimerFichePapier(std::optional<int> numero) override;
    void genererFichierTexte() override;

private:
    void creerQuestion();
    void creerMenuInterro();
    bool quitterApresErreur();

    Quizz quizz_;
    ValeurQuizz reponseAttendue_;
    QLabel *legendeCompteur_ = nullptr;
    QLabel *nbCalculs_ = nullptr;
    QLabel *question_ = nullptr;
    QLineEdit *reponseEleve_ = nullptr;
    QLabel *badRep_ = nullptr;
    QPushButton *boutonAffichage_ = nullptr;
};

// The frame's model for this window.
ModeleCadre modeleQuizz();
