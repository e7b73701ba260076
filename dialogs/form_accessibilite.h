#pragma once

#include "shell/accessibilite.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
struct AppContext;
struct EtatPartage;

// The settings of the players named become those of the run: the shared state (time, animations)
// and the texts of every window made from now on (size, spacing).
void appliquerAccessibilite(EtatPartage &etat, const QString &eleve1, const QString &eleve2);
// At start, before any window: those of the players named last (Joueurs.dat), whom the names
// dialog offers first.
void appliquerAccessibiliteDesDerniersJoueurs(EtatPartage &etat);

// The teacher's dialog, behind the password, where each pupil's accessibility settings are set:
// pick or type a pupil's name, see and change the four settings, save them in the class folder.
// A new dialog at each opening.
class Form_Accessibilite : public QDialog {
    Q_OBJECT
public:
    explicit Form_Accessibilite(AppContext &contexte, QWidget *parent = nullptr);

    QComboBox *Nom_Eleve() const { return nomEleve_; }
    QComboBox *Temps_Accorde() const { return temps_; }
    QComboBox *Taille_Texte() const { return taille_; }
    QCheckBox *Texte_Espace() const { return espace_; }
    QCheckBox *Animations() const { return animations_; }
    QPushButton *Bouton_Enregistrer() const { return boutonEnregistrer_; }
    QLabel *Etat() const { return etat_; }

    // What the controls show.
    ReglagesAccessibilite reglages() const;

private:
    void creerControles();
    void montrerEleve(const QString &nom);
    void enregistrer();

    AppContext &ctx_;
    QComboBox *nomEleve_ = nullptr;
    QComboBox *temps_ = nullptr;
    QComboBox *taille_ = nullptr;
    QCheckBox *espace_ = nullptr;
    QCheckBox *animations_ = nullptr;
    QPushButton *boutonEnregistrer_ = nullptr;
    QPushButton *boutonFermer_ = nullptr;
    QLabel *etat_ = nullptr;
};
