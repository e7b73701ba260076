#include "quizz/verification_quizz.h"

#include "quizz/boite_question.h"
#include "quizz/charger_quizz.h"
#include "quizz/quarts_quizz.h"

namespace {

QString guillemets(const QString &texte) { return QStringLiteral("« ") + texte + QStringLiteral(" »"); }

QString pluriel(int n, const QString &singulier, const QString &pluriel)
{
    return QString::number(n) + QLatin1Char(' ') + (n > 1 ? pluriel : singulier);
}

QString sansBlancsFinaux(QString texte)
{
    while (!texte.isEmpty() && texte.back().isSpace())
        texte.chop(1);
    return texte;
}

// Line ends inside an item are shown as a sign, so that the report keeps one line per item.
QString visible(QString texte)
{
    texte.replace(QLatin1String("\r\n"), QStringLiteral(" ↵ "));
    texte.replace(QLatin1Char('\r'), QStringLiteral(" ↵ "));
    texte.replace(QLatin1Char('\n'), QStringLiteral(" ↵ "));
    return texte;
}

bool surPlusieursLignes(const QString &texte)
{
    return texte.contains(QLatin1Char('\n')) || texte.contains(QLatin1Char('\r'));
}

QString niveaux(const QList<int> &liste)
{
    if (liste.size() == 1)
        return QStringLiteral("niveau %1").arg(liste.front());
    QStringList textes;
    for (int k : liste)
        textes << QString::number(k);
    const QString dernier = textes.takeLast();
    return QStringLiteral("niveaux ") + textes.join(QStringLiteral(", ")) + QStringLiteral(" et ") + dernier;
}

QStringList avertissementsPaire(const QString &question, const QString &reponse, QChar separateur)
{
    QStringList avertissements;
    if (question.isEmpty())
        avertissements << QStringLiteral("la question est vide (ligne vide ou deux virgules qui se suivent ?).");
    if (reponse.isEmpty())
        avertissements << QStringLiteral("la réponse est vide : aucun élève ne pourra répondre juste.");
    const QString fin = sansBlancsFinaux(reponse);
    if (fin.endsWith(QLatin1Char('?')) || fin.endsWith(QLatin1Char(':')))
        avertissements << QStringLiteral("la réponse se termine par %1 : on dirait une question. "
                                         "Une virgule ou une ligne de trop a peut-être décalé les paires.")
                              .arg(guillemets(fin.right(1)));
    if (surPlusieursLignes(question) || surPlusieursLignes(reponse))
        avertissements << QStringLiteral("un élément s'étend sur plusieurs lignes (guillemet oublié ?).");
    else if (!reponse.isEmpty() && reponse.trimmed() != reponse)
        avertissements << QStringLiteral("la réponse commence ou finit par une espace, que l'élève devra taper aussi.");
    // The full stop keys type the decimal separator in the answer box.
    if (separateur != QLatin1Char('.') && reponse.contains(QLatin1Char('.')))
        avertissements << QStringLiteral("la réponse contient un point, que le clavier de l'élève remplace par %1 : "
                                         "il ne pourra pas la taper (un nombre s'écrit sans guillemets).")
                              .arg(guillemets(separateur));
    return avertissements;
}

QStringList repartitionNiveaux(int n)
{
    QStringList lignes{QStringLiteral("Chaque niveau tire ses questions dans son quart du fichier :")};
    for (int k = 1; k <= 4; ++k) {
        const QuartsQuizz::Quart q = QuartsQuizz::quart(n, k);
        lignes << (q.premiere == q.derniere
                       ? QStringLiteral("  niveau %1 : question %2").arg(k).arg(q.premiere)
                       : QStringLiteral("  niveau %1 : questions %2 à %3").arg(k).arg(q.premiere).arg(q.derniere));
    }
    return lignes;
}

} // namespace

RapportQuizz verifierQuizz(const QString &nomFichier, QChar separateur)
{
    RapportQuizz rapport;
    bool lisible = false;
    const Quizz quizz = lireFichierQuizz(nomFichier, &lisible);
    if (!lisible) {
        rapport.lignes << QStringLiteral("0 paire lue : impossible d'ouvrir le fichier %1.").arg(nomFichier);
        return rapport;
    }
    const int n = quizz.Nb_Questions;
    rapport.nbPaires = n;
    rapport.lignes << pluriel(n, QStringLiteral("paire question/réponse lue"), QStringLiteral("paires question/réponse lues"))
                          + QStringLiteral(" dans le fichier %1.").arg(nomFichier);
    if (n >= 1)
        rapport.lignes << repartitionNiveaux(n);

    for (int i = 1; i <= n; ++i) {
        const ValeurQuizz &reponse = quizz.Liste_Reponses[i];
        const QString question = quizz.Liste_Questions[i].enTexte(separateur);
        const QString attendue = reponse.enTexte(separateur);
        rapport.lignes << QString()
                       << QStringLiteral("Question %1 (%2) : %3")
                              .arg(i)
                              .arg(niveaux(QuartsQuizz::niveauxDeLaQuestion(i, n)), visible(question));
        rapport.lignes << QStringLiteral("    Réponse à taper : ") + visible(attendue)
                              + (reponse.estNombre() ? QStringLiteral("   (nombre)") : QString());
        for (const QString &avertissement : avertissementsPaire(question, attendue, separateur)) {
            rapport.lignes << QStringLiteral("    Attention : ") + avertissement;
            ++rapport.nbAvertissements;
        }
    }

    rapport.lignes << QString();
    for (const QString &avertissement : BoiteQuestion::avertissementsAffichage(quizz, separateur)) {
        rapport.lignes << QStringLiteral("Attention : ") + avertissement;
        ++rapport.nbAvertissements;
    }
    if (quizz.questionSansReponse) {
        rapport.lignes << QStringLiteral("Attention : le fichier se termine par une question sans réponse (%1) : elle est ignorée.")
                              .arg(guillemets(visible(quizz.questionSansReponse->enTexte(separateur))));
        ++rapport.nbAvertissements;
    }
    if (quizz.tronque) {
        rapport.lignes << QStringLiteral("Attention : le fichier contient plus de %1 paires : la suite est ignorée.")
                              .arg(Quizz::kMaxPaires);
        ++rapport.nbAvertissements;
    }
    if (n < 2)
        rapport.lignes << QStringLiteral("Il faut au moins 2 paires : le programme affichera « erreur de fichier ».");
    rapport.lignes << (rapport.nbAvertissements == 0
                           ? QStringLiteral("Aucun avertissement.")
                           : pluriel(rapport.nbAvertissements, QStringLiteral("avertissement."), QStringLiteral("avertissements.")));
    return rapport;
}
