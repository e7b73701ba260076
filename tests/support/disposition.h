#pragma once

#include <QStringList>

class QWidget;

// What is wrong with the open rules panel `Frame_Regle` of a module window, as a pupil sees it:
// a control of the panel that leaves it, overlaps another or cuts its text, and each control of
// the window named in `resteVisibles` that the panel covers (stacked under it) or that overlaps a
// control of the panel. Empty when nothing is wrong.
QStringList defautsDuPanneauDeRegle(const QWidget &fenetre, const QStringList &resteVisibles);

// Every visible text of `fenetre` (labels, buttons, check boxes, group titles) that its control
// cuts (a label that wraps, wrapped at its words), and every visible control that leaves the
// window or its group, as "name: why (measures)"; empty when all is seen whole.
QStringList textesCoupes(const QWidget &fenetre);

// Every visible text of `fenetre` (labels, buttons, group titles) whose colour does not read on
// what is behind it, as "name: ratio", with the ratio it has; empty when all read.
QStringList textesIlisibles(const QWidget &fenetre);
