#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

// How the pupil wants texts: their size in per cent (geometry and fonts alike) and their spacing
// (letters 0.12 em, words 0.16 em apart; the geometry then grows by 35 % more). One value for the
// whole program, like the screen's DPI. Windows made afterwards follow it, and so do those already
// made (shown or kept hidden): each control takes the place and font it would have if its window were
// made now, except in the windows kept at natural sizes.
struct ApparenceTexte {
    int pourcent = 100;
    bool espace = false;
    bool operator==(const ApparenceTexte &) const = default;
};
void definirApparenceTexte(ApparenceTexte apparence);
ApparenceTexte apparenceTexte();
// Sent to each control of a window already made (and to the window) once they have followed a
// change of appearance: what is sized from a measure rather than from twips (a drawing inside its
// box, a text inside a drawing) is measured again there.
QEvent::Type evenementApparence();
// What an appearance multiplies: the fonts' point sizes, and the geometry given in twips.
double echelleTexte(ApparenceTexte apparence);
double echelleGeometrie(ApparenceTexte apparence);

// What a window made for the whole class (the projection) is drawn with: the natural sizes, without
// the pupil's, while this object lives.
class ApparenceNaturelle {
public:
    ApparenceNaturelle();
    ~ApparenceNaturelle();
    ApparenceNaturelle(const ApparenceNaturelle &) = delete;
    ApparenceNaturelle &operator=(const ApparenceNaturelle &) = delete;

private:
    ApparenceTexte avant_;
};
// `fenetre` keeps its sizes when the pupil's change: a window made for the whole class under
// ApparenceNaturelle, or the teacher's window at the system's sizes.
void garderTaillesNaturelles(QWidget *fenetre);
bool gardeTaillesNaturelles(const QWidget *fenetre);

// Geometry in twips (1440 per inch) converted with the screen's logical DPI and the text size.
int twips(double valeur);
double pixelsEnTwips(int pixels);
QRect rectTwips(double gauche, double haut, double largeur, double hauteur);
// The control remembers its place in twips: a change of appearance places it again from them.
void placer(QWidget *controle, double gauche, double haut, double largeur, double hauteur);
// placer(), then as wide as its text when the text is wider (the label of a check box).
void placerAuLargeDuTexte(QWidget *controle, double gauche, double haut, double largeur, double hauteur);
// Client area of a window, in twips.
void tailleClient(QWidget *fenetre, double largeur, double hauteur);

// A font asked for by the name the windows give; substitutions map it to a font of this machine.
// `points` at the pupil's text size, with the pupil's spacing.
QFont police(const QString &famille, double points, bool gras = false, bool italique = false, bool souligne = false);
// `police` at `points` (already at the text size), its letters and words spaced as the present
// appearance wants, or at the font's own spacing when it wants none.
QFont policeEspacee(QFont police, double points);
// The largest size, from `police`'s own down to `minimum` points (at the text size) by half points, at which `texte`
// fits a box of `taille` pixels (wrapped at its words when `retour`); nothing when even the
// minimum does not fit.
std::optional<double> tailleQuiTient(const QString &texte, QFont police, QSize taille, bool retour, double minimum);
// Gives the label the font `police` at the size its text fits in, down to `minimum`; false when the
// text does not fit even then (the label then has the minimum size).
bool ajusterPolice(QLabel *label, const QFont &police, double minimum);

// A colour of the control's palette.
void colorer(QWidget *controle, QPalette::ColorRole role, const QColor &couleur);
// A label of `parent` with its object name, text and font.
QLabel *etiquette(QWidget *parent, const QString &nom, const QString &texte, const QFont &police);

// Times New Roman, Arial, MS Sans Serif, Courier New and Kidprint to their metric twins here.
void installerSubstitutionsPolices();

// left = (screen width - window width) / 2, top likewise.
void centrerSurEcran(QWidget *fenetre);

// What a screen reader says next about `boite`, the control that has the focus (a new question,
// a verdict): its description, and the event that makes it spoken.
void annoncer(QWidget *boite, const QString &texte);
