#include "bilan/lecture_bilan.h"

#include "shell/catalogue.h"
#include "shell/platform/textfiles.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace Bilan {

namespace {

const QByteArray kSeparateur(42, '-');
const QString kInscription = QStringLiteral("Inscription de joueurs");
const QByteArray kMarqueFausse = TextFiles::encode(QStringLiteral(" : NON, la bonne réponse était :"));
constexpr QByteArrayView kMarqueJuste(" : OK");

using Lignes = QList<QByteArrayView>;

// Calls `traiter` with the lines of each record: the lines after each separator line (CR LF, a
// lone CR or a lone LF end a line), empty lines at its end left out. The lines before the first
// separator come first, as a record of their own when any of them is not empty.
template <class Traiter> void parEnregistrement(QByteArrayView octets, Traiter traiter)
{
    Lignes lignes;
    bool avantPremier = true;
    auto fin = [&] {
        while (!lignes.isEmpty() && lignes.last().trimmed().isEmpty())
            lignes.removeLast();
        if (!avantPremier || !lignes.isEmpty())
            traiter(std::as_const(lignes));
        lignes.clear();
    };
    const char *donnees = octets.data();
    const qsizetype n = octets.size();
    qsizetype debut = 0;
    while (debut < n) {
        qsizetype i = debut;
        while (i < n && donnees[i] != '\r' && donnees[i] != '\n')
            ++i;
        const QByteArrayView ligne(donnees + debut, i - debut);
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
    fin();
}

// Windows-1252: Latin-1 but for 0x80..0x9F, which the shared helper maps.
QString decoder(QByteArrayView ligne)
{
    for (char c : ligne) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u <= 0x9F)
            return TextFiles::decode(ligne.toByteArray());
    }
    return QString::fromLatin1(ligne);
}

QStringList decoder(const Lignes &lignes, qsizetype nombre)
{
    QStringList textes;
    textes.reserve(nombre);
    for (qsizetype i = 0; i < nombre && i < lignes.size(); ++i)
        textes.append(decoder(lignes[i]));
    return textes;
}

// The value of a "key : value" line whose key (blanks around it ignored) is `cle`.
std::optional<QString> champ(const QString &ligne, const QString &cle)
{
    const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'));
    if (deuxPoints < 0 || QStringView(ligne).left(deuxPoints).trimmed() != cle)
        return std::nullopt;
    return ligne.mid(deuxPoints + 1).trimmed();
}

// A decimal number as the program writes it: digits with a comma or a point, an optional sign.
std::optional<double> nombre(const std::optional<QString> &texte)
{
    if (!texte)
        return std::nullopt;
    QString t = texte->trimmed();
    const qsizetype signe = t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-')) ? 1 : 0;
    int chiffres = 0;
    int separateurs = 0;
    for (qsizetype i = signe; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++chiffres;
        else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && separateurs++ == 0)
            t[i] = QLatin1Char('.');
        else
            return std::nullopt;
    }
    if (chiffres == 0)
        return std::nullopt;
    t.insert(signe, QLatin1Char('0')); // "3." and ".25" as "03." and "0.25"
    t.append(QLatin1Char('0'));
    if (!t.contains(QLatin1Char('.')))
        t.chop(1);
    bool ok = false;
    const double valeur = t.toDouble(&ok);
    if (!ok || !std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

std::optional<double> nombrePositif(const std::optional<QString> &texte)
{
    const auto v = nombre(texte);
    return v && *v >= 0 ? v : std::nullopt;
}

QStringList joueursOuSansNom(const QString &joueur1, const QString &joueur2)
{
    QStringList joueurs;
    for (const QString &nom : {joueur1, joueur2}) {
        if (!nom.isEmpty() && !joueurs.contains(nom))
            joueurs << nom;
    }
    if (joueurs.isEmpty())
        joueurs << kSansNom;
    return joueurs;
}

// The level, player 1 and player 2 lines, then an empty line: the names, or nothing.
std::optional<std::pair<QString, QString>> entetePartie(const QStringList &lignes)
{
    if (lignes.size() < 4 || !lignes[0].startsWith(QLatin1String("Niveau ")) || !nombre(lignes[0].mid(7)) ||
        !lignes[3].trimmed().isEmpty())
        return std::nullopt;
    const auto joueur1 = champ(lignes[1], QStringLiteral("Joueur 1"));
    const auto joueur2 = champ(lignes[2], QStringLiteral("Joueur 2"));
    if (!joueur1 || !joueur2)
        return std::nullopt;
    return std::pair(*joueur1, *joueur2);
}

struct ScoreRapide {
    double justes = 0;
    std::optional<double> temps;
};

// "Réponses Justes", "Mauvaises Réponses" and "Temps_Moyen" lines from `debut`.
std::optional<ScoreRapide> scoreRapide(const QStringList &lignes, qsizetype debut)
{
    const auto justes = nombrePositif(champ(lignes[debut], QStringLiteral("Réponses Justes")));
    const auto mauvaises = nombrePositif(champ(lignes[debut + 1], QStringLiteral("Mauvaises Réponses")));
    auto temps = champ(lignes[debut + 2], QStringLiteral("Temps_Moyen"));
    if (!justes || !mauvaises || !temps || std::floor(*justes) != *justes || std::floor(*mauvaises) != *mauvaises ||
        *justes + *mauvaises > kQuestionsRapide)
        return std::nullopt;
    if (temps->endsWith(QLatin1Char('s')))
        temps->chop(1);
    const auto secondes = nombrePositif(*temps);
    if (!secondes)
        return std::nullopt;
    return ScoreRapide{*justes, secondes};
}

QString texteEntier(double valeur) { return QString::number(static_cast<qint64>(valeur)); }

QString moduleDesReponses(const QString &titre, bool &rapide)
{
    for (const Module &module : catalogue()) {
        if (module.famille == Famille::Rapide && module.titre == titre) {
            rapide = true;
            return titre;
        }
    }
    rapide = false;
    const QString debut = QStringLiteral("Maths à Zoum... [Quizz - ");
    if (!titre.startsWith(debut) || !titre.endsWith(QLatin1Char(']')))
        return {};
    // The quiz window names the game in the history by its file name less its last four characters.
    const QString fichier = titre.mid(debut.size()).chopped(1);
    return fichier.chopped(qMin<qsizetype>(4, fichier.size()));
}

// The question of a wrong answer line, or nothing when the line is not one.
std::optional<QString> questionRatee(QByteArrayView ligne, bool rapide, bool &lisible)
{
    lisible = true;
    const qsizetype marque = ligne.lastIndexOf(kMarqueFausse);
    if (rapide) {
        const qsizetype egal = ligne.indexOf(" =");
        lisible = egal > 0;
        if (lisible && marque > egal)
            return decoder(ligne.first(egal));
        // A right answer, or a duel line that stops after " = ".
        lisible = lisible && (ligne.endsWith(kMarqueJuste) || ligne.sliced(egal).trimmed() == "=");
        return std::nullopt;
    }
    if (marque > 0) {
        const qsizetype finQuestion = ligne.first(marque).lastIndexOf(" : ");
        lisible = finQuestion > 0;
        return lisible ? std::optional(decoder(ligne.first(finQuestion))) : std::nullopt;
    }
    lisible = ligne.endsWith(kMarqueJuste);
    return std::nullopt;
}

} // namespace

std::optional<Titre> lireTitre(const QString &ligne)
{
    constexpr qsizetype kDate = 16; // "dd/mm/yy à hh:mm"
    const qsizetype n = ligne.size();
    if (n < kDate + 5 || QStringView(ligne).mid(n - kDate - 4, 4) != QLatin1String(" du "))
        return std::nullopt;
    const QStringView date = QStringView(ligne).right(kDate);
    auto nombreA = [&](qsizetype i) -> int {
        const QChar a = date[i];
        const QChar b = date[i + 1];
        if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
            return -1;
        return (a.unicode() - '0') * 10 + (b.unicode() - '0');
    };
    const int jour = nombreA(0), mois = nombreA(3), annee = nombreA(6), heure = nombreA(11), minute = nombreA(14);
    if (jour < 0 || mois < 0 || annee < 0 || heure < 0 || minute < 0 || date.mid(8, 3) != QStringLiteral(" à ") ||
        date[2].isDigit() || date[5].isDigit() || date[13].isDigit())
        return std::nullopt;
    const QDate jourDate(2000 + annee, mois, jour);
    const QTime heureDate(heure, minute);
    const QString texte = ligne.left(n - kDate - 4);
    if (!jourDate.isValid() || !heureDate.isValid() || texte.trimmed().isEmpty())
        return std::nullopt;
    // The time as the record writes it: held in UTC, no time zone or daylight-saving rule moves it.
    return Titre{texte, QDateTime(jourDate, heureDate, Qt::UTC)};
}

void LecteurHistorique::lire(const QByteArray &octets)
{
    parEnregistrement(octets, [this](const QList<QByteArrayView> &lignes) { enregistrement(lignes); });
}

void LecteurHistorique::enregistrement(const QList<QByteArrayView> &brutes)
{
    const QStringList lignes = decoder(brutes, brutes.size());
    const auto titre = lignes.isEmpty() ? std::nullopt : lireTitre(lignes.first());
    bool lu = false;
    if (titre) {
        const QStringList suite = lignes.mid(1);
        if (titre->texte == kInscription)
            lu = inscription(suite);
        else if (!suite.isEmpty() && suite.first().trimmed().isEmpty())
            lu = partieTatonner(titre->texte, titre->quand, suite);
        else
            lu = partieAvecJoueurs(titre->texte, titre->quand, suite);
    }
    if (!lu)
        ++lecture_.enregistrementsIgnores;
}

bool LecteurHistorique::inscription(const QStringList &lignes)
{
    if (lignes.size() != 3 || !lignes[0].trimmed().isEmpty())
        return false;
    const auto joueur1 = champ(lignes[1], QStringLiteral("Joueur 1"));
    const auto joueur2 = champ(lignes[2], QStringLiteral("Joueur 2"));
    if (!joueur1 || !joueur2)
        return false;
    inscrits_ = joueursOuSansNom(*joueur1, *joueur2);
    return true;
}

bool LecteurHistorique::partieTatonner(const QString &module, const QDateTime &quand, const QStringList &lignes)
{
    if (lignes.size() != 3)
        return false;
    const auto essais = champ(lignes[1], QStringLiteral("Nb essais moyens"));
    const auto temps = champ(lignes[2], QStringLiteral("Temps moyen"));
    const auto valeur = nombrePositif(essais);
    const auto secondes = nombrePositif(temps);
    if (!valeur || !secondes)
        return false;
    for (const QString &eleve : inscrits_.isEmpty() ? QStringList{kSansNom} : inscrits_)
        lecture_.parties.append({eleve, module, Genre::Tatonner, quand, *valeur, *essais, secondes});
    return true;
}

bool LecteurHistorique::partieAvecJoueurs(const QString &module, const QDateTime &quand, const QStringList &lignes)
{
    const auto joueurs = entetePartie(lignes);
    if (!joueurs)
        return false;
    const qsizetype reste = lignes.size() - 4;
    if (reste == 1) {
        const auto texte = champ(lignes[4], QStringLiteral("Total atteint"));
        const auto total = nombre(texte);
        if (!total)
            return false;
        for (const QString &eleve : joueursOuSansNom(joueurs->first, joueurs->second))
            lecture_.parties.append({eleve, module, Genre::Points, quand, *total, *texte, std::nullopt});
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
    if (reste != 11 || champ(lignes[4], QStringLiteral("Joueur 1")) != QString() || !lignes[9].trimmed().isEmpty() ||
        champ(lignes[10], QStringLiteral("Joueur 2")) != QString())
        return false;
    const auto score1 = scoreRapide(lignes, 5);
    const auto score2 = scoreRapide(lignes, 11);
    const auto points1 = nombre(champ(lignes[8], QStringLiteral("Points")));
    const auto points2 = nombre(champ(lignes[14], QStringLiteral("Points")));
    if (!score1 || !score2 || !points1 || !points2)
        return false;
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
    constexpr qsizetype kEntete = 5; // title, level, player 1, player 2, empty line
    parEnregistrement(octets, [&lecture](const Lignes &lignes) {
        QStringList entete = decoder(lignes, kEntete);
        if (entete.size() == kEntete - 1) // a header with no answer after it lost its empty line
            entete.append(QString());
        const auto titre = entete.isEmpty() ? std::nullopt : lireTitre(entete.first());
        const auto joueurs = titre ? entetePartie(entete.mid(1)) : std::nullopt;
        bool rapide = false;
        const QString module = titre ? moduleDesReponses(titre->texte, rapide) : QString();
        if (!joueurs || module.isEmpty()) {
            ++lecture.blocsReponsesIgnores;
            return;
        }
        const QStringList eleves = joueursOuSansNom(joueurs->first, joueurs->second);
        for (qsizetype i = kEntete; i < lignes.size(); ++i) {
            if (lignes[i].isEmpty())
                continue;
            bool lisible = true;
            const auto question = questionRatee(lignes[i], rapide, lisible);
            if (!lisible)
                ++lecture.blocsReponsesIgnores;
            if (!question)
                continue;
            for (const QString &eleve : eleves)
                ++lecture.ratees[CleRatee{eleve, module, *question}];
        }
    });
}

Lecture lireClasse(const QString &dossier, bool avecAncien)
{
    Lecture lecture;
    LecteurHistorique historique(lecture);
    const QDir classe(dossier);
    const QStringList noms = classe.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    auto lire = [&](const QString &nom, qint64 tailleMaxi) {
        TextFiles::ReadResult lu = TextFiles::readRegularFile(classe.filePath(nom), tailleMaxi);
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
        lecture.historiqueTrouve = true;
        if (const auto lu = lire(*trouve, kTailleMaxiHistorique); lu.ok())
            historique.lire(lu.bytes);
    };
    if (avecAncien)
        lireHistorique(QLatin1String("resultat.old"));
    lireHistorique(QLatin1String("resultat.mat"));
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
