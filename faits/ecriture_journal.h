#pragma once

#include "faits/journal.h"
#include "shell/en_attente.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

// Appends answers to the pupils' journals on a thread of its own, so that no window ever waits for
// a disk (a class folder on a slow network). The answers are written in the order given: those that
// wait for the same journal go as one record of whole lines, under the journal's lock and the
// pending-records rule (a record that cannot be written waits in the user's own data folder).
class EcrivainJournal {
public:
    EcrivainJournal();
    ~EcrivainJournal(); // writes what is queued first
    EcrivainJournal(const EcrivainJournal &) = delete;
    EcrivainJournal &operator=(const EcrivainJournal &) = delete;

    // `chemin`: the journal's absolute path (see cheminJournal).
    void ajouter(const QString &chemin, const ReponseFait &reponse);
    // Returns once everything queued so far has been written or kept waiting.
    void attendre();
    // Records that could neither be written nor kept (lost), since the start.
    int perdus() const;
    // The first record kept for later or lost since the last call, for the pupil to be told once.
    struct Avis {
        QString journal; // as named in the class folder ("Faits/Léa.txt")
        EnAttente::Resultat resultat;
    };
    std::optional<Avis> prendreAvis();

private:
    void travailler();

    mutable std::mutex mutex_;
    std::condition_variable aFaire_;
    std::condition_variable fait_;
    std::deque<std::pair<QString, QByteArray>> file_; // journal, one line with its end
    bool enCours_ = false;
    bool arreter_ = false;
    int perdus_ = 0;
    std::optional<Avis> avis_;
    std::thread fil_;
};
