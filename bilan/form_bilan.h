#pragma once

#include "bilan/tableau_bilan.h"

#include <QWidget>

class OngletTables;
class PrintFlow;
class QCheckBox;
class QImage;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
struct AppContext;

namespace Bilan {
class VueGraphique;
}

// "Bilan de la classe": the teacher's overview of the class folder. One row per pupil and module,
// filtered by pupil, module and dates and sortable by any column; for the selected row, the chart
// of its results over time and the questions that pupil missed most often in that module.
class Form_Bilan : public QWidget {
    Q_OBJECT
public:
    explicit Form_Bilan(AppContext &ctx, QWidget *parent = nullptr);

    // Reads the class folder again (also done at every opening).
    void rafraichir();
    const Bilan::Lecture &lecture() const { return lecture_; }
    Bilan::Filtre filtre() const;
    // The row of the model shown in the chart, or nothing.
    std::optional<Bilan::LigneBilan> ligneChoisie() const;
    OngletTables *ongletTables() const { return ongletTables_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void creerControles();
    void remplirChoix(QComboBox *choix, const QString &tous, const QStringList &noms);
    void appliquerFiltre();
    void montrerChoix();
    void dessinerGraphique(const std::optional<Bilan::LigneBilan> &ligne);
    void exporter();
    void imprimer();
    void imprimerTableau(PrintFlow &flux) const;
    QImage imageDuGraphique() const;

    AppContext &ctx_;
    Bilan::Lecture lecture_;
    Bilan::ModeleBilan *modele_ = nullptr;
    QSortFilterProxyModel *tri_ = nullptr;
    QComboBox *choixEleve_ = nullptr;
    QComboBox *choixModule_ = nullptr;
    QDateEdit *du_ = nullptr;
    QDateEdit *au_ = nullptr;
    QCheckBox *caseAncien_ = nullptr;
    QTableView *table_ = nullptr;
    Bilan::VueGraphique *graphique_ = nullptr; // none when the chart module is missing
    QListWidget *ratees_ = nullptr;
    QLabel *etat_ = nullptr;
    OngletTables *ongletTables_ = nullptr;
    QDate premier_;
    QDate dernier_;
    bool charge_ = false;
    bool remplissage_ = false; // the table is being filled: no chart for each row it passes
};
