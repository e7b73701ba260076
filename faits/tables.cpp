/*
 * Builds what pupils know of the module 11 multiplication facts: per-fact summaries (answers,
 * right answers, median time, fluent days, state), a 10 by 10 grid of states, and sums across a
 * class. One path works from answers already grouped by fact through etatFait. A faster path
 * parses raw journal bytes line by line into Suivi accumulators, keyed by factors when they are
 * small and by text otherwise. lireClasse runs that path over a class's journals in parallel, and
 * classe then adds up the pupils' grids and answers. Every fact list is sorted by factors, with
 * other texts after them.
 */
#include "faits/tables.h"

#include "shell/platform/textfiles.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

namespace Tables {

QString question(int a, int b) { return QStringLiteral("%1 x %2").arg(a).arg(b); }

std::optional<std::pair<int, int>> facteurs(const QString &question)
{
    const QStringList morceaux = question.split(u' ');
    if (morceaux.size() != 3 || morceaux[1] != u"x")
        return std::nullopt;
    bool luA = false;
    bool luB = false;
    const int a = morceaux[0].toInt(&luA);
    const int b = morceaux[2].toInt(&luB);
    // The rebuilt text must match exactly, so any spelling other than the canonical "a x b" is
    // refused even when both numbers parse.
    if (!luA || !luB || Tables::question(a, b) != question) // "07 x 8" is not the fact "7 x 8"
        return std::nullopt;
    return std::pair{a, b};
}

QString texteComptes(const Comptes &comptes)
{
    return QStringLiteral("%1 acquis, %2 en cours, %3 à revoir")
        .arg(comptes.acquis)
        .arg(comptes.enCours)
        .arg(comptes.aRevoir);
}

Comptes Grille::comptes() const
{
    Comptes c;
    for (const auto &ligne : etats) {
        for (EtatFait etat : ligne) {
            c.acquis += etat == EtatFait::Acquis;
            c.enCours += etat == EtatFait::EnCours;
            c.aRevoir += etat == EtatFait::ARevoir;
            c.jamaisVus += etat == EtatFait::JamaisVu;
        }
    }
    return c;
}

Grille grille(const ReponsesParFait &parFait, qint64 fluenceMillisecondes)
{
    Grille g;
    for (int a = 1; a <= kCote; ++a) {
        for (int b = 1; b <= kCote; ++b) {
            // A fact with no answers keeps the grid's value-initialized state.
            const auto it = parFait.find(Fait{kModule, question(a, b)});
            if (it != parFait.end())
                g.etats[a - 1][b - 1] = etatFait(it->second, fluenceMillisecondes);
        }
    }
    return g;
}

namespace {

std::optional<qint64> medianeDesJustes(const std::vector<ReponseFait> &reponses)
{
    std::vector<qint64> temps;
    for (const ReponseFait &r : reponses) {
        if (r.juste)
            temps.push_back(r.millisecondes);
    }
    if (temps.empty())
        return std::nullopt;
    std::sort(temps.begin(), temps.end());
    const std::size_t milieu = temps.size() / 2;
    // With an even count, the two middle times are averaged by integer division: 1200 and 1301
    // give 1250.
    return temps.size() % 2 ? temps[milieu] : (temps[milieu - 1] + temps[milieu]) / 2;
}

BilanFait bilanFait(const QString &question, const std::vector<ReponseFait> &reponses, qint64 fluence)
{
    BilanFait bilan;
    bilan.question = question;
    bilan.reponses = static_cast<int>(reponses.size());
    QSet<QDate> jours;
    for (const ReponseFait &r : reponses) {
        bilan.justes += r.juste;
        // A day counts only for a right answer within the fluency time; the set keeps each date
        // once.
        if (r.juste && r.millisecondes <= fluence)
            jours.insert(r.quand.date());
    }
    bilan.joursReussis = static_cast<int>(jours.size());
    bilan.tempsMedian = medianeDesJustes(reponses);
    bilan.etat = etatFait(reponses, fluence);
    return bilan;
}

// Facts by their factors ("2 x 10" after "2 x 9"), any other text after them.
bool avant(const BilanFait &x, const BilanFait &y)
{
    const auto fx = facteurs(x.question);
    const auto fy = facteurs(y.question);
    // Pairs compare by a, then by b, numerically: (2, 9) before (2, 10), although "2 x 10" comes
    // first as text.
    if (fx && fy)
        return *fx < *fy;
    // Exactly one side parses: the parsable fact comes first.
    if (fx || fy)
        return fx.has_value();
    return x.question < y.question;
}

} // namespace

QList<BilanFait> bilanFaits(const ReponsesParFait &parFait, qint64 fluenceMillisecondes)
{
    QList<BilanFait> faits;
    for (const auto &[fait, reponses] : parFait) {
        if (fait.module == kModule)
            faits << bilanFait(fait.question, reponses, fluenceMillisecondes);
    }
    std::sort(faits.begin(), faits.end(), avant);
    return faits;
}

namespace {

// One fact's answers as they are read, oldest first.
struct Suivi {
    int reponses = 0;
    int justes = 0;
    bool derniereJuste = false;
    std::vector<qint64> tempsJustes;
    std::vector<qint64> joursFluides; // Julian days, each once when the lines are in time order

    // Lines must arrive oldest first: derniereJuste keeps the last line's result, and a fluent day
    // is skipped only when it repeats the previous one.
    void ajouter(const ChampsJournal &c, qint64 fluence)
    {
        ++reponses;
        derniereJuste = c.juste;
        if (!c.juste)
            return;
        ++justes;
        tempsJustes.push_back(c.millisecondes);
        const qint64 jour = c.jour.toJulianDay();
        if (c.millisecondes <= fluence && (joursFluides.empty() || joursFluides.back() != jour))
            joursFluides.push_back(jour);
    }

    BilanFait bilan(const QString &question)
    {
        BilanFait b;
        b.question = question;
        b.reponses = reponses;
        b.justes = justes;
        std::sort(joursFluides.begin(), joursFluides.end());
        // Sorting and then unique count distinct days even when the lines were not in time order.
        b.joursReussis = static_cast<int>(std::unique(joursFluides.begin(), joursFluides.end()) - joursFluides.begin());
        if (!tempsJustes.empty()) {
            std::sort(tempsJustes.begin(), tempsJustes.end());
            const std::size_t milieu = tempsJustes.size() / 2;
            b.tempsMedian = tempsJustes.size() % 2 ? tempsJustes[milieu]
                                                   : (tempsJustes[milieu - 1] + tempsJustes[milieu]) / 2;
        }
        // No answers gives JamaisVu; a wrong last answer gives ARevoir; a right last answer with
        // at least two fluent days gives Acquis; otherwise EnCours.
        b.etat = reponses == 0         ? EtatFait::JamaisVu
                 : !derniereJuste      ? EtatFait::ARevoir
                 : b.joursReussis >= 2 ? EtatFait::Acquis
                                       : EtatFait::EnCours;
        return b;
    }
};

// Module 11 draws factors up to 13: such facts are kept by their factors, any other text by itself.
constexpr int kFacteurRapide = 16;

std::optional<int> petitNombre(QByteArrayView texte)
{
    // Accepts "0" to "99" without a leading zero: "07" and "123" are refused, and "0" is accepted.
    if (texte.isEmpty() || texte.size() > 2 || (texte.size() == 2 && texte[0] == '0'))
        return std::nullopt;
    int n = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The place of "a x b" among the facts kept by their factors.
std::optional<int> indexRapide(QByteArrayView question)
{
    const qsizetype x = question.indexOf(" x ");
    if (x < 0)
        return std::nullopt;
    const auto a = petitNombre(question.first(x));
    const auto b = petitNombre(question.sliced(x + 3));
    // Both factors must be 0 to 15; the index is a * 16 + b, so "7 x 8" maps to 120.
    if (!a || !b || *a >= kFacteurRapide || *b >= kFacteurRapide)
        return std::nullopt;
    return *a * kFacteurRapide + *b;
}

} // namespace

Eleve eleveDuJournal(const QString &nom, const QByteArray &octets, qint64 fluenceMillisecondes)
{
    // One slot for each of the 256 factor pairs; every other text goes to a map ordered by text.
    std::vector<Suivi> parFacteurs(kFacteurRapide * kFacteurRapide);
    std::map<QString, Suivi> autres;
    qsizetype debut = 0;
    while (debut < octets.size()) {
        qsizetype fin = octets.indexOf('\n', debut);
        // A last line without a newline is still read.
        if (fin < 0)
            fin = octets.size();
        const auto c = lireChampsJournal(QByteArrayView(octets).sliced(debut, fin - debut));
        // The start moves past the line before any check, so a skipped line never stops the loop.
        debut = fin + 1;
        if (!c || c->module != kModule)
            continue;
        if (const auto i = indexRapide(c->question))
            parFacteurs[*i].ajouter(*c, fluenceMillisecondes);
        else
            autres[QString::fromUtf8(c->question)].ajouter(*c, fluenceMillisecondes);
    }

    Eleve eleve;
    eleve.nom = nom;
    for (int i = 0; i < kFacteurRapide * kFacteurRapide; ++i) {
        if (parFacteurs[i].reponses == 0)
            continue;
        const int a = i / kFacteurRapide;
        const int b = i % kFacteurRapide;
        eleve.faits << parFacteurs[i].bilan(question(a, b));
        // Only factors 1 to 10 reach the grid; facts such as "0 x 5" or "12 x 3" appear only in
        // the list.
        if (a >= 1 && a <= kCote && b >= 1 && b <= kCote)
            eleve.grille.etats[a - 1][b - 1] = eleve.faits.back().etat;
    }
    for (auto &[texte, suivi] : autres)
        eleve.faits << suivi.bilan(texte);
    // The slots come out ordered by a and then b, but the texts from the map must still be merged
    // after them.
    std::sort(eleve.faits.begin(), eleve.faits.end(), avant);
    return eleve;
}

Eleve lireEleve(const QString &chemin, const QString &nom, qint64 fluenceMillisecondes)
{
    const TextFiles::ReadResult lu = TextFiles::readClassFile(chemin, kTailleMaxiJournal);
    // When the read fails, an empty journal is parsed, giving a pupil with a name and no facts.
    return eleveDuJournal(nom, lu.ok() ? lu.bytes : QByteArray(), fluenceMillisecondes);
}

QList<Eleve> lireClasse(const QString &dossierClasse, qint64 fluenceMillisecondes)
{
    QList<Eleve> eleves;
    const QDir faits(QDir(dossierClasse).filePath(kDossierFaits));
    const QStringList fichiers = journaux(dossierClasse);
    // The journals are read side by side, one thread per processor: each is read on its own.
    eleves.resize(fichiers.size());
    // The atomic counter hands each index to exactly one thread, and each thread writes only its
    // own eleves[i]; the earlier resize keeps the list from reallocating while the threads write.
    std::atomic<qsizetype> suivant = 0;
    const auto lire = [&] {
        for (qsizetype i = suivant++; i < fichiers.size(); i = suivant++)
            eleves[i] = lireEleve(faits.filePath(fichiers[i]), fichiers[i].chopped(4), fluenceMillisecondes);
    };
    std::vector<std::thread> fils;
    // hardware_concurrency may return 0, hence the minimum of 1; there are never more threads than
    // files. The calling thread is one of the workers.
    const qsizetype nbFils = std::min<qsizetype>(fichiers.size(), std::max(1u, std::thread::hardware_concurrency()));
    for (qsizetype i = 1; i < nbFils; ++i)
        fils.emplace_back(lire);
    lire();
    for (std::thread &fil : fils)
        fil.join();
    return eleves;
}

Classe classe(const QList<Eleve> &eleves)
{
    Classe c;
    for (int a = 1; a <= kCote; ++a) {
        for (int b = 1; b <= kCote; ++b) {
            c.grille[a - 1][b - 1].a = a;
            c.grille[a - 1][b - 1].b = b;
        }
    }
    for (const Eleve &eleve : eleves) {
        for (int a = 0; a < kCote; ++a) {
            for (int b = 0; b < kCote; ++b) {
                // These add up pupils, one per pupil whose grid shows that state.
                c.grille[a][b].acquis += eleve.grille.etats[a][b] == EtatFait::Acquis;
                c.grille[a][b].aRevoir += eleve.grille.etats[a][b] == EtatFait::ARevoir;
            }
        }
        for (const BilanFait &fait : eleve.faits) {
            const auto f = facteurs(fait.question);
            // Only facts of the grid add to the answer counts; a fact outside 1 to 10 is skipped.
            if (!f || f->first < 1 || f->first > kCote || f->second < 1 || f->second > kCote)
                continue;
            FaitClasse &fc = c.grille[f->first - 1][f->second - 1];
            fc.reponses += fait.reponses;
            fc.ratees += fait.reponses - fait.justes;
        }
    }
    return c;
}

QList<FaitClasse> Classe::plusRatees() const
{
    QList<FaitClasse> faits;
    for (const auto &ligne : grille) {
        for (const FaitClasse &f : ligne) {
            if (f.ratees > 0)
                faits << f;
        }
    }
    // Sorted descending by aRevoir, then by ratees; ties keep grid order, row a and then column b.
    std::stable_sort(faits.begin(), faits.end(), [](const FaitClasse &x, const FaitClasse &y) {
        return std::tie(x.aRevoir, x.ratees) > std::tie(y.aRevoir, y.ratees);
    });
    return faits;
}

// Integer division truncates, but with kNbFaits at 100 the count is already the percentage.
int pourcentageAcquis(const Grille &grille) { return grille.comptes().acquis * 100 / kNbFaits; }

} // namespace Tables
