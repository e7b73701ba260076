/*
 * Runs a revision session of the multiplication tables on top of QuestionsRapides. commencer lists
 * the facts the module 11 draw allows, turns them into texts and builds the plan from the pupil's
 * journal. poser takes the next fact index from the plan and puts that fact on show, and noter
 * records the answer in the plan. A fact stays in enAttente_ until noter clears it, so poser
 * without noter shows the same fact again. bilan sums up the facts acquired today.
 */
#include "rapide/revisions_rapide.h"

#include "faits/fichier_journal.h"
#include "faits/reglages_faits.h"
#include "shell/platform/nombres.h"
#include "shell/platform/textfiles.h"

QString RevisionsRapide::titre() { return QStringLiteral("Révisions - Tables de Multiplication"); }

void RevisionsRapide::commencer(const std::vector<ReponseFait> &journal, const Parametres_Exercice &parametres,
                                QChar separateur, const QDateTime &maintenant, qint64 fluenceMillisecondes,
                                Random &hasard)
{
    separateur_ = separateur;
    tables_ = QuestionsRapides::faitsDesTables(parametres, separateur);
    std::vector<QString> faits;
    faits.reserve(tables_.size());
    // tables_ and faits share their indexes, so an index from the plan gives both the factors and
    // the text of the same fact.
    for (const auto &[a, b] : tables_)
        faits.push_back(QuestionsRapides::texteTable(a, b, separateur));
    // emplace replaces any plan from an earlier start, and the reset drops its pending fact.
    plan_.emplace(journal, std::move(faits), maintenant.date(), fluenceMillisecondes, hasard);
    enAttente_.reset();
}

void RevisionsRapide::commencer(const QString &dossierClasse, const QString &eleve,
                                const Parametres_Exercice &parametres, QChar separateur, const QDateTime &maintenant,
                                Random &hasard)
{
    // Journals are named without regard to case, as every other file of the class folder.
    const QString chemin = TextFiles::existingName(cheminJournal(dossierClasse, eleve));
    // The fluence setting is in seconds and the plan takes milliseconds.
    commencer(lireJournal(chemin), parametres, separateur, maintenant,
              ReglagesFaits::fluenceSecondes(dossierClasse) * qint64(1000), hasard);
}

QuestionsRapides::Resultat RevisionsRapide::poser(QuestionsRapides &questions)
{
    if (!plan_)
        return QuestionsRapides::Resultat::Impossible; // not started: the window starts every game
    if (!enAttente_)
        enAttente_ = plan_->suivante();
    // The plan had no index to give even after being asked.
    if (!enAttente_) {
        // The draw lists no fact: its bounds leave none.
        questions.rendreImpossible(Impossibilite::Somme_Mini);
        return QuestionsRapides::Resultat::Impossible;
    }
    const auto [a, b] = tables_[*enAttente_];
    questions.poserTable(a, b);
    return QuestionsRapides::Resultat::Nouvelle;
}

void RevisionsRapide::noter(const QString &tapee, bool juste, qint64 millisecondes, const QDateTime &quand)
{
    // Nothing is recorded while active_ is false, before commencer, or when no fact is pending.
    if (!active_ || !plan_ || !enAttente_)
        return;
    const auto [a, b] = tables_[*enAttente_];
    // The expected text is a × b in general form with the class separator, computed in double.
    plan_->noter({quand, Revisions::kModule, plan_->faits()[*enAttente_],
                  Nombres::general(static_cast<double>(a) * b, separateur_), tapee, juste, millisecondes});
    enAttente_.reset();
}

// Empty before commencer.
QString RevisionsRapide::bilan() const { return plan_ ? texteAcquisDuJour(plan_->acquisAujourdhui()) : QString(); }
