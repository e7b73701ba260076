#pragma once

#include "dialogs/fichier_joueurs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QPushButton;
struct AppContext;

// The dialog where the one or two pupils about to play type or pick their names. It remembers
// the names confirmed before in `Joueurs.dat` and is only hidden when it closes.
class Form_Noms_Joueurs : public QDialog {
    Q_OBJECT
public:
    explicit Form_Noms_Joueurs(AppContext &contexte, QWidget *parent = nullptr);

    QComboBox *Text(int i) const { return champs_[i - 1]; }
    QCheckBox *Case_Enregistrer() const { return caseEnregistrer_; }
    QPushButton *Bouton_OK() const { return boutonOK_; }
    QPushButton *Bouton_Annuler() const { return boutonAnnuler_; }
    QPushButton *Bouton_Effacer() const { return boutonEffacer_; }
    int Noms_Modifies() const { return nomsModifies_; }

    // Runs each time the dialog is shown: the lists grow by the file's names, the fields show
    // the present player names, and the focus goes where the opener asked.
    void activer();
    void confirmer();
    void effacerListes();

signals:
    // The names were confirmed: they stand in the shared state.
    void nomsConfirmes();

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void creerControles();
    void remplirListe(int i);
    bool toucheAppuyee(QKeyEvent *touche);

    AppContext &ctx_;
    ListesJoueurs listes_;
    QComboBox *champs_[2] = {};
    QCheckBox *caseEnregistrer_ = nullptr;
    QPushButton *boutonOK_ = nullptr;
    QPushButton *boutonAnnuler_ = nullptr;
    QPushButton *boutonEffacer_ = nullptr;
    int nomsModifies_ = 0;
};
