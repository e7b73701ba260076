/*
 * Implements the Rapide rules that need no window as free functions over plain values: reading and
 * judging an answer, a running mean of answer times, praise by speed, the texts of a wrong or late
 * answer, duel scoring and the end-of-game verdicts. The functions keep no state between calls.
 * The caller chains them: lireReponse, then attenduJuge and estJuste, and the Duel from noterDuel
 * goes to messageDuel. The three verdict functions share the bands above 17, above 12 and above 9
 * right answers out of kNbQuestions.
 */
#include "rapide/regles_rapide.h"

#include "shell/platform/nombres.h"

#include <cmath>

namespace Rapide {

double attenduJuge(double attendu, QChar separateur)
{
    // A general form of at most 10 characters is judged exactly; 2/3 is longer, so it becomes
    // nearbyint(6666.67) / 10000 = 0.6667 and the pupil must type 0.6667.
    if (Nombres::general(attendu, separateur).size() <= 10)
        return attendu;
    // A small exact answer (0,000000012 km²) is written out in full and may pass 10 characters:
    // rounding it to four decimals would expect 0, so it stays as it is.
    const double arrondi = std::nearbyint(attendu * 10000) / 10000;
    return arrondi == 0 ? attendu : arrondi;
}

double lireReponse(const QString &texte)
{
    // Spaces, tabs and line breaks are dropped anywhere in the text, so digits split by a space
    // are joined before reading.
    QString sansBlancs;
    for (QChar c : texte)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            sansBlancs += c;
    return Nombres::valeurSouple(sansBlancs, QLatin1Char('.'));
}

// The tolerance is absolute, so it compares values already cut to four decimals by attenduJuge; it
// does not allow a rough answer.
bool estJuste(double reponse, double attendu) { return std::fabs(reponse - attendu) < 1e-9; }

double nouvelleMoyenne(double moyenne, int nbRep, double temps)
{
    // nbRep counts this answer, so 0 or less would divide by zero and gives 0 instead.
    if (nbRep <= 0)
        return 0;
    // Mean 4 s over two answers, third in 7 s: (4 × 2 + 7) / 3 = 5.
    return (moyenne * (nbRep - 1) + temps) / nbRep;
}

QString felicitation(double temps, int delai)
{
    // Bands go from fastest to slowest with strict comparisons; with delai 20, 3.9 s is "Ouaouh",
    // exactly 4 s is "Très bien", and 13.4 s or more is the last text.
    if (temps < delai / 5.0)
        return QStringLiteral("Ouaouh ! Rapide !");
    if (temps < delai / 4.0)
        return QStringLiteral("Très bien !");
    if (temps < delai / 2.0)
        return QStringLiteral("Bien");
    if (temps < delai / 1.5)
        return QStringLiteral("Pas mal...");
    return QStringLiteral("Limite, mais juste..");
}

QString messageFaux(const QString &nb1, const QString &operation, const QString &nb2, double attendu,
                    const QString &texteUnite, QChar separateur)
{
    // Answers of size at least 1 go through Nombres::nu, and smaller ones through Nombres::dieses
    // with the separator.
    const QString resultat = std::fabs(attendu) >= 1 ? Nombres::nu(attendu) : Nombres::dieses(attendu, separateur, 11);
    return QStringLiteral("Non, la réponse était") + QLatin1Char('\n') + QStringLiteral("### ") + nb1 +
           QLatin1Char(' ') + operation + QLatin1Char(' ') + nb2 + QStringLiteral(" = ") + resultat + QLatin1Char(' ') +
           texteUnite + QStringLiteral("  ###");
}

QString annonceQuestion(int numero, const QString &nb1, const QString &operation, const QString &nb2,
                        const QString &unite)
{
    // The three-argument arg fills %2 %3 %4 in one pass, so a percent sign inside a number's text
    // is not read as a placeholder.
    QString annonce = QStringLiteral("Question %1 : %2 %3 %4").arg(numero).arg(nb1, operation, nb2);
    // Texte_Unite starts with a space (" dam²"), so it is trimmed; a blank unit adds nothing.
    if (!unite.trimmed().isEmpty())
        annonce += QStringLiteral(", réponse en ") + unite.trimmed();
    return annonce;
}

QString messageTropTard(double attendu)
{
    return QStringLiteral("Trop tard. Le résultat était :") + Nombres::nu(attendu);
}

Duel noterDuel(int premierChoix, int secondChoix, int bonneProposition)
{
    Duel duel;
    // Choice 23 gives player 2 and choice 3; the tens and units must follow the 10 × player +
    // choice rule.
    duel.joueurPremier = premierChoix / 10;
    duel.joueurSecond = secondChoix / 10;
    duel.premierJuste = premierChoix % 10 == bonneProposition;
    duel.secondJuste = secondChoix % 10 == bonneProposition;
    if (duel.premierJuste) {
        duel.pointsPremier = 2;
        duel.finPremier = QStringLiteral(" : Juste + 2 points");
    } else {
        duel.finPremier = QStringLiteral(" : Faux  + 0 points");
    }
    // The second right answer earns 1 point after a right first answer and 2 after a wrong one; a
    // wrong answer earns nothing.
    if (!duel.secondJuste) {
        duel.finSecond = QStringLiteral(" : Faux  + 0 point");
    } else if (duel.premierJuste) {
        duel.pointsSecond = 1;
        duel.finSecond = QStringLiteral(" : Juste + 1 point");
    } else {
        duel.pointsSecond = 2;
        duel.finSecond = QStringLiteral(" : Juste + 2 points");
    }
    return duel;
}

QString messageDuel(const Duel &duel, const QString &nomPremier, const QString &nomSecond)
{
    return QStringLiteral("1er     : ") + nomPremier + duel.finPremier + QLatin1Char('\n') + QStringLiteral("2ème : ") +
           nomSecond + duel.finSecond + QLatin1Char('\n') + QLatin1Char('\n') +
           QStringLiteral("  ***** PRETS A CONTINUER ? ******");
}

QColor couleurVerdict(int justes)
{
    // Above 17 gives yellow, 13 to 17 white, 10 to 12 blue, and 9 or less red.
    if (justes > 17)
        return QColor(255, 255, 0);
    if (justes > 12)
        return QColor(255, 255, 255);
    if (justes > 9)
        return QColor(0, 0, 255);
    return QColor(255, 0, 0);
}

QString verdictUnJoueur(int justes, const QString &texteJustes, const QString &professeur)
{
    const QChar lf = QLatin1Char('\n');
    // justes chooses the band, and texteJustes is only printed; the code does not compare the two.
    if (justes > 17)
        return QStringLiteral("Bravo : ") + texteJustes + QStringLiteral("/20 !") + lf +
               QStringLiteral("Si le score ne te plait pas ou si tu veux améliorer ton temps, tu peux recommencer,") +
               lf + QStringLiteral("sinon, appelle ") + professeur +
               QStringLiteral(" : tu vas pouvoir changer de niveau...");
    if (justes > 12)
        return QStringLiteral("C'est fini : ") + texteJustes + QStringLiteral("/20 !") + lf +
               QStringLiteral("C'est pas mal, mais tu dois pouvoir faire mieux...") + lf +
               QStringLiteral("Recommence pour améliorer ton score et ton temps...");
    const QString debut = QStringLiteral("C'est enfin fini : ") + texteJustes + QStringLiteral("/20 !") + lf +
                          QStringLiteral("Tu sembles avoir un peu de mal...") + lf;
    if (justes > 9)
        return debut + QStringLiteral("Recommence...(Si tu bloques, tu peux appeler ") + professeur +
               QStringLiteral("...)");
    return debut + QStringLiteral("Appelle ") + professeur + QStringLiteral(" pour quelques explications...");
}

QString verdictDuel(int joueur, int justes)
{
    if (justes > 17)
        return QStringLiteral("/20 : Bravo !");
    if (justes > 12)
        return QStringLiteral("/20 : Pas mal !");
    // joueur only changes the text in the 10 to 12 band, and any value other than 1 gets the
    // second wording.
    if (justes > 9)
        return joueur == 1 ? QStringLiteral("/20 : trop juste : il faut reprendre le niveau en mode 1 joueur..")
                           : QStringLiteral("/20 : il faut reprendre le niveau en mode 1 joueur...");
    return QStringLiteral("/20 : Il faut t'entraîner. Reprends le niveau en mode 1 joueur.");
}

} // namespace Rapide
