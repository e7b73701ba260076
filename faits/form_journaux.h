#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QSpinBox;
struct AppContext;

// The teacher's dialog for the pupils' facts journals of the class folder (the working directory):
// the fluency time, and a journal renamed, two merged, all of them put aside for a new school year.
class Form_Journaux_Faits : public QDialog {
    Q_OBJECT
public:
    explicit Form_Journaux_Faits(AppContext &contexte, QWidget *parent = nullptr);

    QSpinBox *Fluence() const { return fluence_; }
    QListWidget *Liste_Journaux() const { return liste_; }
    QPushButton *Bouton_Renommer() const { return renommer_; }
    QPushButton *Bouton_Fusionner() const { return fusionner_; }
    QPushButton *Bouton_Nouvelle_Annee() const { return nouvelleAnnee_; }

private:
    void remplirListe();
    QString eleveChoisi() const;
    void changerFluence(int secondes);
    void renommer();
    void fusionner();
    void nouvelleAnnee();

    AppContext &ctx_;
    QSpinBox *fluence_ = nullptr;
    QListWidget *liste_ = nullptr;
    QPushButton *renommer_ = nullptr;
    QPushButton *fusionner_ = nullptr;
    QPushButton *nouvelleAnnee_ = nullptr;
    QPushButton *fermer_ = nullptr;
};
