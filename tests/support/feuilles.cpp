/*
 * Reads back what the worksheet tests printed or saved. It gives the question slots of a recorded
 * print flow and the question and correction lines of fiche.txt in the current directory. It also
 * gives a fixed series of draws that scripts the sheets.
 */
#include "support/feuilles.h"

#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <random>

QList<Ligne> lignes(const QList<FluxEnregistre::Pas> &pas)
{
    static const QRegularExpression numero(QStringLiteral("^   Q(\\d\\d)$"));
    QList<Ligne> resultat;
    // A slot takes three steps in a row, so i stops two before the end. For example, a bold "
    // Q07", then " :   3 x 4  ", which gives the question "3 x 4" once the five-character prefix
    // and the last two characters are dropped, then the blank or answer together with its font.
    for (qsizetype i = 0; i + 2 < pas.size(); ++i) {
        const auto m = numero.match(pas[i].texte);
        if (!m.hasMatch() || !pas[i].police.gras || !pas[i + 1].texte.startsWith(QLatin1String(" :   ")))
            continue;
        resultat.push_back(
            {m.captured(1).toInt(), pas[i + 1].texte.mid(5).chopped(2), pas[i + 2].texte, pas[i + 2].police});
    }
    return resultat;
}

FichierFiche lireFichierFiche(const QString &question)
{
    // `question` is pasted into the pattern as a regular expression; its own group is capture 2,
    // so the slot number is capture 1 and the rest of the line capture 3.
    const QRegularExpression ligne(QStringLiteral("^   Q(\\d\\d) :   ") + question + QStringLiteral("  (.*)$"));
    FichierFiche fichier;
    bool correction = false;
    for (const QString &texte :
         TextFiles::decode(fileBytes(QStringLiteral("fiche.txt"))).split(QStringLiteral("\r\n"))) {
        // Once the correction marker has been met, every later matching line counts as a
        // correction.
        correction = correction || texte == QLatin1String("*** CORRECTION ***");
        const auto m = ligne.match(texte);
        if (m.hasMatch())
            (correction ? fichier.corrections : fichier.questions)
                .push_back({m.captured(1).toInt(), m.captured(2), m.captured(3), {}});
    }
    return fichier;
}

Ligne slot(const QList<Ligne> &lignes, int numero)
{
    for (const Ligne &l : lignes)
        if (l.slot == numero)
            return l;
    return {};
}

QList<double> tirages(int nombre)
{
    // The seed is fixed, so every call returns the same values in the same order, each one in [0,
    // 1).
    std::mt19937 moteur(20060305);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    QList<double> valeurs;
    for (int i = 0; i < nombre; ++i)
        valeurs << uniforme(moteur);
    return valeurs;
}
