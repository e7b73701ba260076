#pragma once

#include "faits/journal.h"
#include "faits/revisions.h"
#include "rapide/questions.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class Parametres_Exercice;
class Random;

// The "Révisions" game of module 11: the questions of a one-player game come from the practice
// planner, fed with the pupil's facts journal and with this game's answers. The window asks it for
// each question while it is on, and tells it each answer.
class RevisionsRapide {
public:
    // The title of its records in the history.
    static QString titre();

    bool active() const { return active_; }
    void activer(bool oui) { active_ = oui; }

    // A new game: the facts of the tables' draw at these parameters, the states from `journal`.
    void commencer(const std::vector<ReponseFait> &journal, const Parametres_Exercice &parametres, QChar separateur,
                   const QDateTime &maintenant, qint64 fluenceMillisecondes, Random &hasard);
    // The same from the pupil's journal and the fluency time of the class folder.
    void commencer(const QString &dossierClasse, const QString &eleve, const Parametres_Exercice &parametres,
                   QChar separateur, const QDateTime &maintenant, Random &hasard);
    // The next question on show in `questions`. A question dropped unanswered (the rules shown
    // again) is asked again as it was. Impossible when the parameters leave no fact.
    QuestionsRapides::Resultat poser(QuestionsRapides &questions);
    // The answer to the question on show: typed text (empty when too late), right or not, time.
    void noter(const QString &tapee, bool juste, qint64 millisecondes, const QDateTime &quand);
    // What moved in this game, for its end: "2 tables de plus acquises aujourd'hui : 7 x 8, 6 x 9".
    QString bilan() const;

private:
    bool active_ = false;
    QChar separateur_ = u'.';
    std::vector<std::pair<int, int>> tables_;
    std::optional<Revisions> plan_;
    std::optional<int> enAttente_; // the fact on show, not answered yet
};
