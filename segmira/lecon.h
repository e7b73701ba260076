// The lesson's logic and geometry, apart from any widget: where a point of the plane lies, the
// markers, the grid and its labels, the plotting comparison and the midpoint. All positions are
// in twips in the client area of the lesson window.
#pragma once

#include <QColor>
#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringView>
#include <optional>

namespace segmira {

inline constexpr int Origine_X = 3480; // the origin O, in twips
inline constexpr int Origine_Y = 3240;
inline constexpr int Twips_Par_Unite = 360;
inline constexpr int Coordonnee_Mini = -5; // the grid points have whole coordinates -5..5
inline constexpr int Coordonnee_Maxi = 5;
inline constexpr int Nombre_Marqueurs = 121;

// The point (x, y) of the plane: (3480 + 360·x, 3240 − 360·y).
QPoint Point_Twips(int x, int y);

// The marker of the grid point (x, y): 495 × 375 twips whose top-left corner lies 240 to the
// left of and 120 above the point; the cross is drawn centred on Croix_Dans_Marqueur.
QRect Rect_Marqueur(int x, int y);
inline constexpr QPoint Croix_Dans_Marqueur{240, 120};

// The index 0..120 of the marker of (x, y) (x major), and back.
int Index_Marqueur(int x, int y);
QPoint Coordonnees_Marqueur(int index);

// The texts that name a grid coordinate: "-5" .. "5", compared exactly.
bool Texte_De_Coordonnee(QStringView texte, int *valeur);

// Step 2 of the plotting: the grid point whose marker the two texts, as typed, designate.
std::optional<QPoint> Point_A_Placer(QStringView texteX, QStringView texteY);

// Step 3 of the plotting: whether the range message is due, that is whether one of the texts
// read as a number is greater than 5. A text that holds no number never asks for the message.
bool Hors_Grille(QStringView texteX, QStringView texteY, QStringView separateur);

// What pressing the plotting button does: the marker to show, if any, and the message or not.
struct Resultat_Trace {
    std::optional<QPoint> point;
    bool message = false;
};
Resultat_Trace Tracer(QStringView texteX, QStringView texteY, QStringView separateur);

// A straight line drawn on the window: from, to (twips), colour and width in pixels.
struct Trait {
    QString nom;
    QLine ligne;
    QColor couleur;
    int epaisseur = 1;
};

inline const QColor Bleu_Fonce{0, 0, 192};
inline const QColor Couleur_Grille{255, 255, 255}; // system colour 9 (caption text), classic
inline const QColor Couleur_Cadre{192, 192, 0};
inline const QColor Vert_Graduation{0, 255, 0};

// The axes (Line1, Line2) and the grid lines, axes last so that they lie on top.
QList<Trait> Traits_Grille();
// The four lines framing the midpoint panel.
QList<Trait> Traits_Cadre_Milieu();

// A tick label: its text and its top-left corner (255 twips wide).
struct Graduation {
    QString nom;
    QString texte;
    QPoint coin;
};
inline constexpr int Largeur_Graduation = 255;
QList<Graduation> Graduations();

// A whole number as a tick label: the minus sign after the digit ("2-"), 0 with no label.
QString Texte_Graduation(int valeur);

// The midpoint of the segment whose endpoints are given as texts, each read with Valeur_Texte.
struct Milieu {
    double x = 0;
    double y = 0;
};
Milieu Calculer_Milieu(QStringView x1, QStringView y1, QStringView x2, QStringView y2);

} // namespace segmira
