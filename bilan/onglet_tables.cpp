/*
 * Builds the overview's Tables tab from three tables and fills them from the facts journals. The
 * constructor only creates the widgets, headers and layout. rafraichir reads the class folder
 * through Tables::lireClasse, passing a seconds value from ReglagesFaits times 1000. afficher then
 * fills the per-pupil percentages, the kCote by kCote grid of acquired and to-review counts, and
 * the most-missed facts. Number cells sort by their integer rather than their text.
 */
#include "bilan/onglet_tables.h"

#include "faits/reglages_faits.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Read-only, with one whole row selectable; Tab leaves the table instead of moving between cells.
// The table is owned by `parent`.
QTableWidget *tableau(QWidget *parent, const QString &nom, const QString &nomAccessible, const QStringList &entetes)
{
    auto *t = new QTableWidget(0, static_cast<int>(entetes.size()), parent);
    t->setObjectName(nom);
    t->setAccessibleName(nomAccessible);
    t->setHorizontalHeaderLabels(entetes);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setTabKeyNavigation(false);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return t;
}

// A cell that sorts by its number, not by its text.
class CelluleNombre : public QTableWidgetItem {
public:
    CelluleNombre(int valeur, const QString &texte) : QTableWidgetItem(texte), valeur_(valeur)
    {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    bool operator<(const QTableWidgetItem &autre) const override
    {
        const auto *n = dynamic_cast<const CelluleNombre *>(&autre);
        return n ? valeur_ < n->valeur_ : QTableWidgetItem::operator<(autre);
    }

private:
    int valeur_;
};

// Adding `contenu` to the box's layout reparents it into the box.
QGroupBox *cadre(QWidget *parent, const QString &titre, QWidget *contenu)
{
    auto *c = new QGroupBox(titre, parent);
    auto *dedans = new QVBoxLayout(c);
    dedans->addWidget(contenu);
    return c;
}

} // namespace

OngletTables::OngletTables(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Onglet_Tables"));
    eleves_ = tableau(this, QStringLiteral("Table_Eleves_Tables"), QStringLiteral("Tables acquises par élève"),
                      {QStringLiteral("Élève"), QStringLiteral("Acquises")});
    eleves_->setSortingEnabled(true);
    // The pupil table starts sorted by name.
    eleves_->sortByColumn(0, Qt::AscendingOrder);

    grille_ = tableau(
        this, QStringLiteral("Grille_Classe"),
        QStringLiteral("Grille de la classe : élèves qui ont acquis chaque table / qui doivent la revoir"), {});
    // Headers and counts are set after creation, since tableau was given no header labels here.
    grille_->setColumnCount(Tables::kCote);
    grille_->setRowCount(Tables::kCote);
    grille_->setSelectionMode(QAbstractItemView::NoSelection);
    // Shown here, unlike the other tables, so the rows carry their numbers 1 to kCote.
    grille_->verticalHeader()->show();
    grille_->setCornerButtonEnabled(false);
    grille_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch); // ten columns in the width given
    grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList nombres;
    for (int i = 1; i <= Tables::kCote; ++i)
        nombres << QString::number(i);
    grille_->setHorizontalHeaderLabels(nombres);
    grille_->setVerticalHeaderLabels(nombres);

    ratees_ = tableau(
        this, QStringLiteral("Table_Plus_Ratees"), QStringLiteral("Tables les plus manquées"),
        {QStringLiteral("Table"), QStringLiteral("À revoir"), QStringLiteral("Manquées"), QStringLiteral("Réponses")});
    ratees_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ratees_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    etat_ = new QLabel(this);
    etat_->setObjectName(QStringLiteral("Label_Etat_Tables"));
    etat_->setWordWrap(true);

    auto *legende = new QLabel(
        QStringLiteral("Chaque case : élèves qui ont acquis la table/élèves qui doivent la revoir."), this);
    legende->setWordWrap(true);
    auto *colonneGrille = new QWidget(this);
    auto *dansGrille = new QVBoxLayout(colonneGrille);
    dansGrille->setContentsMargins(0, 0, 0, 0);
    dansGrille->addWidget(grille_, 1);
    dansGrille->addWidget(legende);

    auto *legendeRatees = new QLabel(
        QStringLiteral("À revoir : élèves qui doivent la revoir ; manquées : réponses fausses ou trop tardives."),
        this);
    legendeRatees->setWordWrap(true);
    auto *colonneRatees = new QWidget(this);
    auto *dansRatees = new QVBoxLayout(colonneRatees);
    dansRatees->setContentsMargins(0, 0, 0, 0);
    dansRatees->addWidget(ratees_, 1);
    dansRatees->addWidget(legendeRatees);

    auto *ligne = new QHBoxLayout;
    ligne->addWidget(cadre(this, QStringLiteral("Élèves"), eleves_), 2);
    ligne->addWidget(cadre(this, QStringLiteral("Grille de la classe"), colonneGrille), 5);
    ligne->addWidget(cadre(this, QStringLiteral("Les plus manquées"), colonneRatees), 4);
    auto *page = new QVBoxLayout(this);
    page->addLayout(ligne, 1);
    page->addWidget(etat_);
    // Focus goes pupils, grid, most missed, following the layout order.
    setTabOrder(eleves_, grille_);
    setTabOrder(grille_, ratees_);
}

void OngletTables::rafraichir(const QString &dossierClasse)
{
    afficher(Tables::lireClasse(dossierClasse, ReglagesFaits::fluenceSecondes(dossierClasse) * qint64(1000)));
}

void OngletTables::afficher(const QList<Tables::Eleve> &eleves)
{
    // Sorting is off while filling: with it on, each setItem could move rows while `i` still
    // indexes them. Turning it back on re-sorts by the current column.
    eleves_->setSortingEnabled(false);
    // Existing cells are replaced by setItem below, and rows beyond the new count are removed.
    eleves_->setRowCount(static_cast<int>(eleves.size()));
    for (int i = 0; i < eleves.size(); ++i) {
        const int pourcentage = Tables::pourcentageAcquis(eleves[i].grille);
        eleves_->setItem(i, 0, new QTableWidgetItem(eleves[i].nom));
        eleves_->setItem(i, 1, new CelluleNombre(pourcentage, QStringLiteral("%1 %").arg(pourcentage)));
    }
    eleves_->setSortingEnabled(true);

    const Tables::Classe classe = Tables::classe(eleves);
    for (int a = 0; a < Tables::kCote; ++a) {
        for (int b = 0; b < Tables::kCote; ++b) {
            // Row `a`, column `b`: the cell shows "acquired/to review", e.g. "12/3".
            const Tables::FaitClasse &f = classe.grille[a][b];
            auto *cellule = new QTableWidgetItem(QStringLiteral("%1/%2").arg(f.acquis).arg(f.aRevoir));
            cellule->setTextAlignment(Qt::AlignCenter);
            // Screen readers get a whole sentence instead of the bare "12/3".
            cellule->setData(Qt::AccessibleTextRole, QStringLiteral("%1 : %2 acquis, %3 à revoir")
                                                         .arg(Tables::question(f.a, f.b))
                                                         .arg(f.acquis)
                                                         .arg(f.aRevoir));
            grille_->setItem(a, b, cellule);
        }
    }

    // Kept in the order returned, since this table never enables sorting.
    const QList<Tables::FaitClasse> ratees = classe.plusRatees();
    ratees_->setRowCount(static_cast<int>(ratees.size()));
    for (int i = 0; i < ratees.size(); ++i) {
        const Tables::FaitClasse &f = ratees[i];
        ratees_->setItem(i, 0, new QTableWidgetItem(Tables::question(f.a, f.b)));
        ratees_->setItem(i, 1, new CelluleNombre(f.aRevoir, QString::number(f.aRevoir)));
        ratees_->setItem(i, 2, new CelluleNombre(f.ratees, QString::number(f.ratees)));
        ratees_->setItem(i, 3, new CelluleNombre(f.reponses, QString::number(f.reponses)));
    }
    // The count shown is the number of pupils returned.
    etat_->setText(eleves.isEmpty()
                       ? QStringLiteral("Aucun journal des tables (dossier Faits) dans le dossier de la classe.")
                       : QStringLiteral("%1 journal(aux) des tables lu(s).").arg(eleves.size()));
}
