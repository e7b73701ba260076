#pragma once

#include "faits/ecriture_journal.h"

#include <QDateTime>
#include <QString>

class Clock;

// The question as the window shows it, as the facts journal names it: "7 x 8", "3,5 m en cm".
QString texteQuestionRapide(const QString &nb1, const QString &operation, const QString &nb2, const QString &unite);

// The answers of the one-player Rapide games, for the pupils' facts journals in the class folder
// (the working directory). Written off the window's thread.
class JournalRapide {
public:
    explicit JournalRapide(const Clock &horloge) : horloge_(horloge) {}

    // The question has just gone on show: its answer time counts from now.
    void questionPosee();
    // The answer of `eleve` to the question on show; `tapee` empty when it came too late.
    void noter(const QString &eleve, int module, const QString &question, const QString &attendu, const QString &tapee,
               bool juste);
    // Returns once every answer noted has been written (or kept waiting).
    void attendre() { ecrivain_.attendre(); }
    // A journal record kept for later or lost since the last call (see EcrivainJournal).
    std::optional<EcrivainJournal::Avis> prendreAvis() { return ecrivain_.prendreAvis(); }

private:
    const Clock &horloge_;
    QDateTime posee_;
    EcrivainJournal ecrivain_;
};
