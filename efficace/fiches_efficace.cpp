/*
 * Builds the worksheet sources for the Efficace module. In `sourceEfficace`, a `SourceFiche` gets
 * a `tirer` callback that draws a calculation with `Calculs::tirer` and the context's parameters,
 * then turns it into a question and its answer text with `enonce`. `secondSigneEfficace` picks the
 * sign written between the two answers from the module's presentation. The window overload reuses
 * the module overload and reads the level and title from the window each time they are asked for.
 * The print and text-file functions hand that source to the shared worksheet routines.
 */
#include "efficace/fiches_efficace.h"

#include "efficace/calculs.h"
#include "efficace/fenetre_efficace_base.h"
#include "shell/activation.h"
#include "shell/app_context.h"

namespace {

const QString kBlanc = QStringLiteral(" ");
const QString kEgal = QStringLiteral("=");
const QString kRacine = QStringLiteral("V¯");
const QString kReste = QStringLiteral("reste");
const QString kFraction = QStringLiteral("/");

QuestionFiche enonce(const Calcul &calcul, const Calculs::Presentation &presentation, const QString &secondSigne,
                     QChar separateur)
{
    QuestionFiche question;
    // With the radical, the presentation's own sign is left out and `kRacine` sits right before
    // the second operand with no space: enonce1 "3" and enonce2 "49" give "3 V¯49 =".
    if (secondSigne == kRacine)
        question.question = calcul.enonce1 + kBlanc + kRacine + calcul.enonce2 + kBlanc + kEgal;
    else
        question.question = calcul.enonce1 + kBlanc + presentation.signe + kBlanc + calcul.enonce2 + kBlanc + kEgal;
    // The answer always ends with a space. When there is a second sign, the second result follows
    // it: a first result reading "7", sign "reste" and juste2 2 give "7 reste 2".
    question.reponse = Calculs::texte(calcul.juste1, separateur) + kBlanc;
    if (!secondSigne.isEmpty())
        question.reponse += secondSigne + kBlanc + QString::number(calcul.juste2);
    return question;
}

} // namespace

QString secondSigneEfficace(int module)
{
    const auto presentation = Calculs::presentation(module);
    if (!presentation)
        return {};
    // The order of the tests matters: a visible remainder wins over roots, and both win over a "/"
    // sign.
    if (presentation->resteVisible)
        return kReste;
    if (presentation->racinesVisibles)
        return kRacine;
    if (presentation->signe == kFraction)
        return kFraction;
    return {};
}

SourceFiche sourceEfficace(AppContext &contexte, int module, std::function<QString()> niveau)
{
    SourceFiche source;
    source.type = TypeFiche::Efficace;
    source.secondSigne = secondSigneEfficace(module);
    // The context is captured by reference, so it must outlive the source. The sign is copied when
    // the source is built.
    source.tirer = [&contexte, module, signe = source.secondSigne](Random &hasard) {
        Calcul calcul;
        Calculs::tirer(module, contexte.parametres, hasard, contexte.decimalSeparator, calcul);
        const auto presentation = Calculs::presentation(module);
        // With no presentation the question is marked as not drawn instead of formatted, although
        // `Calculs::tirer` has already run.
        if (!presentation) {
            QuestionFiche aucune;
            aucune.tiree = false;
            return aucune;
        }
        return enonce(calcul, *presentation, signe, contexte.decimalSeparator);
    };
    source.titre = [module] { return titreModule(module); };
    source.niveau = std::move(niveau);
    return source;
}

SourceFiche sourceEfficace(AppContext &contexte, const FenetreEfficaceBase &fenetre)
{
    // The level lambda reads the window's level on each call, so the window must outlive the
    // source.
    SourceFiche source = sourceEfficace(contexte, fenetre.module(),
                                        [&fenetre] { return QString::number(fenetre.lancement().niveau); });
    // The window's `titrePartie` replaces the module title set by the other overload.
    source.titre = [&fenetre] { return fenetre.titrePartie(); };
    return source;
}

bool imprimerFicheEfficace(AppContext &contexte, const FenetreEfficaceBase &fenetre, std::optional<int> numero)
{
    return imprimerFiche(contexte, sourceEfficace(contexte, fenetre), numero);
}

bool genererFichierEfficace(AppContext &contexte, const FenetreEfficaceBase &fenetre)
{
    return genererFichierTexte(contexte, sourceEfficace(contexte, fenetre));
}
