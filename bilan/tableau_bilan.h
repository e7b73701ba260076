#pragma once

#include "bilan/lecture_bilan.h"

#include <QAbstractTableModel>
#include <QDate>

// The class table: one row per pupil and module, built from the games read in the class folder.
namespace Bilan {

// Empty texts and null dates let everything through; the dates are inclusive.
struct Filtre {
    QString eleve;
    QString module;
    QDate du;
    QDate au;
    bool accepte(const Partie &partie) const;
};

struct LigneBilan {
    QString eleve;
    QString module;
    Genre genre = Genre::Rapide;
    int parties = 0;
    Partie derniere;
    Partie meilleure;                 // most right answers, most points, fewest tries
    std::optional<double> tempsMoyen; // mean of the games' mean times, where they give one
};

// Rows sorted by pupil then module (French order, accents and case aside, then exact text).
QList<LigneBilan> lignesBilan(const QList<Partie> &parties, const Filtre &filtre = {});

// "18/20", "64 points", "7 essais".
QString texteResultat(const Partie &partie);
// "dd/mm/yy hh:mm"
QString texteDate(const QDateTime &quand);
// The games of one pupil in one module, in the order they were played.
QList<Partie> partiesDe(const QList<Partie> &parties, const LigneBilan &ligne, const Filtre &filtre = {});
// "7 x 8 : manquée 5 fois", the most missed first, at most `nombre` of them.
QStringList questionsRatees(const QHash<CleRatee, int> &ratees, const QString &eleve, const QString &module,
                            int nombre);

// Lists for the filters, in French order.
QStringList eleves(const QList<Partie> &parties);
QStringList modules(const QList<Partie> &parties);

int comparerFrancais(const QString &a, const QString &b);

class ModeleBilan : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne { Eleve, Module, Parties, Dernier, Meilleur, TempsMoyen, DernierePartie, NbColonnes };
    // Sort keys: numbers and dates, so that the table sorts by value, not by text.
    static constexpr int RoleTri = Qt::UserRole;

    explicit ModeleBilan(QChar separateurDecimal, QObject *parent = nullptr)
        : QAbstractTableModel(parent), separateur_(separateurDecimal)
    {
    }
    void remplacer(QList<LigneBilan> lignes);
    const QList<LigneBilan> &lignes() const { return lignes_; }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(lignes_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : NbColonnes; }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<LigneBilan> lignes_;
    QChar separateur_;
};

} // namespace Bilan
