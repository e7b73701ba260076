/*
 * Summarises a list of games into table rows and feeds them to a Qt table model. lignesBilan
 * filters the games with Filtre::accepte and groups them by pupil, module and genre. For each
 * group it keeps the count, the latest and best game and a mean time, then orders the rows with
 * comparerFrancais. partiesDe and questionsRatees give the detail behind one row. ModeleBilan
 * shows the rows that remplacer hands it through texteResultat and texteDate, while RoleTri
 * returns raw numbers and dates so the view sorts by value; eleves and modules build the filter
 * lists in the same order.
 */
#include "bilan/tableau_bilan.h"

#include "shell/platform/nombres.h"

#include <QCollator>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace Bilan {

namespace {

// Decides whether a game beats its row's current best: for Tatonner fewer tries win, for the other
// genres the higher value wins. Equal values return false, so the first best game met is kept.
bool meilleureQue(const Partie &a, const Partie &b)
{
    return a.genre == Genre::Tatonner ? a.valeur < b.valeur : a.valeur > b.valeur;
}

// Appends the unit after the already formatted number, singular below 2 in absolute value as
// French does: 1 gives "1 point", 0 gives "0 point", 64 gives "64 points".
QString avecUnite(const QString &nombre, double valeur, const QString &singulier, const QString &pluriel)
{
    return nombre + QLatin1Char(' ') + (std::abs(valeur) < 2 ? singulier : pluriel);
}

// Exact duplicates go first, then the rest is put in comparerFrancais order; since that order ties
// only on identical strings, the result does not depend on input order.
QStringList triee(QStringList liste)
{
    liste.removeDuplicates();
    std::sort(liste.begin(), liste.end(),
              [](const QString &a, const QString &b) { return comparerFrancais(a, b) < 0; });
    return liste;
}

} // namespace

// Returns negative, zero or positive, like QString::compare.
int comparerFrancais(const QString &a, const QString &b)
{
    // The collator is built once, on the first call, and reused for every later comparison.
    static const QCollator collateur = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    const int ordre = collateur.compare(a, b);
    // When the collator sees two texts as equal, such as "Léa" and "léa", the exact comparison
    // decides, so only identical strings give 0.
    return ordre != 0 ? ordre : a.compare(b);
}

// Each empty or null criterion is skipped; dates compare on the game's day only, so a game at
// 23:59 on the `au` day still passes.
bool Filtre::accepte(const Partie &partie) const
{
    return (eleve.isEmpty() || partie.eleve == eleve) && (module.isEmpty() || partie.module == module) &&
           (du.isNull() || partie.quand.date() >= du) && (au.isNull() || partie.quand.date() <= au);
}

QList<LigneBilan> lignesBilan(const QList<Partie> &parties, const Filtre &filtre)
{
    // Rows are keyed by pupil, module and genre together, so one pupil playing one module in two
    // genres gets two rows.
    struct Cle {
        QString eleve;
        QString module;
        Genre genre;
        bool operator==(const Cle &) const = default;
    };
    struct HacheCle {
        size_t operator()(const Cle &c) const { return qHashMulti(0, c.eleve, c.module, int(c.genre)); }
    };
    QList<LigneBilan> lignes;
    // Maps each key to its row's index in `lignes`; `temps` is kept in step with `lignes`, index
    // for index.
    std::unordered_map<Cle, qsizetype, HacheCle> indices;
    QList<std::pair<double, int>> temps; // sum and count of the mean times, per row
    for (const Partie &partie : parties) {
        if (!filtre.accepte(partie))
            continue;
        // The index given is the row count before the append below, which is exactly where the new
        // row lands.
        const auto [it, nouvelle] = indices.try_emplace({partie.eleve, partie.module, partie.genre}, lignes.size());
        if (nouvelle) {
            // A new row starts with this game as both latest and best; the checks below then
            // compare it with itself and leave it as it is.
            lignes.append({partie.eleve, partie.module, partie.genre, 0, partie, partie, std::nullopt});
            temps.append({0.0, 0});
        }
        const qsizetype indice = it->second;
        LigneBilan &ligne = lignes[indice];
        ++ligne.parties;
        // With >=, of two games at the same moment the later one in the input becomes the latest.
        if (partie.quand >= ligne.derniere.quand)
            ligne.derniere = partie;
        if (meilleureQue(partie, ligne.meilleure))
            ligne.meilleure = partie;
        // Games without a mean time add neither to the sum nor to the count, so they do not pull
        // the mean down.
        if (partie.tempsMoyen) {
            temps[indice].first += *partie.tempsMoyen;
            ++temps[indice].second;
        }
    }
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        // A mean of means: games of 4 s and 6 s give 5 s whatever their number of questions; a row
        // with no timed game keeps tempsMoyen empty.
        if (temps[i].second > 0)
            lignes[i].tempsMoyen = temps[i].first / temps[i].second;
    }
    // Pupil, then module, then the genre's enum order; keys are unique, so no two rows tie.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LigneBilan &a, const LigneBilan &b) {
        const int eleve = comparerFrancais(a.eleve, b.eleve);
        if (eleve != 0)
            return eleve < 0;
        const int module = comparerFrancais(a.module, b.module);
        return module != 0 ? module < 0 : a.genre < b.genre;
    });
    return lignes;
}

// Rapide shows right answers out of kQuestionsRapide; the two other genres print texteValeur as it
// is and choose the unit from the numeric value.
QString texteResultat(const Partie &partie)
{
    switch (partie.genre) {
    case Genre::Rapide:
        return partie.texteValeur + QLatin1Char('/') + QString::number(kQuestionsRapide);
    case Genre::Points:
        return avecUnite(partie.texteValeur, partie.valeur, QStringLiteral("point"), QStringLiteral("points"));
    case Genre::Tatonner:
        return avecUnite(partie.texteValeur, partie.valeur, QStringLiteral("essai"), QStringLiteral("essais"));
    }
    // Reached only for a genre value outside the three cases; gives an empty text.
    return {};
}

QString texteDate(const QDateTime &quand) { return quand.toString(QStringLiteral("dd/MM/yy HH:mm")); }

// Uses the same key and filter as lignesBilan, so the games listed are exactly those counted in
// the row's parties.
QList<Partie> partiesDe(const QList<Partie> &parties, const LigneBilan &ligne, const Filtre &filtre)
{
    QList<Partie> choisies;
    for (const Partie &partie : parties) {
        if (partie.eleve == ligne.eleve && partie.module == ligne.module && partie.genre == ligne.genre &&
            filtre.accepte(partie))
            choisies.append(partie);
    }
    // Stable: games with the same timestamp keep their input order.
    std::stable_sort(choisies.begin(), choisies.end(),
                     [](const Partie &a, const Partie &b) { return a.quand < b.quand; });
    return choisies;
}

// Scans the whole hash for this pupil and module; a `nombre` of zero or less gives an empty list.
QStringList questionsRatees(const QHash<CleRatee, int> &ratees, const QString &eleve, const QString &module, int nombre)
{
    QList<std::pair<QString, int>> siennes;
    for (auto it = ratees.cbegin(); it != ratees.cend(); ++it) {
        if (it.key().eleve == eleve && it.key().module == module)
            siennes.append({it.key().question, it.value()});
    }
    // Most missed first; equal counts fall back to the French order of the question text.
    std::sort(siennes.begin(), siennes.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : comparerFrancais(a.first, b.first) < 0;
    });
    QStringList textes;
    for (qsizetype i = 0; i < siennes.size() && i < nombre; ++i)
        textes << QStringLiteral("%1 : manquée %2 fois").arg(siennes[i].first).arg(siennes[i].second);
    return textes;
}

// One entry per distinct name by exact text, so names differing only by case both appear.
QStringList eleves(const QList<Partie> &parties)
{
    QStringList noms;
    for (const Partie &p : parties)
        noms << p.eleve;
    return triee(noms);
}

// Same as eleves, for module names.
QStringList modules(const QList<Partie> &parties)
{
    QStringList noms;
    for (const Partie &p : parties)
        noms << p.module;
    return triee(noms);
}

// The reset tells attached views to drop every row and read again, so indexes taken before it are
// no longer valid.
void ModeleBilan::remplacer(QList<LigneBilan> lignes)
{
    beginResetModel();
    lignes_ = std::move(lignes);
    endResetModel();
}

QVariant ModeleBilan::data(const QModelIndex &index, int role) const
{
    // Guards rows past the end, such as an index kept from before a remplacer.
    if (!index.isValid() || index.row() >= lignes_.size())
        return {};
    const LigneBilan &ligne = lignes_[index.row()];
    // The numeric columns, Parties through TempsMoyen, are right-aligned; this answers before the
    // role check below.
    if (role == Qt::TextAlignmentRole && index.column() >= Parties && index.column() <= TempsMoyen)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != RoleTri)
        return {};
    // RoleTri returns raw values, so a sort on Dernier compares 18 with 7 as numbers, not the
    // texts "18/20" and "7/20".
    const bool tri = role == RoleTri;
    switch (index.column()) {
    case Eleve:
        return ligne.eleve;
    case Module:
        return ligne.module;
    case Parties:
        return ligne.parties;
    case Dernier:
        return tri ? QVariant(ligne.derniere.valeur) : QVariant(texteResultat(ligne.derniere));
    case Meilleur:
        return tri ? QVariant(ligne.meilleure.valeur) : QVariant(texteResultat(ligne.meilleure));
    case TempsMoyen:
        if (tri)
            return ligne.tempsMoyen.value_or(-1);
        // The separator given at construction is passed on; a row without a time shows an empty
        // cell.
        return ligne.tempsMoyen ? Nombres::unDecimal(*ligne.tempsMoyen, separateur_) + QStringLiteral(" s") : QString();
    case DernierePartie:
        // Sorting by date uses the QDateTime itself, so the two-digit text form never decides the
        // order.
        return tri ? QVariant(ligne.derniere.quand) : QVariant(texteDate(ligne.derniere.quand));
    default:
        return {};
    }
}

QVariant ModeleBilan::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles get the base class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char *const titres[NbColonnes] = {
        "Élève", "Module", "Parties", "Dernier résultat", "Meilleur résultat", "Temps moyen", "Dernière partie"};
    // A section outside the columns gives an empty QVariant instead of reading past the array.
    return section >= 0 && section < NbColonnes ? QString::fromUtf8(titres[section]) : QVariant();
}

} // namespace Bilan
