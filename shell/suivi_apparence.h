#pragma once

#include "shell/ui.h"

class QFont;
class QLabel;
class QRectF;
class QWidget;

// Every window already made, shown or kept hidden, takes the appearance `apres` that has just
// replaced `avant`: each control the place and font it would have had if its window had been made
// at `apres`. Windows kept at natural sizes, pop-up menus and tips stay as they are.
void suivreApparence(ApparenceTexte avant, ApparenceTexte apres);

// What placer() and ajusterPolice() gave a control, kept on it for a later change of appearance.
void retenirPlace(QWidget *controle, const QRectF &twips, bool auLargeDuTexte = false);
void retenirAjustement(QLabel *label, const QFont &police, double minimum);
