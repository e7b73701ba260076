/*
 * Reads a class folder into one Lecture. lireClasse lists the folder once and reads each file
 * within a size bound. History bytes go to LecteurHistorique and each answers file goes to
 * lireReponses. Both split the bytes into records at separator lines through parEnregistrement and
 * check each record against its exact line layout; a record that does not fit is only counted as
 * ignored. Keys are matched as raw bytes in either encoding through Mot, and kept texts are
 * decoded once through a Textes cache. The history reader keeps the last registered players
 * between calls, so the order in which history files are read decides who a Tâtonner game belongs
 * to.
 */
#include "bilan/lecture_bilan.h"

#include "shell/catalogue.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace Bilan {

namespace {

using Lignes = LecteurHistorique::Lignes;
using Joueurs = LecteurHistorique::Joueurs;

// A text of the records in the two forms its line may take.
struct Mot {
    // Both encodings are kept so a key matches a line in whichever one it was saved; commun counts
    // their shared leading bytes, e.g. for "Réponses Justes" the forms part at the "é", giving 1.
    explicit Mot(const QString &texte) : windows1252(TextFiles::encode(texte)), utf8(texte.toUtf8())
    {
        while (commun < windows1252.size() && commun < utf8.size() && windows1252[commun] == utf8[commun])
            ++commun;
    }
    // Exact comparison with no trimming; callers trim before asking.
    bool egal(QByteArrayView octets) const { return octets == windows1252 || octets == utf8; }
    // Where the last one of either form starts in `ligne`, or -1: one search for the bytes the two
    // forms begin with, each place found then checked for either form.
    qsizetype derniere(QByteArrayView ligne) const
    {
        // Searching only the shared prefix finds candidates for both forms in one pass, and each
        // candidate is then confirmed against a full form.
        const QByteArrayView debut = QByteArrayView(windows1252).first(commun);
        // Walks backwards, each new search ending just before the last hit so overlapping
        // candidates are tried too; the loop stops after a hit at 0.
        for (qsizetype i = ligne.lastIndexOf(debut); i >= 0; i = i > 0 ? ligne.lastIndexOf(debut, i - 1) : -1) {
            const QByteArrayView suite = ligne.sliced(i);
            if (suite.startsWith(windows1252) || suite.startsWith(utf8))
                return i;
        }
        return -1;
    }
    QByteArray windows1252;
    QByteArray utf8;
    qsizetype commun = 0; // bytes the two forms begin with
};

// The record keys, each built once in both encodings.
struct Mots {
    Mot joueur1{QStringLiteral("Joueur 1")};
    Mot joueur2{QStringLiteral("Joueur 2")};
    Mot justes{QStringLiteral("Réponses Justes")};
    Mot mauvaises{QStringLiteral("Mauvaises Réponses")};
    Mot tempsRapide{QStringLiteral("Temps_Moyen")};
    Mot points{QStringLiteral("Points")};
    Mot total{QStringLiteral("Total atteint")};
    Mot essais{QStringLiteral("Nb essais moyens")};
    Mot temps{QStringLiteral("Temps moyen")};
    Mot marqueFausse{QStringLiteral(" : NON, la bonne réponse était :")};
};

// A function-local static, built on first use and then shared by every reader.
const Mots &mots()
{
    static const Mots m;
    return m;
}

// A separator is exactly 42 dashes; a line with trailing blanks is kept as an ordinary line, since
// the comparison below is byte for byte.
const QByteArray kSeparateur(42, '-');
constexpr QByteArrayView kMarqueJuste(" : OK");

// Calls `traiter` with the lines of each record: the lines after each separator line (CR LF, a
// lone CR or a lone LF end a line), empty lines at its end left out. The lines before the first
// separator come first, as a record of their own when any of them is not empty.
template <class Traiter> void parEnregistrement(QByteArrayView octets, Traiter traiter)
{
    // Views into `octets`, reused for each record: the span handed to `traiter` is valid only
    // during that call.
    QList<QByteArrayView> lignes;
    bool avantPremier = true;
    auto fin = [&] {
        while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty())
            lignes.removeLast();
        // The head before the first separator is passed on only when it has content, but every
        // later record is passed on, even empty; a file ending in a separator thus gives one last
        // empty call.
        if (!avantPremier || !lignes.isEmpty())
            traiter(Lignes(lignes.constData(), size_t(lignes.size())));
        lignes.clear();
    };
    const char *donnees = octets.data();
    const qsizetype n = octets.size();
    qsizetype debut = 0;
    while (debut < n) {
        qsizetype i = debut;
        // Scans to the next CR or LF; a last line with no line end stops at n and is still kept.
        while (i < n && donnees[i] != '\r' && donnees[i] != '\n')
            ++i;
        const QByteArrayView ligne(donnees + debut, i - debut);
        // CR LF is consumed as one line end, so "a\r\nb" gives "a" and "b", while "a\r\rb" gives
        // "a", an empty line and "b".
        if (i < n && donnees[i] == '\r' && i + 1 < n && donnees[i + 1] == '\n')
            ++i;
        debut = i + 1;
        if (ligne == kSeparateur) {
            fin();
            avantPremier = false;
        } else {
            lignes.append(ligne);
        }
    }
    // Flushes the last record, which no separator closes.
    fin();
}

// Picks the decoding of one line: pure ASCII as Latin-1, valid UTF-8 as UTF-8, and otherwise
// Windows-1252 only when a byte 0x80..0x9F needs it, since elsewhere Latin-1 gives the same
// characters.
QString decoder(QByteArrayView ligne)
{
    bool ascii = true;
    bool c1 = false; // bytes 0x80..0x9F, where Windows-1252 is not Latin-1
    for (char c : ligne) {
        const auto u = static_cast<unsigned char>(c);
        ascii = ascii && u < 0x80;
        c1 = c1 || (u >= 0x80 && u <= 0x9F);
    }
    if (ascii)
        return QString::fromLatin1(ligne);
    if (ligne.isValidUtf8())
        return QString::fromUtf8(ligne);
    return c1 ? TextFiles::decode(ligne.toByteArray()) : QString::fromLatin1(ligne);
}

bool vide(QByteArrayView ligne) { return ligne.trimmed().isEmpty(); }

// The value of a "key : value" line whose key (blanks around it ignored) is `cle`, blanks around
// the value left out.
std::optional<QByteArrayView> champ(QByteArrayView ligne, const Mot &cle)
{
    // Splits at the first colon, so the value may itself contain colons; "Points : 12" with key
    // "Points" gives "12".
    const qsizetype deuxPoints = ligne.indexOf(':');
    if (deuxPoints < 0 || !cle.egal(ligne.first(deuxPoints).trimmed()))
        return std::nullopt;
    return ligne.sliced(deuxPoints + 1).trimmed();
}

std::optional<QString> champTexte(QByteArrayView ligne, const Mot &cle, Textes &textes)
{
    const auto valeur = champ(ligne, cle);
    if (!valeur)
        return std::nullopt;
    // Trimmed again after decoding, where blanks are judged as characters rather than bytes.
    return textes.texte(*valeur).trimmed();
}

// A decimal number as the program writes it: digits with a comma or a point, an optional sign.
std::optional<double> nombre(std::optional<QByteArrayView> texte)
{
    if (!texte)
        return std::nullopt;
    const QByteArrayView t = texte->trimmed();
    const bool signe = t.startsWith('+') || t.startsWith('-');
    std::string chiffres = t.startsWith('-') ? "-0" : "0"; // "3." and ".25" as "03.0" and "0.250"
    bool separateur = false;
    bool unChiffre = false;
    for (char c : t.sliced(signe ? 1 : 0)) {
        if (c >= '0' && c <= '9')
            unChiffre = true;
        else if ((c == ',' || c == '.') && !separateur)
            separateur = true;
        else
            return std::nullopt;
        chiffres += c == ',' ? '.' : c;
    }
    // A sign or a separator alone, such as "," or "-", holds no digit and is no number.
    if (!unChiffre)
        return std::nullopt;
    if (separateur)
        chiffres += '0';
    double valeur = 0;
    const char *fin = chiffres.data() + chiffres.size();
    const auto lu = std::from_chars(chiffres.data(), fin, valeur, std::chars_format::fixed);
    // The whole text must be consumed; a value too large for a double fails here as out of range.
    if (lu.ec != std::errc() || lu.ptr != fin || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

std::optional<double> nombrePositif(std::optional<QByteArrayView> texte)
{
    const auto v = nombre(texte);
    // Zero is accepted; only negative values are refused.
    return v && *v >= 0 ? v : std::nullopt;
}

// Empty names are dropped and equal names kept once, so ("Léa", "Léa") gives one pupil and ("",
// "") gives kSansNom alone.
Joueurs joueursOuSansNom(const QString &joueur1, const QString &joueur2)
{
    Joueurs joueurs;
    for (const QString *nom : {&joueur1, &joueur2}) {
        if (!nom->isEmpty() && !joueurs.contains(*nom))
            joueurs.append(*nom);
    }
    if (joueurs.isEmpty())
        joueurs.append(kSansNom);
    return joueurs;
}

// The level, player 1 and player 2 lines, then an empty line: the names, or nothing.
std::optional<std::pair<QString, QString>> entetePartie(Lignes lignes, Textes &textes)
{
    // Seven is the length of "Niveau "; the level must read as a number but is not kept, and the
    // fourth line must be blank.
    if (lignes.size() < 4 || !lignes[0].startsWith("Niveau ") || !nombre(lignes[0].sliced(7)) || !vide(lignes[3]))
        return std::nullopt;
    auto joueur1 = champTexte(lignes[1], mots().joueur1, textes);
    auto joueur2 = champTexte(lignes[2], mots().joueur2, textes);
    if (!joueur1 || !joueur2)
        return std::nullopt;
    return std::pair(std::move(*joueur1), std::move(*joueur2));
}

struct ScoreRapide {
    double justes = 0;
    std::optional<double> temps;
};

// "Réponses Justes", "Mauvaises Réponses" and "Temps_Moyen" lines from `debut`.
std::optional<ScoreRapide> scoreRapide(Lignes lignes, size_t debut)
{
    const auto justes = nombrePositif(champ(lignes[debut], mots().justes));
    const auto mauvaises = nombrePositif(champ(lignes[debut + 1], mots().mauvaises));
    auto temps = champ(lignes[debut + 2], mots().tempsRapide);
    // Both counts must be whole and add up to at most twenty, so 18 right and 3 wrong is refused.
    if (!justes || !mauvaises || !temps || std::floor(*justes) != *justes || std::floor(*mauvaises) != *mauvaises ||
        *justes + *mauvaises > kQuestionsRapide)
        return std::nullopt;
    // One trailing 's' is allowed after the time: "4,5 s" leaves "4,5 ", which nombre trims and
    // reads as 4.5.
    if (temps->endsWith('s'))
        temps->chop(1);
    const auto secondes = nombrePositif(*temps);
    if (!secondes)
        return std::nullopt;
    return ScoreRapide{*justes, secondes};
}

// The right answers of a Rapide game, at most twenty: their texts made once.
QString texteEntier(double valeur)
{
    // Texts "0" to "20" made once, so every game with the same score shares one string.
    static const auto textes = [] {
        std::array<QString, kQuestionsRapide + 1> t;
        for (int i = 0; i <= kQuestionsRapide; ++i)
            t[i] = QString::number(i);
        return t;
    }();
    // Truncates toward zero; values outside the table get a fresh text.
    const auto n = static_cast<qint64>(valeur);
    return n >= 0 && n <= kQuestionsRapide ? textes[n] : QString::number(n);
}

QString moduleDesReponses(const QString &titre, bool &rapide)
{
    // Titles of the catalogue's Rapide modules, collected on first call.
    static const QSet<QString> titresRapide = [] {
        QSet<QString> titres;
        for (const Module &module : catalogue()) {
            if (module.famille == Famille::Rapide)
                titres.insert(module.titre);
        }
        return titres;
    }();
    rapide = titresRapide.contains(titre);
    if (rapide)
        return titre;
    const QString debut = QStringLiteral("Maths à Zoum... [Quizz - ");
    // A title that is neither a Rapide module nor a quiz window gives an empty module, which makes
    // the caller skip the block.
    if (!titre.startsWith(debut) || !titre.endsWith(QLatin1Char(']')))
        return {};
    // The quiz window names the game in the history by its file name less its last four characters.
    const QString fichier = titre.mid(debut.size()).chopped(1);
    // For "Maths à Zoum... [Quizz - tables.txt]", fichier is "tables.txt" and the module "tables";
    // qMin keeps a name shorter than four from going out of range.
    return fichier.chopped(qMin<qsizetype>(4, fichier.size()));
}

// The question of a wrong answer line, or nothing when the line is not one.
std::optional<QString> questionRatee(QByteArrayView ligne, bool rapide, bool &lisible, Textes &textes)
{
    // `lisible` is cleared when the line fits neither a right nor a wrong answer, and the caller
    // counts it then.
    lisible = true;
    const qsizetype marque = mots().marqueFausse.derniere(ligne);
    if (rapide) {
        // In a Rapide line the question is the text before the first " =", and the line counts as
        // wrong only when the wrong-answer marker comes after it.
        const qsizetype egal = ligne.indexOf(" =");
        lisible = egal > 0;
        if (lisible && marque > egal)
            return textes.texte(ligne.first(egal));
        // A right answer, or a duel line that stops after " = ".
        lisible = lisible && (ligne.endsWith(kMarqueJuste) || ligne.sliced(egal).trimmed() == "=");
        return std::nullopt;
    }
    if (marque > 0) {
        // The question ends at the last " : " before the marker: "France : Lyon : NON, la bonne
        // réponse était : Paris" gives "France".
        const qsizetype finQuestion = ligne.first(marque).lastIndexOf(" : ");
        lisible = finQuestion > 0;
        return lisible ? std::optional(textes.texte(ligne.first(finQuestion))) : std::nullopt;
    }
    lisible = ligne.endsWith(kMarqueJuste);
    return std::nullopt;
}

bool chiffre(char c) { return c >= '0' && c <= '9'; }

} // namespace

QString Textes::texte(QByteArrayView octets)
{
    // The lookup wraps the bytes without copying them; only a text not yet met is copied into a
    // key and decoded.
    const auto connu = connus_.constFind(QByteArray::fromRawData(octets.data(), octets.size()));
    if (connu != connus_.cend())
        return *connu;
    return connus_.insert(octets.toByteArray(), decoder(octets)).value();
}

std::optional<Titre> lireTitre(QByteArrayView ligne, Textes &textes)
{
    // "dd/mm/yy à hh:mm", whose "à" takes one byte in Windows-1252 and two in UTF-8.
    for (const QByteArrayView a : {QByteArrayView("\xE0"), QByteArrayView("\xC3\xA0")}) {
        // "dd/mm/yy" (8), two spaces (2) and "hh:mm" (5) make 15 bytes plus the "à"; at least one
        // title byte must come before " du ".
        const qsizetype longueur = 15 + a.size();
        const qsizetype n = ligne.size();
        if (n < longueur + 5 || ligne.sliced(n - longueur - 4, 4) != " du ")
            continue;
        const QByteArrayView date = ligne.last(longueur);
        const QByteArrayView heure = date.sliced(10 + a.size());
        auto nombreA = [](QByteArrayView d, qsizetype i) {
            return chiffre(d[i]) && chiffre(d[i + 1]) ? (d[i] - '0') * 10 + (d[i + 1] - '0') : -1;
        };
        // Each field is two digits or -1; the separators at positions 2 and 5 only have to be
        // non-digits.
        const int jour = nombreA(date, 0), mois = nombreA(date, 3), annee = nombreA(date, 6);
        const int heures = nombreA(heure, 0), minutes = nombreA(heure, 3);
        if (jour < 0 || mois < 0 || annee < 0 || heures < 0 || minutes < 0 || date[8] != ' ' ||
            date.sliced(9, a.size()) != a || date[9 + a.size()] != ' ' || chiffre(date[2]) || chiffre(date[5]) ||
            chiffre(heure[2]))
            continue;
        // Two-digit years are taken as 2000 to 2099, so "24" gives 2024.
        const QDate jourDate(2000 + annee, mois, jour);
        const QTime heureDate(heures, minutes);
        const QByteArrayView texte = ligne.first(n - longueur - 4);
        // Once the layout fits, an impossible date such as 31/02 or a blank title ends the search
        // with nothing.
        if (!jourDate.isValid() || !heureDate.isValid() || vide(texte))
            return std::nullopt;
        // The time as the record writes it: held in UTC, no time zone or daylight-saving rule moves it.
        return Titre{textes.texte(texte), QDateTime(jourDate, heureDate, Qt::UTC)};
    }
    return std::nullopt;
}

void LecteurHistorique::lire(const QByteArray &octets)
{
    // Records go by in file order, and inscrits_ carries over between records and between calls.
    parEnregistrement(octets, [this](Lignes lignes) { enregistrement(lignes); });
}

void LecteurHistorique::enregistrement(Lignes lignes)
{
    // The title decides the form: a registration title, a blank line right after the title for
    // Tâtonner, or else a game with player lines. Each rejected record is counted exactly once.
    const auto titre = lignes.empty() ? std::nullopt : lireTitre(lignes.front(), textes_);
    bool lu = false;
    if (titre) {
        const Lignes suite = lignes.subspan(1);
        if (titre->texte == QLatin1String("Inscription de joueurs"))
            lu = inscription(suite);
        else if (!suite.empty() && vide(suite.front()))
            lu = partieTatonner(titre->texte, titre->quand, suite);
        else
            lu = partieAvecJoueurs(titre->texte, titre->quand, suite);
    }
    if (!lu)
        ++lecture_.enregistrementsIgnores;
}

bool LecteurHistorique::inscription(Lignes lignes)
{
    // A blank line and the two player lines, nothing more; the players replace those of any
    // earlier registration.
    if (lignes.size() != 3 || !vide(lignes[0]))
        return false;
    const auto joueur1 = champTexte(lignes[1], mots().joueur1, textes_);
    const auto joueur2 = champTexte(lignes[2], mots().joueur2, textes_);
    if (!joueur1 || !joueur2)
        return false;
    inscrits_ = joueursOuSansNom(*joueur1, *joueur2);
    return true;
}

bool LecteurHistorique::partieTatonner(const QString &module, const QDateTime &quand, Lignes lignes)
{
    // A blank line, then the tries line and the time line; the time is read as a bare number.
    if (lignes.size() != 3)
        return false;
    const auto essais = champ(lignes[1], mots().essais);
    const auto valeur = nombrePositif(essais);
    const auto secondes = nombrePositif(champ(lignes[2], mots().temps));
    if (!valeur || !secondes)
        return false;
    // The tries are also kept as written, e.g. "2,5", next to their value.
    const QString texte = textes_.texte(*essais);
    // Each registered pupil gets the game; with no registration it goes to kSansNom.
    for (const QString &eleve : inscrits_.isEmpty() ? Joueurs{kSansNom} : inscrits_)
        lecture_.parties.append({eleve, module, Genre::Tatonner, quand, *valeur, texte, secondes});
    return true;
}

bool LecteurHistorique::partieAvecJoueurs(const QString &module, const QDateTime &quand, Lignes lignes)
{
    const auto joueurs = entetePartie(lignes, textes_);
    if (!joueurs)
        return false;
    // entetePartie accepted only four lines or more, so the subtraction cannot wrap.
    const size_t reste = lignes.size() - 4;
    if (reste == 1) {
        const auto texte = champ(lignes[4], mots().total);
        // Unlike the other values, the total may be negative.
        const auto total = nombre(texte);
        if (!total)
            return false;
        const QString texteTotal = textes_.texte(*texte);
        for (const QString &eleve : joueursOuSansNom(joueurs->first, joueurs->second))
            lecture_.parties.append({eleve, module, Genre::Points, quand, *total, texteTotal, std::nullopt});
        return true;
    }
    if (reste == 3) {
        const auto score = scoreRapide(lignes, 4);
        if (!score)
            return false;
        for (const QString &eleve : joueursOuSansNom(joueurs->first, joueurs->second))
            lecture_.parties.append(
                {eleve, module, Genre::Rapide, quand, score->justes, texteEntier(score->justes), score->temps});
        return true;
    }
    // A player label line: its key with an empty value, as in "Joueur 1 :".
    auto etiquette = [&](size_t i, const Mot &joueur) {
        const auto valeur = champ(lignes[i], joueur);
        return valeur && valeur->isEmpty();
    };
    // Duel layout after the header: label 4, score 5 to 7, points 8, blank 9, label 10, score 11
    // to 13, points 14.
    if (reste != 11 || !etiquette(4, mots().joueur1) || !vide(lignes[9]) || !etiquette(10, mots().joueur2))
        return false;
    const auto score1 = scoreRapide(lignes, 5);
    const auto score2 = scoreRapide(lignes, 11);
    // Both points lines must read as numbers, but their values are not stored.
    const auto points1 = nombre(champ(lignes[8], mots().points));
    const auto points2 = nombre(champ(lignes[14], mots().points));
    if (!score1 || !score2 || !points1 || !points2)
        return false;
    // A duel always gives two games, even when both names are equal or empty.
    const QString eleve1 = joueurs->first.isEmpty() ? kSansNom : joueurs->first;
    const QString eleve2 = joueurs->second.isEmpty() ? kSansNom : joueurs->second;
    lecture_.parties.append(
        {eleve1, module, Genre::Rapide, quand, score1->justes, texteEntier(score1->justes), score1->temps});
    lecture_.parties.append(
        {eleve2, module, Genre::Rapide, quand, score2->justes, texteEntier(score2->justes), score2->temps});
    return true;
}

void lireReponses(const QByteArray &octets, Lecture &lecture)
{
    Textes textes;
    parEnregistrement(octets, [&](Lignes lignes) {
        // Title, level, player 1, player 2, empty line; a header with no answer after it may lack
        // its empty line.
        constexpr size_t kEntete = 5;
        const auto titre = lignes.empty() ? std::nullopt : lireTitre(lignes.front(), textes);
        // Missing header lines stay empty views, so a header of only title, level and two players
        // passes the blank-line check.
        std::array<QByteArrayView, kEntete - 1> entete{};
        for (size_t i = 1; i < lignes.size() && i < kEntete; ++i)
            entete[i - 1] = lignes[i];
        const auto joueurs = titre && lignes.size() >= kEntete - 1 ? entetePartie(entete, textes) : std::nullopt;
        bool rapide = false;
        // Also sets `rapide`, which decides how each answer line is read.
        const QString module = titre ? moduleDesReponses(titre->texte, rapide) : QString();
        if (!joueurs || module.isEmpty()) {
            ++lecture.blocsReponsesIgnores;
            return;
        }
        const Joueurs eleves = joueursOuSansNom(joueurs->first, joueurs->second);
        // Answer lines start after the five header lines; a header-only block adds nothing.
        for (size_t i = kEntete; i < lignes.size(); ++i) {
            if (lignes[i].isEmpty())
                continue;
            bool lisible = true;
            const auto question = questionRatee(lignes[i], rapide, lisible, textes);
            // An unreadable line is counted but does not stop the rest of the block.
            if (!lisible)
                ++lecture.blocsReponsesIgnores;
            if (!question)
                continue;
            // A wrong answer counts once for each distinct player of the game.
            for (const QString &eleve : eleves)
                ++lecture.ratees[CleRatee{eleve, module, *question}];
        }
    });
}

Lecture lireClasse(const QString &dossier, bool avecAncien)
{
    Lecture lecture;
    // One history reader for both history files, so a registration in the first one still applies
    // in the second.
    LecteurHistorique historique(lecture);
    const QDir classe(dossier);
    // Every name, pipes and folders included: a history that is not a regular file is there and unreadable,
    // not missing.
    const QStringList noms = classe.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                              QDir::Name | QDir::IgnoreCase);
    // Every failed or oversized read is counted here, history or answers.
    auto lire = [&](const QString &nom, qint64 tailleMaxi) {
        TextFiles::ReadResult lu = TextFiles::readClassFile(classe.filePath(nom), tailleMaxi);
        if (!lu.ok())
            ++lecture.fichiersIgnores;
        return lu;
    };
    auto lireHistorique = [&](QLatin1String nomCherche) {
        const auto trouve = std::find_if(noms.cbegin(), noms.cend(), [&](const QString &nom) {
            return nom.compare(nomCherche, Qt::CaseInsensitive) == 0;
        });
        if (trouve == noms.cend())
            return;
        // Set as soon as the name exists, even when the file then cannot be read.
        lecture.historiqueTrouve = true;
        const auto lu = lire(*trouve, kTailleMaxiHistorique);
        if (lu.ok()) {
            historique.lire(lu.bytes);
        } else if (!lecture.historiqueIllisible) {
            lecture.historiqueIllisible = true;
            lecture.fichierIllisible = *trouve;
            lecture.raisonIllisible = TextFiles::whyNotRead(lu.status);
        }
    };
    if (avecAncien)
        lireHistorique(QLatin1String("resultat.old"));
    lireHistorique(QLatin1String("resultat.mat"));
    // Names come sorted case-insensitively, so answers files are read in that order.
    for (const QString &nom : noms) {
        // "rep*.mat"
        if (nom.size() < 7 || !nom.startsWith(QLatin1String("rep"), Qt::CaseInsensitive) ||
            !nom.endsWith(QLatin1String(".mat"), Qt::CaseInsensitive))
            continue;
        if (const auto lu = lire(nom, kTailleMaxiReponses); lu.ok())
            lireReponses(lu.bytes, lecture);
    }
    return lecture;
}

} // namespace Bilan
