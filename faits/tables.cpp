#include "faits/tables.h"

#include <QDir>
#include <QSet>

#include <algorithm>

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
    if (fx && fy)
        return *fx < *fy;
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

QList<Eleve> lireClasse(const QString &dossierClasse, qint64 fluenceMillisecondes)
{
    QList<Eleve> eleves;
    const QDir faits(QDir(dossierClasse).filePath(kDossierFaits));
    const QStringList fichiers = faits.entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden,
                                                 QDir::Name | QDir::IgnoreCase);
    for (const QString &fichier : fichiers) {
        const ReponsesParFait parFait = reponsesParFait(lireJournal(faits.filePath(fichier)));
        eleves << Eleve{fichier.chopped(4), grille(parFait, fluenceMillisecondes),
                        bilanFaits(parFait, fluenceMillisecondes)};
    }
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
                c.grille[a][b].acquis += eleve.grille.etats[a][b] == EtatFait::Acquis;
                c.grille[a][b].aRevoir += eleve.grille.etats[a][b] == EtatFait::ARevoir;
            }
        }
        for (const BilanFait &fait : eleve.faits) {
            const auto f = facteurs(fait.question);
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
    std::stable_sort(faits.begin(), faits.end(), [](const FaitClasse &x, const FaitClasse &y) {
        return std::tie(x.aRevoir, x.ratees) > std::tie(y.aRevoir, y.ratees);
    });
    return faits;
}

int pourcentageAcquis(const Grille &grille) { return grille.comptes().acquis * 100 / kNbFaits; }

} // namespace Tables
