/*
 * Reads and writes the two-block player names file and keeps the two name lists the dialog offers.
 * lire parses lines with lireCompte and estTexte and stops at the first bad line; ecrire produces
 * lines that lire reads back. charger and enregistrer link these to the class file through
 * TextFiles. ListesJoueurs merges blocks into its lists and sorts them by cleTri, a key that
 * ignores accents and case.
 */
#include "dialogs/fichier_joueurs.h"

#include "shell/platform/textfiles.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// A line holding a control character (tabs aside) comes from a damaged or binary file.
bool estTexte(const QString &ligne)
{
    // A tab passes; codes 0 to 31 and 127 reject the line.
    return std::none_of(ligne.begin(), ligne.end(),
                        [](QChar c) { return c != QLatin1Char('\t') && (c.unicode() < 32 || c.unicode() == 127); });
}

// The count of a block: decimal digits with blanks around them; a count too large for the
// machine reads as "as many as there are".
std::optional<qint64> lireCompte(const QString &ligne)
{
    // "  12 " gives 12; "", "-1", "1 2" or "12a" give nothing, which stops the reading.
    const QString texte = ligne.trimmed();
    // isDigit also accepts digits of other scripts; the code below 128 keeps only 0 to 9.
    if (texte.isEmpty() ||
        !std::all_of(texte.begin(), texte.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    bool ok = false;
    const qint64 compte = texte.toLongLong(&ok);
    // Since the text is known to be digits, only overflow fails here: a 30-digit count gives the
    // qint64 maximum, so the block takes every remaining line.
    return ok ? compte : std::numeric_limits<qint64>::max();
}

QString cleTri(const QString &nom)
{
    QString cle;
    // NFD splits "é" into "e" plus a combining accent; dropping the non-spacing marks and case
    // folding turns "Élodie" into the key "elodie".
    for (QChar c : nom.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            cle += c;
    }
    return cle.toCaseFolded();
}

} // namespace

namespace FichierJoueurs {

QString nomPropre(const QString &tape)
{
    QString nom = tape;
    // Each bad character becomes one blank, so the other characters keep their positions.
    for (QChar &c : nom) {
        const QChar::Category categorie = c.category();
        if (categorie == QChar::Other_Control || categorie == QChar::Other_Format ||
            categorie == QChar::Separator_Line || categorie == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return TextFiles::nearestEncodable(nom);
}

std::array<QStringList, 2> lire(const QStringList &lignes)
{
    // ["2", "Ana", "Bob", "1", "Zoé"] gives {Ana, Bob} and {Zoé}.
    std::array<QStringList, 2> blocs;
    qsizetype position = 0;
    // Blocks are read in order; a missing or bad count ends the reading and leaves the later block
    // empty.
    for (QStringList &bloc : blocs) {
        if (position >= lignes.size())
            break;
        const std::optional<qint64> compte = lireCompte(lignes[position++]);
        if (!compte)
            break;
        // A count larger than the lines left reads up to the end of the list.
        for (qint64 k = 0; k < *compte && position < lignes.size(); ++k) {
            const QString &ligne = lignes[position++];
            // A bad line ends all reading at once: that line and everything after it are dropped,
            // and earlier names are kept.
            if (!estTexte(ligne))
                return blocs;
            bloc << ligne.trimmed();
        }
    }
    return blocs;
}

QStringList ecrire(const std::array<QStringList, 2> &listes, const std::array<QString, 2> &champs)
{
    QStringList lignes;
    for (std::size_t i = 0; i < 2; ++i)
        lignes << QString::number(listes[i].size() + 1) << listes[i] << champs[i];
    return lignes;
}

std::array<QStringList, 2> charger()
{
    const TextFiles::ReadResult lu = TextFiles::readClassFile(kNom, TextFiles::kDefaultMaxBytes);
    // Any read failure gives two empty blocks, as an empty file would.
    if (!lu.ok())
        return {};
    return lire(TextFiles::splitLines(lu.bytes));
}

TextFiles::WriteResult enregistrer(const std::array<QStringList, 2> &listes, const std::array<QString, 2> &champs)
{
    return TextFiles::replaceLines(kNom, ecrire(listes, champs));
}

void supprimer() { TextFiles::remove(QStringLiteral("joueurs.dat")); }

} // namespace FichierJoueurs

std::array<std::optional<QString>, 2> ListesJoueurs::ajouter(const std::array<QStringList, 2> &blocs)
{
    std::array<std::optional<QString>, 2> derniers;
    for (std::size_t i = 0; i < 2; ++i) {
        QStringList &liste = listes_[i];
        QSet<QString> connus;
        connus.reserve(liste.size() + blocs[i].size());
        // Listed names are compared trimmed, so an existing " Ana" keeps "Ana" out.
        for (const QString &entree : liste)
            connus.insert(entree.trimmed());
        QStringList nouveaux;
        for (const QString &nom : blocs[i]) {
            // A name repeated inside the block is added only once.
            if (!connus.contains(nom.trimmed())) {
                connus.insert(nom.trimmed());
                nouveaux << nom;
            }
            // Set for every name, new or not, so it ends as the block's last line, which ecrire
            // writes as the field's text; an empty block leaves it empty.
            derniers[i] = nom;
        }
        // The list is sorted again only when something was added.
        if (!nouveaux.isEmpty())
            liste = trier(liste + nouveaux);
    }
    return derniers;
}

QStringList ListesJoueurs::trier(const QStringList &noms)
{
    // Each sort key is made once: the comparison of a hundred thousand names stays quick.
    std::vector<std::pair<QString, QString>> cles;
    cles.reserve(noms.size());
    for (const QString &nom : noms)
        cles.emplace_back(cleTri(nom), nom);
    // Stable: of two names that compare equal, the one listed first stays first.
    std::stable_sort(cles.begin(), cles.end(), [](const auto &a, const auto &b) {
        const int ordre = a.first.compare(b.first);
        // Ties on the key fall back to QString's code-unit order: "Eve" and "Ève" share the key
        // "eve", and "Eve" comes first.
        return ordre != 0 ? ordre < 0 : a.second < b.second;
    });
    QStringList tries;
    tries.reserve(noms.size());
    for (auto &[cle, nom] : cles)
        tries << std::move(nom);
    return tries;
}

void ListesJoueurs::effacer()
{
    for (QStringList &liste : listes_)
        liste.clear();
}

bool ListesJoueurs::avant(const QString &a, const QString &b)
{
    // Same order as trier, but it builds both keys on every call.
    const int ordre = cleTri(a).compare(cleTri(b));
    return ordre != 0 ? ordre < 0 : a < b;
}
