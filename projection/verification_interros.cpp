/*
 * Builds the teachers' report on a file of projected tests by reading it the way the projection
 * does. The file's bytes are read and refused if they are not text; the decoded text goes to
 * lireListe, and each test is written as a header line followed by one line per question and
 * answer pair, each line followed by its indented warnings. Verificateur holds the report and the
 * titles already met, so tests must be shown in file order for a repeated title to point back to
 * its first test. After the tests, one closing warning covers how the list ended, and conclure
 * appends the verdict.
 */
#include "projection/verification_interros.h"

#include "projection/fichier_interros.h"
#include "shell/platform/textfiles.h"
#include "shell/verification_fichiers.h"

#include <QHash>

#include <optional>

namespace {

using VerificationFichiers::attention;
using VerificationFichiers::guillemets;
using VerificationFichiers::pluriel;
using VerificationFichiers::visible;

// Appended to warnings about a field that looks like it belongs to another role, the usual sign
// that the title, question and answer fields have slid by one.
const QString kDecalage = QStringLiteral("Une virgule ou une ligne de trop a peut-être décalé les champs.");
const QString kPbChargement = QStringLiteral("le programme affichera « pb de chargement du questionnaire ».");

// The role picks the empty-field message and the look-alike checks: a lone number is suspicious
// everywhere but in an answer, a question ending everywhere but in a question.
enum class Role { Titre, Question, Reponse };

// The warnings about one field, whatever its place.
QStringList avertissementsChamp(const ChampInterro &champ, Role role)
{
    QStringList avertissements;
    const QString &texte = champ.texte;
    if (texte.isEmpty() && role == Role::Titre)
        avertissements << QStringLiteral("le titre est vide : cette interro ne pourra pas être choisie.");
    if (texte.isEmpty() && role == Role::Question)
        avertissements << QStringLiteral("la question est vide (ligne vide ou deux virgules qui se suivent ?).");
    if (texte.isEmpty() && role == Role::Reponse)
        avertissements << QStringLiteral("la réponse est vide.");
    if (role != Role::Reponse && VerificationFichiers::estNombreSeul(texte))
        avertissements << QStringLiteral("%1 est un nombre seul : on dirait une réponse. ")
                                  .arg(role == Role::Titre ? QStringLiteral("le titre")
                                                           : QStringLiteral("la question")) +
                              kDecalage;
    if (role != Role::Question) {
        if (const std::optional<QString> fin = VerificationFichiers::finDeQuestion(texte))
            avertissements << QStringLiteral("%1 se termine par %2 : on dirait une question. ")
                                      .arg(role == Role::Titre ? QStringLiteral("le titre")
                                                               : QStringLiteral("la réponse"),
                                           guillemets(*fin)) +
                                  kDecalage;
    }
    if (const QStringList noms = VerificationFichiers::invisibles(texte); !noms.isEmpty())
        avertissements
            << QStringLiteral("le texte contient %1, que l'écran ne montre pas.").arg(noms.join(QStringLiteral(", ")));
    if (texte.contains(QLatin1Char('\n')) || texte.contains(QLatin1Char('\r')))
        avertissements << QStringLiteral("le texte s'étend sur plusieurs lignes (guillemet oublié ?).");
    // texteIgnore holds what stood between a closing quote and the next comma or line end; the
    // reader dropped it from the field's text.
    if (!champ.texteIgnore.isEmpty())
        avertissements << QStringLiteral(
                              "le texte %1 qui suit le guillemet fermant est ignoré (un guillemet ne peut pas "
                              "faire partie d'un texte).")
                              .arg(guillemets(visible(champ.texteIgnore)));
    // An unclosed quote made the reader take everything up to the end of the file as this one
    // field.
    if (champ.guillemetNonFerme)
        avertissements << QStringLiteral(
            "ce guillemet ouvrant n'est jamais fermé : toute la fin du fichier devient un seul texte.");
    return avertissements;
}

class Verificateur {
public:
    // Keeps a reference only, so the report must outlive the checker.
    explicit Verificateur(RapportInterros &rapport) : rapport_(rapport) {}

    // Every warning goes through here, so nbAvertissements always matches the number of warning
    // lines. The indent is two spaces under a test header and four under a pair line.
    void signaler(int ligne, const QString &texte, const QString &retrait = QString())
    {
        rapport_.lignes << retrait + attention(ligne, texte);
        ++rapport_.nbAvertissements;
    }

    // `suivant`: the test read after this one, when there is one.
    void montrerTest(int k, const TestLu &test, const TestLu *suivant)
    {
        rapport_.lignes
            << QString()
            << QStringLiteral("Interro %1, ligne %2 : %3").arg(k).arg(test.titre.ligne).arg(visible(test.titre.texte));
        for (const QString &a : avertissementsChamp(test.titre, Role::Titre))
            signaler(test.titre.ligne, a, QStringLiteral("  "));
        // titres_ maps a title to the number of the first test that carries it. For example, if
        // tests 2 and 5 are both titled "Verbes", test 5 is told that test 2 already bears that
        // title. Empty titles are never reported as repeats, since they already get their own
        // warning.
        const auto premier = titres_.constFind(test.titre.texte);
        if (premier != titres_.constEnd() && !test.titre.texte.isEmpty())
            signaler(test.titre.ligne,
                     QStringLiteral("l'interro %1 porte déjà ce titre : celle-ci ne pourra jamais être choisie "
                                    "(la première de ce titre est toujours chargée).")
                         .arg(*premier),
                     QStringLiteral("  "));
        else
            titres_.insert(test.titre.texte, k);
        // Fields alternate question then answer, so j=0 is question 1 and j=18 is question 10.
        // With an odd count, the last question is shown without an answer.
        for (std::size_t j = 0; j < test.champs.size(); j += 2)
            montrerPaire(static_cast<int>(j / 2) + 1, test, j);
        if (titreCoupe(test, suivant))
            signaler(test.champs[18].ligne,
                     QStringLiteral("la question 10 et sa réponse sont-elles le titre de l'interro suivante, coupé "
                                    "en deux par sa virgule ? L'interro %1 n'aurait alors que 9 questions, et les "
                                    "suivantes seraient décalées : mettez ce titre entre guillemets.")
                         .arg(k),
                     QStringLiteral("    "));
    }

private:
    // An unquoted title with a comma after a test of nine pairs becomes that test's tenth pair,
    // both halves on one line. Told by the layout: the tenth pair on one line where the other
    // pairs take two; or the next test's title sharing its line with a field (a title stands
    // alone on its line, and there stands a shifted question).
    static bool titreCoupe(const TestLu &test, const TestLu *suivant)
    {
        // Only a complete test whose tenth question and answer share one line can hold a split
        // title.
        if (!test.complet() || test.champs[18].ligne != test.champs[19].ligne)
            return false;
        bool pairesSurDeuxLignes = true;
        // Covers the first nine pairs (j = 0 to 16), leaving out the tenth pair under suspicion.
        for (std::size_t j = 0; j < 18; j += 2)
            pairesSurDeuxLignes = pairesSurDeuxLignes && test.champs[j].ligne != test.champs[j + 1].ligne;
        // The next test's first field starting on its title's line means that "title" is really a
        // shifted question.
        const bool titreSuivantAccompagne = suivant && !suivant->champs.empty() &&
                                            suivant->champs.front().ligne == suivant->titre.ligne;
        // Example: nine pairs, each written over two lines, then "Verbes, 2e groupe" alone on one
        // line as the tenth pair; the first condition holds, and the warning is given.
        return pairesSurDeuxLignes || titreSuivantAccompagne;
    }

    void montrerPaire(int i, const TestLu &test, std::size_t j)
    {
        const ChampInterro &question = test.champs[j];
        // Null when the test's field count is odd and this question is its last field.
        const ChampInterro *reponse = j + 1 < test.champs.size() ? &test.champs[j + 1] : nullptr;
        QString ligne =
            QStringLiteral("  Question %1, ligne %2 : %3").arg(i).arg(question.ligne).arg(visible(question.texte));
        if (reponse) {
            ligne += QStringLiteral("   Réponse");
            // The answer's own line is named only when it differs from the question's line, as in
            // a one-line pair.
            if (reponse->ligne != question.ligne)
                ligne += QStringLiteral(" (ligne %1)").arg(reponse->ligne);
            ligne += QStringLiteral(" : ") + visible(reponse->texte);
        }
        rapport_.lignes << ligne;
        for (const QString &a : avertissementsChamp(question, Role::Question))
            signaler(question.ligne, a, QStringLiteral("    "));
        if (reponse) {
            for (const QString &a : avertissementsChamp(*reponse, Role::Reponse))
                signaler(reponse->ligne, a, QStringLiteral("    "));
        }
    }

    RapportInterros &rapport_;
    QHash<QString, int> titres_;
};

// The blocking sentence comes before the count, so the count always ends the report.
void conclure(RapportInterros &rapport)
{
    if (rapport.bloquant)
        rapport.lignes << QStringLiteral("Ce fichier ne peut pas être projeté tel quel : corrigez-le d'abord.");
    rapport.lignes << (rapport.nbAvertissements == 0
                           ? QStringLiteral("Aucun avertissement.")
                           : pluriel(rapport.nbAvertissements, QStringLiteral("avertissement."),
                                     QStringLiteral("avertissements.")));
}

} // namespace

RapportInterros verifierInterros(const QString &nomFichier)
{
    RapportInterros rapport;
    QByteArray octets;
    // An empty name is reported as missing without touching the disk. Otherwise the reason is
    // found by a second read with the same size limit. Only echec is set here, which is enough for
    // statut to give 1.
    if (nomFichier.isEmpty() || !lireOctetsInterros(nomFichier, octets)) {
        rapport.echec = true;
        const TextFiles::ReadStatus pourquoi = nomFichier.isEmpty()
                                                   ? TextFiles::ReadStatus::Missing
                                                   : TextFiles::readRegularFile(nomFichier, kOctetsMaxiInterros).status;
        rapport.lignes << QStringLiteral("0 interro lue : impossible d'ouvrir le fichier %1 (%2) ; ")
                                  .arg(visible(nomFichier), TextFiles::whyNotRead(pourquoi)) +
                              kPbChargement;
        return rapport;
    }
    Verificateur verificateur(rapport);
    // A non-text file stops the check before decoding: it is marked blocking, gets one warning at
    // the line the check names, and is never parsed.
    if (const auto pasDuTexte = VerificationFichiers::pasUnFichierTexte(octets)) {
        rapport.bloquant = true;
        rapport.lignes << QStringLiteral("Le fichier %1 n'est pas un fichier texte.").arg(visible(nomFichier));
        verificateur.signaler(pasDuTexte->ligne, pasDuTexte->texte);
        conclure(rapport);
        return rapport;
    }

    const TextFiles::TeacherText lu = TextFiles::decodeTeacherFile(octets);
    const ListeInterros liste = lireListe(lu.text);
    // The count includes a last test that stops partway, so the end-of-file warning below can name
    // it by this number.
    rapport.nbInterros = static_cast<int>(liste.tests.size());
    rapport.echec = liste.echec;
    rapport.lignes << pluriel(rapport.nbInterros, QStringLiteral("interro lue"), QStringLiteral("interros lues")) +
                          QStringLiteral(
                              " dans le fichier %1 (un titre, puis 10 questions suivies chacune de sa réponse).")
                              .arg(visible(nomFichier));
    rapport.lignes << VerificationFichiers::phraseEncodage(lu.encoding);
    // Problems about the whole file are warned about first; any one of them marked blocking makes
    // the whole file blocking.
    for (const auto &probleme : VerificationFichiers::problemesDuFichier(octets, lu.text)) {
        verificateur.signaler(probleme.ligne, probleme.texte);
        rapport.bloquant = rapport.bloquant || probleme.bloquant;
    }

    // Each test is given the one after it for titreCoupe; the last test gets nullptr.
    for (std::size_t k = 0; k < liste.tests.size(); ++k)
        verificateur.montrerTest(static_cast<int>(k) + 1, liste.tests[k],
                                 k + 1 < liste.tests.size() ? &liste.tests[k + 1] : nullptr);

    rapport.lignes << QString();
    // Only one closing warning is possible: no test at all, a file that ends inside a test, or
    // reading that stopped with text still left.
    if (liste.tests.empty()) {
        verificateur.signaler(0, QStringLiteral("le fichier ne contient aucune interro ; ") + kPbChargement);
    } else if (liste.echec) {
        const TestLu &dernier = liste.tests.back();
        // Points to the last field read, or to the title when the test has no field.
        const int ligne = dernier.champs.empty() ? dernier.titre.ligne : dernier.champs.back().ligne;
        verificateur.signaler(ligne,
                              QStringLiteral("le fichier se termine au milieu de l'interro %1, après %2 : il manque "
                                             "des questions ou des réponses ; ")
                                      .arg(rapport.nbInterros)
                                      .arg(pluriel(static_cast<int>(dernier.champs.size()), QStringLiteral("texte"),
                                                   QStringLiteral("textes"))) +
                                  kPbChargement);
    } else if (liste.suiteIgnoree) {
        const TestLu &dernier = liste.tests.back();
        // Reading stops early for one of two reasons. If the last test is number kTestsMaxi and
        // its tenth question is not empty, the cap was reached. Otherwise, an empty tenth question
        // ended the list.
        if (rapport.nbInterros == kTestsMaxi && !dernier.champs[18].texte.isEmpty())
            verificateur.signaler(
                dernier.champs.back().ligne,
                QStringLiteral("le fichier contient plus de %1 interros : la suite est ignorée.").arg(kTestsMaxi));
        else
            verificateur.signaler(
                dernier.champs[18].ligne,
                QStringLiteral("la question 10 de l'interro %1 est vide : la liste s'arrête là, et la suite "
                               "du fichier est ignorée.")
                    .arg(rapport.nbInterros));
    }
    conclure(rapport);
    return rapport;
}
