#include "projection/fichier_interros.h"

#include "projection/champs_libres.h"
#include "shell/platform/textfiles.h"

namespace {

std::optional<LecteurChamps> ouvrir(const QString &fichier)
{
    QByteArray octets;
    if (!TextFiles::readBytes(fichier, octets, kOctetsMaxiInterros))
        return std::nullopt;
    return LecteurChamps(TextFiles::decode(octets));
}

// False when the file ended before the ten pairs were read.
bool lirePaires(LecteurChamps &lecteur, QuestionsInterro &questions)
{
    for (int i = 1; i <= 10; ++i) {
        const std::optional<QString> enonce = lecteur.lire();
        if (!enonce)
            return false;
        questions.Enonces[i] = *enonce;
        const std::optional<QString> solution = lecteur.lire();
        if (!solution)
            return false;
        questions.Solutions[i] = *solution;
    }
    return true;
}

} // namespace

PasseListe passeListe(const QString &fichier, QuestionsInterro &questions)
{
    PasseListe passe;
    std::optional<LecteurChamps> lecteur = ouvrir(fichier);
    if (!lecteur) {
        passe.echec = true;
        return passe;
    }
    for (int k = 1; k <= kTestsMaxi; ++k) {
        const std::optional<QString> titre = lecteur->lire();
        if (!titre) {
            passe.echec = true;
            break;
        }
        passe.titres << *titre;
        if (!lirePaires(*lecteur, questions)) {
            passe.echec = true;
            break;
        }
        // Blank lines left at the end of a file typed by hand do not make one more test.
        if (questions.Enonces[10].isEmpty() || lecteur->epuise())
            break;
    }
    return passe;
}

PassePremierTest passePremierTest(const QString &fichier, QuestionsInterro &questions)
{
    PassePremierTest passe;
    std::optional<LecteurChamps> lecteur = ouvrir(fichier);
    if (lecteur)
        passe.titre = lecteur->lire();
    passe.echec = !passe.titre || !lirePaires(*lecteur, questions);
    return passe;
}

PasseSelection passeSelection(const QString &fichier, const QString &titre, QuestionsInterro &questions)
{
    PasseSelection passe;
    std::optional<LecteurChamps> lecteur = ouvrir(fichier);
    if (!lecteur) {
        passe.echec = true;
        return passe;
    }
    for (int k = 1; k <= kTestsMaxi; ++k) {
        const std::optional<QString> lu = lecteur->lire();
        if (!lu) {
            passe.echec = true;
            break;
        }
        if (lu->isEmpty())
            break;
        const bool complet = lirePaires(*lecteur, questions);
        // A chosen test cut short by the end of the file is still shown, with what was read.
        passe.trouve = *lu == titre;
        passe.echec = !complet;
        if (passe.trouve || !complet)
            break;
    }
    return passe;
}
