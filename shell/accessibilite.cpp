/*
 * Reads, writes and combines pupils' accessibility settings kept in a settings file, one section
 * per pupil. A single table of time factors supplies both the words stored in the file and the
 * texts shown, and delaiAccorde turns a time in seconds into milliseconds through the factor's
 * fraction. A pupil's name becomes a section name through percent-encoding, and sectionExistante
 * finds the section of a pupil whose name was typed another way, so reading and writing land in
 * the same section. Any key that is missing or unreadable takes its default value.
 */
#include "shell/accessibilite.h"

#include "shell/identite_eleve.h"

#include "shell/reglages.h"

#include <QSettings>
#include <QUrl>

#include <algorithm>

namespace Accessibilite {

namespace {

using Temps = ReglagesAccessibilite::Temps;

struct Facteur {
    Temps temps;
    qint64 numerateur;
    qint64 denominateur;
    const char *mot;
    const char *texte;
};

// Each factor scales the allowed time by numerateur / denominateur, and a numerator of 0 stands
// for no time limit.
constexpr Facteur kFacteurs[] = {
    {Temps::X1, 1, 1, "X1", "× 1"},
    {Temps::X1_5, 3, 2, "X1.5", "× 1.5"},
    {Temps::X2, 2, 1, "X2", "× 2"},
    {Temps::X3, 3, 1, "X3", "× 3"},
    {Temps::X5, 5, 1, "X5", "× 5"},
    {Temps::X10, 10, 1, "X10", "× 10"},
    {Temps::SansLimite, 0, 1, "SANS-LIMITE", "sans limite"},
};

// Every Temps value passed here is expected to have a row in kFacteurs.
const Facteur &facteur(Temps temps)
{
    return *std::find_if(std::begin(kFacteurs), std::end(kFacteurs),
                         [&](const Facteur &f) { return f.temps == temps; });
}

const QString kCleTemps = QStringLiteral("temps");
const QString kCleTaille = QStringLiteral("taille");
const QString kCleEspace = QStringLiteral("espace");
const QString kCleAnimations = QStringLiteral("animations");

QString ouiNon(bool valeur) { return valeur ? QStringLiteral("oui") : QStringLiteral("non"); }

ReglagesAccessibilite lireSection(QSettings &reglages)
{
    const ReglagesAccessibilite defaut;
    ReglagesAccessibilite lu;
    // Each key is parsed on its own, so a bad value such as temps=X4 falls back to its default
    // while the other keys are kept.
    lu.temps = lireMotTemps(reglages.value(kCleTemps).toString()).value_or(defaut.temps);
    lu.tailleTexte = lireTailleTexte(reglages.value(kCleTaille).toString()).value_or(defaut.tailleTexte);
    lu.texteEspace = lireOuiNon(reglages.value(kCleEspace).toString()).value_or(defaut.texteEspace);
    lu.animations = lireOuiNon(reglages.value(kCleAnimations).toString()).value_or(defaut.animations);
    return lu;
}

} // namespace

QString texteTemps(Temps temps) { return QString::fromUtf8(facteur(temps).texte); }

QString motTemps(Temps temps) { return QString::fromLatin1(facteur(temps).mot); }

std::optional<Temps> lireMotTemps(const QString &mot)
{
    // Matching ignores case and surrounding blanks, so " x1.5 " reads as X1_5.
    const QString cherche = mot.trimmed().toUpper();
    for (const Facteur &f : kFacteurs) {
        if (cherche == QLatin1String(f.mot))
            return f.temps;
    }
    return std::nullopt;
}

std::optional<int> lireTailleTexte(const QString &mot)
{
    bool nombre = false;
    // toInt accepts only an integer, so "150.0" is refused. The value must also be one of
    // kTaillesTexte.
    const int taille = mot.trimmed().toInt(&nombre);
    if (nombre && std::find(std::begin(kTaillesTexte), std::end(kTaillesTexte), taille) != std::end(kTaillesTexte))
        return taille;
    return std::nullopt;
}

std::optional<bool> lireOuiNon(const QString &mot)
{
    const QString cherche = mot.trimmed().toLower();
    if (cherche == QLatin1String("oui"))
        return true;
    if (cherche == QLatin1String("non"))
        return false;
    return std::nullopt;
}

std::optional<qint64> delaiAccorde(int secondes, Temps temps)
{
    const Facteur &f = facteur(temps);
    if (f.numerateur == 0)
        return std::nullopt;
    // 60 seconds at × 1.5 give 60 × 1000 × 3 / 2 = 90000 ms. Multiplying before dividing keeps
    // half seconds exact, and qint64 holds the product without overflow.
    return qint64{secondes} * 1000 * f.numerateur / f.denominateur;
}

ReglagesAccessibilite combiner(const ReglagesAccessibilite &a, const ReglagesAccessibilite &b)
{
    // Each setting takes the more generous choice of the two pupils: the longer time and the
    // larger text, spacing if either wants it, and animations only if both accept them.
    ReglagesAccessibilite c;
    // kTemps runs from the shortest time to none at all.
    c.temps = std::max(a.temps, b.temps);
    c.tailleTexte = std::max(a.tailleTexte, b.tailleTexte);
    c.texteEspace = a.texteEspace || b.texteEspace;
    c.animations = a.animations && b.animations;
    return c;
}

QString section(const QString &eleve)
{
    const QString nom = eleve.trimmed();
    // A blank name, or one longer than kLongueurMaxiNom, has no section, so it reads as defaults
    // and cannot be written.
    if (nom.isEmpty() || nom.size() > kLongueurMaxiNom)
        return {};
    // Percent-encoding keeps only unreserved ASCII characters as they are, so "Léa B" becomes
    // "L%C3%A9a%20B".
    return QString::fromLatin1(QUrl::toPercentEncoding(nom));
}

QString eleveDeSection(const QString &section) { return QUrl::fromPercentEncoding(section.toLatin1()); }

namespace {

// The section of the file that holds `eleve`'s settings: the one of the name as typed, else one of
// the same pupil typed another way ("léa" for "Léa"); empty when there is none.
QString sectionExistante(const QSettings &reglages, const QString &eleve)
{
    const QString exacte = section(eleve);
    const QStringList groupes = reglages.childGroups();
    // An empty exact section means the name is not valid, so no other section is searched.
    if (exacte.isEmpty() || groupes.contains(exacte))
        return exacte;
    for (const QString &groupe : groupes) {
        // The first matching section is taken, in the order childGroups lists them.
        if (!groupe.isEmpty() && IdentiteEleve::meme(eleveDeSection(groupe), eleve))
            return groupe;
    }
    return {};
}

} // namespace

std::optional<ReglagesAccessibilite> lire(const QString &eleve, const QString &fichier)
{
    // A readable file with no section for this pupil gives the defaults. Only a failure reported
    // by lireDeClasse gives nothing.
    ReglagesAccessibilite lu;
    const bool lisible = Reglages::lireDeClasse(fichier, [&](QSettings &reglages) {
        const QString groupe = sectionExistante(reglages, eleve);
        if (!groupe.isEmpty() && reglages.childGroups().contains(groupe)) {
            reglages.beginGroup(groupe);
            lu = lireSection(reglages);
        }
    });
    if (!lisible)
        return std::nullopt;
    return lu;
}

ReglagesAccessibilite pourJoueurs(const QString &eleve1, const QString &eleve2, const QString &fichier)
{
    // A file that cannot be read counts as defaults for each pupil.
    const ReglagesAccessibilite premier = lire(eleve1, fichier).value_or(ReglagesAccessibilite{});
    // A blank second name means a single player, whose settings are returned unchanged.
    if (eleve2.trimmed().isEmpty())
        return premier;
    return combiner(premier, lire(eleve2, fichier).value_or(ReglagesAccessibilite{}));
}

TextFiles::WriteResult ecrire(const QString &eleve, const ReglagesAccessibilite &reglages, const QString &fichier)
{
    const QString groupe = section(eleve);
    if (groupe.isEmpty())
        return {TextFiles::WriteStatus::Failed};
    return Reglages::modifierDeClasse(fichier, [&](QSettings &ini) {
        const QString existante = sectionExistante(ini, eleve);
        // An existing section of the same pupil is reused, so a name typed another way updates
        // that section instead of adding a second one.
        ini.beginGroup(existante.isEmpty() ? groupe : existante);
        ini.setValue(kCleTemps, motTemps(reglages.temps));
        // Values are stored as the same words and numbers that lireSection parses back.
        ini.setValue(kCleTaille, QString::number(reglages.tailleTexte));
        ini.setValue(kCleEspace, ouiNon(reglages.texteEspace));
        ini.setValue(kCleAnimations, ouiNon(reglages.animations));
        ini.endGroup();
    });
}

QStringList eleves(const QString &fichier)
{
    QStringList noms;
    Reglages::lireDeClasse(fichier, [&](QSettings &reglages) {
        for (const QString &groupe : reglages.childGroups()) {
            // A section with no name ("[ ]" in a hand-edited file) is no pupil's.
            const QString nom = eleveDeSection(groupe);
            // Only sections whose decoded name encodes back to exactly the same text are listed,
            // so a group that is not the encoding of its own name is skipped.
            if (!groupe.isEmpty() && section(nom) == groupe)
                noms << nom;
        }
    });
    return noms;
}

QString resume(const ReglagesAccessibilite &reglages)
{
    // The time is shown with its table text, for example "Temps accordé : × 1.5, …, texte espacé :
    // oui, animations : non".
    return QStringLiteral("Temps accordé : %1, taille du texte : %2 %, texte espacé : %3, animations : %4")
        .arg(texteTemps(reglages.temps))
        .arg(reglages.tailleTexte)
        .arg(ouiNon(reglages.texteEspace), ouiNon(reglages.animations));
}

} // namespace Accessibilite
