/*
 * Builds and runs the level chooser: five options (levels 1 to 4 and the personalised level 0), a
 * frame of two sliders and a yes/no choice for level 0, an explanation label and two buttons.
 * Showing goes through setVisible, which either applies the level named in the shared Form_Niveau
 * tag without appearing or opens on the current level; it then fits the personalised frame to the
 * current module. Clicks, F1 to F4, Enter and hovering all go through choisirNiveau,
 * montrerExplication and Appliquer_Niveau, which write the parameters and the shared current level
 * and relabel the module windows.
 */
#include "levels/form_niveau.h"

#include "levels/appliquer_niveau.h"
#include "levels/style_cadres.h"
#include "levels/table_niveaux.h"
#include "shell/app_context.h"
#include "shell/clavier.h"
#include "shell/etat_partage.h"
#include "shell/fenetre_module.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/nombres.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

const QString kTNR = QStringLiteral("Times New Roman");
const QString kMSSansSerif = QStringLiteral("MS Sans Serif");

QFont policeFenetre() { return police(kMSSansSerif, 8.25, true); }

} // namespace

Form_Niveau::Form_Niveau(AppContext &contexte, QWidget *parent) : QWidget(parent, Qt::Dialog), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Niveau"));
    setWindowTitle(QStringLiteral("Choisis ton niveau..."));
    setFont(policeFenetre());
    setFixedSize(twips(7200), twips(4650));
    setStyleSheet(styleCadres());
    // creerControles fills options_ and the slider and label pointers that every other method
    // dereferences, so it must run before anything can show the window.
    creerControles();
    new KeyFilter(this, [this](QKeyEvent *touche) { return toucheAppuyee(touche); });
    centrerSurEcran(this);
}

QRadioButton *Form_Niveau::creerOption(QGroupBox *frame, int k, double haut)
{
    auto *option = new QRadioButton(commentaireNiveau(k), frame);
    option->setObjectName(QStringLiteral("Niveau_%1").arg(k));
    option->setFont(police(kMSSansSerif, 12));
    placer(option, 360, haut, 4000, 375);
    option->setMouseTracking(true);
    option->installEventFilter(this);
    // Only the option being checked reacts; the option losing its check in the same frame emits
    // toggled(false), which is ignored.
    connect(option, &QRadioButton::toggled, this, [this, k](bool coche) {
        if (coche)
            choisirNiveau(k);
    });
    // Option k is stored at index k, 0 to 4, so choisirNiveau, eventFilter and setVisible can
    // index options_ by a level number.
    options_[k] = option;
    return option;
}

QScrollBar *Form_Niveau::creerCurseur(QWidget *parent, const QString &nom, int maximum, int valeur, double haut)
{
    auto *curseur = new QScrollBar(Qt::Horizontal, parent);
    curseur->setObjectName(nom);
    // Values run from 1 to the given maximum, so a slider never reports 0; Scroll1 starts at 7 of
    // 20 and Scroll2 at 10 of 30.
    curseur->setRange(1, maximum);
    curseur->setValue(valeur);
    curseur->setSingleStep(1);
    curseur->setPageStep(5);
    placer(curseur, 120, haut, 1575, 255);
    return curseur;
}

QLabel *Form_Niveau::creerValeur(QWidget *parent, const QString &nom, QScrollBar *curseur, double haut)
{
    auto *valeur = new QLabel(QString::number(curseur->value()), parent);
    valeur->setObjectName(nom);
    valeur->setAlignment(Qt::AlignCenter);
    valeur->setFont(policeFenetre());
    placer(valeur, 1680, haut, 375, 255);
    // Every change of the slider, by the pupil or by a smaller maximum, shows at once.
    connect(curseur, &QScrollBar::valueChanged, valeur, qOverload<int>(&QLabel::setNum));
    return valeur;
}

void Form_Niveau::creerCadrePersonnalise(QGroupBox *frameNiveau)
{
    cadrePersonnalise_ = new QGroupBox(QStringLiteral("Personnalisé"), frameNiveau);
    cadrePersonnalise_->setObjectName(QStringLiteral("Cadre_Personnalise"));
    cadrePersonnalise_->setFont(police(kMSSansSerif, 12));
    placer(cadrePersonnalise_, 4800, 360, 2175, 2415);
    cadrePersonnalise_->hide();

    auto creerLegende = [this](const QString &nom, const QString &texte, double haut) {
        auto *legende = new QLabel(texte, cadrePersonnalise_);
        legende->setObjectName(nom);
        legende->setFont(police(kMSSansSerif, 9.75));
        placer(legende, 120, haut, 1815, 255);
        return legende;
    };
    label1_ = creerLegende(QStringLiteral("Label1"), QStringLiteral("Table maxi :"), 360);
    scroll1_ = creerCurseur(cadrePersonnalise_, QStringLiteral("Scroll1"), 20, 7, 720);
    nb1_ = creerValeur(cadrePersonnalise_, QStringLiteral("Nb1"), scroll1_, 720);
    label2_ = creerLegende(QStringLiteral("Label2"), QStringLiteral("Temps maxi :"), 1080);
    scroll2_ = creerCurseur(cadrePersonnalise_, QStringLiteral("Scroll2"), 30, 10, 1320);
    nb2_ = creerValeur(cadrePersonnalise_, QStringLiteral("Nb2"), scroll2_, 1320);

    cadreOuiNon_ = new QGroupBox(QStringLiteral("Divisions"), cadrePersonnalise_);
    cadreOuiNon_->setObjectName(QStringLiteral("Cadre_Oui_Non"));
    cadreOuiNon_->setFont(police(kMSSansSerif, 9.75));
    placer(cadreOuiNon_, 120, 1680, 1935, 495);
    optionOui_ = new QRadioButton(QStringLiteral("&Oui"), cadreOuiNon_);
    optionOui_->setObjectName(QStringLiteral("Option_Oui"));
    placer(optionOui_, 240, 210, 615, 255);
    optionNon_ = new QRadioButton(QStringLiteral("&Non"), cadreOuiNon_);
    optionNon_->setObjectName(QStringLiteral("Option_Non"));
    placer(optionNon_, 960, 210, 855, 255);
    for (QRadioButton *choix : {optionOui_, optionNon_})
        choix->setFont(policeFenetre());
    // Non is checked by default, so the third Personnalise value passed by Appliquer_Niveau starts
    // false.
    optionNon_->setChecked(true);
}

QPushButton *Form_Niveau::creerBouton(const QString &nom, const QString &texte, double gauche)
{
    auto *bouton = new QPushButton(texte, this);
    bouton->setObjectName(nom);
    bouton->setFont(police(kTNR, 12, true));
    placer(bouton, gauche, 4080, 2055, 495);
    return bouton;
}

void Form_Niveau::creerControles()
{
    auto *frameNiveau = new QGroupBox(QStringLiteral("Choisis ton niveau..."), this);
    frameNiveau->setObjectName(QStringLiteral("Frame_Niveau"));
    frameNiveau->setFont(police(kTNR, 13.5));
    placer(frameNiveau, 0, 0, 7095, 3015);
    QRadioButton *niveau1 = creerOption(frameNiveau, 1, 360);
    {
        const QSignalBlocker selectionDeCreation(niveau1); // selected when created, not clicked
        niveau1->setChecked(true);
    }
    creerOption(frameNiveau, 2, 840);
    creerOption(frameNiveau, 3, 1320);
    creerOption(frameNiveau, 4, 1800);
    // Level 0 comes last on screen; reglerCadrePersonnalise hides it for modules whose set-up has
    // no level zero.
    creerOption(frameNiveau, 0, 2280);
    creerCadrePersonnalise(frameNiveau);

    explications_ = new QLabel(this);
    explications_->setObjectName(QStringLiteral("Explications"));
    explications_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    explications_->setWordWrap(true);
    explications_->setFont(police(kTNR, 12));
    placer(explications_, 480, 3120, 5535, 855);
    explications_->setMouseTracking(true);
    explications_->installEventFilter(this);

    boutonAnnuler_ = creerBouton(QStringLiteral("Bouton_Annuler"), QStringLiteral("&Annuler"), 960);
    QPushButton *ok = creerBouton(QStringLiteral("Bouton_OK"), QStringLiteral("O. K."), 3480);
    connect(boutonAnnuler_, &QPushButton::clicked, this, &Form_Niveau::annuler);
    connect(ok, &QPushButton::clicked, this, &Form_Niveau::Appliquer_Niveau);
}

void Form_Niveau::setVisible(bool visible)
{
    // A non-empty tag asks for an immediate application, even when the window is already visible.
    const bool immediat = !ctx_.etat.tags.Form_Niveau.isEmpty();
    // Hiding, and showing an already visible window without a tag, skip the activation.
    if (!visible || (isVisible() && !immediat)) {
        QWidget::setVisible(visible);
        return;
    }
    // When preparerActivation applied the level, Appliquer_Niveau has already hidden the window,
    // so it stays unseen. Otherwise the window appears with focus on the current level's option,
    // an index from 1 to 4 after the clamp in preparerActivation.
    if (!preparerActivation()) {
        QWidget::setVisible(true);
        options_[ctx_.etat.Niveau_Actuel]->setFocus();
    }
    // Runs in both cases, so the personalised frame matches the current module even after an
    // immediate application.
    reglerCadrePersonnalise();
}

bool Form_Niveau::preparerActivation()
{
    qint16 &actuel = ctx_.etat.Niveau_Actuel;
    actuel = qBound(qint16(1), actuel, qint16(4)); // a personalised level comes back as level 1
    QString &tag = ctx_.etat.tags.Form_Niveau;
    // A tag that reads as a number from 1 up to, but not including, 5 is applied at once;
    // static_cast drops any fraction, so a reading of 3 gives level 3.
    const double demande = Nombres::valeurSouple(QStringLiteral("0") + tag, QLatin1Char('.'));
    if (demande >= 1 && demande < 5) {
        const int k = static_cast<int>(demande);
        choisirNiveau(k);
        // Set here as well, so Appliquer_Niveau uses k whichever path choisirNiveau took.
        niveauChoisi_ = static_cast<qint16>(k);
        Appliquer_Niveau();
        return true;
    }
    // Callers only ever ask for "1" to "4": anything else is a plain interactive showing.
    tag.clear();
    choisirNiveau(actuel);
    return false;
}

void Form_Niveau::reglerCadrePersonnalise()
{
    // The set-up depends on the module, so it is read at each showing; an unknown module gives a
    // default-constructed set-up.
    const CadrePersonnalise cadre = cadrePersonnalise(ctx_.etat.No_Module);
    options_[0]->setVisible(cadre.niveauZero);

    auto regler1 = [](QLabel *legende, QScrollBar *curseur, const ReglageCurseur &reglage) {
        // The slider's own hidden flag, maximum and value go through regler. For example, maximum
        // 20 and value 7 with a set-up maximum of 12 give maximum 12 and value 7, while a set-up
        // maximum of 5 gives value 5. The computed hidden flag is returned but unused here:
        // montrer does the showing and hiding.
        const EtatCurseur etat = regler({curseur->isHidden(), curseur->maximum(), curseur->value()}, reglage);
        curseur->setMaximum(etat.maximum);
        curseur->setValue(etat.valeur);
        if (reglage.legende)
            legende->setText(*reglage.legende);
        return etat.cache;
    };
    // Inchange leaves the controls alone; otherwise the slider, its caption and its value label
    // are hidden or shown together.
    auto montrer = [](std::initializer_list<QWidget *> controles, Affichage affichage) {
        if (affichage == Affichage::Inchange)
            return;
        for (QWidget *w : controles)
            w->setHidden(affichage == Affichage::Cache);
    };
    regler1(label1_, scroll1_, cadre.curseur1);
    montrer({label1_, scroll1_, nb1_}, cadre.curseur1.affichage);
    regler1(label2_, scroll2_, cadre.curseur2);
    montrer({label2_, scroll2_, nb2_}, cadre.curseur2.affichage);
    montrer({cadreOuiNon_}, cadre.ouiNon);
    if (cadre.legendeOuiNon)
        cadreOuiNon_->setTitle(*cadre.legendeOuiNon);
}

void Form_Niveau::choisirNiveau(int k)
{
    // Numbers outside 0..4 are ignored, which keeps the options_ index in range.
    if (k < 0 || k > 4)
        return;
    // An unchecked option is only checked here; the rest runs in the call that comes back from its
    // toggled handler, so the work is done once.
    if (!options_[k]->isChecked()) {
        options_[k]->setChecked(true); // its toggled signal comes back here
        return;
    }
    montrerExplication(k);
    niveauChoisi_ = static_cast<qint16>(k);
    cadrePersonnalise_->setVisible(k == 0);
}

void Form_Niveau::montrerExplication(int k)
{
    if (const auto texte = explicationNiveau(ctx_.etat.No_Module, k))
        explications_->setText(*texte);
}

void Form_Niveau::Appliquer_Niveau()
{
    // The personalised values are read from the sliders and Oui at every O. K., whatever level is
    // chosen.
    ecrireNiveau(ctx_.parametres, ctx_.etat.No_Module, niveauChoisi_,
                 Personnalise{scroll1_->value(), scroll2_->value(), optionOui_->isChecked()});
    QString &tag = ctx_.etat.tags.Form_Niveau;
    // On an immediate application the level is recorded and the windows relabelled without asking
    // for a restart; clearing the tag makes the next showing interactive.
    if (!tag.isEmpty()) {
        ctx_.etat.Niveau_Actuel = niveauChoisi_;
        ecrireNiveauDesModules();
        tag.clear();
    } else if (niveauChoisi_ != ctx_.etat.Niveau_Actuel) {
        ctx_.etat.Niveau_Actuel = niveauChoisi_;
        ctx_.parametres.Recommencer = true;
        ecrireNiveauDesModules();
    }
    hide();
}

void Form_Niveau::ecrireNiveauDesModules()
{
    // Module windows show the chosen option's caption as the comment; no asking window is passed.
    afficherNiveauDesModules(ctx_, ctx_.etat.Niveau_Actuel, options_[niveauChoisi_]->text());
}

void Form_Niveau::annuler()
{
    hide();
    // A dialog the registry holds is dropped from the registry; one it does not hold schedules its
    // own deletion.
    if (ctx_.windows.existing(WindowId::Niveau) == this)
        ctx_.windows.forget(WindowId::Niveau);
    else
        deleteLater();
}

void Form_Niveau::closeEvent(QCloseEvent *evenement)
{
    // Closing the window is Annuler.
    evenement->accept();
    annuler();
}

bool Form_Niveau::toucheAppuyee(QKeyEvent *touche)
{
    const int cle = touche->key();
    // F1 to F4 choose and apply levels 1 to 4 at once; for example, Key_F3 − Key_F1 + 1 = 3. Level
    // 0 has no key.
    if (cle >= Qt::Key_F1 && cle <= Qt::Key_F4) {
        choisirNiveau(cle - Qt::Key_F1 + 1);
        Appliquer_Niveau();
        return true;
    }
    if (cle == Qt::Key_Escape) {
        annuler();
        return true;
    }
    if (cle == Qt::Key_Return || cle == Qt::Key_Enter) {
        // Enter is O. K., except on Annuler, which it presses like any focused button.
        if (focusWidget() == boutonAnnuler_)
            annuler();
        else
            Appliquer_Niveau();
        return true;
    }
    return false;
}

bool Form_Niveau::eventFilter(QObject *objet, QEvent *evenement)
{
    // Hovering an option shows that level's explanation, and hovering the explanation label brings
    // back the chosen level's; the event is then passed on, not consumed.
    if (evenement->type() == QEvent::Enter || evenement->type() == QEvent::MouseMove) {
        if (objet == explications_)
            montrerExplication(niveauChoisi_);
        for (int k = 0; k <= 4; ++k) {
            if (objet == options_[k])
                montrerExplication(k);
        }
    }
    return QWidget::eventFilter(objet, evenement);
}
