/*
 * Simulates a pupil's memory of each multiplication fact and plays games of module 11 questions
 * against it, until 90 % of the facts are acquired. The games use either the window's random draw
 * or the Révisions planner. Simulation builds the fact list from level 2 settings and asks Eleve
 * for each answer. Every answer goes both into one journal, which Révisions reads at the start of
 * each game, and into a per-fact list that etatFait judges. The draw is seeded with 2 × graine + 1
 * and the pupil with 2 × graine, so each seed replays the same run with two separate streams.
 */
#include "eleves_simules.h"

#include "faits/etat_fait.h"
#include "faits/journal.h"
#include "faits/revisions.h"
#include "rapide/questions.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/random.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Answers slower than this are reported wrong and timed at exactly this delay; the fact list is
// built with the same 5-second setting.
constexpr double kDelaiSecondes = 5;   // level 2 of module 11
constexpr qint64 kFluenceMs = 3000;    // the program's default
constexpr double kDispersion = 0.35;   // log-normal spread of the answer times
constexpr double kGainMasse = 0.1;     // days added by any recalled answer
// With these two values, a fact known at the start has a first recall chance of exp(-2 / 5), about
// 0.67.
constexpr double kStabiliteConnus = 5; // days, facts known before the first game
constexpr double kDejaVuJours = 2;     // days since those were last met
constexpr double kPartAcquise = 0.9;
constexpr double kSecondesEntreQuestions = 3;
const QChar kSeparateur = u'.';

// What the simulated pupil holds of one fact.
struct Memoire {
    // A stability of 0 gives a recall chance of 0.
    double stabilite = 0; // days; 0: never met
    double dernierJour = 0;
};

class Eleve {
public:
    Eleve(const ProfilEleve &profil, int nbFaits, std::uint64_t graine) : profil_(profil), hasard_(graine)
    {
        memoires_.resize(nbFaits);
        // Each fact is drawn as known with probability connusAuDebut, in fact order, from the
        // pupil's own generator.
        for (Memoire &m : memoires_) {
            if (hasard_.draw() < profil_.connusAuDebut)
                m = {kStabiliteConnus, -kDejaVuJours};
        }
    }

    struct Reponse {
        bool juste;
        double secondes; // the delay when too late
    };

    // The pupil answers fact `fait` at `jour` (days, fractional), then sees the correction.
    Reponse repondre(int fait, double jour)
    {
        Memoire &m = memoires_[fait];
        // The recall chance decays exponentially with the days since the fact was last met, over
        // its stability: stability 1 day, met 2 days ago, gives exp(-2), about 0.14.
        const double rappel = m.stabilite > 0 ? std::exp(-(jour - m.dernierJour) / m.stabilite) : 0;
        const bool rappele = hasard_.draw() < rappel;
        Reponse reponse{};
        if (rappele) {
            reponse = {true, temps(profil_.rappelSecondes)};
            // Stability grows more when recall was unlikely: with stability 2, rappel 0.5 and
            // croissance 1.5, it becomes 2 × 1.75 + 0.1 = 3.6 days.
            m.stabilite = m.stabilite * (1 + profil_.croissance * (1 - rappel)) + kGainMasse;
        } else {
            const bool juste = hasard_.draw() < profil_.calculJuste;
            reponse = {juste, temps(profil_.calculSecondes)};
            // A fact not recalled has its stability halved, but never below stabiliteInitiale,
            // whether the worked-out answer is right or not.
            m.stabilite = std::max(profil_.stabiliteInitiale, m.stabilite / 2);
        }
        m.dernierJour = jour;
        // The memory is already updated here, so a fact recalled too slowly still counts as
        // practised.
        if (reponse.secondes > kDelaiSecondes)
            reponse = {false, kDelaiSecondes};
        return reponse;
    }

private:
    // Log-normal time whose median is `mediane`, since the normal's median 0 gives exp(0) = 1; one
    // deviation above is about 1.42 times the median.
    double temps(double mediane)
    {
        // Box-Muller on the exactly specified generator: the same figures on every machine.
        const double u1 = 1 - hasard_.draw();
        const double u2 = hasard_.draw();
        const double normale = std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
        return mediane * std::exp(kDispersion * normale);
    }

    // A reference: the profile must outlive the pupil, as the constexpr profiles do.
    const ProfilEleve &profil_;
    SeededRandom hasard_;
    std::vector<Memoire> memoires_;
};

class Simulation {
public:
    Simulation(const ProfilEleve &profil, Tirage tirage, std::uint64_t graine)
        : tirage_(tirage), hasardTirage_(graine * 2 + 1), questions_(hasardTirage_, kSeparateur)
    {
        // Level 2 settings of module 11: tables up to 10, sums from 6, a 5-second delay.
        parametres_.setTable_Maxi(QStringLiteral("10"));
        parametres_.Somme_Mini = QStringLiteral("6");
        parametres_.Delai_Maxi = QStringLiteral("5");
        for (const auto &[a, b] : QuestionsRapides::faitsDesTables(parametres_, kSeparateur)) {
            // index_ maps a fact's text to its place in faits_, so the random draw's two factors
            // can be found again.
            index_.insert(QuestionsRapides::texteTable(a, b, kSeparateur), static_cast<int>(faits_.size()));
            faits_.push_back(QuestionsRapides::texteTable(a, b, kSeparateur));
        }
        reponsesParFait_.resize(faits_.size());
        // Built last, once faits_ gives the number of facts.
        eleve_.emplace(profil, static_cast<int>(faits_.size()), graine * 2);
    }

    int jouer()
    {
        for (int partie = 1; partie <= kPartiesMaxi; ++partie) {
            // Two games a day: games 1 and 2 on day 0 at 10:00 and 14:00, game 3 on day 1 at
            // 10:00.
            const int jour = (partie - 1) / 2;
            const QDateTime debut(kPremierJour.addDays(jour), partie % 2 == 1 ? QTime(10, 0) : QTime(14, 0));
            if (tirage_ == Tirage::Hasard)
                partieAuHasard(debut);
            else
                partieRevisions(debut);
            if (acquis() >= kPartAcquise * faits_.size())
                return partie;
        }
        // One past the maximum means the goal was not reached in kPartiesMaxi games.
        return kPartiesMaxi + 1;
    }

private:
    static inline const QDate kPremierJour{2026, 9, 1};

    // One answer: to the pupil, into the journal. The time of day moves on.
    ReponseFait repondre(int fait, QDateTime &quand)
    {
        // Fractional day for the memory model: day 3 at 14:00 gives 3 + 50400000 / 86400000 ≈
        // 3.58.
        const double jour = kPremierJour.daysTo(quand.date()) + quand.time().msecsSinceStartOfDay() / 86400000.0;
        const Eleve::Reponse r = eleve_->repondre(fait, jour);
        const qint64 ms = std::llround(r.secondes * 1000);
        const ReponseFait reponse{quand, Revisions::kModule, faits_[fait], QString(), QString(), r.juste, ms};
        // The clock moves by the answer time plus 3 s, so a 2.4 s answer puts the next question
        // 5.4 s later.
        quand = quand.addMSecs(ms + static_cast<qint64>(kSecondesEntreQuestions * 1000));
        journal_.push_back(reponse);
        reponsesParFait_[fait].push_back(reponse);
        return reponse;
    }

    // Module 11's own draw, with its repeat of the last missed question, as the window plays it.
    void partieAuHasard(QDateTime quand)
    {
        for (int n = 0; n < Revisions::kNbQuestions; ++n) {
            questions_.effacerPropositions();
            questions_.suivante(Revisions::kModule, parametres_, 2, questions_.Nb1());
            // The fact is found by the same "a x b" text that texteTable builds for faits_.
            const int fait = index_.value(questions_.Nb1() + QStringLiteral(" x ") + questions_.Nb2(), -1);
            Q_ASSERT(fait >= 0);
            const ReponseFait r = repondre(fait, quand);
            // A late answer is not kept for a repeat, as in the window.
            if (!r.juste && r.millisecondes < kDelaiSecondes * 1000)
                questions_.retenirRatee(questions_.Resultat_Attendu());
        }
    }

    void partieRevisions(QDateTime quand)
    {
        // A fresh planner for each game, built from every answer journalled so far and drawing
        // from hasardTirage_; a game ends early when it has no next fact.
        Revisions revisions(journal_, faits_, quand.date(), kFluenceMs, hasardTirage_);
        for (int n = 0; n < Revisions::kNbQuestions; ++n) {
            const std::optional<int> fait = revisions.suivante();
            if (!fait)
                return;
            revisions.noter(repondre(*fait, quand));
        }
    }

    // Recomputed after each game from every fact's answers, with the 3000 ms fluency threshold.
    int acquis() const
    {
        int n = 0;
        for (const auto &reponses : reponsesParFait_)
            n += etatFait(reponses, kFluenceMs) == EtatFait::Acquis ? 1 : 0;
        return n;
    }

    Tirage tirage_;
    SeededRandom hasardTirage_;
    Parametres_Exercice parametres_;
    QuestionsRapides questions_;
    std::vector<QString> faits_;
    QHash<QString, int> index_;
    std::vector<ReponseFait> journal_;
    std::vector<std::vector<ReponseFait>> reponsesParFait_;
    std::optional<Eleve> eleve_;
};

} // namespace

int partiesJusquAuBut(const ProfilEleve &profil, Tirage tirage, std::uint64_t graine)
{
    return Simulation(profil, tirage, graine).jouer();
}
