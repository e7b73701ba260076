/*
 * Keeps an Efficace or quiz game's state with no window: whether the rules are shown, which try is
 * on, the stake and the points. The window calls nouvellePartie, then nouvelleQuestion for each
 * calculation drawn and regler for each try. regler moves the total by the stake and may freeze
 * the stake until the next nouvelleQuestion.
 */
#include "efficace/partie_efficace.h"

#include "efficace/points.h"

PartieEfficace::PartieEfficace(int miseMaxi, int miseDesign) : miseMaxi_(miseMaxi), mise_(miseDesign) {}

PartieEfficace::Etat PartieEfficace::etat() const
{
    // The rules come first: a calculation waiting for its second try still reads as Regle while
    // they are shown.
    if (regle_)
        return Etat::Regle;
    return secondEssai_ ? Etat::Jugee : Etat::Question;
}

void PartieEfficace::nouvellePartie()
{
    numero_ = 0;
    lignesReponses_ = false;
    total_ = kTotalDepart;
    erreurs_ = 0;
    secondEssai_ = false;
    aEnregistrer_ = true;
    // With miseMaxi_ at 10 the stake becomes 5; with miseMaxi_ at 5 the test fails and the stake
    // keeps its value.
    if (kMiseDepart > kMiseMini && kMiseDepart < miseMaxi_)
        mise_ = kMiseDepart;
}

void PartieEfficace::nouvelleQuestion()
{
    ++numero_;
    secondEssai_ = false;
}

void PartieEfficace::montrerRegle() { regle_ = true; }

bool PartieEfficace::jouer()
{
    if (!regle_)
        return false;
    regle_ = false;
    return true;
}

bool PartieEfficace::choisirMise(int valeur)
{
    // A refused value still gives true when it is the present stake, so asking for the same stake
    // at a second try reports success.
    if (secondEssai_ || valeur < kMiseMini || valeur > miseMaxi_)
        return valeur == mise_;
    mise_ = valeur;
    return true;
}

bool PartieEfficace::baisserMise() { return mise_ > kMiseMini && choisirMise(mise_ - 1); }

bool PartieEfficace::monterMise() { return mise_ < miseMaxi_ && choisirMise(mise_ + 1); }

void PartieEfficace::ecrireMise(const QString &texte, QChar separateur)
{
    if (const auto valeur = Points::valeurPourBarre(texte, kMiseMini, miseMaxi_, separateur))
        mise_ = *valeur;
}

std::optional<Essai::Reglement> PartieEfficace::regler(bool juste, const QString &verdict, const QString &solution)
{
    if (regle_)
        return std::nullopt;
    Essai::Reglement r = Essai::regler(!secondEssai_, juste, verdict, solution, QString::number(mise_));
    total_ += r.signePoints * mise_;
    if (!juste)
        ++erreurs_;
    if (r.figerMise)
        secondEssai_ = true;
    aEnregistrer_ = true;
    return r;
}

void PartieEfficace::changerTotal(double total)
{
    total_ = total;
    aEnregistrer_ = true;
}

bool PartieEfficace::enregistrer()
{
    const bool du = aEnregistrer_;
    aEnregistrer_ = false;
    return du;
}
