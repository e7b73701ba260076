/*
 * Shows one test at a time to the class in a frameless full-screen window. On each show the
 * program requests, Activation loads the file named in the shared tags (interros.txt by default)
 * with the list and first-test passes, fills the list of titles and loads the first test.
 * Charger_Test reloads a chosen test through the selection pass. Buttons and function keys step
 * through questions and answers, while disposer and ajusterHauteurs re-place the controls after
 * each resize, font change or new text.
 */
#include "projection/form_affichage.h"

#include "projection/dessins_affichage.h"
#include "projection/ecran_projection.h"
#include "shell/app_context.h"
#include "shell/clavier.h"
#include "shell/etat_partage.h"
#include "shell/platform/messages.h"
#include "shell/reglages.h"
#include "shell/ui.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
const QString kFichierPrepare = QStringLiteral("interros.txt");
const QColor kJaune(255, 255, 0);
const QColor kVert(0, 192, 0);
// The system colour of active window borders.
const QColor kBordActif(212, 208, 200);

void placerRect(QWidget *w, const QRectF &r) { placer(w, r.left(), r.top(), r.width(), r.height()); }

} // namespace

// The order matters: the controls must exist before the key filter and disposer use them, and the
// designed client size is set before maximizing, so the first layout has a size to work from.
Form_Affichage::Form_Affichage(AppContext &contexte, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), ctx_(contexte)
{
    // Made for the whole class: the sizes of one pupil's settings do not apply here.
    const ApparenceNaturelle naturelle;
    garderTaillesNaturelles(this);
    setObjectName(QStringLiteral("Form_Affichage"));
    setWindowTitle(QStringLiteral("Chiffrix-Présentation"));
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25));
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::black);
    setPalette(fond);
    setAutoFillBackground(true);
    creerControles();
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheAppuyee(touche); });
    tailleClient(this, 12060, 8745);
    setWindowState(Qt::WindowMaximized);
    disposer();
}

QLabel *Form_Affichage::creerLabel(const QString &nom, const QString &texte, const QColor &couleur,
                                   const QFont &policeLabel, Qt::Alignment alignement)
{
    auto *label = new QLabel(texte, this);
    label->setObjectName(nom);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignement | Qt::AlignTop);
    label->setFont(policeLabel);
    QPalette couleurs = label->palette();
    couleurs.setColor(QPalette::WindowText, couleur);
    label->setPalette(couleurs);
    return label;
}

QPushButton *Form_Affichage::creerBouton(const QString &nom, const QString &texte, void (Form_Affichage::*action)())
{
    auto *bouton = new QPushButton(texte, this);
    bouton->setObjectName(nom);
    bouton->setAutoDefault(false);
    // The member pointer lets each button call its own action, QWidget::hide included for Quitter.
    connect(bouton, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    return bouton;
}

void Form_Affichage::creerControles()
{
    // Created from the back to the front: the bubble lies behind the turtle's words.
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));

    Label_Titre = creerLabel(QStringLiteral("Label_Titre"), QStringLiteral("Titre"), kJaune,
                             police(kTNR, 48, false, false, true), Qt::AlignHCenter);
    Label_Question = creerLabel(QStringLiteral("Label_Question"), QStringLiteral("3 + 7 = "), Qt::white,
                                police(kTNR, kPoliceQuestionDessin), Qt::AlignHCenter);
    Label_Reponse = creerLabel(QStringLiteral("Label_Reponse"), QStringLiteral("10"), kVert, police(kTNR, 90),
                               Qt::AlignHCenter);
    Label_No_Question = creerLabel(QStringLiteral("Label_No_Question"), QStringLiteral("Question"), kJaune,
                                   police(kTNR, 26.25), Qt::AlignLeft);
    Label_Tortue = creerLabel(QStringLiteral("Label_Tortue"), QStringLiteral("Calcule de tête..."), kJaune,
                              police(kTNR, 36, false, true), Qt::AlignHCenter);

    Combo_Modules = new QComboBox(this);
    Combo_Modules->setObjectName(QStringLiteral("Combo_Modules"));
    // Editable with NoInsert, the list can show a prompt text, and typed text never adds an item.
    Combo_Modules->setEditable(true);
    Combo_Modules->setInsertPolicy(QComboBox::NoInsert);
    Combo_Modules->setEditText(QStringLiteral("Liste des modules"));
    Combo_Modules->setAccessibleName(QStringLiteral("Liste des modules"));
    Combo_Modules->lineEdit()->setAccessibleName(QStringLiteral("Liste des modules"));
    // activated fires only on the user's choice. Code that sets the index itself calls
    // Charger_Test directly, so a test is never loaded twice.
    connect(Combo_Modules, &QComboBox::activated, this, &Form_Affichage::Charger_Test);

    Bouton_Interro = creerBouton(QStringLiteral("Bouton_Interro"), QStringLiteral("&Interro (F1)"),
                                 &Form_Affichage::Poser_Question);
    Bouton_Correction = creerBouton(QStringLiteral("Bouton_Correction"), QStringLiteral("&Réponse (F2)"),
                                    &Form_Affichage::Montrer_Reponse);
    Bouton_RAZ = creerBouton(QStringLiteral("Bouton_RAZ"), QStringLiteral("R.A.&Z. (F5)"),
                             &Form_Affichage::Remise_A_Zero);
    Bouton_Petit = creerBouton(QStringLiteral("Bouton_Petit"), QStringLiteral("<< (F7)"),
                               &Form_Affichage::Police_Plus_Petite);
    Bouton_Grand = creerBouton(QStringLiteral("Bouton_Grand"), QStringLiteral(">> (F8)"),
                               &Form_Affichage::Police_Plus_Grande);
    Bouton_Petit->setAccessibleName(QStringLiteral("Texte plus petit (F7)"));
    Bouton_Grand->setAccessibleName(QStringLiteral("Texte plus grand (F8)"));
    Bouton_Quitter = creerBouton(QStringLiteral("Bouton_Quitter"), QStringLiteral("&Quitter (ESC)"), &QWidget::hide);

    Label_Aide = creerLabel(QStringLiteral("Label_Aide"), QStringLiteral("<<F9              F10>>"), kBordActif, font(),
                            Qt::AlignHCenter);
    // Word wrap is turned back off for the help line only; creerLabel turns it on for every label.
    Label_Aide->setWordWrap(false);
}

bool Form_Affichage::toucheAppuyee(QKeyEvent *touche)
{
    // Returns true for each key it acts on and false for any other.
    switch (touche->key()) {
    case Qt::Key_F1:
        Poser_Question();
        return true;
    case Qt::Key_F2:
        Montrer_Reponse();
        return true;
    case Qt::Key_F5:
        Remise_A_Zero();
        return true;
    case Qt::Key_F7:
        Police_Plus_Petite();
        return true;
    case Qt::Key_F8:
        Police_Plus_Grande();
        return true;
    case Qt::Key_F9:
        Test_Precedent();
        return true;
    case Qt::Key_F10:
        Test_Suivant();
        return true;
    case Qt::Key_F6:
        Ecran_Suivant();
        return true;
    case Qt::Key_Escape:
        hide();
        return true;
    default:
        return false;
    }
}

void Form_Affichage::showEvent(QShowEvent *evenement)
{
    QWidget::showEvent(evenement);
    // A spontaneous show from the window system keeps the current test and position; only a show
    // the program requests reloads the file.
    if (evenement->spontaneous())
        return;
    Activation();
}

QStringList Form_Affichage::identifiantsEcrans()
{
    QStringList ecrans;
    for (const QScreen *ecran : QGuiApplication::screens())
        ecrans << EcranProjection::identifiant(ecran->name(), ecran->size());
    return ecrans;
}

QString Form_Affichage::ecranChoisi()
{
    const auto reglages = Reglages::ouvrir();
    return reglages ? reglages->value(EcranProjection::kCle).toString() : QString();
}

// The screen the teacher chose, else the one the main window is not on (the projector).
void Form_Affichage::occuperEcran()
{
    const QWidget *ouvreur = QApplication::activeWindow();
    // The active window at opening stands for the main window; when there is none, or it is this
    // window, the primary screen is used instead.
    const QScreen *principal = ouvreur && ouvreur != this ? ouvreur->screen() : QGuiApplication::primaryScreen();
    // indexOf gives -1 when that screen is not listed; choisir then falls back to the first screen
    // unless a saved choice matches.
    const int i = EcranProjection::choisir(identifiantsEcrans(), int(QGuiApplication::screens().indexOf(principal)),
                                           ecranChoisi());
    if (i >= 0)
        occuperEcran(QGuiApplication::screens().at(i));
}

void Form_Affichage::occuperEcran(QScreen *ecran)
{
    // The window is moved to the screen only when it is on a different one. The geometry then
    // covers the whole screen, and the full-screen flag is added to the state without clearing the
    // others.
    if (ecran != screen())
        setScreen(ecran);
    setGeometry(ecran->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
}

// The screen is chosen before the window is shown, so that it opens there.
void Form_Affichage::setVisible(bool visible)
{
    // Only a change from hidden to shown picks a screen, so showing the window again while it is
    // visible keeps it where it is.
    if (visible && !isVisible())
        occuperEcran();
    QWidget::setVisible(visible);
}

// Among the screens of one desktop (a laptop and its projector): a screen of another X display
// could only be reached by making the window anew, which hides it and so would end the
// projection; the teacher's choice of screen reaches it at the next opening.
void Form_Affichage::Ecran_Suivant()
{
    const QList<QScreen *> ecrans = screen()->virtualSiblings();
    const int i = EcranProjection::suivant(int(ecrans.size()), int(ecrans.indexOf(screen())));
    // With a single sibling, the next index is the current screen, so nothing moves.
    if (i >= 0 && ecrans.at(i) != screen())
        occuperEcran(ecrans.at(i));
}

void Form_Affichage::resizeEvent(QResizeEvent *evenement)
{
    QWidget::resizeEvent(evenement);
    disposer();
}

void Form_Affichage::disposer()
{
    const ApparenceNaturelle naturelle;
    // The window's pixel size is converted to twips, the unit the layout rectangles use.
    disposition_ = disposerAffichage(pixelsEnTwips(width()), pixelsEnTwips(height()));
    const DispositionAffichage &d = disposition_;
    placerRect(Label_Titre, d.labelTitre);
    placerRect(Label_Question, d.labelQuestion);
    placerRect(Label_Reponse, d.labelReponse);
    placerRect(Label_No_Question, d.labelNoQuestion);
    placerRect(Label_Tortue, d.labelTortue);
    placerRect(Label_Aide, d.labelAide);
    placerRect(Combo_Modules, d.comboModules);
    placerRect(Bouton_Interro, d.boutonInterro);
    placerRect(Bouton_Correction, d.boutonCorrection);
    placerRect(Bouton_RAZ, d.boutonRAZ);
    placerRect(Bouton_Petit, d.boutonPetit);
    placerRect(Bouton_Grand, d.boutonGrand);
    placerRect(Bouton_Quitter, d.boutonQuitter);
    placerRect(Image1, d.image1);
    placerRect(Image2, d.image2);
    // The pictures are redrawn only when their label size changed, so a resize that keeps their
    // size redraws nothing.
    if (Image1->pixmap().size() != Image1->size())
        Image1->setPixmap(dessinTortue(Image1->size()));
    if (Image2->pixmap().size() != Image2->size())
        Image2->setPixmap(dessinBulle(Image2->size()));
    // This comes last because it reads the label widths just placed.
    ajusterHauteurs();
}

// The large labels grow downwards when their text needs more lines or a larger font than the
// design height allows, so that no question or answer is ever cut. The answer stands below the
// question's wrapped lines and above the bubble; when the teacher's size leaves no room for both,
// the question is shown smaller (a shorter question gets the chosen size back).
void Form_Affichage::ajusterHauteurs()
{
    const ApparenceNaturelle naturelle;
    const auto hauteurTexte = [](QLabel *label) {
        // An empty label needs no text height, so only its design height counts.
        return label->text().isEmpty() ? 0 : label->heightForWidth(label->width());
    };
    const auto hauteurPour = [&](QLabel *label, const QRectF &place) {
        // A label is never made shorter than its design height in pixels.
        return std::max(twips(place.height()), hauteurTexte(label));
    };
    Label_Titre->resize(Label_Titre->width(), hauteurPour(Label_Titre, disposition_.labelTitre));

    // Room for one line of the answer is kept while the question alone is shown.
    const int hauteurReponse = std::max(hauteurPour(Label_Reponse, disposition_.labelReponse),
                                        Label_Reponse->fontMetrics().height());
    const int hautDessin = twips(disposition_.labelReponse.top());
    const int limite = twips(disposition_.image2.top());
    // The answer's top is the design top or just under the question's wrapped text, whichever is
    // lower.
    const auto hautReponse = [&] { return std::max(hautDessin, Label_Question->y() + hauteurTexte(Label_Question)); };
    double taille = policeQuestion_;
    Label_Question->setFont(police(kTNR, taille));
    // From the chosen size s, the question tries s − 2, s − 4 and so on, never going below
    // kPoliceQuestionMini, until the answer fits above the bubble. policeQuestion_ itself is not
    // changed, so the next question starts again from the chosen size.
    while (hautReponse() + hauteurReponse > limite && taille > kPoliceQuestionMini) {
        taille = std::max(kPoliceQuestionMini, taille - 2);
        Label_Question->setFont(police(kTNR, taille));
    }
    // The question's height is measured only after its final font is set.
    Label_Question->resize(Label_Question->width(), hauteurPour(Label_Question, disposition_.labelQuestion));
    Label_Reponse->setGeometry(Label_Reponse->x(), hautReponse(), Label_Reponse->width(), hauteurReponse);
}

void Form_Affichage::signalerEchec()
{
    ctx_.messages.message(QStringLiteral("pb de chargement du questionnaire"), Icone::Erreur);
}

void Form_Affichage::Activation()
{
    QString &fichier = ctx_.etat.tags.Form_Affichage;
    // An empty tag means the prepared file interros.txt. The name is written back into the tag, so
    // Charger_Test reads the same file.
    if (fichier.isEmpty())
        fichier = kFichierPrepare;

    const PasseListe liste = passeListe(fichier, questions_);
    {
        // While the list is refilled, its signals are blocked, so no slot connected to it runs.
        const QSignalBlocker silence(Combo_Modules);
        Combo_Modules->clear();
        Combo_Modules->addItems(liste.titres);
    }
    if (liste.echec)
        signalerEchec();

    // This pass overwrites questions_ with the first test, and its title is shown even when the
    // list came out empty.
    const PassePremierTest premier = passePremierTest(fichier, questions_);
    if (premier.titre)
        Label_Titre->setText(*premier.titre);
    if (premier.echec)
        signalerEchec();

    // When there are titles, the first is selected and loaded again through the selection pass,
    // which also resets the test on show when the title is found.
    if (Combo_Modules->count() > 0) {
        const QSignalBlocker silence(Combo_Modules);
        Combo_Modules->setCurrentIndex(0);
        Charger_Test(0);
    }

    // The reset is repeated here because Charger_Test resets only when the title is found, and it
    // is not called for an empty list.
    No_Question_ = 0;
    Label_Question->clear();
    Label_Tortue->clear();
    Label_Reponse->clear();
    ajusterHauteurs();
}

void Form_Affichage::Charger_Test(int index)
{
    const QString titre = Combo_Modules->itemText(index);
    // The search goes by title, so when two tests share a title, the first one is always loaded.
    const PasseSelection selection = passeSelection(ctx_.etat.tags.Form_Affichage, titre, questions_);
    if (selection.trouve) {
        Label_Titre->setText(titre);
        // Only a found test replaces the title and resets the count; after a failed search,
        // questions_ holds whatever the pass read.
        Remise_A_Zero();
    }
    if (selection.echec)
        signalerEchec();
}

void Form_Affichage::Test_Precedent()
{
    const int index = Combo_Modules->currentIndex();
    // Nothing happens at the first test or with an empty list (index -1).
    if (index <= 0)
        return;
    Combo_Modules->setCurrentIndex(index - 1);
    Charger_Test(index - 1);
}

void Form_Affichage::Test_Suivant()
{
    const int index = Combo_Modules->currentIndex();
    // Nothing happens at the last title, or with an empty list (index -1).
    if (index < 0 || index >= Combo_Modules->count() - 1)
        return;
    Combo_Modules->setCurrentIndex(index + 1);
    Charger_Test(index + 1);
}

void Form_Affichage::Poser_Question()
{
    // The first F1 only shows Prêts, and the next poses question 1. After Remise_A_Zero the
    // turtle's label is empty again, so the cycle starts over.
    if (No_Question_ == 0 && Label_Tortue->text().isEmpty()) {
        Label_Tortue->setText(QStringLiteral("Prêts"));
        return;
    }
    // After question 10 the count stays at 10.
    if (No_Question_ >= 10) {
        Label_Tortue->setText(QStringLiteral("Posez vos crayons"));
        return;
    }
    ++No_Question_;
    Label_Tortue->setText(QStringLiteral("Calculez de tête !"));
    Label_Question->setText(questions_.Enonces[No_Question_]);
    Label_No_Question->setText(QStringLiteral("Question n° ") + QString::number(No_Question_));
    Label_Reponse->clear();
    // A new question leaves correction mode, so the next F2 shows this question's answer instead
    // of moving on.
    Correction_En_Cours_ = 0;
    ajusterHauteurs();
}

void Form_Affichage::Montrer_Reponse()
{
    Label_Tortue->setText(QStringLiteral("Voici la correction..."));
    // The first F2 after a question enters correction mode and shows its answer. Each further F2
    // moves on to the next question with its answer; past question 9 it stays put and shows the
    // closing message. Example: after question 3, F2 shows answer 3, and F2 again shows question 4
    // with its answer.
    if (Correction_En_Cours_ != 1)
        Correction_En_Cours_ = 1;
    else if (No_Question_ > 9)
        Label_Tortue->setText(QStringLiteral("Posez vos crayons"));
    else
        ++No_Question_;
    Label_Question->setText(questions_.Enonces[No_Question_]);
    Label_Reponse->setText(questions_.Solutions[No_Question_]);
    ajusterHauteurs();
}

void Form_Affichage::Remise_A_Zero()
{
    // Back to the state before the first question: count 0 and every label but the title empty, so
    // the next F1 shows Prêts.
    No_Question_ = 0;
    Label_Question->clear();
    Label_Tortue->clear();
    Label_Reponse->clear();
    Label_No_Question->clear();
    ajusterHauteurs();
}

void Form_Affichage::Police_Plus_Petite() { changerPoliceQuestion(-2); }

void Form_Affichage::Police_Plus_Grande() { changerPoliceQuestion(2); }

void Form_Affichage::changerPoliceQuestion(double ecart)
{
    // The size changes in steps of 2 points and stays between kPoliceQuestionMini and
    // kPoliceQuestionMaxi. ajusterHauteurs may still show the question smaller when space runs
    // short.
    policeQuestion_ = std::clamp(policeQuestion_ + ecart, kPoliceQuestionMini, kPoliceQuestionMaxi);
    ajusterHauteurs();
}
