/*
 * Reads quiz files through LecteurChamps in three independent passes, each of which reopens and
 * decodes the file. The list pass gathers the titles and the fields for checking; the first-test
 * pass reads the opening title and its pairs; the selection pass reads up to a chosen title. Every
 * pass writes pairs straight into entries 1 to 10 of QuestionsInterro, so a later pass overwrites
 * what an earlier one left.
 */
#include "projection/fichier_interros.h"

#include "projection/champs_libres.h"
#include "shell/platform/textfiles.h"

namespace {

std::optional<QString> lireTexte(const QString &fichier)
{
    QByteArray octets;
    // Any failure of the size-limited read makes the pass fail as if the file were missing.
    if (!lireOctetsInterros(fichier, octets))
        return std::nullopt;
    return TextFiles::decodeTeacherFile(octets).text;
}

std::optional<LecteurChamps> ouvrir(const QString &fichier)
{
    std::optional<QString> texte = lireTexte(fichier);
    if (!texte)
        return std::nullopt;
    return LecteurChamps(std::move(*texte));
}

// False when the file ended before the ten pairs were read.
bool lirePaires(LecteurChamps &lecteur, QuestionsInterro &questions)
{
    for (int i = 1; i <= 10; ++i) {
        const std::optional<QString> enonce = lecteur.lire();
        if (!enonce)
            return false;
        // Entries start at 1; index 0 is never written.
        questions.Enonces[i] = *enonce;
        const std::optional<QString> solution = lecteur.lire();
        if (!solution)
            return false;
        questions.Solutions[i] = *solution;
    }
    return true;
}

} // namespace

bool lireOctetsInterros(const QString &fichier, QByteArray &octets)
{
    return TextFiles::readBytes(fichier, octets, kOctetsMaxiInterros);
}

ListeInterros lireListe(const QString &texte)
{
    ListeInterros liste;
    LecteurChamps lecteur(texte);
    const auto lire = [&lecteur]() -> std::optional<ChampInterro> {
        std::optional<QString> champ = lecteur.lire();
        if (!champ)
            return std::nullopt;
        return ChampInterro{*champ, lecteur.ligne(), lecteur.texteIgnore(), lecteur.guillemetNonFerme()};
    };
    // Each round reads one title, then fields until the test holds 20. Running out of text inside
    // a test sets echec and keeps the partial test in the list; running out before a title adds no
    // test.
    for (int k = 1; k <= kTestsMaxi; ++k) {
        std::optional<ChampInterro> titre = lire();
        if (!titre) {
            liste.echec = true;
            return liste;
        }
        TestLu &test = liste.tests.emplace_back();
        test.titre = *titre;
        while (!test.complet()) {
            std::optional<ChampInterro> champ = lire();
            if (!champ) {
                liste.echec = true;
                return liste;
            }
            test.champs.push_back(*champ);
        }
        // Blank lines left at the end of a file typed by hand do not make one more test.
        if (lecteur.epuise())
            return liste;
        // champs[18] is question 10, since even indices are questions. If it is empty, the listing
        // stops there, and because text remains, suiteIgnoree is set; the same happens after
        // kTestsMaxi tests.
        if (test.champs[18].texte.isEmpty())
            break;
    }
    liste.suiteIgnoree = true;
    return liste;
}

PasseListe passeListe(const QString &fichier, QuestionsInterro &questions)
{
    PasseListe passe;
    const std::optional<QString> texte = lireTexte(fichier);
    if (!texte) {
        passe.echec = true;
        return passe;
    }
    const ListeInterros liste = lireListe(*texte);
    for (const TestLu &test : liste.tests) {
        passe.titres << test.titre.texte;
        // Even field indices are questions and odd ones are answers: j = 5 writes Solutions[3].
        for (std::size_t j = 0; j < test.champs.size(); ++j)
            (j % 2 == 0 ? questions.Enonces : questions.Solutions)[j / 2 + 1] = test.champs[j].texte;
    }
    passe.echec = liste.echec;
    return passe;
}

PassePremierTest passePremierTest(const QString &fichier, QuestionsInterro &questions)
{
    PassePremierTest passe;
    std::optional<LecteurChamps> lecteur = ouvrir(fichier);
    if (lecteur)
        passe.titre = lecteur->lire();
    // The pairs are read only when a title was read, so lecteur is always set when it is
    // dereferenced.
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
        // An empty title ends the search with trouve false and no echec.
        if (lu->isEmpty())
            break;
        const bool complet = lirePaires(*lecteur, questions);
        // A chosen test cut short by the end of the file is still shown, with what was read.
        passe.trouve = *lu == titre;
        passe.echec = !complet;
        // A test that does not match is still read into questions to get past it, so a search that
        // finds nothing leaves the last test read in place.
        if (passe.trouve || !complet)
            break;
    }
    return passe;
}
