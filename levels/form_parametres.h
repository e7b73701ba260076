#pragma once

#include "shell/parametres_exercice.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
struct AppContext;

// The teacher's view of the exercise parameters. Every edit changes the store at once;
// O. K. also writes Chiffrix.ini, Annuler only prevents the restart and the file.
class Form_Parametres : public QDialog {
    Q_OBJECT
public:
    explicit Form_Parametres(AppContext &contexte, QWidget *parent = nullptr);

    QLineEdit *boite(Champ champ) const { return boites_.at(champ); }
    QRadioButton *choixOui(Champ champ) const { return paires_.at(champ).first; }
    QRadioButton *choixNon(Champ champ) const { return paires_.at(champ).second; }
    QCheckBox *Case_Recommencer() const { return caseRecommencer_; }

    // O. K.: writes Chiffrix.ini, marks "OK" and hides.
    void accept() override;
    // Annuler, Esc or closing the window: marks "CANCEL", no restart, hides.
    void reject() override;

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    void creerControles();
    QGroupBox *creerFrame(QWidget *parent, const QString &nom, const QString &titre, double taille, bool gras,
                          const QRect &place);
    void creerLabel(QWidget *parent, const QString &nom, const QString &texte, Qt::Alignment alignement,
                    const QRect &place);
    void creerBoite(QWidget *parent, Champ champ, const QRect &place);
    void creerPaire(QWidget *parent, const QString &nomFrame, const QString &titre, Champ champ, const QRect &place,
                    double gaucheOui, double gaucheNon);
    QPushButton *creerBouton(const QString &nom, const QString &texte, const QRect &place);
    void montrerParametres();

    AppContext &ctx_;
    std::map<Champ, QLineEdit *> boites_;
    std::map<Champ, std::pair<QRadioButton *, QRadioButton *>> paires_;
    QCheckBox *caseRecommencer_ = nullptr;
};
