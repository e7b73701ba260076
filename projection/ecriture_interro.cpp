/*
 * Builds a one-test quiz from a module's question generator, writes it to interro.txt and opens
 * the projection window on that file. lignesInterro draws until ten distinct questions are kept,
 * and ecrireInterro stores those lines. projeterInterro puts the file name in the shared tags
 * before showing the window, because the projection's activation reads the file named there.
 */
#include "projection/ecriture_interro.h"

#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/platform/messages.h"
#include "shell/platform/textfiles.h"
#include "shell/window_registry.h"

namespace {

QString entreGuillemets(const QString &texte) { return QLatin1Char('"') + texte + QLatin1Char('"'); }

} // namespace

QStringList lignesInterro(const QString &titre, const TirageQuestion &tirer)
{
    QStringList lignes{entreGuillemets(titre)};
    QString dejaPosees; // the questions kept so far, joined without separators
    int tirages = 0;
    // The draw count is shared by all ten questions, not reset for each one, so a generator with
    // few distinct questions ends the file early.
    for (int j = 1; j <= 10; ++j) {
        std::optional<QuestionProjetee> question;
        bool repetee = true;
        while (repetee) {
            if (++tirages > kTiragesMaxi)
                return lignes;
            question = tirer();
            if (!question)
                return lignes;
            // An empty question counts as a repeat once something has been kept.
            repetee = !dejaPosees.isEmpty() && dejaPosees.contains(question->enonce);
        }
        dejaPosees += question->enonce;
        lignes << entreGuillemets(question->enonce) << entreGuillemets(question->solution);
    }
    return lignes;
}

bool ecrireInterro(const QString &titre, const TirageQuestion &tirer)
{
    return TextFiles::replaceLines(kFichierInterro, lignesInterro(titre, tirer));
}

void projeterInterro(AppContext &contexte, const QString &titre, const TirageQuestion &tirer)
{
    if (!ecrireInterro(titre, tirer)) {
        const TextFiles::WriteStatus refus = TextFiles::writableStatus(kFichierInterro);
        contexte.messages.message(QStringLiteral("Le fichier interro.txt ne peut pas être écrit : "
                                                 "l'interro projetée n'est pas ouverte.") +
                                      (refus != TextFiles::WriteStatus::Link
                                           ? QString()
                                           : QLatin1Char('\n') + TextFiles::whyNotWritten(kFichierInterro, refus)),
                                  Icone::Erreur);
        return;
    }
    // The tag is set only after a successful write, so the projection never opens on a file that
    // failed to write.
    contexte.etat.tags.Form_Affichage = kFichierInterro;
    contexte.windows.show(WindowId::Affichage, true);
}

QString enonceRapide(const QString &nb1, const QString &operation, const QString &nb2, const QString &signe)
{
    return QStringList{nb1, operation, nb2, signe}.join(QLatin1Char(' '));
}

QString solutionRapide(const QString &resultat, const QString &unite) { return resultat + QLatin1Char(' ') + unite; }
