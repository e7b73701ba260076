/*
 * Feeds worksheets with questions from the Rapide module's generator. SourceRapide fills a
 * SourceFiche with callbacks for drawing a question, the title, the level and, for progressive
 * sheets, the level step; the print and text-file routines call these. The QuestionsRapides
 * generator is built at the first draw from the Random the sheet passes in, so the window's own
 * generator is not touched. When the parameters make a question impossible, one error message is
 * shown, and every later draw returns an empty question. The two functions at the foot build a
 * source on the stack and hand it to imprimerFiche or genererFichierTexte, so the source lives
 * only for that call.
 */
#include "rapide/fiches_rapide.h"

#include "levels/appliquer_niveau.h"
#include "shell/activation.h"
#include "shell/app_context.h"
#include "shell/fenetre_module.h"
#include "shell/lancement.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"

namespace {

// A question marked as not drawn (tiree false), with its other fields left at their defaults.
QuestionFiche aucuneQuestion()
{
    QuestionFiche question;
    question.tiree = false;
    return question;
}

const QString kBlanc = QStringLiteral(" ");
const QString kEgal = QStringLiteral("=");

} // namespace

// The module is read once, here. The level lambda reads the window's launch again at each draw,
// and applying a level goes through appliquerNiveau with this window. Both lambdas hold contexte
// and fenetre by reference, so these must outlive the source.
SourceRapide::SourceRapide(AppContext &contexte, FenetreModule &fenetre, TypeFiche type)
    : SourceRapide(contexte,
                   Partie{fenetre.lancement().module, [&fenetre] { return fenetre.lancement().niveau; },
                          [&contexte, &fenetre](qint16 niveau) { appliquerNiveau(contexte, niveau, &fenetre); }},
                   type)
{
}

SourceRapide::SourceRapide(AppContext &contexte, Partie partie, TypeFiche type)
    : contexte_(contexte), partie_(std::move(partie))
{
    source_.type = type;
    // Every callback captures this, which is why copying is deleted: a copy would still call back
    // into the original object.
    source_.tirer = [this](Random &hasard) { return tirer(hasard); };
    source_.titre = [this] { return titreModule(partie_.module); };
    source_.niveau = [this] { return QString::number(partie_.niveau()); };
    if (type == TypeFiche::Progressive)
        source_.etapeNiveau = [this](int rang) { etapeNiveau(rang); };
}

QuestionFiche SourceRapide::tirer(Random &hasard)
{
    if (impossible_)
        return aucuneQuestion();
    // The generator is built only once, from the first Random the sheet passes in, with the
    // context's decimal separator.
    if (!questions_)
        questions_.emplace(hasard, contexte_.decimalSeparator);
    QuestionsRapides &q = *questions_;
    q.effacerPropositions();
    // The current first operand is passed in before suivante replaces it with the next question's.
    const auto resultat = q.suivante(partie_.module, contexte_.parametres, partie_.niveau(), q.Nb1());
    if (resultat == QuestionsRapides::Resultat::Impossible) {
        impossible_ = true;
        // The message shows once per source: after impossible_ is set, every later draw returns at
        // the check at the top.
        contexte_.messages.message(messageImpossibilite(q.impossibilite(), contexte_.parametres), Icone::Erreur);
        return aucuneQuestion();
    }
    const QString unite = q.Texte_Unite();
    QuestionFiche question;
    // The question reads as the first number, the operation and the second number, with a single
    // space between each, and ends with "=". The answer is the expected result written with the
    // context's separator, then a space and the unit. When there is no unit, the answer ends with
    // that space.
    question.question = q.Nb1() + kBlanc + q.Operation() + kBlanc + q.Nb2() + kBlanc + kEgal;
    question.reponse = Nombres::general(q.Resultat_Attendu(), contexte_.decimalSeparator) + kBlanc + unite;
    question.unite = unite;
    return question;
}

// Rows 1, 6, 11 and 16 start levels 1 to 4.
void SourceRapide::etapeNiveau(int rang)
{
    // Rank 6 gives (6 - 1) % 5 == 0, so level (6 - 1) / 5 + 1 = 2 is applied. Rank 7 applies
    // nothing, and rank 16 applies level 4.
    if ((rang - 1) % 5 == 0)
        partie_.appliquerNiveau(static_cast<qint16>((rang - 1) / 5 + 1));
}

bool imprimerFicheRapide(AppContext &contexte, FenetreModule &fenetre, TypeFiche type, std::optional<int> numero)
{
    const SourceRapide source(contexte, fenetre, type);
    return imprimerFiche(contexte, source.source(), numero);
}

bool genererFichierRapide(AppContext &contexte, FenetreModule &fenetre, std::optional<int> numero)
{
    const SourceRapide source(contexte, fenetre, TypeFiche::Rapide);
    return genererFichierTexte(contexte, source.source(), numero);
}
