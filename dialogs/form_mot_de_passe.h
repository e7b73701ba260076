#pragma once

#include "dialogs/mot_de_passe.h"

#include <QDialog>

class QLineEdit;
struct AppContext;

// Asks for the teacher's password, then does what the opener wrote into the `Form_Mot_De_Passe`
// tag: "PARAMETRES" opens the settings, "TOTAL EFFICACE" lets the teacher type a new total for
// the window that asked. A new dialog at each opening, destroyed when it closes.
class Form_Mot_De_Passe : public QDialog {
    Q_OBJECT
public:
    // `fichierReglages`: where the password is kept (empty: the user's settings of Chiffrix).
    explicit Form_Mot_De_Passe(AppContext &contexte, const QString &fichierReglages = {}, QWidget *parent = nullptr);

    QLineEdit *Mot_Entre() const { return motEntre_; }

    // O. K.: checks the entry, unlocks the action or says it is wrong, and closes.
    void accept() override;

private:
    void creerControles();
    void deverrouiller();
    void changerTotal();

    AppContext &ctx_;
    MotDePasse motDePasse_;
    QLineEdit *motEntre_ = nullptr;
};
