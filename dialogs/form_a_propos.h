/*
 * Declares the about dialog. It is a QDialog bound by reference to the application context. It
 * keeps its clickable labels and its O.K. button as member pointers and hands them out through
 * getters named after the controls. It also declares four public actions and private helpers that
 * make a text label, a link and an opening call from a page string.
 */
#pragma once

#include <QDialog>

class LabelCliquable;
class QLabel;
class QPushButton;
struct AppContext;

// The about window: title, version, credits, links to our documentation, and the post-it that
// hides the teachers' cheat-mode switch. Made fresh at each opening.
class Form_A_Propos : public QDialog {
    Q_OBJECT
public:
    explicit Form_A_Propos(AppContext &contexte, QWidget *parent = nullptr);

    // Each getter returns the stored pointer as it is, so it gives null before the member is set.
    LabelCliquable *Image_Editeur() const { return imageEditeur_; }
    LabelCliquable *Icone_Post_It() const { return postIt_; }
    LabelCliquable *Label_Web_Editeur() const { return webEditeur_; }
    LabelCliquable *Label_Mail_Auteur() const { return mailAuteur_; }
    LabelCliquable *Label_Page_WEB_Auteur() const { return pageWebAuteur_; }
    QPushButton *Bouton_OK() const { return boutonOK_; }

    void basculerModeTriche();
    void ouvrirPageProgramme();
    void ouvrirPageEquipe();
    void ecrireCourriel();

private:
    void creerControles();
    QLabel *creerTexte(const QString &nom, const QString &texte, double gauche, double haut, double largeur,
                       double hauteur);
    LabelCliquable *creerLien(const QString &nom, const QString &texte, double gauche, double haut, double largeur,
                              double hauteur);
    void ouvrir(const QString &page);

    // Held as a reference, so the dialog must not outlive the context it was given.
    AppContext &ctx_;
    QString adresse_;
    LabelCliquable *imageEditeur_ = nullptr;
    LabelCliquable *postIt_ = nullptr;
    LabelCliquable *webEditeur_ = nullptr;
    LabelCliquable *mailAuteur_ = nullptr;
    LabelCliquable *pageWebAuteur_ = nullptr;
    QPushButton *boutonOK_ = nullptr;
};
