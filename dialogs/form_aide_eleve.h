#pragma once

#include <QDialog>

class WindowActivation;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
struct AppContext;

// The pupils' help strip of the Rapide window: a reminder for the module and level on show there,
// which the pupil may keep above all windows. Created once, then only hidden and shown.
class Form_Aide_Eleve : public QDialog {
    Q_OBJECT
public:
    explicit Form_Aide_Eleve(AppContext &contexte, QWidget *parent = nullptr);

    QLabel *Texte_Aide() const { return texteAide_; }
    QCheckBox *Case_Toujours_Visible() const { return caseToujoursVisible_; }
    QPushButton *Bouton_OK() const { return boutonOK_; }
    const QString &Tag() const { return tag_; }

    // Runs at every activation: caption and text follow the Rapide window; the first one gives
    // the focus back to the Rapide window.
    void activer();
    void basculerToujoursVisible();

private:
    void creerControles();
    bool toucheAppuyee(QKeyEvent *touche);

    AppContext &ctx_;
    QLabel *texteAide_ = nullptr;
    QCheckBox *caseToujoursVisible_ = nullptr;
    QPushButton *boutonOK_ = nullptr;
    QString tag_;
};
