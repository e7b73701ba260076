#pragma once

#include "faits/tables.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// The overview's "Tables" tab: what the class knows of the multiplication tables, from the pupils'
// facts journals. Per pupil the share of the 100 facts of the grid acquired; per fact of the grid
// how many pupils have it acquired and how many must review it; the facts most missed.
class OngletTables : public QWidget {
    Q_OBJECT
public:
    explicit OngletTables(QWidget *parent = nullptr);

    // Reads the journals of the class folder again.
    void rafraichir(const QString &dossierClasse);
    void afficher(const QList<Tables::Eleve> &eleves);

    QTableWidget *Eleves() const { return eleves_; }
    QTableWidget *Grille() const { return grille_; }
    QTableWidget *PlusRatees() const { return ratees_; }

private:
    QTableWidget *eleves_ = nullptr;
    QTableWidget *grille_ = nullptr;
    QTableWidget *ratees_ = nullptr;
    QLabel *etat_ = nullptr;
};
