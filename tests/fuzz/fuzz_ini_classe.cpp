// libFuzzer target: any bytes as the two settings files of the class folder, Accessibilite.ini and
// Faits/Reglages.ini. Every reading gives settings a game can use; one write on top either leaves
// the file byte for byte as it was, or gives back what it wrote and keeps every other pupil's
// settings as they were read, in a file the readers still accept.
#include "faits/etat_fait.h"
#include "faits/reglages_faits.h"
#include "shell/accessibilite.h"
#include "shell/reglages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// The class folder is made once, in LLVMFuzzerInitialize, and kept for the whole run. Each input
// overwrites the same two files inside it, so a run reads only its own bytes.
QTemporaryDir *classe = nullptr;

// Truncates and writes the whole input. A failed open or a short write aborts, so that a failed
// setup is never taken for a reader's fault.
void poser(const QString &fichier, const QByteArray &octets)
{
    QFile sortie(fichier);
    if (!sortie.open(QIODevice::WriteOnly | QIODevice::Truncate) || sortie.write(octets) != octets.size())
        std::abort();
}

// A file that cannot be opened compares as an empty byte array.
QByteArray octetsDe(const QString &fichier)
{
    QFile entree(fichier);
    return entree.open(QIODevice::ReadOnly) ? entree.readAll() : QByteArray();
}

// True only when both the text size and the time are among the values listed in kTaillesTexte and
// kTemps. A reading outside those lists is one a game could not use.
bool utilisables(const ReglagesAccessibilite &r)
{
    using std::begin;
    using std::end;
    return std::find(begin(Accessibilite::kTaillesTexte), end(Accessibilite::kTaillesTexte), r.tailleTexte) !=
               end(Accessibilite::kTaillesTexte) &&
           std::find(begin(Accessibilite::kTemps), end(Accessibilite::kTemps), r.temps) != end(Accessibilite::kTemps);
}

void accessibilite(const QByteArray &octets)
{
    const QString fichier = classe->filePath(Accessibilite::kFichier);
    poser(fichier, octets);
    QList<std::pair<QString, ReglagesAccessibilite>> lus;
    // Each pupil's reading is kept, to be compared after the write.
    for (const QString &eleve : Accessibilite::eleves(fichier)) {
        const std::optional<ReglagesAccessibilite> lu = Accessibilite::lire(eleve, fichier);
        if (Accessibilite::section(eleve).isEmpty() || !lu || !utilisables(*lu))
            std::abort();
        lus.append({eleve, *lu});
    }
    // A pair of players must get usable settings whatever the file holds.
    if (!utilisables(Accessibilite::pourJoueurs(QStringLiteral("Léa"), QStringLiteral("Tom"), fichier)))
        std::abort();

    // The new pupil's name mixes '/', '=', '[' and ']', characters that ini files use, and it must
    // still read back as the same pupil after the write.
    const QString nouvel = QStringLiteral("Zoé/2=[b]");
    const ReglagesAccessibilite ecrits{ReglagesAccessibilite::Temps::X3, 150, true, false};
    // A refused write must leave the file byte for byte as it was posed.
    if (!Accessibilite::ecrire(nouvel, ecrits, fichier)) {
        if (octetsDe(fichier) != octets)
            std::abort();
        return;
    }
    // After an accepted write, the file stays within Reglages::kTailleMaxi and the new pupil reads
    // back exactly as written.
    if (QFile(fichier).size() > Reglages::kTailleMaxi || Accessibilite::lire(nouvel, fichier) != ecrits)
        std::abort();
    for (const auto &[eleve, lu] : lus) {
        if (eleve != nouvel && Accessibilite::lire(eleve, fichier) != lu)
            std::abort();
    }
}

void fluence(const QByteArray &octets)
{
    const QString fichier = ReglagesFaits::chemin(classe->path());
    poser(fichier, octets);
    const int secondes = ReglagesFaits::fluenceSecondes(classe->path());
    // Whatever the bytes, the reading always falls within the minimum and maximum seconds.
    if (secondes < kFluenceMiniSecondes || secondes > kFluenceMaxiSecondes)
        std::abort();
    // Picks a value different from the one read, so that an accepted write shows as a change. For
    // example, reading 7 writes 8 and reading 12 writes 7.
    const int autre = secondes == 7 ? 8 : 7;
    // A refused write must leave both the bytes and the reading unchanged.
    if (!ReglagesFaits::retenirFluence(classe->path(), autre)) {
        if (octetsDe(fichier) != octets || ReglagesFaits::fluenceSecondes(classe->path()) != secondes)
            std::abort();
    } else if (ReglagesFaits::fluenceSecondes(classe->path()) != autre) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    classe = new QTemporaryDir;
    // The Faits subfolder must exist for the facts settings file to be written.
    if (!classe->isValid() || !QDir(classe->path()).mkdir(QStringLiteral("Faits")))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *donnees, std::size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    // The same bytes serve in turn as both settings files.
    accessibilite(octets);
    fluence(octets);
    return 0;
}
