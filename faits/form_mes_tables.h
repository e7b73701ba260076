#pragma once

#include "faits/tables.h"

#include <QColor>
#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
struct AppContext;

// What the grid shows of a state besides its colour, so that no pupil depends on colours alone.
QString lettreEtat(EtatFait etat); // "A", "C", "R", "·"
QColor fondEtat(EtatFait etat);    // black text reads on each

// "Mes tables": the current player's grid of the multiplication tables, a cell per fact coloured
// and lettered by its state, with a legend and the counts. Read from the journal at each showing.
class Form_Mes_Tables : public QDialog {
    Q_OBJECT
public:
    explicit Form_Mes_Tables(AppContext &contexte, QWidget *parent = nullptr);

    QTableWidget *Grille() const { return grille_; }
    QLabel *Comptes() const { return comptes_; }

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void creerGrille();
    QWidget *creerLegende();
    void afficher(const QString &eleve, const Tables::Grille &grille);

    AppContext &ctx_;
    QLabel *titre_ = nullptr;
    QTableWidget *grille_ = nullptr;
    QLabel *comptes_ = nullptr;
    QPushButton *fermer_ = nullptr;
};
