#pragma once

#include "shell/platform/textfiles.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one pupil needs to use the program: more time, larger or spaced text, no motion.
// The settings belong to the pupil, not to the PC: they live in the class folder, one section per
// pupil name, in `Accessibilite.ini`.
struct ReglagesAccessibilite {
    // Time allowed, as a multiple of the time the game gives.
    enum class Temps { X1, X1_5, X2, X3, X5, X10, SansLimite };

    Temps temps = Temps::X1;
    int tailleTexte = 100; // per cent: 100, 125, 150 or 200
    bool texteEspace = false;
    bool animations = true;

    bool operator==(const ReglagesAccessibilite &) const = default;
};

namespace Accessibilite {

inline const QString kFichier = QStringLiteral("Accessibilite.ini");
inline constexpr int kTaillesTexte[] = {100, 125, 150, 200};
inline constexpr ReglagesAccessibilite::Temps kTemps[] = {
    ReglagesAccessibilite::Temps::X1,        ReglagesAccessibilite::Temps::X1_5, ReglagesAccessibilite::Temps::X2,
    ReglagesAccessibilite::Temps::X3,        ReglagesAccessibilite::Temps::X5,   ReglagesAccessibilite::Temps::X10,
    ReglagesAccessibilite::Temps::SansLimite};
// A longer name is refused: the file stays small whatever is typed.
inline constexpr int kLongueurMaxiNom = 200;

// "× 1", "× 1.5"... "sans limite": what the teacher reads.
QString texteTemps(ReglagesAccessibilite::Temps temps);
// The command line's words: "X1", "X1.5", ... "SANS-LIMITE" (any case).
QString motTemps(ReglagesAccessibilite::Temps temps);
std::optional<ReglagesAccessibilite::Temps> lireMotTemps(const QString &mot);
std::optional<int> lireTailleTexte(const QString &mot);
std::optional<bool> lireOuiNon(const QString &mot); // "oui" or "non", any case

// The time allowed, in milliseconds, for a limit of `secondes` (at most ten times the largest
// limit a teacher can type: no overflow); nothing when there is no limit.
std::optional<qint64> delaiAccorde(int secondes, ReglagesAccessibilite::Temps temps);

// Two pupils at one screen: the larger text, spacing if either needs it, animations only if both
// bear them, and the longer time (no pupil gets less than was granted to them).
ReglagesAccessibilite combiner(const ReglagesAccessibilite &a, const ReglagesAccessibilite &b);

// The section of a pupil name: the name itself for ASCII letters, digits and "-._~", every other
// character percent-encoded from its UTF-8 ("/" and "\" would make groups, "[" and "=" would
// break the file), so that a name never reaches another section or key. Empty for a name that
// cannot have one (blank, or longer than kLongueurMaxiNom).
QString section(const QString &eleve);
QString eleveDeSection(const QString &section);

// The settings of `eleve` in `fichier` (a name of the class folder); the defaults when the pupil
// has none. Nothing when the file cannot be read (a link, not a regular file, too large).
std::optional<ReglagesAccessibilite> lire(const QString &eleve, const QString &fichier = kFichier);
// The one and two pupils of a game; an empty second name is one pupil alone.
ReglagesAccessibilite pourJoueurs(const QString &eleve1, const QString &eleve2, const QString &fichier = kFichier);
// Stores the settings of `eleve`; Ok only once they are on disk, else why not. The other sections stay.
TextFiles::WriteResult ecrire(const QString &eleve, const ReglagesAccessibilite &reglages,
                              const QString &fichier = kFichier);
// The pupils who have settings, sorted.
QStringList eleves(const QString &fichier = kFichier);

// One line for the teacher: "Temps accordé : × 2, taille du texte : 150 %, ..."
QString resume(const ReglagesAccessibilite &reglages);

} // namespace Accessibilite
