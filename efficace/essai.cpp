/*
 * Chooses the praise for a right answer and turns a judged try into the corrector's message and
 * its effect on the points. `regler` knows nothing of modules. It only combines the two flags,
 * with the texts the caller has already built.
 */
#include "efficace/essai.h"

#include "shell/platform/random.h"

#include <array>

namespace Essai {

namespace {

struct Louange {
    const char16_t *premier;
    const char16_t *second;
};

constexpr std::array<Louange, 11> kLouanges = {{
    {u"Bravo !", u"Bravo !"},
    {u"C'est bien !", u"C'est bien !"},
    {u"Tout juste !", u"Tout juste !"},
    {u"Tu m'impressionnes !", u"Bien rattrapé !"},
    {u"Joli !", u"Joli !"},
    {u"Bien joué !", u"C'est mieux..."},
    {u"Pas mal...", u"Pas mal..."},
    {u"Oui, c'est juste.", u"Oui, c'est juste."},
    {u"Bien.", u"Bien."},
    {u"Tu sais calculer...", u"Tu sais calculer..."},
    {u"Je suis fier de toi !", u"Je suis fier de toi !"},
}};

} // namespace

QString felicitation(int k, bool premierEssai)
{
    // An index outside the 11 rows gives an empty praise rather than an out-of-range read.
    if (k < 0 || k >= static_cast<int>(kLouanges.size()))
        return {};
    const Louange &louange = kLouanges[static_cast<std::size_t>(k)];
    return QString::fromUtf16(premierEssai ? louange.premier : louange.second);
}

// The row is picked by `hasard.below(11)`, and the column by whether this is the first try.
QString Liste_Felicitations(Random &hasard, bool premierEssai) { return felicitation(hasard.below(11), premierEssai); }

Reglement regler(bool premierEssai, bool juste, const QString &verdict, const QString &solution, const QString &mise)
{
    const QChar lf(QLatin1Char('\n'));
    Reglement r;
    // First try right: the stake is won. First try wrong: the stake is frozen for a second try.
    // Second try right: no change. Second try wrong: the stake is lost and the solution is shown.
    if (premierEssai && juste) {
        r.texte = verdict + lf + QStringLiteral("Tu as gagné du 1er coup, tu ajoutes donc ") + mise +
                  QStringLiteral(" points à ton total !");
        r.signePoints = 1;
        r.suivant = true;
    } else if (premierEssai) {
        r.texte = verdict + lf + QStringLiteral("Retente une seconde fois...");
        r.figerMise = true;
    } else if (juste) {
        r.texte = verdict + lf + QStringLiteral("Tu as gagné en deux coups, tu ne perds donc pas de points.");
        r.suivant = true;
    } else {
        r.texte = verdict + lf + QStringLiteral("Tu as perdu deux fois. La bonne réponse était : ") + lf + solution +
                  lf + QStringLiteral("Tu viens de perdre ") + mise + QStringLiteral(" points...");
        r.signePoints = -1;
        r.suivant = true;
    }
    return r;
}

} // namespace Essai
