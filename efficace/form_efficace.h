#pragma once

#include "efficace/calculs.h"
#include "efficace/fenetre_efficace_base.h"

#include <array>

class Trait;

// The written calculations window, modules 1 to 6: one calculation at a time, answered in one or
// two boxes, corrected with two tries and a stake.
//
// The worksheets call Nouveau_Calcul() as a game does and read back the statement captions
// (Nb_Enonce_1, Label_Division(0), Nb_Enonce_2, Label_egal), the module's layout (Label_Division(1)
// and Racine(0) shown or not, the caption of Label_Division(0)) and the expected answers
// Nb_Juste_1() and Nb_Juste_2(), as texts through texteJuste1() and texteJuste2().
class Form_Efficace : public FenetreEfficaceBase {
    Q_OBJECT
public:
    explicit Form_Efficace(AppContext &contexte, QWidget *parent = nullptr);

    void Nouveau_Calcul();
    void Correction();
    // The layout of a module: counter caption, warning line, places, sign, what is shown.
    void appliquerPresentation(int module);

    double Nb_Juste_1() const { return calcul_.juste1; }
    qint64 Nb_Juste_2() const { return calcul_.juste2; }
    QString texteJuste1() const;
    QString texteJuste2() const;

    QLabel *Nb_Enonce_1() const { return enonce1_; }
    QLabel *Nb_Enonce_2() const { return enonce2_; }
    QLabel *Label_Division(int i) const { return division_.at(static_cast<std::size_t>(i)); }
    QLabel *Label_egal() const { return egal_; }
    QLabel *Label_Nb_Calculs() const { return legendeCompteur_; }
    QLabel *Nb_Calculs() const { return nbCalculs_; }
    QLineEdit *Nb_Eleve_1() const { return eleve1_; }
    QLineEdit *Nb_Eleve_2() const { return eleve2_; }
    QWidget *Line_Fraction(int i) const;
    QWidget *Racine(int i) const;

protected:
    void activation() override;
    QLineEdit *premiereCase() const override { return eleve1_; }
    void corriger() override { Correction(); }
    void taperReponseAttendue() override;
    bool toucheFenetre(QKeyEvent *touche) override;
    void afficherJeu() override;
    // Worksheets of the window (efficace/fiches_efficace.h).
    void imprimerFichePapier(std::optional<int> numero) override;
    void genererFichierTexte() override;

private:
    void creerCalcul();
    void reactionEleve1();
    void reactionEleve2();
    void message(const QString &texte);

    Calcul calcul_;
    QLabel *legendeCompteur_ = nullptr;
    QLabel *nbCalculs_ = nullptr;
    QLabel *enonce1_ = nullptr;
    QLabel *enonce2_ = nullptr;
    std::array<QLabel *, 2> division_{};
    QLabel *egal_ = nullptr;
    QLineEdit *eleve1_ = nullptr;
    QLineEdit *eleve2_ = nullptr;
    std::array<Trait *, 2> fractions_{};
    std::array<Trait *, 6> racines_{};
};

// The frame's model for this window.
ModeleCadre modeleEfficace();
