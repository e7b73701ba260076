#pragma once

#include "faits/etat_fait.h"
#include "faits/journal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

class Random;

// Plans a practice game of the multiplication tables from what the pupil knows, fact by fact. The
// game asks its questions one at a time: `suivante` gives the fact of the next question from the
// journal and from this game's answers so far, told through `noter`.
//
// The order of a game:
//   - a fact missed in this game comes back 3 to 5 questions later;
//   - the first questions are up to 3 facts "à revoir" missed on an earlier day;
//   - then one fact "à revoir" or new in every 8 questions, the others "en cours" or "acquis";
//   - at most 4 facts being learnt, new ones of this game and "à revoir" of earlier games together:
//     a pupil who knows few facts practises those few again and again, and meets them in the next
//     games until they are answered right; new facts join as they are.
class Revisions {
public:
    static constexpr int kModule = 11;
    static constexpr int kNbQuestions = 20;
    static constexpr int kRevoirEnOuverture = 3;
    static constexpr int kConnusParInconnu = 7;
    static constexpr int kNouveauxParPartie = 4;
    static constexpr int kRetourMini = 3;
    static constexpr int kRetourMaxi = 5;

    // `journal`: the pupil's answers, oldest first, every module (only module 11's count).
    // `faits`: the questions the tables' draw can give at the level of the game, as shown ("7 x 8").
    Revisions(std::span<const ReponseFait> journal, std::vector<QString> faits, QDate aujourdhui,
              qint64 fluenceMillisecondes, Random &hasard);

    // The index in `faits` of the next question; nothing when there is no fact to ask.
    std::optional<int> suivante();
    // The answer to the question `suivante` gave last (its fact is the question of the answer).
    void noter(const ReponseFait &reponse);

    const std::vector<QString> &faits() const { return faits_; }
    EtatFait etat(int fait) const { return suivis_[fait].etat; }
    int nbPosees() const { return static_cast<int>(posees_.size()); }
    // The facts acquired today (in this game or an earlier one of the day) that were not acquired
    // before today and still are: the earlier games' first, then this game's in the order they were.
    QStringList acquisAujourdhui() const;

private:
    struct Suivi {
        std::vector<ReponseFait> reponses; // oldest first
        EtatFait etat = EtatFait::JamaisVu;
        bool acquisAvantAujourdhui = false;
        int derniereQuestion = 0; // the number of its last question in this game; 0: not asked
        bool nouveauDansLaPartie = false;
    };
    struct Retour {
        int fait;
        int question; // asked from this question on
        int limite;   // and at the latest at this one
    };

    void ouverture(QDate aujourdhui);
    bool disponible(int fait) const;
    std::optional<int> retourDu(int numero);
    std::optional<int> inconnu();
    std::optional<int> connu();
    int encore(int numero) const;
    int auHasard(const std::vector<int> &candidats);
    void programmerRetour(int fait, int numero);

    std::vector<QString> faits_;
    std::vector<Suivi> suivis_;
    qint64 fluence_;
    Random &hasard_;
    std::vector<int> ouverture_;
    std::vector<Retour> retours_;
    std::vector<int> posees_;
    int ordinaires_ = 0; // questions asked outside the opening and the returns
    int nouveaux_ = 0;
    QStringList nouveauxAcquis_; // who became acquired today, perhaps lost again since
};

// The end-of-game line of a practice game: "2 tables de plus acquises aujourd'hui : 7 x 8, 6 x 9".
QString texteAcquisDuJour(const QStringList &acquis);
