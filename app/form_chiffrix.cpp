/*
 * Builds and runs the main window: a watermarked background, one frame per module family holding a
 * button and a letter for each catalogue module, a quizz frame listing the .qiz files, a players
 * frame, a quit button, two images and the menus. Every control's place comes from
 * disposerChiffrix, recomputed at each resize from the window's outer size in twips. Hover effects
 * pass through eventFilter and survol, and keys through toucheAppuyee. Module starts go through
 * lancer to the family's window in ctx_.windows, with shared state in ctx_.etat. The constructor
 * only builds; demarrer must be called to seed the draws and start the session.
 */
#include "app/form_chiffrix.h"

#include "app/disposition_chiffrix.h"
#include "app/filigrane.h"
#include "projection/ecran_projection.h"
#include "projection/form_affichage.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/clavier.h"
#include "shell/dessins.h"
#include "shell/dossiers.h"
#include "shell/en_attente.h"
#include "shell/etat_dossier.h"
#include "shell/etat_partage.h"
#include "shell/fenetre_module.h"
#include "shell/historique.h"
#include "shell/lancement.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/random.h"
#include "shell/platform/textfiles.h"
#include "shell/reglages.h"
#include "shell/secousse.h"
#include "shell/tags_mot_de_passe.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

// Font family of every frame, button, letter and label built here.
const QString kTNR = QStringLiteral("Times New Roman");
const QColor kJauneFonce(128, 128, 0);

// Hands a layout rectangle, in the layout's twips, to placer.
void placerRect(QWidget *w, const QRectF &r) { placer(w, r.left(), r.top(), r.width(), r.height()); }

// Runs `action` once, just after the first paint of `fenetre`.
class ApresPremierAffichage : public QObject {
public:
    // Parented to the window, so it is deleted with it if no paint ever comes.
    ApresPremierAffichage(QWidget *fenetre, std::function<void()> action) : QObject(fenetre), action_(std::move(action))
    {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint) {
            // Removing the filter at once keeps the action to the first paint only. The window is
            // the singleShot's context, so the action runs after this paint returns to the event
            // loop and is dropped if the window is destroyed first.
            objet->removeEventFilter(this);
            QTimer::singleShot(0, objet, action_);
            deleteLater();
        }
        // The event is never consumed, so the paint itself still happens.
        return false;
    }

private:
    std::function<void()> action_;
};

void apresPremierAffichage(QWidget *fenetre, std::function<void()> action)
{
    new ApresPremierAffichage(fenetre, std::move(action));
}

} // namespace

// The menus must exist before resize reads the menu bar's height, and every control before
// disposer places it.
Form_Chiffrix::Form_Chiffrix(AppContext &contexte, QWidget *parent) : QMainWindow(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Chiffrix"));
    setWindowTitle(titreProgramme());
    setWindowIcon(iconeChiffrix());
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    creerControles();
    creerMenus();
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheAppuyee(touche); });
    // The minimum outer size in twips, less borders and frame, converted to pixels, plus the menu
    // bar's height in pixels.
    resize(twips(DispositionChiffrix::kLargeurMini - kBordsTwips),
           twips(DispositionChiffrix::kHauteurMini - kCadreVerticalTwips) + menuBar()->sizeHint().height());
    remplirListeQuizz();
    disposer();
}

void Form_Chiffrix::demarrer()
{
    // Session defaults: the generator seeded from the clock, level 1 and a generic teacher name.
    ctx_.random.seedFromClock();
    ctx_.etat.Niveau_Actuel = 1;
    ctx_.etat.Nom_Professeur = QStringLiteral("ton professeur");
    centrerSurEcran(this);
    // Records kept from an earlier run are appended once the names dialog has been drawn (its modal
    // loop runs them), so that they never slow the start.
    const auto rattraper = [] { EnAttente::rattraper(); };
    // The names dialog opens only while player 1 has no name, and rattraper then waits for the
    // dialog's first paint.
    QWidget *noms = ctx_.etat.Nom_Joueur[1].isEmpty() ? ctx_.windows.window(WindowId::Noms_Joueurs) : nullptr;
    if (noms) {
        apresPremierAffichage(noms, rattraper);
        ctx_.windows.show(WindowId::Noms_Joueurs, true);
    } else {
        // Without the dialog, rattraper is queued to run once control returns to the event loop.
        QTimer::singleShot(0, this, rattraper);
    }
    // The pattern repeated 1000 times; Filigrane lays out only the part that fits.
    labelFond_->setTexte(QStringLiteral("Maths à ZoUm "), 1000);
}

QGroupBox *Form_Chiffrix::creerFrame(const QString &nom, const QString &texte)
{
    auto *frame = new QGroupBox(texte, fond_);
    frame->setObjectName(nom);
    frame->setFont(police(kTNR, 12));
    frame->setAutoFillBackground(true); // the watermark shows between the frames, not through them
    // Mouse tracking, with this window as filter, lets plain moves over the frame reach
    // eventFilter for the hover effects.
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    return frame;
}

QPushButton *Form_Chiffrix::creerBoutonModule(QGroupBox *frame, const QString &prefixe, int numero)
{
    // The number must be in the catalogue: the module is used unchecked.
    const Module *module = moduleNumero(numero);
    auto *bouton = new QPushButton(module->titre, frame);
    bouton->setObjectName(prefixe + QString::number(numero));
    bouton->setFont(police(kTNR, 10.5));
    bouton->setToolTip(module->infoBulle);
    bouton->setMouseTracking(true);
    bouton->installEventFilter(this);
    // The quizz button needs a quizz chosen in the list; every other module starts directly.
    connect(bouton, &QPushButton::clicked, this, [this, numero] {
        if (numero == 24)
            lancerQuizz();
        else
            Lancer_Module(numero);
    });
    // Kept by number for boutonModule, the hover code and disposer; a second button with the same
    // number would replace the first.
    boutons_[numero] = bouton;
    return bouton;
}

QLabel *Form_Chiffrix::creerLettre(QGroupBox *frame, const QString &nom, const QString &lettre)
{
    auto *label = new QLabel(lettre, frame);
    label->setObjectName(nom);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(police(kTNR, 18));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kJauneFonce);
    label->setPalette(palette);
    // The letter lets the mouse through, so moves and clicks reach the frame beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

void Form_Chiffrix::creerControles()
{
    fond_ = new QWidget(this);
    fond_->setObjectName(QStringLiteral("fond"));
    fond_->setMouseTracking(true);
    fond_->installEventFilter(this);
    setCentralWidget(fond_);

    // The watermark covers the whole background, ignores the mouse, and is lowered below its
    // siblings at the end of this method.
    labelFond_ = new Filigrane(fond_);
    labelFond_->setObjectName(QStringLiteral("Label_Fond"));
    labelFond_->setFont(police(kTNR, 9.75, true, true));
    QPalette fondPalette = labelFond_->palette();
    fondPalette.setColor(QPalette::WindowText, QColor(180, 180, 180));
    labelFond_->setPalette(fondPalette);
    labelFond_->setAttribute(Qt::WA_TransparentForMouseEvents);

    label1_ = new QLabel(titreProgramme(), fond_);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label1_->setFont(police(kTNR, 18, true, true));
    label1_->setMouseTracking(true);
    label1_->installEventFilter(this);
    placer(label1_, 0, 0, 3015, 615);

    label2_ = new QLabel(QStringLiteral("Programme d'entrainement"), fond_);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setFont(police(kTNR, 12, false, true));
    label2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette bleu = label2_->palette();
    bleu.setColor(QPalette::WindowText, Qt::blue);
    label2_->setPalette(bleu);
    label2_->adjustSize();
    // Sized to its text, right edge where the design puts it.
    label2_->move(twips(840 + 2835) - label2_->width(), twips(360));

    frameRapide_ = creerFrame(QStringLiteral("Frame_Rapide"), QStringLiteral("Etre &Rapide !"));
    // The letter labels of the Rapide column are named by their place in it, from 11 downwards.
    int placeRapide = 11;
    // One button and one letter per module of each family, in the catalogue's order, the same
    // order disposer stacks them in.
    for (const Module *module : modulesDeFamille(Famille::Rapide)) {
        creerBoutonModule(frameRapide_, QStringLiteral("Bouton_Rapide_"), module->numero);
        lettres_[module->numero] = creerLettre(frameRapide_, QStringLiteral("Label_Rapide_%1").arg(placeRapide++),
                                               QString(module->lettre));
    }

    frameEfficace_ = creerFrame(QStringLiteral("Frame_Efficace"), QStringLiteral("Etre E&fficace..."));
    for (const Module *module : modulesDeFamille(Famille::Efficace)) {
        const int n = module->numero;
        creerBoutonModule(frameEfficace_, QStringLiteral("Bouton_Efficace_"), n);
        lettres_[n] = creerLettre(frameEfficace_, QStringLiteral("Label_Efficace_%1").arg(n), QString(module->lettre));
    }
    placer(lettres_[1], 0, 360, 495, 420);

    frameTatonner_ = creerFrame(QStringLiteral("Frame_Tatonner"), QStringLiteral("Tâtonner..."));
    for (const Module *module : modulesDeFamille(Famille::Tatonner)) {
        const int n = module->numero;
        creerBoutonModule(frameTatonner_, QStringLiteral("Bouton_Tatonner_"), n);
        lettres_[n] = creerLettre(frameTatonner_, QStringLiteral("Label_Tatonne_%1").arg(n), QString(module->lettre));
    }

    frameQuizz_ = creerFrame(QStringLiteral("Frame_Quizz"), QStringLiteral("Quizz"));
    // The quizz button is made like a module button, as number 24, so it also sits in boutons_.
    boutonQuizz_ = creerBoutonModule(frameQuizz_, QStringLiteral("Bouton_Quizz_"), 24);
    lettres_[24] = creerLettre(frameQuizz_, QStringLiteral("Label_Rapide_3"), QStringLiteral("Q"));
    // The quizz letter keeps this place for good: disposer skips number 24 when it lines letters
    // up with their buttons.
    placer(lettres_[24], 0, 360, 495, 420);
    fileQuizz_ = new QListWidget(frameQuizz_);
    fileQuizz_->setObjectName(QStringLiteral("File_Quizz"));
    fileQuizz_->setAccessibleName(QStringLiteral("Liste des quizz"));
    fileQuizz_->setFont(police(kTNR, 12));
    // Double-clicking a quizz starts it, as the quizz button does.
    connect(fileQuizz_, &QListWidget::itemDoubleClicked, this, [this] { lancerQuizz(); });

    frameJoueurs_ = creerFrame(QStringLiteral("Frame_Joueurs"), QStringLiteral("Joueurs : "));
    auto *label3 = new QLabel(QStringLiteral("Nombre de joueurs :"), frameJoueurs_);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setFont(police(kTNR, 12));
    placer(label3, 120, 270, 1935, 285); // room for the descent of its "j" at every text size
    // For each player, a radio button for the count and a button that puts the player's number in
    // the names dialog's tag before opening it.
    for (int i = 1; i <= 2; ++i) {
        auto *option = new QRadioButton(QString::number(i), frameJoueurs_);
        option->setObjectName(QStringLiteral("Nb_Joueurs_%1").arg(i));
        option->setFont(police(kTNR, 12.75, true));
        // Filtered for the double-click that eventFilter turns into the names dialog.
        option->installEventFilter(this);
        placer(option, i == 1 ? 2160 : 2760, 300, 495, 300);
        connect(option, &QRadioButton::clicked, this, [this, i] { choisirNbJoueurs(i); });
        nbJoueurs_[i - 1] = option;

        auto *bouton = new QPushButton(QStringLiteral("Joueur %1").arg(i), frameJoueurs_);
        bouton->setObjectName(QStringLiteral("Bouton_Nom_Joueur_%1").arg(i));
        bouton->setFont(police(kTNR, 12));
        connect(bouton, &QPushButton::clicked, this, [this, i] {
            ctx_.etat.tags.Form_Noms_Joueurs = QString::number(i);
            montrerNomsJoueurs();
        });
        boutonsNom_[i - 1] = bouton;
    }
    // One player by default.
    nbJoueurs_[0]->setChecked(true);
    nbJoueurs_[1]->setToolTip(QStringLiteral("Pour jouer à deux à la fois..."));

    boutonQuitter_ = new QPushButton(QStringLiteral("Quitter (ESC)"), fond_);
    boutonQuitter_->setObjectName(QStringLiteral("Bouton_Quitter"));
    boutonQuitter_->setFont(police(kTNR, 12, false, true));
    boutonQuitter_->setToolTip(QStringLiteral("Au revoir..."));
    connect(boutonQuitter_, &QPushButton::clicked, this, &Form_Chiffrix::questionQuitter);

    image1_ = new QLabel(fond_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image2_ = new QLabel(fond_);
    image2_->setObjectName(QStringLiteral("Image2"));
    for (QLabel *image : {image1_, image2_}) {
        image->setScaledContents(true);
        image->setMouseTracking(true);
        image->installEventFilter(this);
    }
    // First places from the design; disposer moves both images at each layout.
    placer(image1_, 360, 5160, 1335, 1005);
    placer(image2_, 8520, 4920, 1140, 975);

    // Below every sibling, so the frames and controls are drawn over the watermark.
    labelFond_->lower();
}

void Form_Chiffrix::showEvent(QShowEvent *evenement)
{
    // Drawn at the first showing: at start the names dialog comes first, the window is still hidden.
    if (image1_->pixmap().isNull())
        dessinerImages();
    QMainWindow::showEvent(evenement);
}

void Form_Chiffrix::dessinerImages()
{
    dessinerALaTaille(image1_, dessinArdoise);
    dessinerALaTaille(image2_, dessinEquerre);
}

void Form_Chiffrix::creerMenus()
{
    QMenu *fichier = menuBar()->addMenu(QStringLiteral("Fichier"));
    fichier->setObjectName(QStringLiteral("Mnu_Fichier"));
    QAction *quitter = fichier->addAction(QStringLiteral("Quitter"), this, &Form_Chiffrix::questionQuitter);
    quitter->setObjectName(QStringLiteral("SbMnu_Quitter"));
    QAction *mesTables = new QAction(QStringLiteral("Mes ta&bles..."), fichier);
    mesTables->setObjectName(QStringLiteral("SbMnu_Mes_Tables"));
    connect(mesTables, &QAction::triggered, this, [this] { ctx_.windows.show(WindowId::Mes_Tables, true); });
    // Inserted before Quitter, so Mes tables comes first in the Fichier menu.
    fichier->insertAction(quitter, mesTables);
    quitter->setShortcut(Qt::Key_F8);

    QMenu *enseignant = menuBar()->addMenu(QStringLiteral("&Enseignant"));
    enseignant->setObjectName(QStringLiteral("Mnu_Enseignant"));
    modeMaitre_ = enseignant->addAction(QStringLiteral("&Mode maître"), this, &Form_Chiffrix::basculerModeMaitre);
    modeMaitre_->setObjectName(QStringLiteral("SbMnu_Mode_Maitre"));
    modeMaitre_->setShortcut(Qt::Key_F9);
    // Checkable so the menu shows the state that basculerModeMaitre keeps in
    // ctx_.etat.Mode_Maitre.
    modeMaitre_->setCheckable(true);
    QAction *interro = enseignant->addAction(QStringLiteral("Mode Interro projetée"), this, [this] {
        ctx_.etat.tags.Form_Affichage.clear();
        ctx_.windows.show(WindowId::Affichage, true);
    });
    interro->setObjectName(QStringLiteral("SbMnu_Interro"));
    interro->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    enseignant->addSeparator();
    enseignant
        ->addAction(QStringLiteral("Consulter l'historique"), this,
                    [this] { Historique::consulterHistorique(ctx_.launcher); })
        ->setObjectName(QStringLiteral("SbMnu_Consulter_Historique"));
    enseignant
        ->addAction(QStringLiteral("Purger l'historique"), this,
                    [this] { Historique::purgerHistorique(ctx_.messages); })
        ->setObjectName(QStringLiteral("SbMnu_Purger_Historique"));
    enseignant->addSeparator();
    enseignant
        ->addAction(QStringLiteral("Consulter les réponses"), this,
                    [this] { Historique::consulterReponses(ctx_.launcher, ctx_.etat); })
        ->setObjectName(QStringLiteral("SbMnu_Consulter_Reponses"));
    enseignant
        ->addAction(QStringLiteral("Purger les réponses"), this, [this] { Historique::purgerReponses(ctx_.messages); })
        ->setObjectName(QStringLiteral("SbMnu_Purger_Reponses"));
    enseignant->addSeparator();
    enseignant
        ->addAction(QStringLiteral("Bilan de la classe..."), this,
                    [this] { ctx_.windows.show(WindowId::Bilan, false); })
        ->setObjectName(QStringLiteral("SbMnu_Bilan"));
    enseignant->addAction(QStringLiteral("Dossier de la classe..."), this, &Form_Chiffrix::choisirDossierClasse)
        ->setObjectName(QStringLiteral("SbMnu_Dossier_Classe"));
    QAction *etatDossier = enseignant->addAction(QStringLiteral("É&tat du dossier de la classe..."), this, [this] {
        // Checks the current directory and reports each line, with a warning icon unless
        // rapport.bon.
        const EtatDossier::Rapport rapport = EtatDossier::verifier(QDir::currentPath());
        ctx_.messages.message(rapport.lignes.join(QLatin1Char('\n')),
                              rapport.bon ? Icone::Information : Icone::Avertissement, Boutons::Ok,
                              QStringLiteral("État du dossier de la classe"));
    });
    etatDossier->setObjectName(QStringLiteral("SbMnu_Etat_Dossier"));
    enseignant->addAction(QStringLiteral("&Écran de projection..."), this, &Form_Chiffrix::choisirEcranProjection)
        ->setObjectName(QStringLiteral("SbMnu_Ecran_Projection"));
    enseignant->addSeparator();
    enseignant
        ->addAction(QStringLiteral("Accessibi&lité..."), this,
                    [this] {
                        // The password dialog is shown with its tag set to the feature it opens;
                        // F3 does the same for Parametres.
                        ctx_.etat.tags.Form_Mot_De_Passe = TagMotDePasse::Accessibilite;
                        ctx_.windows.show(WindowId::Mot_De_Passe, true);
                    })
        ->setObjectName(QStringLiteral("SbMnu_Accessibilite"));
    // The pupils' facts journals and the fluency time: behind the teacher's password.
    enseignant
        ->addAction(QStringLiteral("&Journaux des tables..."), this,
                    [this] {
                        ctx_.etat.tags.Form_Mot_De_Passe = TagMotDePasse::Journaux_Faits;
                        ctx_.windows.show(WindowId::Mot_De_Passe, true);
                    })
        ->setObjectName(QStringLiteral("SbMnu_Journaux_Faits"));

    QMenu *aide = menuBar()->addMenu(QStringLiteral("Aide"));
    aide->setObjectName(QStringLiteral("Mnu_Aide"));
    QAction *aideAction = aide->addAction(QStringLiteral("&Aide"), this,
                                          [this] { ctx_.windows.show(WindowId::Aide, true); });
    aideAction->setObjectName(QStringLiteral("SbMnu_Aide"));
    aideAction->setShortcut(Qt::Key_F1);
    aide->addSeparator();
    aide->addAction(QStringLiteral("A &propos de Maths à Zoum"), this,
                    [this] { ctx_.windows.show(WindowId::A_Propos, true); })
        ->setObjectName(QStringLiteral("SbMnu_A_Propos"));
}

QPushButton *Form_Chiffrix::boutonModule(int numero) const
{
    // find rather than operator[], so asking for an unknown number adds nothing and gives null.
    auto it = boutons_.find(numero);
    return it == boutons_.end() ? nullptr : it->second;
}

// Looks a frame up by its object name, such as Frame_Rapide.
QGroupBox *Form_Chiffrix::frame(const QString &nom) const { return findChild<QGroupBox *>(nom); }

void Form_Chiffrix::Lancer_Module(int numero)
{
    const Module *module = moduleNumero(numero);
    // An unknown number is ignored; a known one goes to its family's window.
    if (!module)
        return;
    lancer(fenetreDeFamille(module->famille), numero, {});
}

void Form_Chiffrix::lancer(WindowId fenetre, int module, const QString &source)
{
    // Another module starts at its level 1; the window keeps the level of its own module.
    if (auto *jeu = dynamic_cast<FenetreModule *>(ctx_.windows.window(fenetre)))
        jeu->lancer(Lancement{module, 1, joueursInscrits(ctx_.etat, duelDemande(ctx_.etat)), source});
    ctx_.windows.show(fenetre, false);
}

void Form_Chiffrix::lancerQuizz()
{
    QListWidgetItem *choisi = fileQuizz_->currentItem();
    // An item can be current without being selected, so both are required.
    if (!choisi || !choisi->isSelected()) {
        ctx_.messages.message(QStringLiteral("Il faut d'abord choisir un quizz dans la liste ci-dessous..."),
                              Icone::Information);
        return;
    }
    lancer(WindowId::Quizz, kModuleQuizz, choisi->text());
}

void Form_Chiffrix::remplirListeQuizz()
{
    // The current quizz is remembered by its text and made current again after the refill if that
    // name is still listed; otherwise nothing is current.
    const QString choisi = fileQuizz_->currentItem() ? fileQuizz_->currentItem()->text() : QString();
    fileQuizz_->clear();
    fileQuizz_->addItems(TextFiles::matching(QStringLiteral("*.qiz")));
    const auto retrouve = fileQuizz_->findItems(choisi, Qt::MatchExactly);
    if (!choisi.isEmpty() && !retrouve.isEmpty())
        fileQuizz_->setCurrentItem(retrouve.first());
}

bool Form_Chiffrix::demanderQuitter()
{
    // Only Oui counts; any other reply keeps the program open.
    return ctx_.messages.message(QStringLiteral("Voulez-vous quitter Maths à Zoum ?"), Icone::Question, Boutons::OuiNon,
                                 QStringLiteral("Quitter Maths à zoum")) == Reponse::Oui;
}

void Form_Chiffrix::questionQuitter()
{
    if (demanderQuitter())
        emit finDemandee();
}

void Form_Chiffrix::closeEvent(QCloseEvent *evenement)
{
    // Closing the window asks the same question; a refusal ignores the close, and an acceptance
    // also emits finDemandee.
    if (demanderQuitter()) {
        evenement->accept();
        emit finDemandee();
    } else {
        evenement->ignore();
    }
}

void Form_Chiffrix::basculerModeMaitre()
{
    // Mode_Maitre switches between 0 and 1 and the menu's check follows. Turning it on shows one
    // extra message, and the right-click hint is shown both ways.
    if (ctx_.etat.Mode_Maitre == 1) {
        ctx_.etat.Mode_Maitre = 0;
        modeMaitre_->setChecked(false);
    } else {
        ctx_.etat.Mode_Maitre = 1;
        modeMaitre_->setChecked(true);
        ctx_.messages.message(QStringLiteral("Mode maître activé"), Icone::Information);
    }
    ctx_.messages.message(QStringLiteral("Dans chaque module, cliquez avec le bouton droit de la souris pour accéder "
                                         "aux fonctions du mode maitre..."),
                          Icone::Information);
}

void Form_Chiffrix::choisirDossierClasse()
{
    const auto dossier = ctx_.messages.chooseFolder(QStringLiteral("Dossier de la classe"), QDir::currentPath());
    // Cancelling the folder chooser changes nothing.
    if (!dossier)
        return;
    // An error text means the folder could not be entered; it is shown and nothing else changes.
    if (const auto erreur = Folders::entrerDansDossierClasse(*dossier, Folders::exemples(),
                                                             Folders::Exemples::SiChoisi)) {
        ctx_.messages.message(*erreur, Icone::Erreur);
        return;
    }
    // From here the current directory is the chosen folder, and the quizz list is filled again.
    remplirListeQuizz();
    const auto reglages = Reglages::ouvrir();
    const QString nom = QDir::toNativeSeparators(QDir::currentPath());
    // When the settings cannot be opened or cannot keep the folder, the program still works in it
    // until it closes, as the warning says.
    if (!reglages || !Folders::retenirDossierClasse(*reglages, QDir::currentPath())) {
        ctx_.messages.message(QStringLiteral("Chiffrix travaille dans le dossier « %1 » jusqu'à sa fermeture, mais ne "
                                             "peut pas le retenir dans ses réglages (%2).")
                                  .arg(nom, QDir::toNativeSeparators(Reglages::cheminParDefaut())),
                              Icone::Avertissement);
        return;
    }
    ctx_.messages.message(QStringLiteral("Le dossier de la classe est maintenant « %1 ». Chiffrix y travaille, et "
                                         "chaque fois qu'il est lancé depuis le menu des applications.")
                              .arg(nom),
                          Icone::Information);
}

// The teacher picks the screen of the projected quiz by its number; kept in the user's settings.
void Form_Chiffrix::choisirEcranProjection()
{
    const QStringList ecrans = Form_Affichage::identifiantsEcrans();
    // Index of the screen this window is on, among the application's screens.
    const int principal = int(QGuiApplication::screens().indexOf(screen()));
    const int projection = EcranProjection::choisir(ecrans, principal, Form_Affichage::ecranChoisi());
    const QString titre = QStringLiteral("Écran de projection");
    // The prompt proposes projection + 1, so the teacher types numbers from 1, while the choice
    // lireNumero returns indexes ecrans from 0 through at.
    const auto texte = ctx_.messages.askText(QStringLiteral("Les écrans de cet ordinateur :\n") +
                                                 EcranProjection::liste(ecrans, principal, projection) +
                                                 QStringLiteral("\n\nNuméro de l'écran où projeter l'interro :"),
                                             titre, QString::number(projection + 1));
    if (!texte)
        return;
    const auto choix = EcranProjection::lireNumero(*texte, int(ecrans.size()));
    if (!choix) {
        ctx_.messages.message(QStringLiteral("Tapez le numéro d'un écran, de 1 à %1.").arg(ecrans.size()),
                              Icone::Avertissement, Boutons::Ok, titre);
        return;
    }
    const auto reglages = Reglages::ouvrir();
    // The screen's identifier, not its number, is stored under EcranProjection::kCle.
    if (reglages)
        reglages->setValue(EcranProjection::kCle, ecrans.at(*choix));
    // A settings file that cannot open and one that cannot be synced give the same warning.
    if (!reglages || !Reglages::synchroniser(*reglages))
        ctx_.messages.message(QStringLiteral("Chiffrix ne peut pas retenir cet écran dans ses réglages."),
                              Icone::Avertissement, Boutons::Ok, titre);
}

void Form_Chiffrix::choisirNbJoueurs(int nombre)
{
    // Checks the radio button too, since keys 1 and 2 call this as well as clicks.
    nbJoueurs_[nombre - 1]->setChecked(true);
    ctx_.etat.tags.Form_Rapide = QString::number(nombre);
    // The names dialog opens by itself only while its tag is empty. Setting it to kNomsDemandes,
    // as a name button also sets it, stops a later change of the count from reopening the dialog.
    if (ctx_.etat.tags.Form_Noms_Joueurs.isEmpty()) {
        ctx_.etat.tags.Form_Noms_Joueurs = Tags::kNomsDemandes;
        montrerNomsJoueurs();
    }
}

void Form_Chiffrix::nommerBoutonsJoueurs()
{
    for (int i = 1; i <= 2; ++i) {
        // An empty name leaves the button's text unchanged.
        if (!ctx_.etat.Nom_Joueur[i].isEmpty())
            Bouton_Nom_Joueur(i)->setText(ctx_.etat.Nom_Joueur[i]);
    }
}

void Form_Chiffrix::montrerNomsJoueurs() { ctx_.windows.show(WindowId::Noms_Joueurs, true); }

bool Form_Chiffrix::toucheAppuyee(QKeyEvent *touche)
{
    const int cle = touche->key();
    // The keypad flag is dropped so the tests on C compare only the real modifiers.
    const Qt::KeyboardModifiers mods = touche->modifiers() & ~Qt::KeypadModifier;
    switch (cle) {
    case Qt::Key_Escape:
        // A held ESC asks only once, yet every ESC press, repeated or not, is consumed.
        if (!touche->isAutoRepeat())
            questionQuitter();
        return true;
    case Qt::Key_F3:
        ctx_.etat.tags.Form_Mot_De_Passe = TagMotDePasse::Parametres;
        ctx_.windows.show(WindowId::Mot_De_Passe, true);
        return true;
    case Qt::Key_1:
    case Qt::Key_2:
        choisirNbJoueurs(cle == Qt::Key_1 ? 1 : 2);
        return true;
    // Handled before the letter lookup. Alone, C starts module 14, and with Ctrl+Shift it opens
    // the calculator. Any other modifiers are consumed and do nothing.
    case Qt::Key_C:
        if (mods == Qt::NoModifier)
            Lancer_Module(14);
        else if (mods == (Qt::ControlModifier | Qt::ShiftModifier))
            ctx_.launcher.startCalculator();
        return true;
    // Q goes to lancerQuizz, which needs a chosen quizz; the letter lookup below also skips module
    // 24 for that reason.
    case Qt::Key_Q:
        lancerQuizz();
        return true;
    default:
        break;
    }
    if (cle >= Qt::Key_A && cle <= Qt::Key_Z) {
        // Any other letter starts the module it belongs to; a letter with no module falls through
        // unconsumed.
        if (const Module *module = moduleLettre(QChar(cle)); module && module->numero != 24) {
            Lancer_Module(module->numero);
            return true;
        }
    }
    // Unconsumed keys go on to their normal handling.
    return false;
}

void Form_Chiffrix::Effacer_Surbrillance()
{
    // Unbolds every module button, the quizz button included.
    for (auto &[numero, bouton] : boutons_) {
        QFont f = bouton->font();
        f.setBold(false);
        bouton->setFont(f);
    }
}

void Form_Chiffrix::surbrillanceFrames(QGroupBox *seule, bool garderAutres)
{
    // Only the three family frames take part; the quizz and players frames are never bolded. With
    // garderAutres only seule changes, and without it every other frame is unbolded, so a null
    // seule unbolds all three.
    for (QGroupBox *frame : {frameRapide_, frameEfficace_, frameTatonner_}) {
        if (frame != seule && garderAutres)
            continue;
        QFont f = frame->font();
        f.setBold(frame == seule);
        frame->setFont(f);
    }
}

void Form_Chiffrix::agiterImage(QLabel *image)
{
    if (!ctx_.etat.accessibilite.animations)
        return; // the pupil asked for no motion
    // Each hover moves the image one more random step from where it is, the step converted from
    // twips to pixels; the next layout puts it back.
    const QPointF pas = secousse(ctx_.random, Arrondi::PartieEntiere);
    image->move(image->pos() + QPoint(twips(pas.x()), twips(pas.y())));
}

void Form_Chiffrix::varierTitre()
{
    if (!ctx_.etat.accessibilite.animations)
        return; // the pupil asked for no motion
    static const QString variantes[8] = {QStringLiteral("Maths à Zoum..."), QStringLiteral("Maths à zOum..."),
                                         QStringLiteral("Maths à zoUm..."), QStringLiteral("Maths à zouM..."),
                                         QStringLiteral("Maths à Zoum !"),  QStringLiteral("Maths à zOum !"),
                                         QStringLiteral("Maths à zoUm !"),  QStringLiteral("Maths à zouM !")};
    // An index into the eight variants, kept there by qBound; the title changes only when a second
    // draw times 5 exceeds 4, that is, when that draw is above 0.8.
    const int k = static_cast<int>(8 * ctx_.random.draw());
    if (ctx_.random.draw() * 5 > 4)
        label1_->setText(variantes[qBound(0, k, 7)]);
}

QWidget *Form_Chiffrix::sousLePointeur(const QPoint &global) const
{
    // childAt finds the deepest child under the point, passing over widgets transparent for mouse
    // events such as the letters and the watermark; a point on no child gives the background.
    QWidget *controle = fond_->childAt(fond_->mapFromGlobal(global));
    return controle ? controle : fond_;
}

void Form_Chiffrix::survol(QObject *objet)
{
    // Entering a family frame bolds it alone and unbolds every button; the bare background unbolds
    // everything.
    if (objet == frameRapide_ || objet == frameEfficace_ || objet == frameTatonner_) {
        Effacer_Surbrillance();
        surbrillanceFrames(static_cast<QGroupBox *>(objet), false);
    } else if (objet == fond_) {
        Effacer_Surbrillance();
        surbrillanceFrames(nullptr, false);
    } else if (objet == image1_) {
        agiterImage(image2_);
    } else if (objet == image2_) {
        agiterImage(image1_);
        Effacer_Surbrillance();
    } else if (objet == label1_) {
        varierTitre();
    } else if (auto *bouton = qobject_cast<QPushButton *>(objet); bouton && bouton != boutonQuizz_) {
        Effacer_Surbrillance();
        QFont f = bouton->font();
        f.setBold(true);
        bouton->setFont(f);
        if (bouton->parent() == frameRapide_)
            surbrillanceFrames(frameRapide_, true);
    }
}

bool Form_Chiffrix::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::MouseMove) {
        // A move that a button or a frame leaves unused travels up to its frame and the
        // background: only the control under the pointer reacts, once.
        if (objet == sousLePointeur(static_cast<QMouseEvent *>(evenement)->globalPosition().toPoint()))
            survol(objet);
    } else if (evenement->type() == QEvent::MouseButtonDblClick) {
        // A double-click on either player-count option opens the names dialog and is consumed.
        if (objet == nbJoueurs_[0] || objet == nbJoueurs_[1]) {
            montrerNomsJoueurs();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// Measured on the window itself rather than on its central area, which is laid out only once shown.
double Form_Chiffrix::largeurExterieure() const { return pixelsEnTwips(width()) + kBordsTwips; }

double Form_Chiffrix::hauteurExterieure() const
{
    // The menu bar's hinted height is taken out before converting, as the constructor and disposer
    // add it back in pixels.
    return pixelsEnTwips(height() - menuBar()->sizeHint().height()) + kCadreVerticalTwips;
}

void Form_Chiffrix::resizeEvent(QResizeEvent *evenement)
{
    QMainWindow::resizeEvent(evenement);
    // Every resize lays the window out again, after the base class has handled it.
    disposer();
}

void Form_Chiffrix::disposer()
{
    // Nothing is placed while minimized.
    if (isMinimized())
        return;
    const double W = largeurExterieure();
    const double H = hauteurExterieure();
    const DispositionChiffrix d = disposerChiffrix(W, H);
    // Below the minimum in width or height, the minimum size is set and the window grows to it in
    // the short dimension only, keeping the other. When the resize does not take, layout stops
    // here.
    if (d.nouvelleLargeur || d.nouvelleHauteur) {
        const int menu = menuBar()->sizeHint().height();
        const int largeur = d.nouvelleLargeur ? twips(*d.nouvelleLargeur - kBordsTwips) : width();
        const int hauteur = d.nouvelleHauteur ? twips(*d.nouvelleHauteur - kCadreVerticalTwips) + menu : height();
        setMinimumSize(twips(DispositionChiffrix::kLargeurMini - kBordsTwips),
                       twips(DispositionChiffrix::kHauteurMini - kCadreVerticalTwips) + menu);
        resize(largeur, hauteur);
        if (size() != QSize(largeur, hauteur))
            return;
    }
    // Both sizes are clamped because the first call returned without checking the height when the
    // width was short. At 9000 x 7500, for example, it asked for width 9800, and after the resize
    // this lays out at 9800 x 7500.
    const DispositionChiffrix e = disposerChiffrix(qMax(W, DispositionChiffrix::kLargeurMini),
                                                   qMax(H, DispositionChiffrix::kHauteurMini));
    placerRect(frameRapide_, e.frameRapide);
    placerRect(frameJoueurs_, e.frameJoueurs);
    placerRect(boutonsNom_[0], e.boutonNom1);
    placerRect(boutonsNom_[1], e.boutonNom2);
    placerRect(frameEfficace_, e.frameEfficace);
    placerRect(frameTatonner_, e.frameTatonner);
    placerRect(labelFond_, e.labelFond);
    placerRect(frameQuizz_, e.frameQuizz);
    placerRect(boutonQuizz_, e.boutonQuizz);
    placerRect(fileQuizz_, e.fileQuizz);
    placerRect(image1_, e.image1);
    placerRect(image2_, e.image2);
    placerRect(boutonQuitter_, e.boutonQuitter);
    // Pairs each family's modules, in catalogue order, with the rectangles by rank, stopping at
    // the shorter list.
    auto placerColonne = [this](Famille famille, const std::vector<QRectF> &rectangles) {
        const std::vector<const Module *> modules = modulesDeFamille(famille);
        for (std::size_t rang = 0; rang < modules.size() && rang < rectangles.size(); ++rang)
            placerRect(boutons_[modules[rang]->numero], rectangles[rang]);
    };
    placerColonne(Famille::Rapide, e.boutonsRapide);
    placerColonne(Famille::Efficace, e.boutonsEfficace);
    placerColonne(Famille::Tatonner, e.boutonsTatonner);
    // Each letter goes to the left edge of its frame on its button's line; boutons_[numero] relies
    // on each letter having a button of the same number.
    for (auto &[numero, lettre] : lettres_) {
        if (numero == 24)
            continue;
        const QRect bouton = boutons_[numero]->geometry();
        lettre->setGeometry(0, bouton.top(), twips(495), twips(420)); // the letter's whole line
    }
    update();
}
