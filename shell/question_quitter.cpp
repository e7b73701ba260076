#include "shell/question_quitter.h"

// Builds the quit question around the module's title and asks it through `montrer`; only a Yes
// answer counts as leaving.
bool confirmerQuitterModule(const QString &titreModule, const MontrerBoite &montrer)
{
    const QString question = QStringLiteral("Voulez-vous quitter le module ") + titreModule + QStringLiteral(" ?");
    return montrer(question, Icone::Question, Boutons::OuiNon, QStringLiteral("Quitter le module")) == Reponse::Oui;
}
