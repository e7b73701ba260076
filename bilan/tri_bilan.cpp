/*
 * Builds a combo box that mirrors and drives the sort of a QTableView. Each item stores an integer
 * code from codeTri; choosing an item sorts the table, and a click on a header moves the selection
 * without sorting a second time.
 */
#include "bilan/tri_bilan.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// The item of a sort: -1 for the model's own order, else 2 x column (+1 when decreasing).
int codeTri(int colonne, Qt::SortOrder ordre)
{
    // Column 3 decreasing gives 2 × 3 + 1 = 7; any negative column gives -1.
    return colonne < 0 ? -1 : 2 * colonne + (ordre == Qt::DescendingOrder ? 1 : 0);
}

} // namespace

// The table must already have its model, since its columns and titles are read once here; columns
// added later get no items.
QComboBox *creerChoixTri(QTableView *table, QWidget *parent)
{
    auto *choix = new QComboBox(parent);
    choix->setObjectName(QStringLiteral("Choix_Tri"));
    choix->setAccessibleName(QStringLiteral("Trier par"));
    choix->addItem(QStringLiteral("Ordre de la classe"), -1);
    const QAbstractItemModel *modele = table->model();
    for (int c = 0; c < modele->columnCount(); ++c) {
        const QString titre = modele->headerData(c, Qt::Horizontal).toString();
        choix->addItem(titre + QStringLiteral(", croissant"), codeTri(c, Qt::AscendingOrder));
        choix->addItem(titre + QStringLiteral(", décroissant"), codeTri(c, Qt::DescendingOrder));
    }

    QObject::connect(choix, &QComboBox::currentIndexChanged, table, [choix, table] {
        const int code = choix->currentData().toInt();
        // Decoding: 7 gives column 3 and 7 % 2 = 1, decreasing; -1 gives column -1, and since -1 %
        // 2 is -1 in C++, increasing.
        table->sortByColumn(code < 0 ? -1 : code / 2, code % 2 == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
    QObject::connect(table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, choix,
                     [choix](int colonne, Qt::SortOrder ordre) {
                         // Blocks the box's signals while it is set, so the handler above does not
                         // sort the table again.
                         const QSignalBlocker sansBoucle(choix);
                         // findData returns -1 for a code with no item; the max turns that into
                         // the first item.
                         choix->setCurrentIndex(std::max(0, choix->findData(codeTri(colonne, ordre))));
                     });
    return choix;
}
