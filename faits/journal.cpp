/*
 * Writes and reads the one-line form of a ReponseFait: seven fields separated by ";". ligneJournal
 * passes every text field through champJournal, which turns ";" and control characters into
 * blanks, so a written line splits back into exactly seven fields. lireChampsJournal splits raw
 * UTF-8 bytes into views without copying and checks the date and the numeric fields strictly.
 * reponseFait, and lireLigneJournal on top of it, turn those views into a ReponseFait that owns
 * its strings.
 */
#include "faits/journal.h"

#include <QList>

#include <array>

namespace {

// Date, module, question, expected answer, typed answer, 0/1, milliseconds.
constexpr int kNbChamps = 7;
// 19 characters; lireDate checks the separators by position, not through this format.
const QString kFormatDate = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace

// Other_Control covers "\n", "\r" and "\t", so none of them can split a line or shift a column.
QString champJournal(const QString &texte)
{
    QString champ = texte;
    for (QChar &c : champ) {
        if (c == u';' || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return champ;
}

QString ligneJournal(const ReponseFait &reponse)
{
    return QStringList{reponse.quand.toString(kFormatDate),   QString::number(reponse.module),
                       champJournal(reponse.question),        champJournal(reponse.attendu),
                       champJournal(reponse.tapee),           reponse.juste ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(reponse.millisecondes)}
        .join(u';');
}

namespace {

// A whole number of 1 to 18 digits, nothing else.
std::optional<qint64> entier(QByteArrayView texte)
{
    // At most 18 digits, which is at most 999,999,999,999,999,999, below the qint64 maximum of
    // about 9.22e18, so n * 10 + digit cannot overflow. A sign or a space is rejected.
    if (texte.isEmpty() || texte.size() > 18)
        return std::nullopt;
    qint64 n = 0;
    for (const char c : texte) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// "yyyy-MM-ddTHH:mm:ss", each number with all its digits.
bool lireDate(QByteArrayView texte, QDate &jour, QTime &heure)
{
    // Fixed positions: "2026-12-13T10:42:05" has "-" at 4 and 7, "T" at 10 and ":" at 13 and 16. A
    // short form like "2026-1-3" fails on length, and QDate::isValid rejects a date such as
    // 2026-02-30.
    if (texte.size() != 19 || texte[4] != '-' || texte[7] != '-' || texte[10] != 'T' || texte[13] != ':' ||
        texte[16] != ':')
        return false;
    const auto a = entier(texte.sliced(0, 4));
    const auto mo = entier(texte.sliced(5, 2));
    const auto j = entier(texte.sliced(8, 2));
    const auto h = entier(texte.sliced(11, 2));
    const auto mi = entier(texte.sliced(14, 2));
    const auto s = entier(texte.sliced(17, 2));
    if (!a || !mo || !j || !h || !mi || !s || !QDate::isValid(int(*a), int(*mo), int(*j)) ||
        !QTime::isValid(int(*h), int(*mi), int(*s)))
        return false;
    jour = QDate(int(*a), int(*mo), int(*j));
    heure = QTime(int(*h), int(*mi), int(*s));
    return true;
}

} // namespace

// The first six fields end at the next ";" and the seventh takes the rest, so a line needs exactly
// six separators. The returned views point into the caller's bytes, which must outlive the result.
std::optional<ChampsJournal> lireChampsJournal(QByteArrayView ligne)
{
    while (ligne.endsWith('\n') || ligne.endsWith('\r'))
        ligne.chop(1);
    std::array<QByteArrayView, kNbChamps> champs;
    qsizetype debut = 0;
    for (int i = 0; i < kNbChamps; ++i) {
        const qsizetype fin = i + 1 < kNbChamps ? ligne.indexOf(';', debut) : ligne.size();
        if (fin < 0)
            return std::nullopt;
        champs[i] = ligne.sliced(debut, fin - debut);
        debut = fin + 1;
    }
    if (champs[6].contains(';'))
        return std::nullopt;
    ChampsJournal c;
    const auto module = entier(champs[1]);
    const auto temps = entier(champs[6]);
    // The module is capped at 999999, so the int cast below cannot truncate.
    if (!lireDate(champs[0], c.jour, c.heure) || !module || *module > 999999 || !temps ||
        (champs[5] != "0" && champs[5] != "1"))
        return std::nullopt;
    c.module = int(*module);
    c.question = champs[2];
    c.attendu = champs[3];
    c.tapee = champs[4];
    c.juste = champs[5] == "1";
    c.millisecondes = *temps;
    return c;
}

ReponseFait reponseFait(const ChampsJournal &c)
{
    return {QDateTime(c.jour, c.heure),
            c.module,
            QString::fromUtf8(c.question),
            QString::fromUtf8(c.attendu),
            QString::fromUtf8(c.tapee),
            c.juste,
            c.millisecondes};
}

// The views point into the local octets; reponseFait copies them into QStrings before octets goes
// out of scope.
std::optional<ReponseFait> lireLigneJournal(QStringView ligne)
{
    const QByteArray octets = ligne.toUtf8();
    const std::optional<ChampsJournal> c = lireChampsJournal(octets);
    return c ? std::optional(reponseFait(*c)) : std::nullopt;
}
