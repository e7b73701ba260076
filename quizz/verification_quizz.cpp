/*
 * Builds the teachers' report on a quiz file. It reads the raw bytes and stops early when they
 * cannot be read or are not text. Otherwise it reads the items in pairs and lists, for each pair,
 * its line, the levels that can draw it, what the pupil must type and every rule's warning.
 * File-wide problems, display warnings on the loaded quiz, a trailing unanswered question and
 * truncation come next. conclure() closes with the verdict and the warning count, while
 * RapportQuizz carries lines, counters and the blocking flag through every helper.
 */
#include "quizz/verification_quizz.h"

#include "quizz/boite_question.h"
#include "quizz/charger_quizz.h"
#include "quizz/quarts_quizz.h"
#include "shell/platform/textfiles.h"
#include "shell/verification_fichiers.h"

#include <optional>

namespace {

using VerificationFichiers::attention;
using VerificationFichiers::guillemets;
using VerificationFichiers::pluriel;
using VerificationFichiers::visible;

// A lone CR counts too, since the reader treats it as a line end.
bool surPlusieursLignes(const QString &texte)
{
    return texte.contains(QLatin1Char('\n')) || texte.contains(QLatin1Char('\r'));
}

// {2} gives "niveau 2", {1, 2} gives "niveaux 1 et 2". Each question from 1 to n lies in at least
// one quarter, so the list passed here is never empty.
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

// --- the rules of one pair ----------------------------------------------------------------------

// A pair as the rules see it: what the file held, what the pupil is shown and must type.
struct PaireVerifiee {
    // Refers to the pair in the reading; a PaireVerifiee lives only inside montrerPaire(), while
    // that reading is alive.
    const PaireLue &lue;
    QString question;
    // The answer as enTexte() gives it with the user's separator, which is exactly what the pupil
    // must type.
    QString reponse;
    QChar separateur;
};

struct Avertissement {
    int ligne;
    QString texte;
};

// Each rule looks at one pair and gives at most one warning.
using Regle = std::optional<Avertissement> (*)(const PaireVerifiee &);

// Appended to the warnings that suggest the pairs slid by one item.
const QString kDecalage = QStringLiteral("Une virgule ou une ligne de trop a peut-être décalé les paires.");

std::optional<Avertissement> questionVide(const PaireVerifiee &p)
{
    if (!p.question.isEmpty())
        return std::nullopt;
    return Avertissement{p.lue.question.ligne,
                         QStringLiteral("la question est vide (ligne vide ou deux virgules qui se suivent ?).")};
}

std::optional<Avertissement> questionNombreSeul(const PaireVerifiee &p)
{
    // Either read as a number or a text that is only a number; both hint that the previous pair's
    // answer landed here.
    if (!p.lue.question.valeur.estNombre() && !VerificationFichiers::estNombreSeul(p.question))
        return std::nullopt;
    return Avertissement{
        p.lue.question.ligne,
        QStringLiteral("la question est un nombre seul (%1) : on dirait la réponse de la paire d'avant. ")
                .arg(guillemets(p.question)) +
            kDecalage};
}

std::optional<Avertissement> questionInvisible(const PaireVerifiee &p)
{
    const QStringList noms = VerificationFichiers::invisibles(p.question);
    if (noms.isEmpty())
        return std::nullopt;
    return Avertissement{
        p.lue.question.ligne,
        QStringLiteral("la question contient %1, que l'écran ne montre pas.").arg(noms.join(QStringLiteral(", ")))};
}

std::optional<Avertissement> reponseVide(const PaireVerifiee &p)
{
    if (!p.reponse.isEmpty())
        return std::nullopt;
    // juste() compares exactly, so an empty expected text can never be matched by the non-empty
    // text Correction() requires.
    return Avertissement{p.lue.reponse.ligne,
                         QStringLiteral("la réponse est vide : aucun élève ne pourra répondre juste.")};
}

std::optional<Avertissement> reponseCommeQuestion(const PaireVerifiee &p)
{
    // finDeQuestion() returns the ending found, which the warning quotes.
    const std::optional<QString> fin = VerificationFichiers::finDeQuestion(p.reponse);
    if (!fin)
        return std::nullopt;
    return Avertissement{
        p.lue.reponse.ligne,
        QStringLiteral("la réponse se termine par %1 : on dirait une question. ").arg(guillemets(*fin)) + kDecalage};
}

// The rules about what the pupil types stay silent on an answer that is a shifted question:
// the shift is the mistake to mend.
bool ressembleAUneQuestion(const PaireVerifiee &p)
{
    return VerificationFichiers::finDeQuestion(p.reponse).has_value();
}

// The full stop keys type the decimal separator in the answer box.
std::optional<Avertissement> reponseAvecPoint(const PaireVerifiee &p)
{
    // Silent when the separator is itself a full stop, when there is no full stop, or when the
    // answer looks like a shifted question. With a comma separator an unquoted 0.5 is a number
    // shown "0,5" and passes, while a quoted "0.5" stays text and is warned about.
    if (p.separateur == QLatin1Char('.') || !p.reponse.contains(QLatin1Char('.')) || ressembleAUneQuestion(p))
        return std::nullopt;
    if (VerificationFichiers::estNombreSeul(p.reponse))
        return Avertissement{
            p.lue.reponse.ligne,
            QStringLiteral("la réponse %1 est un nombre entre guillemets : l'élève ne peut pas taper le point, "
                           "que son clavier remplace par %2. Écrivez le nombre sans guillemets.")
                .arg(guillemets(p.reponse), guillemets(p.separateur))};
    return Avertissement{p.lue.reponse.ligne,
                         QStringLiteral("la réponse contient un point, que le clavier de l'élève remplace par %1 : "
                                        "il ne pourra pas la taper.")
                             .arg(guillemets(p.separateur))};
}

std::optional<Avertissement> reponseIntapable(const PaireVerifiee &p)
{
    const QStringList noms = VerificationFichiers::intapables(p.reponse);
    // Multi-line answers are left to elementSurPlusieursLignes, so one cause yields one warning.
    if (noms.isEmpty() || ressembleAUneQuestion(p) || surPlusieursLignes(p.reponse))
        return std::nullopt;
    return Avertissement{p.lue.reponse.ligne,
                         QStringLiteral("la réponse contient %1, que l'élève ne peut pas taper au clavier : "
                                        "il ne pourra jamais répondre juste.")
                             .arg(noms.join(QStringLiteral(", ")))};
}

std::optional<Avertissement> reponseEntreBlancs(const PaireVerifiee &p)
{
    // " 12" differs from its trimmed "12" and is warned about; an empty answer is already reported
    // by reponseVide.
    if (p.reponse.isEmpty() || p.reponse.trimmed() == p.reponse || surPlusieursLignes(p.reponse))
        return std::nullopt;
    return Avertissement{p.lue.reponse.ligne,
                         QStringLiteral("la réponse commence ou finit par une espace, que l'élève devra taper aussi.")};
}

std::optional<Avertissement> elementSurPlusieursLignes(const PaireVerifiee &p)
{
    if (!surPlusieursLignes(p.question) && !surPlusieursLignes(p.reponse))
        return std::nullopt;
    // When both items span lines, the question's line is reported, since each rule gives at most
    // one warning.
    const int ligne = surPlusieursLignes(p.question) ? p.lue.question.ligne : p.lue.reponse.ligne;
    return Avertissement{ligne, QStringLiteral("un élément s'étend sur plusieurs lignes (guillemet oublié ?).")};
}

// Used for both the question and the answer through the lambdas of kReglesPaire.
std::optional<Avertissement> texteIgnore(const ElementQuizz &element)
{
    if (element.texteIgnore.isEmpty())
        return std::nullopt;
    return Avertissement{
        element.ligne, QStringLiteral("le texte %1 qui suit le guillemet fermant est ignoré (un guillemet ne peut pas "
                                      "faire partie d'une question ou d'une réponse).")
                           .arg(guillemets(visible(element.texteIgnore)))};
}

std::optional<Avertissement> guillemetNonFerme(const ElementQuizz &element)
{
    if (!element.guillemetNonFerme)
        return std::nullopt;
    return Avertissement{element.ligne,
                         QStringLiteral("ce guillemet ouvrant n'est jamais fermé : toute la fin du fichier devient un "
                                        "seul élément.")};
}

// The order here is the order of the warnings under each pair: question rules first, then answer
// rules. The lambdas capture nothing, so they convert to Regle pointers.
const Regle kReglesPaire[] = {
    questionVide,
    questionNombreSeul,
    questionInvisible,
    [](const PaireVerifiee &p) { return texteIgnore(p.lue.question); },
    [](const PaireVerifiee &p) { return guillemetNonFerme(p.lue.question); },
    reponseVide,
    reponseCommeQuestion,
    reponseAvecPoint,
    reponseIntapable,
    reponseEntreBlancs,
    [](const PaireVerifiee &p) { return texteIgnore(p.lue.reponse); },
    [](const PaireVerifiee &p) { return guillemetNonFerme(p.lue.reponse); },
    elementSurPlusieursLignes,
};

// --- the report -----------------------------------------------------------------------------------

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

void signaler(RapportQuizz &rapport, const VerificationFichiers::Probleme &probleme)
{
    // Only file-wide problems go through here, and only they can make the report blocking;
    // per-pair warnings are just counted.
    rapport.lignes << attention(probleme.ligne, probleme.texte);
    ++rapport.nbAvertissements;
    rapport.bloquant = rapport.bloquant || probleme.bloquant;
}

void montrerPaire(RapportQuizz &rapport, int i, int n, const PaireLue &paire, QChar separateur)
{
    const PaireVerifiee p{paire, paire.question.valeur.enTexte(separateur), paire.reponse.valeur.enTexte(separateur),
                          separateur};
    // The answer's line is shown only when it differs from the question's line.
    const QString ligneReponse = paire.reponse.ligne == paire.question.ligne
                                     ? QString()
                                     : QStringLiteral(" (ligne %1)").arg(paire.reponse.ligne);
    // The blank line separates one pair from the next in the report.
    rapport.lignes << QString()
                   << QStringLiteral("Question %1, ligne %2 (%3) : %4")
                          .arg(i)
                          .arg(paire.question.ligne)
                          .arg(niveaux(QuartsQuizz::niveauxDeLaQuestion(i, n)), visible(p.question));
    rapport.lignes << QStringLiteral("    Réponse à taper%1 : %2").arg(ligneReponse, visible(p.reponse)) +
                          (paire.reponse.valeur.estNombre() ? QStringLiteral("   (nombre)") : QString());
    // Every rule runs on every pair; each adds at most one indented warning.
    for (const Regle regle : kReglesPaire) {
        if (const std::optional<Avertissement> a = regle(p)) {
            rapport.lignes << QStringLiteral("    ") + attention(a->ligne, a->texte);
            ++rapport.nbAvertissements;
        }
    }
}

void conclure(RapportQuizz &rapport)
{
    // Fewer than 2 pairs is the same limit that makes activation() show "erreur de fichier"; the
    // blocking line is given only above that limit.
    if (rapport.nbPaires < 2)
        rapport.lignes << QStringLiteral("Il faut au moins 2 paires : le programme affichera « erreur de fichier ».");
    else if (rapport.bloquant)
        rapport.lignes << QStringLiteral("Ce fichier ne peut pas être joué tel quel : corrigez-le d'abord.");
    rapport.lignes << (rapport.nbAvertissements == 0
                           ? QStringLiteral("Aucun avertissement.")
                           : pluriel(rapport.nbAvertissements, QStringLiteral("avertissement."),
                                     QStringLiteral("avertissements.")));
}

} // namespace

RapportQuizz verifierQuizz(const QString &nomFichier, QChar separateur)
{
    RapportQuizz rapport;
    QByteArray octets;
    // The file is read a second time only to name why it could not be; no pairs are counted and no
    // conclusion is written.
    if (!lireOctetsQuizz(nomFichier, octets)) {
        const TextFiles::ReadStatus pourquoi = TextFiles::readRegularFile(nomFichier, kOctetsMaxiQuizz).status;
        rapport.lignes << QStringLiteral("0 paire lue : impossible d'ouvrir le fichier %1 (%2).")
                              .arg(visible(nomFichier), TextFiles::whyNotRead(pourquoi));
        return rapport;
    }
    // Parsing stops here. conclure() sees nbPaires 0, so the "at least 2 pairs" line is added as
    // well.
    if (const auto pasDuTexte = VerificationFichiers::pasUnFichierTexte(octets)) {
        rapport.lignes << QStringLiteral("Le fichier %1 n'est pas un fichier texte.").arg(visible(nomFichier));
        signaler(rapport, *pasDuTexte);
        conclure(rapport);
        return rapport;
    }

    const LectureQuizz lecture = lireElementsQuizz(octets);
    // The reading keeps at most Quizz::kMaxPaires pairs, so the count fits an int.
    const int n = static_cast<int>(lecture.paires.size());
    rapport.nbPaires = n;
    rapport.lignes << pluriel(n, QStringLiteral("paire question/réponse lue"),
                              QStringLiteral("paires question/réponse lues")) +
                          QStringLiteral(" dans le fichier %1.").arg(visible(nomFichier));
    rapport.lignes << VerificationFichiers::phraseEncodage(lecture.encodage);
    // The file is decoded again so text-level checks see the same characters the reader saw.
    for (const auto &probleme :
         VerificationFichiers::problemesDuFichier(octets, TextFiles::decodeTeacherFile(octets).text))
        signaler(rapport, probleme);
    if (n >= 1)
        rapport.lignes << repartitionNiveaux(n);

    // Questions are numbered from 1, as in the game, while the reading's vector starts at 0.
    for (int i = 1; i <= n; ++i)
        montrerPaire(rapport, i, n, lecture.paires[static_cast<std::size_t>(i - 1)], separateur);

    rapport.lignes << QString();
    for (const auto &[question, texte] : BoiteQuestion::avertissementsAffichage(lireQuizz(octets), separateur)) {
        const int ligne = question <= n ? lecture.paires[static_cast<std::size_t>(question - 1)].question.ligne : 0;
        rapport.lignes << attention(ligne, texte);
        ++rapport.nbAvertissements;
    }
    if (lecture.questionSansReponse) {
        rapport.lignes << attention(
            lecture.questionSansReponse->ligne,
            QStringLiteral("le fichier se termine par une question sans réponse (%1) : elle est ignorée.")
                .arg(guillemets(visible(lecture.questionSansReponse->valeur.enTexte(separateur)))));
        ++rapport.nbAvertissements;
    }
    // ligneSuiteIgnoree points the teacher at the first line the reading dropped.
    if (lecture.tronque) {
        rapport.lignes << attention(
            lecture.ligneSuiteIgnoree,
            QStringLiteral("le fichier contient plus de %1 paires : la suite est ignorée.").arg(Quizz::kMaxPaires));
        ++rapport.nbAvertissements;
    }
    conclure(rapport);
    return rapport;
}
