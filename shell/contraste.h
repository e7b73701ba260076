#pragma once

#include <QColor>

class QFont;
class QWidget;

// Contrast of a text against its background, as the accessibility norms measure it: the ratio of
// the two colours' relative luminances (each plus 0.05), from 1 (same colour) to 21 (black on white).
double rapportDeContraste(const QColor &texte, const QColor &fond);

// The least ratio a text needs: 3 for large text (18 pt, or 14 pt bold), 4.5 for the rest.
double contrasteRequis(const QFont &police);

// `texte` itself when it reads on `fond`, else the same colour darkened or lightened, whichever
// comes first, until it does.
QColor couleurLisible(const QColor &texte, const QColor &fond, double requis);

// The colour a text widget is painted on: its own when it fills its background, else that of the
// nearest parent that does, else the window's.
QColor fondDerriere(const QWidget *controle);

// Gives every text of `fenetre` (labels, buttons, group titles, check boxes) a colour that reads on
// what is behind it: the colour it was designed with when that reads, else the nearest one that does.
// Call it again after a background changed.
void rendreLisible(QWidget *fenetre);
