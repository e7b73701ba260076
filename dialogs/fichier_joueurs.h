#pragma once

#include "shell/platform/textfiles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The remembered player names of `Joueurs.dat`: two blocks, one per player, each a count line
// followed by that many names (the list entries, then the text of the player's field).
namespace FichierJoueurs {

// A name as typed, made safe before it is shown or written anywhere: control and format
// characters (line breaks, tabs, escapes, direction marks) become blanks, so that a name never
// forges a line of a file, and letters outside the files' code page become their nearest letters
// in it ("Łukasz" gives "Lukasz").
QString nomPropre(const QString &tape);

inline const QString kNom = QStringLiteral("Joueurs.dat");

// The names of each block in file order, blanks around them dropped. Reading stops at the first
// damage (a count missing or not a number, a line that is not text): what came before is kept.
std::array<QStringList, 2> lire(const QStringList &lignes);

// The file's lines: for each player, the count, the list entries, then the field's text.
QStringList ecrire(const std::array<QStringList, 2> &listes, const std::array<QString, 2> &champs);

// The blocks read from the file of the working directory; empty blocks when it cannot be read.
std::array<QStringList, 2> charger();
// Replaces the file whole; false when it could not be written (the old file then stays).
TextFiles::WriteResult enregistrer(const std::array<QStringList, 2> &listes, const std::array<QString, 2> &champs);
void supprimer();

} // namespace FichierJoueurs

// The two lists of names offered in the player names dialog. They only grow, by the names read
// from the file, until they are cleared.
class ListesJoueurs {
public:
    // Adds the names not yet listed (compared without their blanks, case-sensitively), keeping
    // each list in alphabetical order. Returns, per player, the last name read, if any.
    std::array<std::optional<QString>, 2> ajouter(const std::array<QStringList, 2> &blocs);
    const QStringList &liste(int joueur) const { return listes_[joueur - 1]; }
    const std::array<QStringList, 2> &listes() const { return listes_; }
    void effacer();

    // Alphabetical order for pupils: case and accents set aside, then the exact text.
    static bool avant(const QString &a, const QString &b);

private:
    static QStringList trier(const QStringList &noms);
    std::array<QStringList, 2> listes_;
};
