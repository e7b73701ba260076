/*
 * Formats doubles as decimal text and reads such text back, with the decimal separator given by
 * the caller. Formatting builds a text with a point through QString::number, writes out any
 * exponent, drops trailing zeros and a lone minus zero, and swaps the point for the separator
 * last. Reading measures the longest number with longueurNombre, turns the separator into a point
 * and parses in the C locale. The lenient reader ignores what follows the number and falls back to
 * 0, while the strict one refuses leftovers. The integer readers round halves to even and give 0
 * when out of range.
 */
#include "shell/platform/nombres.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace {

QString avecSeparateur(QString texte, QChar separateur)
{
    // Applied last on every formatting path, because the helpers before it look for '.'.
    texte.replace(QLatin1Char('.'), separateur);
    return texte;
}

double arrondiLoinDeZero(double valeur, int decimales)
{
    // std::round sends halves away from zero: 2.25 with one decimal becomes round(22.5) = 23, so
    // 2.3, and -2.25 becomes -2.3. When the product overflows to infinity, the value is returned
    // unrounded.
    const double facteur = std::pow(10.0, decimales);
    const double arrondi = std::round(valeur * facteur) / facteur;
    return std::isfinite(arrondi) ? arrondi : valeur;
}

QString sansZerosFinaux(QString texte)
{
    // Without a point, the zeros are integer digits: "100" must stay as it is.
    if (!texte.contains(QLatin1Char('.')))
        return texte;
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('.')))
        texte.chop(1);
    return texte;
}

QString sansMoinsZero(QString texte)
{
    // Matches "-0", "-0." and "-0.000", so a small negative value rounded to zero prints without a
    // minus sign.
    static const QRegularExpression moinsZero(QStringLiteral("^-0(\\.0*)?$"));
    return moinsZero.match(texte).hasMatch() ? texte.mid(1) : texte;
}

// Writes a number text such as "-1.2e-05" or "1e+20" out in full ("-0.000012", "100000000000000000000").
QString sansExposant(const QString &texte)
{
    const qsizetype e = texte.indexOf(QLatin1Char('e'));
    if (e < 0)
        return texte;
    const bool negatif = texte.startsWith(QLatin1Char('-'));
    const QString mantisse = texte.mid(negatif ? 1 : 0, e - (negatif ? 1 : 0));
    const int exposant = texte.mid(e + 1).toInt();
    const qsizetype point = mantisse.indexOf(QLatin1Char('.'));
    const QString chiffres = QString(mantisse).remove(QLatin1Char('.'));
    // For "-1.2e-05", the mantissa is "1.2", the exponent -5 and the digits "12", so this is 1 - 5
    // = -4, giving "0." + "0000" + "12". For "1e+20" it is 21, so "1" is followed by twenty zeros.
    const qsizetype virgule = (point < 0 ? mantisse.size() : point) + exposant; // digits before the point
    QString resultat;
    if (virgule <= 0)
        resultat = QStringLiteral("0.") + QString(-virgule, QLatin1Char('0')) + chiffres;
    else if (virgule >= chiffres.size())
        resultat = chiffres + QString(virgule - chiffres.size(), QLatin1Char('0'));
    else
        resultat = chiffres.left(virgule) + QLatin1Char('.') + chiffres.mid(virgule);
    return (negatif ? QStringLiteral("-") : QString()) + sansZerosFinaux(resultat);
}

// Length of the longest leading part of `texte` (from `debut`) that reads as a number.
qsizetype longueurNombre(const QString &texte, qsizetype debut, QChar separateur)
{
    // Takes an optional sign, then ASCII digits only, since isDigit also accepts digits of other
    // scripts. A separator counts only with a digit on at least one side, and an exponent only
    // when digits follow it: with ',', "3,5e" has length 3.
    qsizetype i = debut;
    const qsizetype n = texte.size();
    if (i < n && (texte[i] == QLatin1Char('+') || texte[i] == QLatin1Char('-')))
        ++i;
    qsizetype chiffres = 0;
    while (i < n && texte[i].isDigit() && texte[i].unicode() < 128) {
        ++i;
        ++chiffres;
    }
    if (i < n && texte[i] == separateur) {
        qsizetype j = i + 1;
        qsizetype decimales = 0;
        while (j < n && texte[j].isDigit() && texte[j].unicode() < 128) {
            ++j;
            ++decimales;
        }
        if (chiffres + decimales > 0) {
            i = j;
            chiffres += decimales;
        }
    }
    // A sign or separator alone is no number: "-," gives 0, not 1.
    if (chiffres == 0)
        return 0;
    if (i < n && (texte[i] == QLatin1Char('e') || texte[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < n && (texte[j] == QLatin1Char('+') || texte[j] == QLatin1Char('-')))
            ++j;
        qsizetype exposant = 0;
        while (j < n && texte[j].isDigit() && texte[j].unicode() < 128) {
            ++j;
            ++exposant;
        }
        // An 'e' without digits, as in "2e", stays outside the number.
        if (exposant > 0)
            i = j;
    }
    return i - debut;
}

double lire(const QString &morceau, QChar separateur)
{
    QString texte = morceau;
    // Only the measured span arrives here, so the C locale parses it with a point whatever the
    // system's locale is.
    texte.replace(separateur, QLatin1Char('.'));
    return QLocale::c().toDouble(texte);
}

} // namespace

namespace Nombres {

QChar separateurSysteme()
{
    const QString point = QLocale::system().decimalPoint();
    // An empty decimal point falls back to '.'. Of a longer one, only its first character is used.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString general(double valeur, QChar separateur)
{
    if (!std::isfinite(valeur))
        return QString::number(valeur);
    // Fifteen significant digits hide binary error: 0.1 + 0.2 prints as "0.3".
    return avecSeparateur(sansMoinsZero(sansExposant(QString::number(valeur, 'g', 15))), separateur);
}

QString unDecimal(double valeur, QChar separateur)
{
    return avecSeparateur(sansMoinsZero(QString::number(arrondiLoinDeZero(valeur, 1), 'f', 1)), separateur);
}

QString dieses(double valeur, QChar separateur, int maxDecimales)
{
    const QString texte = sansZerosFinaux(QString::number(arrondiLoinDeZero(valeur, maxDecimales), 'f', maxDecimales));
    return avecSeparateur(sansMoinsZero(texte), separateur);
}

QString entreParentheses(double valeur, QChar separateur)
{
    const QString texte = general(valeur, separateur);
    // With ',', -2.5 becomes "(-2,5)": the minus stays inside the parentheses.
    return valeur < 0 && texte.startsWith(QLatin1Char('-')) ? QStringLiteral("(%1)").arg(texte) : texte;
}

QString nu(double valeur)
{
    // Drops the leading zero of a fraction: 0.5 gives " .5" and -0.25 gives "-.25". A value
    // without a minus gets a space in its place, so signed and unsigned texts line up.
    QString texte = general(valeur, QLatin1Char('.'));
    if (texte.startsWith(QLatin1String("0.")))
        texte.remove(0, 1);
    else if (texte.startsWith(QLatin1String("-0.")))
        texte.remove(1, 1);
    return texte.startsWith(QLatin1Char('-')) ? texte : QLatin1Char(' ') + texte;
}

double valeurSouple(const QString &texte, QChar separateur)
{
    qsizetype debut = 0;
    // Only spaces and tabs are skipped before the number, and anything after it is ignored.
    while (debut < texte.size() && (texte[debut] == QLatin1Char(' ') || texte[debut] == QLatin1Char('\t')))
        ++debut;
    const qsizetype longueur = longueurNombre(texte, debut, separateur);
    if (longueur == 0)
        return 0.0;
    const double valeur = lire(texte.mid(debut, longueur), separateur);
    return std::isfinite(valeur) ? valeur : 0.0;
}

std::optional<double> valeurStricte(const QString &texte, QChar separateur)
{
    // trimmed removes every kind of whitespace at both ends, a wider set than valeurSouple skips.
    const QString nettoye = texte.trimmed();
    if (nettoye.isEmpty())
        return std::nullopt;
    // The number must cover the whole text, so "12abc" and "2e" are both refused.
    if (longueurNombre(nettoye, 0, separateur) != nettoye.size())
        return std::nullopt;
    const double valeur = lire(nettoye, separateur);
    if (!std::isfinite(valeur))
        return std::nullopt;
    return valeur;
}

std::optional<qint64> arrondiPair(double valeur, qint64 minimum, qint64 maximum)
{
    if (!std::isfinite(valeur))
        return std::nullopt;
    // 2.5 rounds to 2 and 3.5 to 4. For qint16, 32767.5 rounds to 32768, which is not below 32767
    // + 1, so it is refused.
    const double arrondi = std::nearbyint(valeur); // the default rounding mode sends halves to even
    // maximum + 1 is exact in a double for every integer type, where maximum itself may round up.
    if (arrondi < static_cast<double>(minimum) || arrondi >= static_cast<double>(maximum) + 1.0)
        return std::nullopt;
    return static_cast<qint64>(arrondi);
}

namespace {
template <typename Entier> Entier versEntier(std::optional<double> valeur)
{
    // A missing or out-of-range value gives 0: strict16("40000") is 0, and so is strict32("abc").
    if (!valeur)
        return 0;
    const auto entier = arrondiPair(*valeur, std::numeric_limits<Entier>::min(), std::numeric_limits<Entier>::max());
    return entier ? static_cast<Entier>(*entier) : 0;
}
} // namespace

// The lenient readers take the leading number: souple32(" 12,5 kg", ',') reads 12.5, which rounds
// half to even and gives 12.
qint32 souple32(const QString &texte, QChar separateur) { return versEntier<qint32>(valeurSouple(texte, separateur)); }
qint16 souple16(const QString &texte, QChar separateur) { return versEntier<qint16>(valeurSouple(texte, separateur)); }
qint32 strict32(const QString &texte, QChar separateur) { return versEntier<qint32>(valeurStricte(texte, separateur)); }
qint16 strict16(const QString &texte, QChar separateur) { return versEntier<qint16>(valeurStricte(texte, separateur)); }
// Refused text gives 0.0, the same result as a typed zero.
double strictReel(const QString &texte, QChar separateur) { return valeurStricte(texte, separateur).value_or(0.0); }

} // namespace Nombres
