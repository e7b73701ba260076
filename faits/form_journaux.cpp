/*
 * Shows a teacher's dialog over the class folder's facts journals: it sets the fluency time and
 * renames, merges or archives pupils' journals. Each action has the GestionJournaux functions do
 * the work on the folder and reports any issue other than Fait as a warning. It then refills the
 * list from the folder so that the list shows what is there now. The class folder is always the
 * process's current directory.
 */
#include "faits/form_journaux.h"

#include "faits/gestion_journaux.h"
#include "faits/reglages_faits.h"
#include "shell/app_context.h"
#include "shell/platform/messages.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QPushButton *bouton(QWidget *parent, const QString &nom, const QString &texte, const QString &nomAccessible)
{
    auto *b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setAccessibleName(nomAccessible);
    // Not auto-default, so a button that has focus does not become the dialog's default and take
    // the Enter key.
    b->setAutoDefault(false);
    return b;
}

// The current directory is read at each call, so every action works on the folder that is current
// at that moment.
QString classe() { return QDir::currentPath(); }

} // namespace

Form_Journaux_Faits::Form_Journaux_Faits(AppContext &contexte, QWidget *parent) : QDialog(parent), ctx_(contexte)
{
    setObjectName(QStringLiteral("Form_Journaux_Faits"));
    setWindowTitle(QStringLiteral("Journaux des tables"));

    fluence_ = new QSpinBox(this);
    fluence_->setObjectName(QStringLiteral("Fluence"));
    fluence_->setAccessibleName(QStringLiteral("Temps de réponse d'une table acquise, en secondes"));
    // These are the same bounds as kFluenceMiniSecondes and kFluenceMaxiSecondes.
    fluence_->setRange(1, 10);
    fluence_->setSuffix(QStringLiteral(" s"));
    // The stored value is set before the signal is connected, so opening the dialog writes
    // nothing.
    fluence_->setValue(ReglagesFaits::fluenceSecondes(classe()));
    connect(fluence_, &QSpinBox::valueChanged, this, &Form_Journaux_Faits::changerFluence);
    auto *etiquetteFluence = new QLabel(QStringLiteral("&Temps de réponse d'une table acquise (juste en moins de) :"),
                                        this);
    // The buddy lets the label's Alt+T shortcut move the focus to the box.
    etiquetteFluence->setBuddy(fluence_);

    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("Liste_Journaux"));
    liste_->setAccessibleName(QStringLiteral("Journaux des élèves"));
    auto *etiquetteListe = new QLabel(QStringLiteral("&Journaux des élèves :"), this);
    etiquetteListe->setBuddy(liste_);

    renommer_ = bouton(this, QStringLiteral("Bouton_Renommer"), QStringLiteral("&Renommer..."),
                       QStringLiteral("Renommer le journal"));
    fusionner_ = bouton(this, QStringLiteral("Bouton_Fusionner"), QStringLiteral("F&usionner avec..."),
                        QStringLiteral("Fusionner avec un autre journal"));
    nouvelleAnnee_ = bouton(this, QStringLiteral("Bouton_Nouvelle_Annee"), QStringLiteral("&Nouvelle année..."),
                            QStringLiteral("Vider les journaux pour une nouvelle année"));
    fermer_ = bouton(this, QStringLiteral("Bouton_Fermer"), QStringLiteral("&Fermer"), QStringLiteral("Fermer"));
    connect(renommer_, &QPushButton::clicked, this, &Form_Journaux_Faits::renommer);
    connect(fusionner_, &QPushButton::clicked, this, &Form_Journaux_Faits::fusionner);
    connect(nouvelleAnnee_, &QPushButton::clicked, this, &Form_Journaux_Faits::nouvelleAnnee);
    connect(fermer_, &QPushButton::clicked, this, &QDialog::close);

    auto *haut = new QHBoxLayout;
    haut->addWidget(etiquetteFluence);
    haut->addWidget(fluence_);
    haut->addStretch();
    auto *actions = new QVBoxLayout;
    for (QPushButton *b : {renommer_, fusionner_, nouvelleAnnee_})
        actions->addWidget(b);
    actions->addStretch();
    actions->addWidget(fermer_);
    auto *milieu = new QHBoxLayout;
    milieu->addWidget(liste_, 1);
    milieu->addLayout(actions);
    auto *page = new QVBoxLayout(this);
    page->addLayout(haut);
    page->addWidget(etiquetteListe);
    page->addLayout(milieu, 1);
    resize(560, 380);
    // The list is filled once at opening, and each action fills it again afterwards.
    remplirListe();
}

void Form_Journaux_Faits::remplirListe()
{
    liste_->clear();
    liste_->addItems(GestionJournaux::eleves(classe()));
    // The first pupil is selected so that the buttons act on someone. With no journals there is no
    // current item, and every action returns at once.
    if (liste_->count() > 0)
        liste_->setCurrentRow(0);
}

QString Form_Journaux_Faits::eleveChoisi() const
{
    const QListWidgetItem *item = liste_->currentItem();
    // An empty text stands for no selection, and the actions treat it as nothing to do.
    return item ? item->text() : QString();
}

void Form_Journaux_Faits::changerFluence(int secondes)
{
    const TextFiles::WriteResult ecrit = ReglagesFaits::retenirFluence(classe(), secondes);
    if (ecrit)
        return;
    // The box shows again the time the journals are judged with.
    const QSignalBlocker bloque(fluence_);
    fluence_->setValue(ReglagesFaits::fluenceSecondes(classe()));
    // The file's path is shown with the platform's separators in the reason given.
    const QString fichier = QDir::toNativeSeparators(ReglagesFaits::chemin(classe()));
    ctx_.messages.message(QStringLiteral("Le temps de réponse n'a pas été enregistré. ") +
                              TextFiles::whyNotWritten(fichier, ecrit.status),
                          Icone::Avertissement);
}

void Form_Journaux_Faits::renommer()
{
    const QString eleve = eleveChoisi();
    if (eleve.isEmpty())
        return;
    const std::optional<QString> nouveau = ctx_.messages.askText(QStringLiteral("Nouveau nom pour le journal de ") +
                                                                     eleve + QStringLiteral(" :"),
                                                                 QStringLiteral("Renommer un journal"), eleve);
    // A cancelled question or a blank name does nothing, and the spaces around the name are
    // dropped before renaming.
    if (!nouveau || nouveau->trimmed().isEmpty())
        return;
    const GestionJournaux::Issue issue = GestionJournaux::renommer(classe(), eleve, nouveau->trimmed());
    if (issue != GestionJournaux::Issue::Fait)
        ctx_.messages.message(GestionJournaux::texteIssue(issue), Icone::Avertissement);
    // The list is refilled after every attempt, whether it failed or not.
    remplirListe();
}

void Form_Journaux_Faits::fusionner()
{
    const QString eleve = eleveChoisi();
    if (eleve.isEmpty())
        return;
    // Unlike the rename, this question offers no starting text; the chosen pupil's journal is
    // added to the journal of the pupil named.
    const std::optional<QString> cible = ctx_.messages.askText(QStringLiteral("Ajouter le journal de ") + eleve +
                                                                   QStringLiteral(" à celui de :"),
                                                               QStringLiteral("Fusionner deux journaux"));
    if (!cible || cible->trimmed().isEmpty())
        return;
    const GestionJournaux::Issue issue = GestionJournaux::fusionner(classe(), eleve, cible->trimmed());
    if (issue != GestionJournaux::Issue::Fait)
        ctx_.messages.message(GestionJournaux::texteIssue(issue), Icone::Avertissement);
    remplirListe();
}

void Form_Journaux_Faits::nouvelleAnnee()
{
    const QString question = QStringLiteral(
        "Vider les journaux des tables de tous les élèves pour une nouvelle année ?\n"
        "Les journaux actuels seront gardés dans le dossier Faits/ancien.");
    // Any answer but Oui leaves the journals untouched.
    if (ctx_.messages.message(question, Icone::Question, Boutons::OuiNon, QStringLiteral("Nouvelle année")) !=
        Reponse::Oui)
        return;
    const GestionJournaux::Archivage archivage = GestionJournaux::nouvelleAnnee(classe());
    // Only the journals left behind are reported, joined by commas and followed by the single
    // reason given.
    if (!archivage.restes.isEmpty())
        ctx_.messages.message(QStringLiteral("Ces journaux n'ont pas pu être déplacés : ") +
                                  archivage.restes.join(QStringLiteral(", ")) + QLatin1Char('\n') + archivage.raison,
                              Icone::Avertissement);
    remplirListe();
}
