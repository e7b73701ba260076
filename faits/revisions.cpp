#include "faits/revisions.h"

#include "shell/platform/random.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>

namespace {

// The facts by their text. QHash's seeded string hash costs about a microsecond a look-up here,
// which a year's journal (tens of thousands of answers read at each game's start) makes felt.
struct HachageTexte {
    std::size_t operator()(const QString &texte) const { return qHash(texte, 0); }
};

} // namespace

Revisions::Revisions(std::span<const ReponseFait> journal, std::vector<QString> faits, QDate aujourdhui,
                     qint64 fluenceMillisecondes, Random &hasard)
    : faits_(std::move(faits)), suivis_(faits_.size()), fluence_(fluenceMillisecondes), hasard_(hasard)
{
    std::unordered_map<QString, int, HachageTexte> index;
    for (int i = 0; i < static_cast<int>(faits_.size()); ++i)
        index.emplace(faits_[i], i);
    // Each answer's fact, found once; then each fact's answers copied in one allocation.
    std::vector<int> faitDe(journal.size(), -1);
    std::vector<int> nombres(faits_.size(), 0);
    for (std::size_t r = 0; r < journal.size(); ++r) {
        if (journal[r].module != kModule)
            continue;
        const auto trouve = index.find(journal[r].question);
        if (trouve != index.end())
            ++nombres[faitDe[r] = trouve->second];
    }
    for (std::size_t f = 0; f < suivis_.size(); ++f)
        suivis_[f].reponses.reserve(nombres[f] + kNbQuestions);
    for (std::size_t r = 0; r < journal.size(); ++r) {
        if (faitDe[r] >= 0)
            suivis_[faitDe[r]].reponses.push_back(journal[r]);
    }
    for (int i = 0; i < static_cast<int>(suivis_.size()); ++i) {
        Suivi &suivi = suivis_[i];
        suivi.etat = etatFait(suivi.reponses, fluence_);
        const auto aujourdhuiDebut = std::find_if(suivi.reponses.begin(), suivi.reponses.end(),
                                                  [&](const ReponseFait &r) { return r.quand.date() >= aujourdhui; });
        suivi.acquisAvantAujourdhui = etatFait(std::span(suivi.reponses.begin(), aujourdhuiDebut), fluence_) ==
                                      EtatFait::Acquis;
        if (suivi.etat == EtatFait::Acquis && !suivi.acquisAvantAujourdhui)
            nouveauxAcquis_.append(faits_[i]);
    }
    ouverture(aujourdhui);
    // The opening stands for the first fact to learn: the known facts follow it.
    ordinaires_ = ouverture_.empty() ? 0 : 1;
}

// The facts missed on an earlier day and not answered right since, the longest waiting first.
void Revisions::ouverture(QDate aujourdhui)
{
    for (int i = 0; i < static_cast<int>(suivis_.size()); ++i) {
        const Suivi &suivi = suivis_[i];
        if (suivi.etat == EtatFait::ARevoir && suivi.reponses.back().quand.date() < aujourdhui)
            ouverture_.push_back(i);
    }
    std::stable_sort(ouverture_.begin(), ouverture_.end(), [this](int a, int b) {
        return suivis_[a].reponses.back().quand < suivis_[b].reponses.back().quand;
    });
    if (ouverture_.size() > kRevoirEnOuverture)
        ouverture_.resize(kRevoirEnOuverture);
}

bool Revisions::disponible(int fait) const
{
    return suivis_[fait].derniereQuestion == 0 &&
           std::none_of(retours_.begin(), retours_.end(), [fait](const Retour &r) { return r.fait == fait; });
}

int Revisions::auHasard(const std::vector<int> &candidats)
{
    return candidats[std::clamp(hasard_.below(static_cast<int>(candidats.size())), 0,
                                static_cast<int>(candidats.size()) - 1)];
}

std::optional<int> Revisions::suivante()
{
    if (faits_.empty())
        return std::nullopt;
    const int numero = nbPosees() + 1;
    std::optional<int> fait = retourDu(numero);
    if (!fait && numero <= static_cast<int>(ouverture_.size()))
        fait = ouverture_[numero - 1];
    if (!fait) {
        const bool placeDInconnu = ordinaires_ % (kConnusParInconnu + 1) == 0;
        ++ordinaires_;
        fait = placeDInconnu ? inconnu() : connu();
        if (!fait)
            fait = placeDInconnu ? connu() : inconnu();
        if (!fait)
            fait = encore(numero);
    }
    // A missed fact asked before its turn (nothing else was left) has come back.
    std::erase_if(retours_, [&](const Retour &r) { return r.fait == *fait; });
    Suivi &suivi = suivis_[*fait];
    if (suivi.etat == EtatFait::JamaisVu && !suivi.nouveauDansLaPartie) {
        suivi.nouveauDansLaPartie = true;
        ++nouveaux_;
    }
    suivi.derniereQuestion = numero;
    posees_.push_back(*fait);
    return fait;
}

// The missed fact whose time has come, the one that can wait least first.
std::optional<int> Revisions::retourDu(int numero)
{
    auto prochain = retours_.end();
    for (auto r = retours_.begin(); r != retours_.end(); ++r) {
        if (r->question <= numero && (prochain == retours_.end() || r->limite < prochain->limite))
            prochain = r;
    }
    if (prochain == retours_.end())
        return std::nullopt;
    const int fait = prochain->fait;
    retours_.erase(prochain);
    return fait;
}

// A fact "à revoir" not asked yet in this game, else a new one while the facts being learnt (those
// "à revoir" from earlier games and the new ones of this game) are fewer than 4.
std::optional<int> Revisions::inconnu()
{
    std::vector<int> aRevoir;
    std::vector<int> nouveaux;
    int enApprentissage = nouveaux_;
    for (int i = 0; i < static_cast<int>(suivis_.size()); ++i) {
        const Suivi &suivi = suivis_[i];
        if (suivi.etat == EtatFait::ARevoir && !suivi.nouveauDansLaPartie)
            ++enApprentissage;
        if (!disponible(i))
            continue;
        if (suivi.etat == EtatFait::ARevoir)
            aRevoir.push_back(i);
        else if (suivi.etat == EtatFait::JamaisVu)
            nouveaux.push_back(i);
    }
    if (!aRevoir.empty())
        return auHasard(aRevoir);
    if (!nouveaux.empty() && enApprentissage < kNouveauxParPartie)
        return auHasard(nouveaux);
    return std::nullopt;
}

// A known fact not asked yet in this game; one "en cours" comes twice as often as one "acquis".
std::optional<int> Revisions::connu()
{
    std::vector<int> candidats;
    for (int i = 0; i < static_cast<int>(suivis_.size()); ++i) {
        if (!disponible(i))
            continue;
        if (suivis_[i].etat == EtatFait::EnCours)
            candidats.insert(candidats.end(), 2, i);
        else if (suivis_[i].etat == EtatFait::Acquis)
            candidats.push_back(i);
    }
    if (candidats.empty())
        return std::nullopt;
    return auHasard(candidats);
}

// Every fact that may be asked has been: the one asked longest ago comes again, not the question just
// asked while another will do, and a missed fact before its turn only when nothing else is left.
int Revisions::encore(int numero) const
{
    const auto plusAncienne = [this](auto &&accepte) -> std::optional<int> {
        std::optional<int> choix;
        for (int i = 0; i < static_cast<int>(suivis_.size()); ++i) {
            const int q = suivis_[i].derniereQuestion;
            if (q > 0 && accepte(i) && (!choix || q < suivis_[*choix].derniereQuestion))
                choix = i;
        }
        return choix;
    };
    const auto attendSonTour = [this](int fait) {
        return std::any_of(retours_.begin(), retours_.end(), [fait](const Retour &r) { return r.fait == fait; });
    };
    const auto pasLaDerniere = [&](int i) { return suivis_[i].derniereQuestion != numero - 1; };
    if (auto choix = plusAncienne([&](int i) { return !attendSonTour(i) && pasLaDerniere(i); }))
        return *choix;
    if (auto choix = plusAncienne(pasLaDerniere))
        return *choix;
    return plusAncienne([](int) { return true; }).value_or(0);
}

void Revisions::programmerRetour(int fait, int numero)
{
    std::vector<int> libres;
    for (int q = numero + kRetourMini; q <= numero + kRetourMaxi; ++q) {
        if (std::none_of(retours_.begin(), retours_.end(), [q](const Retour &r) { return r.question == q; }))
            libres.push_back(q);
    }
    const int question = libres.empty() ? numero + kRetourMini : auHasard(libres);
    retours_.push_back({fait, question, numero + kRetourMaxi});
}

void Revisions::noter(const ReponseFait &reponse)
{
    if (posees_.empty())
        return;
    const int fait = posees_.back();
    Suivi &suivi = suivis_[fait];
    suivi.reponses.push_back(reponse);
    suivi.etat = etatFait(suivi.reponses, fluence_);
    if (!reponse.juste)
        programmerRetour(fait, nbPosees());
    if (suivi.etat == EtatFait::Acquis && !suivi.acquisAvantAujourdhui && !nouveauxAcquis_.contains(faits_[fait]))
        nouveauxAcquis_.append(faits_[fait]);
}

QStringList Revisions::acquisAujourdhui() const
{
    QStringList acquis;
    for (const QString &question : nouveauxAcquis_) {
        const auto i = std::find(faits_.begin(), faits_.end(), question) - faits_.begin();
        if (suivis_[i].etat == EtatFait::Acquis)
            acquis.append(question);
    }
    return acquis;
}

QString texteAcquisDuJour(const QStringList &acquis)
{
    if (acquis.isEmpty())
        return QStringLiteral("Aucune table de plus acquise aujourd'hui.");
    const QString liste = acquis.join(QStringLiteral(", "));
    if (acquis.size() == 1)
        return QStringLiteral("1 table de plus acquise aujourd'hui : ") + liste;
    return QStringLiteral("%1 tables de plus acquises aujourd'hui : %2").arg(acquis.size()).arg(liste);
}
