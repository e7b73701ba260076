/*
 * Converts between the lesson's number texts and doubles, accepting Western, Arabic-Indic and
 * Eastern Arabic-Indic digits. A shared scanner turns a number into an ASCII string with Western
 * digits and a point, together with its sign and an estimate of its decimal order of magnitude.
 * std::from_chars then gives the value, and the order decides whether an out-of-range result
 * becomes an infinity or zero. Valeur_Texte reads a leading number with a point only; Lire_Nombre
 * requires the whole trimmed text to be a number and also accepts a given separator; Texte_Nombre
 * writes a double back with to_chars and that separator.
 */
#include "segmira/nombres.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace segmira {

namespace {

// Western digits and the digits of an Arabic keyboard: Arabic-Indic (U+0660..U+0669) and
// Eastern Arabic-Indic (U+06F0..U+06F9).
int valeurChiffre(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= 0x0660 && u <= 0x0669)
        return u - 0x0660;
    if (u >= 0x06F0 && u <= 0x06F9)
        return u - 0x06F0;
    return -1;
}

bool estChiffre(QChar c) { return valeurChiffre(c) >= 0; }

// Call this only on a digit, since valeurChiffre gives -1 for any other character.
char chiffreAscii(QChar c) { return char('0' + valeurChiffre(c)); }

bool estBlanc(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar(0x00A0); }

// A number in ASCII ("123.45e-6", no sign) and its sign, as found by a scan.
struct Scanne {
    std::string chiffres;
    bool negatif = false;
    qsizetype fin = 0; // index just past the number in the text
    bool trouve = false;
    // Decimal magnitude estimate, used to tell an overflow from an underflow.
    long long ordre = 0;
};

// Scans a number at `debut`: optional sign, digits, optional decimal mark, digits, optional
// exponent. `marque` tells whether a character is a decimal mark and how long it is.
template <typename EstMarque> Scanne scanner(QStringView t, qsizetype debut, EstMarque estMarque)
{
    Scanne s;
    qsizetype i = debut;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        s.negatif = t[i] == u'-';
        ++i;
    }
    // chiffresEntiers counts the integer digits from the first non-zero one, and zerosApresMarque
    // counts the zeros after the mark before the first non-zero digit. "0012.5" gives 2 integer
    // digits, and "0.003" gives 2 zeros.
    long long chiffresEntiers = 0;
    long long zerosApresMarque = 0;
    bool significatifVu = false;
    bool unChiffre = false;
    while (i < n && estChiffre(t[i])) {
        s.chiffres.push_back(chiffreAscii(t[i]));
        if (valeurChiffre(t[i]) != 0)
            significatifVu = true;
        if (significatifVu)
            ++chiffresEntiers;
        unChiffre = true;
        ++i;
    }
    if (qsizetype l = estMarque(t, i); l > 0) {
        qsizetype j = i + l;
        std::string fraction;
        while (j < n && estChiffre(t[j])) {
            fraction.push_back(chiffreAscii(t[j]));
            if (!significatifVu) {
                if (valeurChiffre(t[j]) == 0)
                    ++zerosApresMarque;
                else
                    significatifVu = true;
            }
            ++j;
        }
        // A mark with no digit on either side is left unread, so "." alone is no number.
        if (unChiffre || !fraction.empty()) {
            s.chiffres += '.';
            s.chiffres += fraction;
            unChiffre = true;
            i = j;
        }
    }
    if (!unChiffre)
        return s;
    s.trouve = true;
    s.fin = i;
    // The order is the count of significant integer digits, or else minus the fraction's leading
    // zeros. "123.4" gives 3, "0.003" gives -2, and after the exponent below "1e400" gives 1 + 400
    // = 401.
    s.ordre = significatifVu ? (chiffresEntiers > 0 ? chiffresEntiers : -zerosApresMarque) : 0;
    // The exponent is taken only when at least one digit follows the "e" and its optional sign.
    // "2e" and "2e+" stop before the "e", and fin stays just after the mantissa.
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        qsizetype j = i + 1;
        bool expNegatif = false;
        if (j < n && (t[j] == u'+' || t[j] == u'-')) {
            expNegatif = t[j] == u'-';
            ++j;
        }
        if (j < n && estChiffre(t[j])) {
            long long exposant = 0;
            std::string texteExposant;
            while (j < n && estChiffre(t[j])) {
                // The accumulated exponent stops growing at 100000000, which is far beyond a
                // double's range yet keeps the long long from overflowing. The full digit text
                // still goes to from_chars.
                if (exposant < 100000000)
                    exposant = exposant * 10 + valeurChiffre(t[j]);
                texteExposant.push_back(chiffreAscii(t[j]));
                ++j;
            }
            s.chiffres += 'e';
            if (expNegatif)
                s.chiffres += '-';
            s.chiffres += texteExposant;
            s.ordre += expNegatif ? -exposant : exposant;
            s.fin = j;
        }
    }
    // An all-zero mantissa such as "0e999" is zero whatever its exponent, so its order is reset
    // and cannot pass for an overflow.
    if (!significatifVu)
        s.ordre = 0;
    return s;
}

double valeur(const Scanne &s)
{
    double v = 0.0;
    const char *debut = s.chiffres.data();
    const char *fin = debut + s.chiffres.size();
    auto [p, erreur] = std::from_chars(debut, fin, v, std::chars_format::general);
    // from_chars reports out of range in both directions, and the order tells them apart. "1e400"
    // has order 401 and becomes infinity; "1e-400" has order 1 - 400 = -399 and becomes 0. The
    // sign is applied afterwards, so "-1e400" gives minus infinity.
    if (erreur == std::errc::result_out_of_range)
        v = s.ordre > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (erreur != std::errc())
        v = 0.0;
    return s.negatif ? -v : v;
}

} // namespace

QString Chiffres_Occidentaux(QStringView texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte)
        resultat += estChiffre(c) ? QChar(chiffreAscii(c)) : c;
    return resultat;
}

double Valeur_Texte(QStringView texte)
{
    qsizetype i = 0;
    while (i < texte.size() && estBlanc(texte[i]))
        ++i;
    // Only a point is a decimal mark here, whatever the locale.
    const Scanne s = scanner(
        texte, i, [](QStringView t, qsizetype k) -> qsizetype { return k < t.size() && t[k] == u'.' ? 1 : 0; });
    return s.trouve ? valeur(s) : 0.0;
}

std::optional<double> Lire_Nombre(QStringView texte, QStringView separateur)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && estBlanc(texte[debut]))
        ++debut;
    while (fin > debut && estBlanc(texte[fin - 1]))
        --fin;
    // The scan starts at the first non-blank character and must end exactly at the last one, so
    // "3a" and "3 4" give nothing.
    const QStringView t = texte.sliced(debut, fin - debut);
    const Scanne s = scanner(t, 0, [separateur](QStringView u, qsizetype k) -> qsizetype {
        // The separator, which may be several characters long, is tried before the point. A point
        // is always accepted too, so with "," both "2,5" and "2.5" read as 2.5.
        if (!separateur.isEmpty() && u.sliced(k).startsWith(separateur))
            return separateur.size();
        return k < u.size() && u[k] == u'.' ? 1 : 0;
    });
    if (!s.trouve || s.fin != t.size())
        return std::nullopt;
    return valeur(s);
}

QString Texte_Nombre(double valeur, QStringView separateur)
{
    if (!std::isfinite(valeur))
        return QString::number(valeur);
    // -0.0 compares equal to 0.0, so this assignment turns a negative zero into a positive one.
    if (valeur == 0.0)
        valeur = 0.0; // no "-0"
    char tampon[64];
    // General format with precision 15 keeps at most 15 significant digits and switches to an
    // exponent for very large or very small values: 0.00001 is written "1e-05", then "1E-05".
    auto [p, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
    if (erreur != std::errc())
        return QString::number(valeur);
    QString texte = QString::fromLatin1(tampon, p - tampon);
    texte.replace(u'e', u'E');
    // The point is replaced after the exponent letter, so a separator containing 'e' is never
    // turned into 'E'.
    texte.replace(u'.', separateur.toString());
    return texte;
}

} // namespace segmira
