#include "faits/ecriture_journal.h"

#include "shell/en_attente.h"
#include "shell/platform/safepath.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Every line of the queue's head journal, taken out of the queue in their order.
std::pair<QString, QByteArray> prendreRecord(std::deque<std::pair<QString, QByteArray>> &file)
{
    std::pair<QString, QByteArray> record{file.front().first, {}};
    for (auto it = file.begin(); it != file.end();) {
        if (it->first == record.first) {
            record.second += it->second;
            it = file.erase(it);
        } else {
            ++it;
        }
    }
    return record;
}

// Faits/ is made inside a class folder that exists, never with the class folder itself: a folder
// on a server that is gone must not be made again on the local disk. A link in its place is left
// as it is (the write then refuses it).
void creerDossierFaits(const QString &chemin) { SafePath::makeFolder(QFileInfo(chemin).path()); }

// The journal as the teacher finds it in the class folder.
QString nomAffiche(const QString &chemin)
{
    const SafePath::Place place = SafePath::placeOf(chemin);
    return place.root == SafePath::workingFolder() ? place.relative : chemin;
}

} // namespace

EcrivainJournal::EcrivainJournal() : fil_([this] { travailler(); }) {}

EcrivainJournal::~EcrivainJournal()
{
    {
        const std::lock_guard verrou(mutex_);
        arreter_ = true;
    }
    aFaire_.notify_one();
    fil_.join();
}

void EcrivainJournal::ajouter(const QString &chemin, const ReponseFait &reponse)
{
    {
        const std::lock_guard verrou(mutex_);
        file_.emplace_back(chemin, ligneJournal(reponse).toUtf8() + "\r\n");
    }
    aFaire_.notify_one();
}

void EcrivainJournal::attendre()
{
    std::unique_lock verrou(mutex_);
    fait_.wait(verrou, [this] { return file_.empty() && !enCours_; });
}

std::optional<EcrivainJournal::Avis> EcrivainJournal::prendreAvis()
{
    const std::lock_guard verrou(mutex_);
    return std::exchange(avis_, std::nullopt);
}

int EcrivainJournal::perdus() const
{
    const std::lock_guard verrou(mutex_);
    return perdus_;
}

void EcrivainJournal::travailler()
{
    std::unique_lock verrou(mutex_);
    for (;;) {
        aFaire_.wait(verrou, [this] { return arreter_ || !file_.empty(); });
        if (file_.empty()) // stopping, with nothing left to write
            return;
        const auto [chemin, octets] = prendreRecord(file_);
        enCours_ = true;
        verrou.unlock();
        creerDossierFaits(chemin);
        const EnAttente::Resultat resultat = EnAttente::ajouter(chemin, octets);
        verrou.lock();
        enCours_ = false;
        perdus_ += resultat.sort == EnAttente::Sort::Perdu ? 1 : 0;
        if (!resultat && !avis_)
            avis_ = Avis{nomAffiche(chemin), resultat};
        fait_.notify_all();
    }
}
