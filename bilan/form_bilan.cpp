/*
 * Builds the teacher's class overview window. rafraichir reads the working directory as the class
 * folder and resets the filters. appliquerFiltre rebuilds the model's rows from the stored reading
 * and restores the selected row. montrerChoix draws that row's chart and lists its most-missed
 * questions. The table shows the model through a sort proxy, so rows are mapped between proxy and
 * model at each step. remplissage_ keeps montrerChoix from running while the selection is being
 * set. The chart comes from a module loaded at run time and may be absent; export and printing
 * work from the same rows and filter.
 */
#include "bilan/form_bilan.h"
#include "bilan/tri_bilan.h"

#include "bilan/csv_bilan.h"
#include "bilan/graphique_bilan.h"
#include "bilan/onglet_tables.h"
#include "shell/app_context.h"
#include "shell/modules.h"
#include "shell/platform/clock.h"
#include "shell/platform/impression.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimeZone>
#include <QVBoxLayout>

#include <cmath>

using namespace Bilan;

namespace {

// At most this many missed questions are listed, on screen and on paper.
constexpr int kQuestionsMontrees = 10;

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    return b;
}

// The y-axis title depends on the game genre; a value the switch does not list gets an empty
// title.
QString titreAxe(Genre genre)
{
    switch (genre) {
    case Genre::Rapide:
        return QStringLiteral("Réponses justes (sur %1)").arg(kQuestionsRapide);
    case Genre::Points:
        return QStringLiteral("Points");
    case Genre::Tatonner:
        return QStringLiteral("Essais (moyenne)");
    }
    return {};
}

// Singular for 0 and 1: "0 partie lue", "1 partie lue", "2 parties lues".
QString pluriel(qsizetype n, const QString &singulier, const QString &plurielTexte)
{
    return QString::number(n) + QLatin1Char(' ') + (n < 2 ? singulier : plurielTexte);
}

} // namespace

Form_Bilan::Form_Bilan(AppContext &ctx, QWidget *parent) : QWidget(parent, Qt::Window), ctx_(ctx)
{
    setObjectName(QStringLiteral("Form_Bilan"));
    setWindowTitle(QStringLiteral("Bilan de la classe"));
    garderTaillesNaturelles(this); // the teacher's window, at the system's sizes whatever the pupil's
    creerControles();
    resize(980, 700);
    centrerSurEcran(this);
}

void Form_Bilan::creerControles()
{
    choixEleve_ = new QComboBox(this);
    choixEleve_->setObjectName(QStringLiteral("Choix_Eleve"));
    choixModule_ = new QComboBox(this);
    choixModule_->setObjectName(QStringLiteral("Choix_Module"));
    // Both choices refilter on change. rafraichir blocks their signals while it refills them, so a
    // refill does not filter once per item.
    for (QComboBox *choix : {choixEleve_, choixModule_}) {
        choix->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        choix->setMinimumContentsLength(14);
        connect(choix, &QComboBox::currentIndexChanged, this, &Form_Bilan::appliquerFiltre);
    }
    du_ = new QDateEdit(this);
    du_->setObjectName(QStringLiteral("Date_Du"));
    au_ = new QDateEdit(this);
    au_->setObjectName(QStringLiteral("Date_Au"));
    for (QDateEdit *date : {du_, au_}) {
        date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        date->setCalendarPopup(true);
        connect(date, &QDateEdit::dateChanged, this, &Form_Bilan::appliquerFiltre);
    }
    caseAncien_ = new QCheckBox(QStringLiteral("Avec l'ancien historique (resultat.old)"), this);
    caseAncien_->setObjectName(QStringLiteral("Case_Ancien"));
    // The box changes which files are read, so the folder is read again, not just refiltered.
    connect(caseAncien_, &QCheckBox::toggled, this, &Form_Bilan::rafraichir);

    auto *filtres = new QHBoxLayout;
    // The label is the field's buddy, so its mnemonic (as in "T&rier par") moves the focus to the
    // field.
    const auto ajouterFiltre = [&](const QString &texte, QWidget *champ) {
        auto *etiquette = new QLabel(texte, this);
        etiquette->setBuddy(champ);
        filtres->addWidget(etiquette);
        filtres->addWidget(champ);
    };
    ajouterFiltre(QStringLiteral("Élève :"), choixEleve_);
    filtres->addSpacing(8);
    ajouterFiltre(QStringLiteral("Module :"), choixModule_);
    filtres->addSpacing(8);
    ajouterFiltre(QStringLiteral("Du"), du_);
    ajouterFiltre(QStringLiteral("au"), au_);
    du_->setAccessibleName(QStringLiteral("Du"));
    au_->setAccessibleName(QStringLiteral("Au"));
    filtres->addStretch(1);

    // The model formats numbers with the context's decimal separator.
    modele_ = new ModeleBilan(ctx_.decimalSeparator, this);
    tri_ = new QSortFilterProxyModel(this);
    tri_->setSourceModel(modele_);
    // Sorting uses the model's RoleTri values rather than the displayed text, and compares strings
    // by locale.
    tri_->setSortRole(ModeleBilan::RoleTri);
    tri_->setSortLocaleAware(true);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Table_Bilan"));
    table_->setAccessibleName(QStringLiteral("Bilan de la classe"));
    table_->setModel(tri_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSortingEnabled(true);
    table_->sortByColumn(-1, Qt::AscendingOrder); // the model's own order: pupil, then module
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The chart and the missed-question list follow the current row; appliquerFiltre suppresses
    // this while it moves the selection itself.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &Form_Bilan::montrerChoix);
    QComboBox *choixTri = creerChoixTri(table_, this);
    // Added after the stretch, so the sort choice sits at the right end of the filter row; the tab
    // order still puts it straight after the end date.
    ajouterFiltre(QStringLiteral("T&rier par :"), choixTri);
    QWidget::setTabOrder(au_, choixTri);

    QWidget *graphique = nullptr;
    // When the module does not load, a label takes the chart's place and graphique_ stays null.
    // dessinerGraphique and imageDuGraphique check for that null.
    if (auto *module = Modules::charger<FabriqueGraphique>(nomModuleGraphique())) {
        graphique_ = module->creer(this);
        graphique = graphique_->widget();
    } else {
        graphique = new QLabel(QStringLiteral("Le graphique n'est pas disponible sur cet ordinateur."), this);
        static_cast<QLabel *>(graphique)->setAlignment(Qt::AlignCenter);
    }
    graphique->setObjectName(QStringLiteral("Graphique"));
    graphique->setAccessibleName(QStringLiteral("Graphique des parties de l'élève choisi"));
    graphique->setMinimumHeight(260);

    auto *cadreRatees = new QGroupBox(QStringLiteral("Questions les plus manquées"), this);
    cadreRatees->setObjectName(QStringLiteral("Frame_Ratees"));
    ratees_ = new QListWidget(cadreRatees);
    ratees_->setObjectName(QStringLiteral("Liste_Ratees"));
    ratees_->setAccessibleName(QStringLiteral("Questions les plus manquées"));
    auto *dansCadre = new QVBoxLayout(cadreRatees);
    dansCadre->addWidget(ratees_);

    auto *bas = new QWidget(this);
    auto *disposeBas = new QHBoxLayout(bas);
    disposeBas->setContentsMargins(0, 0, 0, 0);
    // Chart and list share the width in a 3 to 2 ratio.
    disposeBas->addWidget(graphique, 3);
    disposeBas->addWidget(cadreRatees, 2);

    auto *partage = new QSplitter(Qt::Vertical, this);
    partage->addWidget(table_);
    partage->addWidget(bas);
    partage->setStretchFactor(0, 1);
    partage->setStretchFactor(1, 1);

    etat_ = new QLabel(this);
    etat_->setObjectName(QStringLiteral("Label_Etat"));
    auto *boutons = new QHBoxLayout;
    boutons->addWidget(caseAncien_);
    boutons->addStretch(1);
    QPushButton *rafraichir = bouton(this, QStringLiteral("Bouton_Rafraichir"), QStringLiteral("Rafraîchir"));
    QPushButton *exporter = bouton(this, QStringLiteral("Bouton_Exporter"), QStringLiteral("Exporter en CSV..."));
    QPushButton *imprimer = bouton(this, QStringLiteral("Bouton_Imprimer"), QStringLiteral("Imprimer"));
    QPushButton *fermer = bouton(this, QStringLiteral("Bouton_Fermer"), QStringLiteral("Fermer"));
    connect(rafraichir, &QPushButton::clicked, this, &Form_Bilan::rafraichir);
    connect(exporter, &QPushButton::clicked, this, &Form_Bilan::exporter);
    connect(imprimer, &QPushButton::clicked, this, &Form_Bilan::imprimer);
    // Fermer only hides the window, so its filters persist. Showing it again triggers showEvent,
    // which reads the folder anew.
    connect(fermer, &QPushButton::clicked, this, &QWidget::hide);
    for (QPushButton *b : {rafraichir, exporter, imprimer, fermer})
        boutons->addWidget(b);

    // Tab follows the page from top to bottom: the box below the lists comes after them.
    QWidget::setTabOrder(ratees_, caseAncien_);
    auto *parties = new QWidget(this);
    auto *pageParties = new QVBoxLayout(parties);
    pageParties->setContentsMargins(0, 0, 0, 0);
    pageParties->addLayout(filtres);
    pageParties->addWidget(partage, 1);
    pageParties->addWidget(etat_);
    ongletTables_ = new OngletTables(this);
    auto *onglets = new QTabWidget(this);
    onglets->setObjectName(QStringLiteral("Onglets_Bilan"));
    onglets->setAccessibleName(QStringLiteral("Parties ou tables"));
    onglets->addTab(parties, QStringLiteral("&Parties"));
    onglets->addTab(ongletTables_, QStringLiteral("&Tables"));

    auto *page = new QVBoxLayout(this);
    page->addWidget(onglets, 1);
    page->addLayout(boutons);
}

void Form_Bilan::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimised; they
    // keep the current reading. Only shows made by the program read the folder again.
    if (!event->spontaneous())
        rafraichir();
}

void Form_Bilan::rafraichir()
{
    lecture_ = lireClasse(QStringLiteral("."), caseAncien_->isChecked());
    QDate premier;
    QDate dernier;
    // Finds the first and last game dates, which bound the date filters.
    for (const Partie &p : lecture_.parties) {
        if (!premier.isValid() || p.quand.date() < premier)
            premier = p.quand.date();
        if (!dernier.isValid() || p.quand.date() > dernier)
            dernier = p.quand.date();
    }
    // With no game read, both ends become today's date from the context's clock.
    if (!premier.isValid())
        premier = dernier = ctx_.clock.now().date();
    {
        // The dates and choices change here without signals; appliquerFiltre runs once, at the
        // end.
        const QSignalBlocker bloqueDu(du_);
        const QSignalBlocker bloqueAu(au_);
        const QSignalBlocker bloqueEleve(choixEleve_);
        const QSignalBlocker bloqueModule(choixModule_);
        // Dates the teacher left at the ends of the period follow the period; others stay.
        if (!charge_ || du_->date() == premier_ || du_->date() < premier)
            du_->setDate(premier);
        // Example: the period ended on 10/03, au showed 10/03, and a game from 12/03 arrives, so
        // au moves to 12/03. Had the teacher set au to 05/03, it would stay. A date past the new
        // last game is pulled back to it. On the first load both dates are set.
        if (!charge_ || au_->date() == dernier_ || au_->date() > dernier)
            au_->setDate(dernier);
        remplirChoix(choixEleve_, QStringLiteral("Tous les élèves"), eleves(lecture_.parties));
        remplirChoix(choixModule_, QStringLiteral("Tous les modules"), modules(lecture_.parties));
    }
    // Stored only after the comparisons above, which need the previous period's ends.
    premier_ = premier;
    dernier_ = dernier;
    charge_ = true;

    // The status messages are joined with " ; " and end with a period, e.g. "12 parties lues ; 1
    // fichier illisible ignoré.". Without a history file, the count of games is left out.
    QStringList etat;
    if (!lecture_.historiqueTrouve)
        etat << QStringLiteral("Pas d'historique (RESULTAT.MAT) dans le dossier de la classe");
    else if (lecture_.historiqueIllisible)
        etat << QStringLiteral("L'historique n'a pas pu être lu (fichier trop grand, ou qui n'est pas un fichier "
                               "ordinaire)");
    if (lecture_.historiqueTrouve)
        etat << pluriel(lecture_.parties.size(), QStringLiteral("partie lue"), QStringLiteral("parties lues"));
    if (lecture_.enregistrementsIgnores > 0)
        etat << pluriel(lecture_.enregistrementsIgnores, QStringLiteral("enregistrement illisible ignoré"),
                        QStringLiteral("enregistrements illisibles ignorés"));
    if (lecture_.blocsReponsesIgnores > 0)
        etat << pluriel(lecture_.blocsReponsesIgnores, QStringLiteral("ligne de réponses illisible ignorée"),
                        QStringLiteral("lignes de réponses illisibles ignorées"));
    if (lecture_.fichiersIgnores > 0)
        etat << pluriel(lecture_.fichiersIgnores, QStringLiteral("fichier illisible ignoré"),
                        QStringLiteral("fichiers illisibles ignorés"));
    etat_->setText(etat.join(QStringLiteral(" ; ")) + QLatin1Char('.'));
    appliquerFiltre();
    // The tables tab reads the same folder, the working directory.
    ongletTables_->rafraichir(QStringLiteral("."));
}

void Form_Bilan::remplirChoix(QComboBox *choix, const QString &tous, const QStringList &noms)
{
    // The choice is found again by its data, not its index, so it survives names being added or
    // removed. If the name is gone, the first entry is chosen.
    const QString avant = choix->currentData().toString();
    choix->clear();
    // The first entry carries an empty string as its data, and filtre passes that on.
    choix->addItem(tous, QString());
    for (const QString &nom : noms)
        choix->addItem(nom, nom);
    const int retrouve = choix->findData(avant);
    choix->setCurrentIndex(retrouve >= 0 ? retrouve : 0);
}

Filtre Form_Bilan::filtre() const
{
    return {choixEleve_->currentData().toString(), choixModule_->currentData().toString(), du_->date(), au_->date()};
}

void Form_Bilan::appliquerFiltre()
{
    // The selected row is remembered by pupil, module and genre. After the rebuild the matching
    // row is chosen, the last one if several match. Without a match, row 0 of the model is chosen.
    const auto avant = ligneChoisie();
    modele_->remplacer(lignesBilan(lecture_.parties, filtre()));
    int rangee = 0;
    if (avant) {
        for (int i = 0; i < modele_->rowCount(); ++i) {
            const LigneBilan &l = modele_->lignes()[i];
            if (l.eleve == avant->eleve && l.module == avant->module && l.genre == avant->genre)
                rangee = i;
        }
    }
    if (modele_->rowCount() > 0) {
        // The chart is drawn once below, not also on the row change.
        const QScopedValueRollback remplissage(remplissage_, true);
        // Row numbers are the model's, so they are mapped to the proxy's sorted order before
        // selecting. With no rows nothing is selected, and montrerChoix shows the empty chart.
        table_->setCurrentIndex(tri_->mapFromSource(modele_->index(rangee, 0)));
    }
    montrerChoix();
}

std::optional<LigneBilan> Form_Bilan::ligneChoisie() const
{
    const QModelIndex courant = tri_->mapToSource(table_->currentIndex());
    // The bounds test guards against a current index left over from before the model's rows were
    // replaced.
    if (!courant.isValid() || courant.row() >= modele_->lignes().size())
        return std::nullopt;
    return modele_->lignes()[courant.row()];
}

void Form_Bilan::montrerChoix()
{
    // The forced call from appliquerFiltre comes after the rollback, so it still draws.
    if (remplissage_)
        return;
    const auto ligne = ligneChoisie();
    dessinerGraphique(ligne);
    ratees_->clear();
    if (!ligne)
        return;
    const QStringList questions = questionsRatees(lecture_.ratees, ligne->eleve, ligne->module, kQuestionsMontrees);
    if (questions.isEmpty())
        ratees_->addItem(QStringLiteral("Aucune question manquée"));
    else
        ratees_->addItems(questions);
}

void Form_Bilan::dessinerGraphique(const std::optional<LigneBilan> &ligne)
{
    if (!graphique_)
        return;
    CourbeBilan courbe;
    if (!ligne) {
        courbe.titre = QStringLiteral("Choisis une ligne du tableau");
        graphique_->montrer(courbe);
        return;
    }
    courbe.titre = ligne->eleve + QStringLiteral(" : ") + ligne->module;
    courbe.axes = true;
    double mini = 0;
    // The value range always includes 0, and up to kQuestionsRapide for quick games or up to 1
    // otherwise; the results can only widen it.
    double maxi = ligne->genre == Genre::Rapide ? kQuestionsRapide : 1;
    QDateTime debut;
    QDateTime fin;
    // The axis shows instants in local time; the games' times are the wall-clock times of the records.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // Subtracts the system zone's UTC offset at that moment from the epoch milliseconds. The axis
    // ends go through the same conversion, so the points and the span agree.
    auto surAxe = [&zone](const QDateTime &quand) {
        return quand.toMSecsSinceEpoch() - 1000LL * zone.offsetFromUtc(quand);
    };
    for (const Partie &p : partiesDe(lecture_.parties, *ligne, filtre())) {
        courbe.points.append(QPointF(double(surAxe(p.quand)), p.valeur));
        mini = std::min(mini, p.valeur);
        maxi = std::max(maxi, p.valeur);
        debut = debut.isValid() ? std::min(debut, p.quand) : p.quand;
        fin = fin.isValid() ? std::max(fin, p.quand) : p.quand;
    }
    // The year is shown only when the games span more than one calendar year.
    courbe.formatDates = debut.date().year() == fin.date().year() ? QStringLiteral("dd/MM")
                                                                  : QStringLiteral("dd/MM/yy");
    courbe.titreDates = QStringLiteral("Date");
    // A single game, or games within an hour, still get a readable span around them.
    if (debut.secsTo(fin) < 3600) {
        debut = debut.addSecs(-12 * 3600);
        fin = fin.addSecs(12 * 3600);
    }
    courbe.debutMs = surAxe(debut);
    courbe.finMs = surAxe(fin);
    // One tick per day of the span plus one, kept between 2 and 7: a span of 3 days gives 4 ticks,
    // a span of 30 days gives 7.
    courbe.graduationsDates = std::clamp(int(debut.daysTo(fin)) + 1, 2, 7);
    courbe.titreValeurs = titreAxe(ligne->genre);
    // Widened to whole numbers: values from 0.4 to 7.6 give an axis from 0 to 8.
    courbe.mini = std::floor(mini);
    courbe.maxi = std::ceil(maxi);
    graphique_->montrer(courbe);
}

void Form_Bilan::exporter()
{
    const auto fichier = ctx_.messages.askText(
        QStringLiteral("Nom du fichier CSV à écrire dans le dossier de la classe :"),
        QStringLiteral("Exporter le bilan"), QStringLiteral("bilan.csv"));
    // A cancelled or blank name writes nothing. A relative name is resolved against the working
    // directory, the class folder.
    if (!fichier || fichier->trimmed().isEmpty())
        return;
    // Writes the model's filtered rows in the model's own order, not the order of the on-screen
    // sort.
    if (ecrireCsv(fichier->trimmed(), modele_->lignes()))
        ctx_.messages.message(QStringLiteral("Le bilan est enregistré dans ") + fichier->trimmed() + QLatin1Char('.'),
                              Icone::Information, Boutons::Ok, QStringLiteral("Exporter le bilan"));
    else
        ctx_.messages.message(QStringLiteral("Le bilan n'a pas pu être enregistré dans ") + fichier->trimmed() +
                                  QStringLiteral(" : vérifier le nom et les droits du dossier."),
                              Icone::Avertissement, Boutons::Ok, QStringLiteral("Exporter le bilan"));
}

void Form_Bilan::imprimer()
{
    // Without a printer, or when no job can be started, the method returns without any message.
    if (!ctx_.printer)
        return;
    std::unique_ptr<PrintFlow> flux = ctx_.printer->nouveauTravail(QStringLiteral("Bilan de la classe"));
    if (!flux)
        return;
    flux->setPolice({QStringLiteral("Arial"), 14, true});
    flux->ligne(QStringLiteral("Bilan de la classe"));
    flux->setPolice({QStringLiteral("Arial"), 10});
    const Filtre f = filtre();
    flux->ligne(QStringLiteral("Du ") + f.du.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" au ") +
                f.au.toString(QStringLiteral("dd/MM/yy")));
    flux->ligne();
    imprimerTableau(*flux);
    // The selected row adds its title, chart image, every game within the filter, and its
    // most-missed questions.
    if (const auto ligne = ligneChoisie()) {
        flux->ligne();
        flux->setPolice({QStringLiteral("Arial"), 12, true});
        flux->ligne(ligne->eleve + QStringLiteral(" : ") + ligne->module);
        if (const QImage image = imageDuGraphique(); !image.isNull())
            flux->image(image);
        flux->setPolice({QStringLiteral("Arial"), 10});
        for (const Partie &p : partiesDe(lecture_.parties, *ligne, f))
            flux->ligne(texteDate(p.quand) + QStringLiteral(" : ") + texteResultat(p));
        for (const QString &question :
             questionsRatees(lecture_.ratees, ligne->eleve, ligne->module, kQuestionsMontrees))
            flux->ligne(question);
    }
    // Only a job that finished is shown to the user.
    if (!flux->terminer()) {
        ctx_.messages.message(QStringLiteral("L'impression du bilan n'a pas pu se faire."), Icone::Avertissement,
                              Boutons::Ok, QStringLiteral("Bilan de la classe"));
        return;
    }
    ctx_.printer->montrerDocuments();
}

// The table as on screen, in its order: one column a field, its header again at the top of each page.
void Form_Bilan::imprimerTableau(PrintFlow &flux) const
{
    // The table's model is the sort proxy, so the rows come out in the on-screen order.
    const QAbstractItemModel *modele = table_->model();
    const int colonnes = modele->columnCount();
    QStringList entete;
    for (int c = 0; c < colonnes; ++c)
        entete << modele->headerData(c, Qt::Horizontal).toString();
    flux.setPolice({QStringLiteral("Arial"), 9, true});
    flux.enTeteRepete(entete);
    flux.setPolice({QStringLiteral("Arial"), 9});
    for (int r = 0; r < modele->rowCount(); ++r)
        for (int c = 0; c < colonnes; ++c) {
            flux.colonne(c, colonnes);
            // Every cell but the last ends with Reste, and the last ends the line.
            flux.imprimer(modele->index(r, c).data().toString(),
                          c + 1 < colonnes ? PrintFlow::Suite::Reste : PrintFlow::Suite::FinDeLigne);
        }
    // Clears the repeated header and returns to a single full-width column, so that what is
    // printed next is not laid out as table cells.
    flux.enTeteRepete({});
    flux.colonne(0, 1);
    flux.setPolice({QStringLiteral("Arial"), 10});
}

// A null image when the chart module is missing; imprimer then leaves out the picture.
QImage Form_Bilan::imageDuGraphique() const
{
    // Three times the screen's size, so that lines and texts stay sharp on paper.
    return graphique_ ? graphique_->image(3) : QImage();
}
