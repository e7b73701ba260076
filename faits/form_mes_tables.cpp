/*
 * Builds the "Mes tables" dialog: a fixed-size table of Tables::kCote by Tables::kCote cells, each
 * showing a state letter on a state colour, then a legend of the four states, the counts and a
 * close button. The constructor builds the widgets and their layout once. showEvent then reads the
 * current player's journal from the class folder (the working directory), using that folder's
 * fluency setting. afficher refills every cell's text, colour, tooltip and accessible text, and
 * the counts. Each cell's item is created in creerGrille, before any afficher, which updates items
 * in place and never creates them.
 */
#include "faits/form_mes_tables.h"

#include "faits/reglages_faits.h"
#include "shell/app_context.h"
#include "shell/etat_partage.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Each section of both headers and each cell is this size; the column header is 3/4 of it (34 * 3
// / 4 = 25 in integer arithmetic).
constexpr int kCellule = 34; // pixels: a cell holds its letter in a large font
// The order in which the legend shows the states, one swatch and one text each.
constexpr EtatFait kEtats[] = {EtatFait::Acquis, EtatFait::EnCours, EtatFait::ARevoir, EtatFait::JamaisVu};

// A copy of the label's own palette with only the background and text colours changed; the swatch
// shows the background only because it sets autoFillBackground.
QPalette paletteEtat(const QPalette &base, EtatFait etat)
{
    QPalette p = base;
    p.setColor(QPalette::Window, fondEtat(etat));
    p.setColor(QPalette::WindowText, Qt::black);
    return p;
}

} // namespace

// Each state gets a distinct glyph, so that the grid and the legend can be read without the
// colours; JamaisVu gets a middle dot rather than a letter.
QString lettreEtat(EtatFait etat)
{
    switch (etat) {
    case EtatFait::Acquis:
        return QStringLiteral("A");
    case EtatFait::EnCours:
        return QStringLiteral("C");
    case EtatFait::ARevoir:
        return QStringLiteral("R");
    case EtatFait::JamaisVu:
        return QStringLiteral("·");
    }
    Q_UNREACHABLE();
}

QColor fondEtat(EtatFait etat)
{
    switch (etat) {
    case EtatFait::Acquis:
        return QColor(0x7f, 0xc9, 0x7f); // green
    case EtatFait::EnCours:
        return QColor(0xff, 0xd9, 0x66); // yellow
    case EtatFait::ARevoir:
        return QColor(0xf4, 0x9a, 0x9a); // red
    case EtatFait::JamaisVu:
        return QColor(0xf2, 0xf2, 0xf2); // light grey
    }
    Q_UNREACHABLE();
}

// The title font, 1.3 times the default and bold, is reused for the counts label, so both stand
// out from the grid.
Form_Mes_Tables::Form_Mes_Tables(AppContext &contexte, QWidget *parent) : QDialog(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Mes_Tables"));
    setWindowTitle(QStringLiteral("Mes tables"));

    titre_ = new QLabel(this);
    titre_->setObjectName(QStringLiteral("Titre_Mes_Tables"));
    QFont grand = titre_->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.3);
    grand.setBold(true);
    titre_->setFont(grand);

    // Must run before the layout below, which adds grille_ and would get a null pointer without
    // it.
    creerGrille();
    comptes_ = new QLabel(this);
    comptes_->setObjectName(QStringLiteral("Comptes_Mes_Tables"));
    comptes_->setFont(grand);

    fermer_ = new QPushButton(QStringLiteral("&Fermer"), this);
    fermer_->setObjectName(QStringLiteral("Bouton_Fermer"));
    fermer_->setAccessibleName(QStringLiteral("Fermer"));
    connect(fermer_, &QPushButton::clicked, this, &QDialog::close);

    auto *bas = new QHBoxLayout;
    bas->addStretch();
    bas->addWidget(fermer_);
    auto *colonne = new QVBoxLayout(this);
    colonne->addWidget(titre_);
    colonne->addWidget(grille_, 0, Qt::AlignHCenter);
    colonne->addWidget(creerLegende());
    colonne->addWidget(comptes_);
    colonne->addLayout(bas);
    // With SetFixedSize the dialog takes the size its contents ask for and cannot be resized; this
    // works because the grid's size is fixed in creerGrille.
    colonne->setSizeConstraint(QLayout::SetFixedSize);
    // Tab from the grid goes straight to Fermer, since the grid itself leaves Tab navigation to
    // the dialog.
    setTabOrder(grille_, fermer_);
}

void Form_Mes_Tables::creerGrille()
{
    grille_ = new QTableWidget(Tables::kCote, Tables::kCote, this);
    grille_->setObjectName(QStringLiteral("Grille_Tables"));
    grille_->setAccessibleName(QStringLiteral("Grille des tables de multiplication"));
    grille_->setAccessibleDescription(QStringLiteral(
        "Ligne : premier facteur, colonne : second facteur. Les flèches passent d'une table à l'autre."));
    grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grille_->setSelectionMode(
        QAbstractItemView::NoSelection); // a selection would hide the colour: a frame shows the cell
    grille_->setTabKeyNavigation(false); // Tab leaves the grid; the arrows move in it
    grille_->setCornerButtonEnabled(false);
    // Headers read 1 to kCote, so row a - 1 and column b - 1 hold the fact of factors a and b.
    QStringList nombres;
    for (int i = 1; i <= Tables::kCote; ++i)
        nombres << QString::number(i);
    grille_->setHorizontalHeaderLabels(nombres);
    grille_->setVerticalHeaderLabels(nombres);
    for (QHeaderView *entete : {grille_->horizontalHeader(), grille_->verticalHeader()}) {
        entete->setSectionResizeMode(QHeaderView::Fixed);
        entete->setDefaultSectionSize(kCellule);
        entete->setMinimumSectionSize(kCellule);
    }
    grille_->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont lettres = grille_->font();
    lettres.setBold(true);
    lettres.setPointSizeF(lettres.pointSizeF() * 1.2);
    // One item per cell, all created here, so that afficher can call item() on any cell without a
    // null check.
    for (int a = 0; a < Tables::kCote; ++a) {
        for (int b = 0; b < Tables::kCote; ++b) {
            auto *cellule = new QTableWidgetItem;
            cellule->setTextAlignment(Qt::AlignCenter);
            cellule->setFont(lettres);
            cellule->setForeground(Qt::black);
            grille_->setItem(a, b, cellule);
        }
    }
    // Starts the arrow-key navigation on the first fact; with selection off, the current cell's
    // frame is the only sign of where the keyboard is.
    grille_->setCurrentCell(0, 0);
    // Headers and cells of a fixed size: the grid's size is known before it is shown, every column in view.
    grille_->verticalHeader()->setFixedWidth(kCellule);
    grille_->horizontalHeader()->setFixedHeight(kCellule * 3 / 4);
    for (int i = 0; i < Tables::kCote; ++i) {
        grille_->horizontalHeader()->resizeSection(i, kCellule);
        grille_->verticalHeader()->resizeSection(i, kCellule);
    }
    // The width is the row header (kCellule) plus every column (horizontalHeader()->length(),
    // kCote * kCellule) plus the frame on both sides; the height is the same sum with the 25-pixel
    // column header. With kCote = 10 and a 1-pixel frame, that gives 34 + 340 + 2 = 376 wide.
    const int cadre = 2 * grille_->frameWidth();
    grille_->setFixedSize(kCellule + grille_->horizontalHeader()->length() + cadre,
                          kCellule * 3 / 4 + grille_->verticalHeader()->length() + cadre);
}

// Object names take the state's glyph, for example "Pastille_A" and "Legende_A"; the 12-pixel
// spacing separates one state's pair from the next.
QWidget *Form_Mes_Tables::creerLegende()
{
    auto *legende = new QWidget(this);
    legende->setObjectName(QStringLiteral("Legende_Mes_Tables"));
    auto *ligne = new QHBoxLayout(legende);
    ligne->setContentsMargins(0, 0, 0, 0);
    for (EtatFait etat : kEtats) {
        auto *pastille = new QLabel(lettreEtat(etat), legende);
        pastille->setObjectName(QStringLiteral("Pastille_") + lettreEtat(etat));
        pastille->setAlignment(Qt::AlignCenter);
        pastille->setFixedSize(24, 24);
        pastille->setFrameShape(QFrame::Box);
        pastille->setAutoFillBackground(true);
        pastille->setPalette(paletteEtat(pastille->palette(), etat));
        auto *texte = new QLabel(texteEtat(etat), legende);
        texte->setObjectName(QStringLiteral("Legende_") + lettreEtat(etat));
        ligne->addWidget(pastille);
        ligne->addWidget(texte);
        ligne->addSpacing(12);
    }
    ligne->addStretch();
    return legende;
}

// The journal is read again at each showing, so answers given since the last time are shown. The
// fluency setting is in seconds and is turned into milliseconds as a qint64.
void Form_Mes_Tables::showEvent(QShowEvent *evenement)
{
    const QString eleve = ctx_.etat.Nom_Joueur[1];
    const QString classe = QDir::currentPath();
    const qint64 fluence = ReglagesFaits::fluenceSecondes(classe) * qint64(1000);
    afficher(eleve, Tables::lireEleve(cheminJournal(classe, eleve), eleve, fluence).grille);
    QDialog::showEvent(evenement);
    // Focus is set after the base showEvent, so the keyboard starts on the grid.
    grille_->setFocus();
}

// The loops run over the factors 1..kCote, and the indices into the 0-based grid and table are
// shifted down by one.
void Form_Mes_Tables::afficher(const QString &eleve, const Tables::Grille &grille)
{
    titre_->setText(QStringLiteral("Mes tables de multiplication : ") + eleve);
    for (int a = 1; a <= Tables::kCote; ++a) {
        for (int b = 1; b <= Tables::kCote; ++b) {
            const EtatFait etat = grille.etats[a - 1][b - 1];
            QTableWidgetItem *cellule = grille_->item(a - 1, b - 1);
            cellule->setText(lettreEtat(etat));
            cellule->setBackground(fondEtat(etat));
            // The same text serves as tooltip and as accessible text, so a screen reader announces
            // the question and its state, not only the glyph.
            const QString nom = Tables::question(a, b) + QStringLiteral(" : ") + texteEtat(etat);
            cellule->setData(Qt::AccessibleTextRole, nom);
            cellule->setToolTip(nom);
        }
    }
    comptes_->setText(Tables::texteComptes(grille.comptes()));
    // The counts text is copied into the accessible name, so that it is announced as it reads.
    comptes_->setAccessibleName(comptes_->text());
}
