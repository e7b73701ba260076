#pragma once

class QComboBox;
class QTableView;
class QWidget;

// A choice of the table's order for those who do not use a mouse: "Ordre de la classe" (the
// model's own order), then each column in increasing and decreasing order. It sorts the table as a
// click on a column's header does, and follows such a click.
QComboBox *creerChoixTri(QTableView *table, QWidget *parent);
