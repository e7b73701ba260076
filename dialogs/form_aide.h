#pragma once

#include <QDialog>

class LabelCliquable;
class QPushButton;
struct AppContext;

// The key list of the program: each function with its key. Made fresh at each opening.
class Form_Aide : public QDialog {
    Q_OBJECT
public:
    explicit Form_Aide(AppContext &contexte, QWidget *parent = nullptr);

    LabelCliquable *Label_Fonction(int i) const;
    LabelCliquable *Fonction(int i) const;
    LabelCliquable *Clic_Ici() const { return clicIci_; }
    LabelCliquable *Label21() const { return label21_; }
    QPushButton *Bouton_OK() const { return boutonOK_; }

    // Closes the key list, then opens the about window.
    void ouvrirAPropos();

private:
    void creerLigne(int index, double haut, const QString &fonction, const QString &touche, bool italique,
                    double gaucheTouche);
    void montrerTouche(int index);

    AppContext &ctx_;
    LabelCliquable *clicIci_ = nullptr;
    LabelCliquable *label21_ = nullptr;
    QPushButton *boutonOK_ = nullptr;
};
