/*
 * Reads a quiz file as comma- or line-separated items that alternate question and answer.
 * LecteurElements walks the decoded text one item at a time, and lireElementsQuizz pairs the items
 * up to Quizz::kMaxPaires. lireQuizz then copies the pairs into Liste_Questions and Liste_Reponses
 * from index 1. A final question with no answer, and any item past the cap, are recorded rather
 * than silently lost. Unquoted items that parse strictly as dot-decimal numbers become numbers,
 * later written with the chosen separator.
 */
#include "quizz/charger_quizz.h"

#include "quizz/quarts_quizz.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/platform/textfiles.h"

namespace {

bool estBlanc(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool estFinDeLigne(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
bool finElement(QChar c) { return c == QLatin1Char(',') || estFinDeLigne(c); }

// Reads the items of a sequential text one after the other.
class LecteurElements {
public:
    explicit LecteurElements(const QString &texte) : texte_(texte) {}

    // The next item, or nothing at the end of the text.
    std::optional<ElementQuizz> suivant()
    {
        // Only spaces and tabs are skipped, not line ends, so an empty line gives an empty item;
        // "a,,b" likewise gives three items, the middle one empty.
        while (pos_ < texte_.size() && estBlanc(texte_[pos_]))
            ++pos_;
        if (pos_ >= texte_.size())
            return std::nullopt;
        ElementQuizz element;
        // The line number is taken at the item's first character, after the leading blanks.
        element.ligne = lignes_.lineAt(texte_, pos_);
        if (texte_[pos_] == QLatin1Char('"'))
            entreGuillemets(element);
        else
            sansGuillemets(element);
        return element;
    }

private:
    void entreGuillemets(ElementQuizz &element)
    {
        const qsizetype debut = pos_ + 1;
        // A quoted text runs to the next quote and has no escape. With no closing quote, it takes
        // the rest of the file, up to kMaxFieldChars.
        qsizetype fin = texte_.indexOf(QLatin1Char('"'), debut);
        element.guillemetNonFerme = fin < 0;
        if (fin < 0)
            fin = texte_.size();
        element.valeur = ValeurQuizz::texte(texte_.mid(debut, qMin(fin - debut, TextFiles::kMaxFieldChars)));
        // qMin keeps pos_ at the end when the quote was never closed.
        pos_ = qMin(fin + 1, texte_.size());
        const qsizetype suite = pos_;
        while (pos_ < texte_.size() && !finElement(texte_[pos_]))
            ++pos_;
        // Example: "Paris" capitale, gives the value Paris and keeps "capitale" as the ignored
        // text.
        element.texteIgnore = texte_.mid(suite, pos_ - suite).trimmed();
        passerFin();
    }

    void sansGuillemets(ElementQuizz &element)
    {
        const qsizetype debut = pos_;
        while (pos_ < texte_.size() && !finElement(texte_[pos_]))
            ++pos_;
        qsizetype fin = pos_;
        // Trailing blanks are trimmed here; leading ones were already skipped in suivant.
        while (fin > debut && estBlanc(texte_[fin - 1]))
            --fin;
        passerFin();
        const QString texte = texte_.mid(debut, qMin(fin - debut, TextFiles::kMaxFieldChars));
        if (const auto valeur = commeNombre(texte))
            element.valeur = ValeurQuizz::nombre(*valeur);
        else
            element.valeur = ValeurQuizz::texte(texte);
    }

    static std::optional<double> commeNombre(const QString &texte)
    {
        if (texte.isEmpty())
            return std::nullopt;
        // The first character must be a digit, dot or sign. So "1914" can become a number, while
        // "an 1914" stays text; valeurStricte decides the rest.
        const QChar premier = texte.front();
        if (!premier.isDigit() && premier != QLatin1Char('.') && premier != QLatin1Char('-') &&
            premier != QLatin1Char('+'))
            return std::nullopt;
        return Nombres::valeurStricte(texte, QLatin1Char('.'));
    }

    // The comma or the line end (CR LF, CR or LF) that closes an item.
    void passerFin()
    {
        if (pos_ >= texte_.size())
            return;
        const QChar c = texte_[pos_++];
        // CR LF is consumed as one ending. Without this, "a\r\nb" would give an empty item between
        // a and b.
        if (c == QLatin1Char('\r') && pos_ < texte_.size() && texte_[pos_] == QLatin1Char('\n'))
            ++pos_;
    }

    const QString &texte_;
    TextFiles::LineCounter lignes_;
    qsizetype pos_ = 0;
};

} // namespace

ValeurQuizz ValeurQuizz::texte(QString texte)
{
    ValeurQuizz v;
    v.texte_ = std::move(texte);
    return v;
}

ValeurQuizz ValeurQuizz::nombre(double valeur)
{
    ValeurQuizz v;
    v.nombre_ = valeur;
    return v;
}

QString ValeurQuizz::enTexte(QChar separateur) const
{
    return nombre_ ? Nombres::general(*nombre_, separateur) : texte_;
}

LectureQuizz lireElementsQuizz(const QByteArray &octets)
{
    const TextFiles::TeacherText lu = TextFiles::decodeTeacherFile(octets);
    LectureQuizz lecture;
    lecture.encodage = lu.encoding;
    LecteurElements lecteur(lu.text);
    // Pairs are read until the cap. The item check after the loop runs only when the cap is
    // reached, and then tells whether anything was left over.
    while (static_cast<int>(lecture.paires.size()) < Quizz::kMaxPaires) {
        auto question = lecteur.suivant();
        if (!question)
            return lecture;
        auto reponse = lecteur.suivant();
        // An odd item count leaves the last question on its own, kept for the check.
        if (!reponse) {
            lecture.questionSansReponse = std::move(question);
            return lecture;
        }
        lecture.paires.push_back({std::move(*question), std::move(*reponse)});
    }
    if (const auto suite = lecteur.suivant()) {
        lecture.tronque = true;
        lecture.ligneSuiteIgnoree = suite->ligne;
    }
    return lecture;
}

Quizz lireQuizz(const QByteArray &octets)
{
    LectureQuizz lecture = lireElementsQuizz(octets);
    Quizz quizz;
    for (std::size_t i = 0; i < lecture.paires.size(); ++i) {
        // Index 0 of both lists is unused; pair i goes to i + 1.
        quizz.Liste_Questions[i + 1] = std::move(lecture.paires[i].question.valeur);
        quizz.Liste_Reponses[i + 1] = std::move(lecture.paires[i].reponse.valeur);
    }
    quizz.Nb_Questions = static_cast<qint16>(lecture.paires.size());
    if (lecture.questionSansReponse)
        quizz.questionSansReponse = std::move(lecture.questionSansReponse->valeur);
    quizz.tronque = lecture.tronque;
    return quizz;
}

bool lireOctetsQuizz(const QString &nomFichier, QByteArray &octets)
{
    // An empty name fails without any read.
    return !nomFichier.isEmpty() && TextFiles::readBytes(nomFichier, octets, kOctetsMaxiQuizz);
}

Quizz lireFichierQuizz(const QString &nomFichier, bool *lisible)
{
    QByteArray octets;
    const bool lu = lireOctetsQuizz(nomFichier, octets);
    if (lisible)
        *lisible = lu;
    // An unreadable file gives an empty Quizz; the optional flag lets the caller tell this apart
    // from a file with no questions.
    return lu ? lireQuizz(octets) : Quizz();
}

std::size_t tirerQuestionQuizz(Random &hasard, const Quizz &quizz, int niveau)
{
    // The random draw, the question count and the level are passed to QuartsQuizz::indexQuestion,
    // which picks the question's index.
    return static_cast<std::size_t>(QuartsQuizz::indexQuestion(hasard.draw(), quizz.Nb_Questions, niveau));
}
