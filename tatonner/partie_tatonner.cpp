/*
 * Draws and judges the two Tatonner guessing games and drives them through their states. The
 * Tatonner functions draw a Tirage. Partie_Tatonner stores that Tirage, counts the proposals and
 * keeps the latest too-small and too-big proposals so that it can flag useless ones.
 * Moyennes_Tatonner folds each won game into running averages. Jeu_Tatonner lets each event act
 * only in its state: proposer, seconde and penalite do nothing until jouer or recommencer has
 * started a game, and a win moves the game to Fini and adds it to the averages.
 */
#include "tatonner/partie_tatonner.h"

#include "shell/parametres_exercice.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <cmath>

namespace Tatonner {

Tirage tirerMystere(const Parametres_Exercice &parametres, Random &hasard, QChar separateur)
{
    const qint64 maxi = Nombres::strict32(parametres.Nb_Maxi, separateur);
    // The decimals are drawn even when Decimal is off, so the number always comes from the second
    // draw of a fed sequence.
    const int decimales = static_cast<int>(std::floor(hasard.draw() * 4));
    double nombre = std::nearbyint(hasard.draw() * static_cast<double>(maxi));
    // The shift uses integer division: with maxi 25 the shift is 12, so 0..25 becomes -12..13.
    if (parametres.Relatif)
        nombre -= static_cast<double>(maxi / 2);
    if (parametres.Decimal)
        nombre /= std::pow(10.0, decimales);
    return {nombre, 0};
}

Tirage tirerRacine(const Parametres_Exercice &parametres, Random &hasard, QChar separateur)
{
    // Clamping to [0, kCarreMaxi] keeps the draw within a range the qint64 cast and the later
    // square root can hold exactly.
    const double maxi = std::clamp(Nombres::strictReel(parametres.Nb_Maxi, separateur), 0.0, kCarreMaxi);
    const qint64 carre = static_cast<qint64>(std::floor(hasard.draw() * maxi));
    const double facteurs = Nombres::strictReel(parametres.Nb_Facteurs, separateur);
    // Nb_Facteurs 1 gives 10 and 2 gives 100; any other value gives 1000.
    const double echelle = facteurs == 1 ? 10 : facteurs == 2 ? 100 : 1000;
    // Example: carre 50 with Nb_Facteurs 2 gives sqrt 7.0710678, times 100 is 707.1, rounded to
    // 707, so the root is 7.07. proposerRacine compares proposals exactly with this rounded root.
    return {std::nearbyint(std::sqrt(static_cast<double>(carre)) * echelle) / echelle, carre};
}

} // namespace Tatonner

QString Partie_Tatonner::Nouveau_Nombre(int module, const Parametres_Exercice &parametres, Random &hasard,
                                        QChar separateur)
{
    QString ouverture;
    if (module == Tatonner::kMystere) {
        tirage_ = Tatonner::tirerMystere(parametres, hasard, separateur);
        ouverture = QStringLiteral("Essaie de deviner le nombre que j'ai en tête...");
    } else if (module == Tatonner::kRacines) {
        tirage_ = Tatonner::tirerRacine(parametres, hasard, separateur);
        ouverture = QStringLiteral("Essaie de deviner la racine carrée de ") +
                    Nombres::general(static_cast<double>(tirage_.Nb_Carre), separateur);
    } else {
        // An unknown module keeps the previous tirage_, but the counts and bounds below are still
        // cleared.
        ouverture = QStringLiteral("ERREUR DE No_Module ") + QString::number(module);
    }
    nbRep_ = 0;
    nbStupide_ = 0;
    // Clearing both bounds keeps proposals from the last game out of the useless-proposal check.
    borneBasse_.reset();
    borneHaute_.reset();
    return ouverture;
}

Partie_Tatonner::Avis Partie_Tatonner::proposer(int module, double x, const QString &tape, QChar separateur)
{
    // Every call is counted, including the winning proposal and calls for an unknown module.
    ++nbRep_;
    if (module == Tatonner::kMystere)
        return proposerMystere(x, tape, separateur);
    if (module == Tatonner::kRacines)
        return proposerRacine(x, tape, separateur);
    return {};
}

Partie_Tatonner::Avis Partie_Tatonner::proposerMystere(double x, const QString &tape, QChar separateur)
{
    Avis avis;
    if (x == tirage_.Nb_Mystere) {
        avis.lignes << QStringLiteral("GAGNE !");
        avis.commentaire = QStringLiteral("Gagné !");
        avis.gagne = true;
        return avis;
    }
    const bool tropPetit = x < tirage_.Nb_Mystere;
    // borne is a reference to the member, so the assignment below updates borneBasse_ or
    // borneHaute_ directly.
    std::optional<double> &borne = tropPetit ? borneBasse_ : borneHaute_;
    // Useless: beyond a proposal already judged on the same side. The same number again is not.
    if (borne && (tropPetit ? x < *borne : x > *borne)) {
        // Example: the mystery is 50 and 30 was judged too small; proposing 20 gives this message,
        // while proposing 30 again does not.
        avis.reproche = QStringLiteral("Ne sois pas stupide !\nTu avais déjà proposé ") +
                        Nombres::general(*borne, separateur) + QStringLiteral(" et je t'avais dis qu'il était ") +
                        (tropPetit ? QStringLiteral("trop petit !") : QStringLiteral("trop grand !"));
        ++nbStupide_;
    }
    // The bound takes the latest proposal on its side, whether or not that proposal was flagged.
    borne = x;
    const QString verdict = tape + (tropPetit ? QStringLiteral(" est trop petit") : QStringLiteral(" est trop grand"));
    avis.commentaire = verdict;
    avis.lignes << verdict;
    return avis;
}

// Being const, this method leaves the bounds and the useless count untouched, so module 22 never
// flags a proposal.
Partie_Tatonner::Avis Partie_Tatonner::proposerRacine(double x, const QString &tape, QChar separateur) const
{
    Avis avis;
    avis.lignes << tape + QStringLiteral(" x ") + tape + QStringLiteral(" = ") + Nombres::general(x * x, separateur);
    if (x == tirage_.Nb_Mystere) {
        avis.lignes << QStringLiteral("BONNE APPROXIMATION !");
        avis.commentaire = QStringLiteral("Gagné !");
        avis.gagne = true;
    } else {
        avis.commentaire = QStringLiteral("Essaie d'approcher au plus près la racine carrée de ") +
                           Nombres::general(static_cast<double>(tirage_.Nb_Carre), separateur);
    }
    return avis;
}

void Moyennes_Tatonner::effacer() { *this = Moyennes_Tatonner(); }

void Moyennes_Tatonner::ajouterPartieEntiere(int nbRep, int temps)
{
    const auto moyenne = [this](double ancienne, int valeur) {
        // Example: ancienne 4 over repOk_ 1 game with valeur 7 gives a sum of 11; the qint64
        // division by 2 truncates it to 5.
        const auto somme = static_cast<qint64>(std::nearbyint(ancienne * repOk_ + valeur));
        return static_cast<double>(somme / (repOk_ + 1));
    };
    essais_ = moyenne(essais_, nbRep);
    temps_ = moyenne(temps_, temps);
    // repOk_ is incremented only after both averages are computed, because the lambda needs the
    // count of earlier games.
    ++repOk_;
}

void Moyennes_Tatonner::ajouterPartieReelle(int nbRep, int temps)
{
    // Example: 4 tries over 1 game, then a game of 7 tries, gives 5.5.
    essais_ = (essais_ * repOk_ + nbRep) / (repOk_ + 1);
    temps_ = (temps_ * repOk_ + temps) / (repOk_ + 1);
    ++repOk_;
}

void Moyennes_Tatonner::couperAUneDecimale()
{
    // floor cuts the value rather than rounding it: 5.56 becomes 5.5.
    essais_ = std::floor(essais_ * 10) / 10;
    temps_ = std::floor(temps_ * 10) / 10;
}

void Jeu_Tatonner::activer()
{
    etat_ = Etat::Regle;
    temps_ = 0;
    partie_.remettreEssaisAZero();
    moyennes_.effacer();
}

void Jeu_Tatonner::montrerRegle() { etat_ = Etat::Regle; }

QString Jeu_Tatonner::nouvellePartie(int module, const Parametres_Exercice &parametres, Random &hasard,
                                     QChar separateur)
{
    etat_ = Etat::Question;
    temps_ = 0;
    return partie_.Nouveau_Nombre(module, parametres, hasard, separateur);
}

std::optional<QString> Jeu_Tatonner::jouer(int module, const Parametres_Exercice &parametres, Random &hasard,
                                           QChar separateur)
{
    // jouer acts only from Regle, and recommencer only from Fini.
    if (etat_ != Etat::Regle)
        return std::nullopt;
    return nouvellePartie(module, parametres, hasard, separateur);
}

std::optional<QString> Jeu_Tatonner::recommencer(int module, const Parametres_Exercice &parametres, Random &hasard,
                                                 QChar separateur)
{
    if (etat_ != Etat::Fini)
        return std::nullopt;
    return nouvellePartie(module, parametres, hasard, separateur);
}

bool Jeu_Tatonner::seconde()
{
    if (etat_ != Etat::Question)
        return false;
    ++temps_;
    return true;
}

bool Jeu_Tatonner::penalite()
{
    if (etat_ != Etat::Question)
        return false;
    temps_ += 5;
    return true;
}

std::optional<Partie_Tatonner::Avis> Jeu_Tatonner::proposer(int module, double x, const QString &tape, QChar separateur)
{
    if (etat_ != Etat::Question)
        return std::nullopt;
    Partie_Tatonner::Avis avis = partie_.proposer(module, x, tape, separateur);
    if (avis.gagne) {
        // Fini stops the clock, so the time added to the averages is the time counted up to the
        // winning proposal.
        etat_ = Etat::Fini;
        if (module == Tatonner::kRacines)
            moyennes_.ajouterPartieReelle(partie_.Nb_Rep(), temps_);
        else
            moyennes_.ajouterPartieEntiere(partie_.Nb_Rep(), temps_);
    }
    // This cut runs after every module 22 proposal, won or not, so the averages stay at one
    // decimal.
    if (module == Tatonner::kRacines)
        moyennes_.couperAUneDecimale();
    return avis;
}

std::optional<double> Tatonner::lireProposition(const QString &tape, QChar separateur)
{
    QString texte = tape;
    // A typed point becomes the separator, so with a comma separator "3.5" reads as 3.5.
    texte.replace(QLatin1Char('.'), separateur);
    return Nombres::valeurStricte(texte, separateur);
}
