/*
 * Judges what the pupil typed for a calculation of modules 1 to 6 against the expected values held
 * in a `Calcul`, and writes out the right answer. `juger` stops at the first box that is empty or
 * unreadable and reports it through `Etape`. Otherwise it compares by module: sums and the like
 * within a small tolerance, a division's quotient and remainder one by one, and fractions and
 * roots term by term. A fraction or root of the right value that is not fully reduced gets a
 * message of its own. The result also says which boxes to empty, and `solution` rebuilds the full
 * answer line from the same `Calcul`.
 */
#include "efficace/correction.h"

#include "shell/platform/nombres.h"

#include <cmath>
#include <numeric>

namespace CorrectionEfficace {

namespace {

const QString kJuste = QStringLiteral(" ) est juste, mais on peut encore simplifier...");
const QString kFausse = QStringLiteral(" ) est fausse...");
const QString kRappel = QStringLiteral("\nRAPPEL : le reste doit être plus petit que le diviseur...");
const QString kRacine = QStringLiteral(" V\u00AF ");

// Whole and within 2^53, so converting to qint64 keeps the exact value: 3.0 passes, while 3.5 and
// 1e17 fail.
bool entierExact(double a) { return a == std::trunc(a) && std::fabs(a) <= static_cast<double>(Calculs::kEntierMaxi); }

// a / n has the value of the expected fraction without being reduced (n is never 0 here).
bool memeFraction(double a, qint64 n, const Calcul &c)
{
    const qint64 j1 = static_cast<qint64>(c.juste1);
    // With a non-whole numerator or no expected denominator, the two values are compared as reals.
    if (!entierExact(a) || c.juste2 == 0)
        return a / static_cast<double>(n) == c.juste1 / static_cast<double>(c.juste2);
    // Both fractions reduced, denominators made positive: equal values have equal terms.
    auto reduite = [](qint64 num, qint64 den) {
        // std::gcd is non-negative and not 0 because `den` is never 0. The sign moves to the
        // numerator, so 4 / -6 becomes (-2, 3) and -2 / 3 also gives (-2, 3).
        const qint64 g = std::gcd(num, den);
        const qint64 signe = den < 0 ? -1 : 1;
        return std::pair{signe * num / g, signe * den / g};
    };
    return reduite(static_cast<qint64>(a), n) == reduite(j1, c.juste2);
}

// a x a x n, when the product stays within 64 bits.
std::optional<qint64> aireRacine(qint64 a, qint64 n)
{
    qint64 carre = 0;
    qint64 p = 0;
    // Either product overflowing qint64 gives no value.
    if (__builtin_mul_overflow(a, a, &carre) || __builtin_mul_overflow(carre, n, &p))
        return std::nullopt;
    return p;
}

// a V n has the value of the expected root: a x a x n equals the number under the statement's root.
bool memeRacine(double a, qint64 n, const Calcul &c)
{
    if (!entierExact(a))
        return a * a * static_cast<double>(n) == c.juste1 * c.juste1 * static_cast<double>(c.juste2);
    // Example: expected 2 V 3 gives 4 x 3 = 12, and the answer 1 V 12 gives 12 too, so it has the
    // same value without being simplified. An overflow on either side counts as a different root.
    const auto attendu = aireRacine(static_cast<qint64>(c.juste1), c.juste2);
    const auto donne = aireRacine(static_cast<qint64>(a), n);
    return attendu && donne && *attendu == *donne;
}

QString division(double a, qint64 n, const Calcul &c, QChar sep)
{
    const bool quotientJuste = a == c.juste1;
    const bool resteJuste = n == c.juste2;
    if (quotientJuste && resteJuste)
        return {};
    const QString ta = Calculs::texte(a, sep);
    const QString tn = QString::number(n);
    // The reminder goes only with a wrong remainder that is not below the divisor read from the
    // statement: dividing by 7, a remainder of 9 gets it, 5 does not.
    const QString rappel = n >= Nombres::valeurSouple(c.enonce2, sep) ? kRappel : QString();
    if (!quotientJuste && !resteJuste)
        return QStringLiteral("Le quotient (") + ta + QStringLiteral(") et le reste (") + tn +
               QStringLiteral(") sont Faux !") + rappel;
    if (!quotientJuste)
        return QStringLiteral("Le quotient (") + ta + QStringLiteral(") est faux, mais le RESTE (") + tn +
               QStringLiteral(") est JUSTE !");
    return QStringLiteral("Le QUOTIENT (") + ta + QStringLiteral(") est JUSTE, mais le reste (") + tn +
           QStringLiteral(") est faux !") + rappel;
}

QString signe(int module)
{
    switch (module) {
    case 1:
        return QStringLiteral(" + ");
    case 2:
        return QStringLiteral(" - ");
    case 3:
        return QStringLiteral(" x ");
    default:
        return QStringLiteral(" ");
    }
}

} // namespace

Jugement juger(int module, const Calcul &c, const QString &case1, const QString &case2, QChar sep)
{
    Jugement j;
    // Modules 4 to 6 are answered in two boxes. Modules 1 to 3 ignore `case2`, and `n` stays 0 for
    // them.
    const bool deuxCases = module > 3;
    if (case1.isEmpty()) {
        j.etape = Etape::PremiereCaseVide;
        return j;
    }
    if (deuxCases && case2.isEmpty()) {
        j.etape = Etape::DeuxiemeCaseVide;
        return j;
    }
    const auto lu = Nombres::valeurStricte(case1, sep);
    if (!lu) {
        j.etape = Etape::PremiereCaseIllisible;
        return j;
    }
    const double a = *lu;
    qint64 n = 0;
    if (deuxCases) {
        // The second box is read leniently and rounded to a whole number within ±2^53. A value
        // beyond that range, or an unreadable one, stops the judging as too large.
        const auto entier = Nombres::arrondiPair(Nombres::valeurSouple(case2, sep), -Calculs::kEntierMaxi,
                                                 Calculs::kEntierMaxi);
        if (!entier) {
            j.etape = Etape::DeuxiemeCaseIllisible;
            return j;
        }
        n = *entier;
    }

    const QString ta = Calculs::texte(a, sep);
    const QString tn = QString::number(n);
    switch (module) {
    case 4:
        j.verdict = division(a, n, c, sep);
        j.juste = j.verdict.isEmpty();
        break;
    case 5:
        j.juste = a == c.juste1 && n == c.juste2;
        if (!j.juste)
            j.verdict = QStringLiteral("Ta fraction (") + ta + QStringLiteral(" / ") + tn +
                        (n != 0 && memeFraction(a, n, c) ? kJuste : kFausse);
        break;
    case 6:
        j.juste = a == c.juste1 && n == c.juste2;
        if (!j.juste)
            j.verdict = QStringLiteral("Ta réponse (") + ta + kRacine + tn + (memeRacine(a, n, c) ? kJuste : kFausse);
        break;
    default:
        // Modules 1 to 3, and any other, accept a gap of up to 1e-6, so a rounding residue of a
        // real sum does not count as a mistake.
        j.juste = std::fabs(a - c.juste1) <= 0.000001;
        if (!j.juste)
            j.verdict = QStringLiteral("Tu as répondu : ") + ta + QStringLiteral(". C'est faux !");
        break;
    }

    // Each box is read again strictly and marked for emptying unless it equals its expected value
    // exactly. Modules 1 to 3 never mark the second box.
    if (deuxCases) {
        const auto second = Nombres::valeurStricte(case2, sep);
        j.viderCase2 = !second || *second != static_cast<double>(c.juste2);
    }
    const auto premier = Nombres::valeurStricte(case1, sep);
    j.viderCase1 = !premier || *premier != c.juste1;
    return j;
}

QString solution(int module, const Calcul &c, QChar sep)
{
    const QString j1 = Calculs::texte(c.juste1, sep);
    const QString j2 = QString::number(c.juste2);
    const QString egal = QStringLiteral(" = ");
    switch (module) {
    case 4:
        return c.enonce1 + QStringLiteral(" : ") + c.enonce2 + egal + j1 + QStringLiteral(" reste ") + j2;
    case 5:
        return c.enonce1 + QStringLiteral(" / ") + c.enonce2 + egal + j1 + QStringLiteral(" / ") + j2;
    case 6:
        // `enonce1` is empty for a square root, so this line begins with the root sign, for
        // example " V 12 = 2", the root sign and then 3.
        return c.enonce1 + QStringLiteral(" V ") + c.enonce2 + egal + j1 + kRacine + j2;
    default:
        return c.enonce1 + signe(module) + c.enonce2 + egal + j1;
    }
}

} // namespace CorrectionEfficace
