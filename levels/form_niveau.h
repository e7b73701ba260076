#pragma once

#include "levels/niveaux.h"

#include <QWidget>
#include <QtGlobal>
#include <array>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
struct AppContext;

// The level chooser. Shown with an empty `Form_Niveau` tag it lets the pupil choose; shown with
// "1" to "4" in the tag it applies that level at once and is never seen. O. K. hides it and it keeps
// its state; Annuler destroys it, so the next showing starts from the creation values.
class Form_Niveau : public QWidget {
    Q_OBJECT
public:
    explicit Form_Niveau(AppContext &contexte, QWidget *parent = nullptr);

    // Showing runs the activation first: an immediate application leaves the window hidden.
    void setVisible(bool visible) override;

    // O. K.: writes the chosen level's parameters, records the level and hides.
    void Appliquer_Niveau();
    // Annuler: the dialog goes away and is destroyed.
    void annuler();
    // The effects of a click on the option of level k (explanation, choice, personalised frame).
    void choisirNiveau(int k);

    qint16 Niveau_Choisi() const { return niveauChoisi_; }
    QRadioButton *Niveau(int k) const { return options_[k]; }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    void creerControles();
    void creerCadrePersonnalise(QGroupBox *frameNiveau);
    QRadioButton *creerOption(QGroupBox *frame, int k, double haut);
    QLabel *creerValeur(QWidget *parent, const QString &nom, QScrollBar *curseur, double haut);
    QScrollBar *creerCurseur(QWidget *parent, const QString &nom, int maximum, int valeur, double haut);
    QPushButton *creerBouton(const QString &nom, const QString &texte, double gauche);

    // Activation steps 1 and 2: true when the tag asked for an immediate application.
    bool preparerActivation();
    void reglerCadrePersonnalise();
    void montrerExplication(int k);
    bool toucheAppuyee(QKeyEvent *touche);
    void ecrireNiveauDesModules();

    AppContext &ctx_;
    qint16 niveauChoisi_ = 1;
    std::array<QRadioButton *, 5> options_{};
    QGroupBox *cadrePersonnalise_ = nullptr;
    QLabel *label1_ = nullptr;
    QScrollBar *scroll1_ = nullptr;
    QLabel *nb1_ = nullptr;
    QLabel *label2_ = nullptr;
    QScrollBar *scroll2_ = nullptr;
    QLabel *nb2_ = nullptr;
    QGroupBox *cadreOuiNon_ = nullptr;
    QRadioButton *optionOui_ = nullptr;
    QRadioButton *optionNon_ = nullptr;
    QLabel *explications_ = nullptr;
    QPushButton *boutonAnnuler_ = nullptr;
};
