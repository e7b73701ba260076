/*
 * Carries the accessibility settings of the named players into the shared state and the text
 * appearance, and holds the teacher's dialog that edits those settings per pupil. The dialog
 * builds its form once. It shows the settings of whatever name the combo holds and reloads them
 * each time that name changes. Saving writes the settings under the cleaned name, reports failures
 * through the context's messages, and adds a new name to the combo only after a successful write.
 */
#include "dialogs/form_accessibilite.h"

#include "dialogs/fichier_joueurs.h"
#include "shell/app_context.h"
#include "shell/dessins.h"
#include "shell/etat_partage.h"
#include "shell/platform/messages.h"
#include "shell/platform/textfiles.h"
#include "shell/ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kMSSansSerif = QStringLiteral("MS Sans Serif");

// The pupils a teacher may mean: those with settings, then those the names dialog remembers.
QStringList elevesConnus()
{
    // Names come from two sources: those with saved settings and both blocks of the player file.
    QStringList noms = Accessibilite::eleves();
    for (const QStringList &bloc : FichierJoueurs::charger())
        noms += bloc;
    for (QString &nom : noms)
        nom = nom.trimmed();
    // Names were trimmed just before this step, so one made only of spaces is now empty and is
    // dropped here together with the truly empty ones.
    noms.removeAll(QString());
    // Deduplication runs after trimming, so "Léa " from the player file and "Léa" from the
    // settings end up as one entry.
    noms.removeDuplicates();
    std::sort(noms.begin(), noms.end(), ListesJoueurs::avant);
    return noms;
}

} // namespace

void appliquerAccessibilite(EtatPartage &etat, const QString &eleve1, const QString &eleve2)
{
    // The two players' settings are combined by pourJoueurs, then the size and spacing of that
    // result set the look of texts.
    etat.accessibilite = Accessibilite::pourJoueurs(eleve1, eleve2);
    definirApparenceTexte({etat.accessibilite.tailleTexte, etat.accessibilite.texteEspace});
}

void appliquerAccessibiliteDesDerniersJoueurs(EtatPartage &etat)
{
    const std::array<QStringList, 2> blocs = FichierJoueurs::charger();
    // The last name of each block counts as the one named last; an empty block gives an empty name
    // for that player.
    const auto dernier = [](const QStringList &bloc) { return bloc.isEmpty() ? QString() : bloc.last(); };
    appliquerAccessibilite(etat, dernier(blocs[0]), dernier(blocs[1]));
}

Form_Accessibilite::Form_Accessibilite(AppContext &contexte, QWidget *parent) : QDialog(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Accessibilite"));
    setWindowTitle(QStringLiteral("Accessibilité"));
    setWindowIcon(iconeChiffrix());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(police(kMSSansSerif, 9.75));
    creerControles();
    // The combo was filled before its currentTextChanged connection existed, so the first name's
    // settings must be shown by hand here.
    montrerEleve(nomEleve_->currentText());
    adjustSize();
    centrerSurEcran(this);
}

void Form_Accessibilite::creerControles()
{
    auto *formulaire = new QFormLayout;
    // Each row gets a buddy label so that its & mnemonic focuses the control. The accessible name
    // is the caption without "&" and " :", so "&Temps accordé :" becomes "Temps accordé".
    const auto ligne = [&](const QString &texte, QWidget *controle, const QString &nom) {
        controle->setObjectName(nom);
        auto *label = new QLabel(texte, this);
        label->setBuddy(controle);
        controle->setAccessibleName(QString(texte).remove(QLatin1Char('&')).remove(QStringLiteral(" :")));
        formulaire->addRow(label, controle);
    };

    nomEleve_ = new QComboBox(this);
    nomEleve_->setEditable(true);
    // Typing a name does not add it to the list; enregistrer adds it, and only after the write
    // succeeds.
    nomEleve_->setInsertPolicy(QComboBox::NoInsert);
    nomEleve_->addItems(elevesConnus());
    nomEleve_->lineEdit()->setMaxLength(Accessibilite::kLongueurMaxiNom);
    nomEleve_->lineEdit()->setAccessibleName(QStringLiteral("Nom de l'élève"));
    ligne(QStringLiteral("&Nom de l'élève :"), nomEleve_, QStringLiteral("Nom_Eleve"));

    temps_ = new QComboBox(this);
    for (ReglagesAccessibilite::Temps temps : Accessibilite::kTemps)
        temps_->addItem(Accessibilite::texteTemps(temps), static_cast<int>(temps));
    ligne(QStringLiteral("&Temps accordé :"), temps_, QStringLiteral("Temps_Accorde"));

    taille_ = new QComboBox(this);
    for (int taille : Accessibilite::kTaillesTexte)
        taille_->addItem(QStringLiteral("%1 %").arg(taille), taille);
    ligne(QStringLiteral("Taille du te&xte :"), taille_, QStringLiteral("Taille_Texte"));

    espace_ = new QCheckBox(QStringLiteral("Texte &espacé"), this);
    espace_->setObjectName(QStringLiteral("Texte_Espace"));
    espace_->setAccessibleName(QStringLiteral("Texte espacé"));
    formulaire->addRow(espace_);
    animations_ = new QCheckBox(QStringLiteral("&Animations"), this);
    animations_->setObjectName(QStringLiteral("Animations"));
    animations_->setAccessibleName(QStringLiteral("Animations"));
    formulaire->addRow(animations_);

    etat_ = new QLabel(this);
    etat_->setObjectName(QStringLiteral("Etat"));
    etat_->setAccessibleName(QStringLiteral("État"));
    etat_->setWordWrap(true);

    boutonEnregistrer_ = new QPushButton(QStringLiteral("En&registrer"), this);
    boutonEnregistrer_->setObjectName(QStringLiteral("Bouton_Enregistrer"));
    boutonEnregistrer_->setDefault(true);
    boutonFermer_ = new QPushButton(QStringLiteral("&Fermer"), this);
    boutonFermer_->setObjectName(QStringLiteral("Bouton_Fermer"));
    auto *boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(boutonEnregistrer_);
    boutons->addWidget(boutonFermer_);

    auto *page = new QVBoxLayout(this);
    page->addLayout(formulaire);
    page->addWidget(etat_);
    page->addLayout(boutons);

    // Connected after addItems, so filling the list did not trigger montrerEleve; the constructor
    // calls it instead.
    connect(nomEleve_, &QComboBox::currentTextChanged, this, &Form_Accessibilite::montrerEleve);
    connect(boutonEnregistrer_, &QPushButton::clicked, this, &Form_Accessibilite::enregistrer);
    connect(boutonFermer_, &QPushButton::clicked, this, &Form_Accessibilite::reject);
    // Tab follows the order of creation: the reading order, top to bottom.
}

ReglagesAccessibilite Form_Accessibilite::reglages() const
{
    ReglagesAccessibilite r;
    // With no current item, currentData is invalid and toInt yields 0.
    r.temps = static_cast<ReglagesAccessibilite::Temps>(temps_->currentData().toInt());
    r.tailleTexte = taille_->currentData().toInt();
    r.texteEspace = espace_->isChecked();
    r.animations = animations_->isChecked();
    return r;
}

void Form_Accessibilite::montrerEleve(const QString &nom)
{
    // The name is cleaned with nomPropre before the lookup. When lire gives nothing, default
    // settings are shown and the state line names the file that could not be read; otherwise that
    // line is cleared.
    const std::optional<ReglagesAccessibilite> lus = Accessibilite::lire(FichierJoueurs::nomPropre(nom));
    const ReglagesAccessibilite r = lus.value_or(ReglagesAccessibilite{});
    // findData gives -1 for a value not among the items, which leaves the combo with no selection.
    temps_->setCurrentIndex(temps_->findData(static_cast<int>(r.temps)));
    taille_->setCurrentIndex(taille_->findData(r.tailleTexte));
    espace_->setChecked(r.texteEspace);
    animations_->setChecked(r.animations);
    etat_->setText(lus ? QString() : QStringLiteral("%1 ne peut pas être lu.").arg(Accessibilite::kFichier));
}

void Form_Accessibilite::enregistrer()
{
    const QString nom = FichierJoueurs::nomPropre(nomEleve_->currentText()).trimmed();
    // A name whose section comes out empty is refused before anything is written, and the focus
    // goes back to the name field.
    if (Accessibilite::section(nom).isEmpty()) {
        ctx_.messages.message(QStringLiteral("Il faut d'abord le nom de l'élève."), Icone::Avertissement);
        nomEleve_->setFocus();
        return;
    }
    // The write result converts to false on failure. Its status then picks the reason added after
    // the pupil's name, and the list and state line stay unchanged.
    if (const TextFiles::WriteResult ecrit = Accessibilite::ecrire(nom, reglages()); !ecrit) {
        ctx_.messages.message(QStringLiteral("Les réglages de %1 n'ont pas pu être enregistrés. %2")
                                  .arg(nom, TextFiles::whyNotWritten(Accessibilite::kFichier, ecrit.status)),
                              Icone::Erreur);
        return;
    }
    etat_->setText(QStringLiteral("Réglages de %1 enregistrés.").arg(nom));
    annoncer(boutonEnregistrer_, etat_->text());
    // A new name is appended at the end; the list is not sorted again until the next opening.
    if (nomEleve_->findText(nom) < 0)
        nomEleve_->addItem(nom);
}
