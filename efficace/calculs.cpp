/*
 * Draws the exercises of the Efficace window and their expected answers. A table built once,
 * ligneEfficace, maps each module number from 1 to 6 to its drawing function, its opening prompt
 * and its layout. tirer, presentation and invite all look a module up there; for any other number
 * they do nothing or return an empty value. Each draw fills the statement texts enonce1 and
 * enonce2 and the answers juste1 and juste2 of the given Calcul. It reads its maxima from the
 * exercise parameters, using the decimal separator in use.
 */
#include "efficace/calculs.h"

#include "shell/parametres_exercice.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <utility>

namespace Calculs {

namespace {

// nearest(r x maxi) + 1, halves to the even neighbour.
qint64 tirage(Random &hasard, qint32 maxi) { return static_cast<qint64>(std::nearbyint(hasard.draw() * maxi)) + 1; }

// True for a draw above one quarter.
bool troisChancesSurQuatre(Random &hasard) { return hasard.draw() * 4 > 1; }

// a x b when it stays within the exact range.
std::optional<qint64> produit(qint64 a, qint64 b)
{
    qint64 p = 0;
    // The builtin catches 64-bit overflow, and kEntierMaxi then bounds the result on both sides: a
    // product beyond it is refused even when it fits in qint64.
    if (__builtin_mul_overflow(a, b, &p) || p > kEntierMaxi || p < -kEntierMaxi)
        return std::nullopt;
    return p;
}

struct Nombre {
    QString texte;
    double valeur;
};

// A whole number of the statement, divided by a power of ten when `Virgule` asks for decimals.
Nombre avecVirgule(qint64 entier, int decimales, QChar separateur)
{
    // With 2 decimals, 1234 gives 12.34; a whole value keeps the general form, and a value with a
    // fractional part is formatted by Nombres::dieses instead.
    const double valeur = static_cast<double>(entier) / std::pow(10.0, decimales);
    QString t = Nombres::general(valeur, separateur);
    if (valeur != std::trunc(valeur))
        t = Nombres::dieses(valeur, separateur, 4);
    return {t, valeur};
}

void operation(int module, const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul)
{
    const qint32 maxi = Nombres::souple32(p.Dividende_Maxi, separateur);
    // Only multiplication, module 3, draws its second number up to the divisor maximum; addition
    // and subtraction use the dividend maximum for both numbers.
    const qint32 maxi2 = module == 3 ? Nombres::souple32(p.Diviseur_Maxi, separateur) : maxi;
    const qint64 x = tirage(hasard, maxi);
    const qint64 y = tirage(hasard, maxi2);
    int k1 = 0;
    int k2 = 0;
    if (p.Virgule) {
        k1 = hasard.below(4);
        k2 = hasard.below(2);
    }
    Nombre premier = avecVirgule(x, k1, separateur);
    Nombre second = avecVirgule(y, k2, separateur);
    // Subtraction puts the larger number first, so its answer is never negative.
    if (module == 2 && premier.valeur < second.valeur)
        std::swap(premier, second);
    calcul.enonce1 = premier.texte;
    calcul.enonce2 = second.texte;
    // The answer is computed from the texts parsed back, so it matches the numbers as displayed
    // rather than the unformatted values.
    const double a = Nombres::strictReel(calcul.enonce1, separateur);
    const double b = Nombres::strictReel(calcul.enonce2, separateur);
    calcul.juste1 = module == 1 ? a + b : module == 2 ? a - b : a * b;
}

void division(const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul)
{
    const qint64 dividende = tirage(hasard, Nombres::souple32(p.Dividende_Maxi, separateur));
    qint64 diviseur = tirage(hasard, Nombres::souple32(p.Diviseur_Maxi, separateur));
    // A negative maximum could draw 0: nobody divides by it.
    if (diviseur == 0)
        diviseur = 1;
    calcul.enonce1 = QString::number(dividende);
    calcul.enonce2 = QString::number(diviseur);
    // Integer division truncates: a dividend of 17 and a divisor of 5 give juste1 3 and remainder
    // juste2 2.
    const qint64 quotient = dividende / diviseur;
    calcul.juste1 = static_cast<double>(quotient);
    calcul.juste2 = dividende - quotient * diviseur;
}

struct ParametresFacteurs {
    qint32 base;
    qint32 facteurMaxi;
    qint16 nbFacteurs;
};

ParametresFacteurs lireFacteurs(const Parametres_Exercice &p, QChar separateur)
{
    return {Nombres::strict32(p.Base_Maxi, separateur), Nombres::strict32(p.Facteur_Maxi, separateur),
            Nombres::strict16(p.Nb_Facteurs, separateur)};
}

// An odd factor from 1 to F (1 or 2 when F is 2). Below 1 no odd factor can be counted on,
// and redrawing might never end: the factor is then 1.
qint64 facteurImpair(Random &hasard, qint32 facteurMaxi)
{
    // One draw is taken even when the maximum is below 1 and the result is then discarded.
    qint64 f = static_cast<qint64>(std::floor(hasard.draw() * facteurMaxi)) + 1;
    if (facteurMaxi < 1)
        return 1;
    // With a maximum of 2 the first draw is kept, odd or even; otherwise even values are drawn
    // again until an odd one comes.
    while (f % 2 == 0 && facteurMaxi != 2)
        f = static_cast<qint64>(std::floor(hasard.draw() * facteurMaxi)) + 1;
    return f;
}

void fraction(const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul)
{
    const ParametresFacteurs pf = lireFacteurs(p, separateur);
    qint64 numerateur = tirage(hasard, pf.base);
    qint64 denominateur = tirage(hasard, pf.base);
    // In each of nbFacteurs rounds, three times in four, numerator and denominator are multiplied
    // by the same odd factor; a round whose products would leave the exact range is skipped, and
    // the fraction stays as it was.
    for (int i = 0; i < pf.nbFacteurs; ++i) {
        if (!troisChancesSurQuatre(hasard))
            continue;
        const qint64 f = facteurImpair(hasard, pf.facteurMaxi);
        const auto n = produit(numerateur, f);
        const auto d = produit(denominateur, f);
        if (n && d) {
            numerateur = *n;
            denominateur = *d;
        }
    }
    calcul.enonce1 = QString::number(numerateur);
    calcul.enonce2 = QString::number(denominateur);
    // The expected answer is the fraction reduced by its greatest common divisor, so 12/18 gives
    // 2/3; g is 0 only when both terms are 0.
    qint64 g = std::gcd(numerateur, denominateur);
    if (g == 0)
        g = 1;
    calcul.juste1 = static_cast<double>(numerateur / g);
    calcul.juste2 = denominateur / g;
}

qint64 sansFacteurCarre(qint64 b)
{
    // Divides out every square factor: for 72, i = 2 leaves 18 and i = 3 leaves 2.
    for (qint64 i = 2; i * i <= b; ++i) {
        while (b % (i * i) == 0)
            b /= i * i;
    }
    return b;
}

void racine(const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul)
{
    const ParametresFacteurs pf = lireFacteurs(p, separateur);
    // The base is made square-free so the answer coefficient times √base is unique; every accepted
    // round keeps radicande equal to coefficient² times base, so base 3 with d = 2 then d = 5
    // gives √300 and the answer 10√3.
    const qint64 base = sansFacteurCarre(tirage(hasard, pf.base));
    qint64 coefficient = 1;
    qint64 radicande = base;
    for (int i = 0; i < pf.nbFacteurs; ++i) {
        if (!troisChancesSurQuatre(hasard))
            continue;
        const qint64 d = static_cast<qint64>(std::floor(hasard.draw() * pf.facteurMaxi)) + 1;
        const auto c = produit(coefficient, d);
        const auto carre = produit(d, d);
        const auto r = carre ? produit(radicande, *carre) : std::nullopt;
        if (c && r) {
            coefficient = *c;
            radicande = *r;
        }
    }
    // A square root has no first statement number, so enonce1 is cleared and only the radicand is
    // shown.
    calcul.enonce1.clear();
    calcul.enonce2 = QString::number(radicande);
    calcul.juste1 = static_cast<double>(coefficient);
    calcul.juste2 = base;
}

// What is each module's own in the Efficace window: its draw, its opening prompt and its layout.
struct LigneEfficace {
    int module;
    void (*tirer)(int module, const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul);
    QString invite; // none for the square roots
    Presentation presentation;
};

const LigneEfficace *ligneEfficace(int module)
{
    const QString attention = QStringLiteral("Attention, vérifie deux fois tes calculs...");
    const Place large1{100, 2760, 2095};
    const Place large2{2540, 2760, 2095};
    const Place reponseLarge{4800, 2640, 2500};
    const Place etroit1{600, 2760, 1095};
    const Place etroit2{2040, 2760, 1095};
    const Place reponseEtroite{3600, 2640, 1335};
    // The three written operations share one layout and differ only in legend and sign.
    const auto operationEcrite = [&](const char *legende, const char *signe) {
        return Presentation{QString::fromUtf8(legende), attention, large1, large2, reponseLarge, 7500, 2640, 4400, 2180,
                            QString::fromUtf8(signe),   true,      false,  false,  false,        false};
    };
    // Built once, on the first call; the lambdas adapt division, fraction and racine, which take
    // no module, to the common signature.
    static const std::array<LigneEfficace, 6> lignes{{
        {1, operation, QStringLiteral("Calcule la réponse de cette addition au brouillon,"),
         operationEcrite("Addition n°", "+")},
        {2, operation, QStringLiteral("Calcule la réponse de cette soustraction au brouillon,"),
         operationEcrite("Soustraction n°", "-")},
        {3, operation, QStringLiteral("Calcule la réponse de cette multiplication au brouillon,"),
         operationEcrite("Multiplication n°", "x")},
        {4,
         [](int, const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul) {
             division(p, hasard, separateur, calcul);
         },
         QStringLiteral("Calcule la réponse de cette division au brouillon,"),
         Presentation{QStringLiteral("Division n°"), attention, etroit1, etroit2, reponseEtroite, 6000, 2640, 3000,
                      1680, QStringLiteral(":"), true, true, false, true, false}},
        {5,
         [](int, const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul) {
             fraction(p, hasard, separateur, calcul);
         },
         QStringLiteral("Simplifie cette fraction au brouillon,"),
         Presentation{QStringLiteral("Fraction n°"),
                      QStringLiteral("Attention, seule une fraction simplifiée au maximum est considérée comme juste."),
                      Place{2760, 2520, 1095}, Place{2760, 3000, 1095}, Place{4560, 2160, 1335}, 4560, 3000, 3960, 1680,
                      QStringLiteral("/"), false, false, true, true, false}},
        {6,
         [](int, const Parametres_Exercice &p, Random &hasard, QChar separateur, Calcul &calcul) {
             racine(p, hasard, separateur, calcul);
         },
         QString(),
         Presentation{QStringLiteral("Racine n°"), attention, etroit1, etroit2, reponseEtroite, 6000, 2640, 3000, 1680,
                      QStringLiteral(":"), false, false, false, true, true}},
    }};
    // An unknown module gives nullptr, and every caller checks for it.
    for (const LigneEfficace &ligne : lignes) {
        if (ligne.module == module)
            return &ligne;
    }
    return nullptr;
}

} // namespace

void tirer(int module, const Parametres_Exercice &parametres, Random &hasard, QChar separateur, Calcul &calcul)
{
    if (const LigneEfficace *ligne = ligneEfficace(module))
        ligne->tirer(module, parametres, hasard, separateur, calcul);
}

QString texte(double valeur, QChar separateur)
{
    // Whole finite values within kEntierMaxi are written as plain integers, so 3.0 becomes "3";
    // any other value goes to Nombres::general.
    if (std::isfinite(valeur) && valeur == std::trunc(valeur) && std::fabs(valeur) <= static_cast<double>(kEntierMaxi))
        return QString::number(static_cast<qint64>(valeur));
    return Nombres::general(valeur, separateur);
}

std::optional<Presentation> presentation(int module)
{
    if (const LigneEfficace *ligne = ligneEfficace(module))
        return ligne->presentation;
    return std::nullopt;
}

QString invite(int module)
{
    const LigneEfficace *ligne = ligneEfficace(module);
    return ligne ? ligne->invite : QString();
}

} // namespace Calculs
