/*
 * Turns a points total into the counter's words and background, and reads stake and total texts
 * into numbers.
 */
#include "efficace/points.h"

#include "shell/platform/nombres.h"

namespace Points {

QString commentaire(double total, const QString &nomProfesseur)
{
    // The tests run from the top down, so 100 gives the praise, 70 the middle remark, 35 the
    // warning, and any total from 40 to 60 the default advice.
    if (total > 99)
        return QStringLiteral("Bravo !!! \n(Tu peux appeler ") + nomProfesseur + QStringLiteral("...)");
    if (total > 75)
        return QStringLiteral("Voilà déjà un bon score... Bientôt 100 ?");
    if (total > 60)
        return QStringLiteral("On dirait que tu te débrouilles...");
    if (total < 30)
        return QStringLiteral("Tu sembles avoir du mal. Appelle ") + nomProfesseur + QStringLiteral("...");
    if (total < 40)
        return QStringLiteral("Attention, tu baisses dangereusement...");
    return QStringLiteral("N'hésite pas à changer ta mise à chaque fois, suivant si tu es sûr de toi ou non...");
}

Fond fond(double total)
{
    // Only 100 and above turns yellow, so a total of 99.5 gets the praise but keeps a grey
    // background.
    if (total >= 100)
        return Fond::Jaune;
    if (total < 30)
        return Fond::Rouge;
    return Fond::Gris;
}

QString imageFond(Fond fond)
{
    switch (fond) {
    case Fond::Jaune:
        return QStringLiteral("degradé jaune.jpg");
    case Fond::Gris:
        return QStringLiteral("degradé gris.jpg");
    case Fond::Rouge:
        break;
    }
    return {};
}

std::optional<int> valeurPourBarre(const QString &mise, int minimum, int maximum, QChar separateur)
{
    const double v = Nombres::valeurSouple(mise, separateur);
    // The test is negated so that a NaN value also fails it. The bounds themselves are refused, so
    // with bounds 1 and 10 a text reading 1 gives nothing.
    if (!(v > minimum && v < maximum))
        return std::nullopt;
    const auto entier = Nombres::arrondiPair(v, minimum, maximum);
    return entier ? std::optional<int>(static_cast<int>(*entier)) : std::nullopt;
}

std::optional<double> totalSaisi(const QString &texte, QChar separateur)
{
    return Nombres::valeurStricte(texte, separateur);
}

} // namespace Points
