/*
 * Splits a text into free-format fields with a cursor that only moves forward. lire skips leading
 * blanks, records the line the field starts on, reads a quoted or unquoted field and then steps
 * over one separator; epuise only looks ahead and does not move the cursor.
 */
#include "projection/champs_libres.h"

#include "shell/platform/textfiles.h"

namespace {

bool estBlanc(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool estFinDeLigne(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

} // namespace

bool LecteurChamps::finDeChamp(qsizetype i) const
{
    // The end of the text also ends a field, so the scans in lire stop there without a bounds
    // check of their own.
    return i >= texte_.size() || texte_[i] == QLatin1Char(',') || estFinDeLigne(texte_[i]);
}

void LecteurChamps::passerSeparateur()
{
    if (pos_ >= texte_.size())
        return;
    const QChar c = texte_[pos_++];
    // CR LF counts as one separator. Without this check, an empty field would be read between the
    // two: "a\r\nb" would give a, an empty field, then b.
    if (c == QLatin1Char('\r') && pos_ < texte_.size() && texte_[pos_] == QLatin1Char('\n'))
        ++pos_;
}

std::optional<QString> LecteurChamps::lire()
{
    while (pos_ < texte_.size() && estBlanc(texte_[pos_]))
        ++pos_;
    if (pos_ >= texte_.size())
        return std::nullopt;

    ligne_ = lignes_.lineAt(texte_, pos_);
    texteIgnore_.clear();
    guillemetNonFerme_ = false;
    QString champ;
    if (texte_[pos_] == QLatin1Char('"')) {
        const qsizetype debut = pos_ + 1;
        qsizetype fin = texte_.indexOf(QLatin1Char('"'), debut);
        // With no closing quote, the field takes the rest of the text up to the length limit, and
        // the reader is left used up.
        if (fin < 0) {
            champ = texte_.mid(debut, TextFiles::kMaxFieldChars);
            pos_ = texte_.size();
            guillemetNonFerme_ = true;
            return champ;
        }
        champ = texte_.mid(debut, qMin(fin - debut, TextFiles::kMaxFieldChars));
        pos_ = fin + 1;
        while (!finDeChamp(pos_))
            ++pos_;
        texteIgnore_ = texte_.mid(fin + 1, pos_ - fin - 1).trimmed();
    } else {
        const qsizetype debut = pos_;
        while (!finDeChamp(pos_))
            ++pos_;
        qsizetype fin = pos_;
        while (fin > debut && estBlanc(texte_[fin - 1]))
            --fin;
        champ = texte_.mid(debut, qMin(fin - debut, TextFiles::kMaxFieldChars));
    }
    passerSeparateur();
    return champ;
}

bool LecteurChamps::epuise() const
{
    for (qsizetype i = pos_; i < texte_.size(); ++i) {
        if (!estBlanc(texte_[i]) && !estFinDeLigne(texte_[i]))
            return false;
    }
    return true;
}
