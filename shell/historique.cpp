/*
 * Builds the text of the history and answers records as lists of lines and appends them through
 * EnAttente. Most game records start with debutPartie's header (separator, title with date, level,
 * two player lines, blank line). ecrire turns every line into one encoded CRLF line and hands the
 * whole block to EnAttente::ajouter in a single call, so a record is appended or kept waiting as
 * one piece. signalerEchec shows only the first failure of a run, using the shared flag. The
 * purges ask first, and the history is copied to resultat.old under its lock before it is removed.
 */
#include "shell/historique.h"

#include "shell/etat_partage.h"
#include "shell/platform/filelock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/textfiles.h"

#include <QFileInfo>

#include <cmath>

namespace Historique {

namespace {

// `i` is 1 or 2 here; index 0 of Nom_Joueur is unused. An empty second name still gives a line,
// ending in spaces.
QString ligneJoueur(int i, const EtatPartage &etat)
{
    return QStringLiteral("  Joueur %1 :    ").arg(i) + etat.Nom_Joueur[i];
}

QString ligneNiveau(const EtatPartage &etat) { return QStringLiteral("Niveau ") + QString::number(etat.Niveau_Actuel); }

QStringList debutPartie(const QString &titre, const QDateTime &quand, const EtatPartage &etat)
{
    return {separateur(),         titre + QStringLiteral(" du ") + date(quand),
            ligneNiveau(etat),    ligneJoueur(1, etat),
            ligneJoueur(2, etat), QString()};
}

QStringList lignesScore(const ScoreRapide &score)
{
    return {QStringLiteral("  Réponses Justes :    ") + score.justes,
            QStringLiteral("  Mauvaises Réponses : ") + score.mauvaises,
            QStringLiteral("  Temps_Moyen : ") + score.tempsMoyen + QStringLiteral(" s")};
}

} // namespace

QString separateur() { return QString(42, QLatin1Char('-')); }

QString date(const QDateTime &quand)
{
    return quand.toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" à ") + quand.toString(QStringLiteral("HH:mm"));
}

// Rounds to hundredths and formats with a point. A result with no point gets one, so "3" becomes
// "3." and then "3," with a comma. The zero before the point is dropped, also after a minus:
// "0.25" becomes ",25" and "-0.5" becomes "-,5".
QString tempsMoyen(double secondes, QChar separateurDecimal)
{
    const double arrondi = std::round(secondes * 100.0) / 100.0;
    QString texte = Nombres::dieses(arrondi, QLatin1Char('.'), 2);
    if (!texte.contains(QLatin1Char('.')))
        texte += QLatin1Char('.');
    if (texte.startsWith(QLatin1String("0.")))
        texte.remove(0, 1);
    else if (texte.startsWith(QLatin1String("-0.")))
        texte.remove(1, 1);
    texte.replace(QLatin1Char('.'), separateurDecimal);
    return texte;
}

QString nomPourFichier(const QString &nom)
{
    // Two names cut to 32 characters, the date and the rest stay within the 255 bytes of a file name.
    constexpr qsizetype kLongueurMaxi = 32;
    qsizetype longueur = qMin(nom.size(), kLongueurMaxi);
    // Cutting just after a high surrogate would split a surrogate pair, so such a name keeps 31
    // UTF-16 units instead of 32.
    if (longueur < nom.size() && nom[longueur - 1].isHighSurrogate())
        --longueur;
    QString sur;
    for (QChar c : nom.left(longueur)) {
        // Control characters and the characters a Windows file name cannot hold, slashes included,
        // become "_".
        const bool interdit = c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c);
        sur += interdit ? QLatin1Char('_') : c;
    }
    // Replacement works left to right without overlap: "Léa/..x" gives "Léa_..x" after the loop,
    // then "Léa___x", and "..." gives "__.".
    sur.replace(QLatin1String(".."), QLatin1String("__"));
    return sur;
}

QString nomFichierReponses(const QString &joueur1, const QString &joueur2, const QDate &jour)
{
    // An empty second name leaves two hyphens in a row: "Léa" and "" give "Rep-Léa--", then the
    // day and ".MAT".
    return QStringLiteral("Rep-") + nomPourFichier(joueur1) + QLatin1Char('-') + nomPourFichier(joueur2) +
           QLatin1Char('-') + jour.toString(QStringLiteral("dd-MM-yy")) + QStringLiteral(".MAT");
}

QStringList inscriptionJoueurs(const EtatPartage &etat, const QDateTime &quand)
{
    // Unlike debutPartie there is no level line, and the blank line comes before the players
    // rather than after them.
    return {separateur(), QStringLiteral("Inscription de joueurs du ") + date(quand), QString(), ligneJoueur(1, etat),
            ligneJoueur(2, etat)};
}

QStringList partieRapide(const QString &titre, const QDateTime &quand, const EtatPartage &etat,
                         const ScoreRapide &score)
{
    return debutPartie(titre, quand, etat) + lignesScore(score);
}

QStringList duelRapide(const QString &titre, const QDateTime &quand, const EtatPartage &etat,
                       const ScoreRapide &joueur1, const ScoreRapide &joueur2)
{
    QStringList lignes = debutPartie(titre, quand, etat);
    // Each player's block is labelled and followed by its points; a blank line separates the two
    // blocks but does not follow the second.
    lignes << QStringLiteral("Joueur 1:") << lignesScore(joueur1) << QStringLiteral("  Points : ") + joueur1.points
           << QString();
    lignes << QStringLiteral("Joueur 2:") << lignesScore(joueur2) << QStringLiteral("  Points : ") + joueur2.points;
    return lignes;
}

QStringList partieAvecTotal(const QString &titre, const QDateTime &quand, const EtatPartage &etat, const QString &total)
{
    return debutPartie(titre, quand, etat) << QStringLiteral("  Total atteint :    ") + total;
}

QStringList partieTatonner(const QString &titre, const QDateTime &quand, const QString &essaisMoyens,
                           const QString &tempsMoyenTexte)
{
    // Tatonner's record has no level or player lines, only the title, the date and the two
    // averages.
    return {separateur(), titre + QStringLiteral(" du ") + date(quand), QString(),
            QStringLiteral("  Nb essais moyens : ") + essaisMoyens,
            QStringLiteral("  Temps moyen      : ") + tempsMoyenTexte};
}

QStringList enteteReponses(const QString &titre, const QDateTime &quand, const EtatPartage &etat)
{
    return debutPartie(titre, quand, etat);
}

QString ligneRapideJuste(const QString &nb1, const QString &operation, const QString &nb2, const QString &attendu)
{
    // With "3", "+", "4" and "7" this gives "3 + 4 = 7 : OK".
    return ligneDuel(nb1, operation, nb2) + attendu + QStringLiteral(" : OK");
}

QString ligneRapideFausse(const QString &nb1, const QString &operation, const QString &nb2, const QString &tape,
                          const QString &attendu)
{
    // With a typed "8" and an expected "7" this gives "3 + 4 = 8 : NON, la bonne réponse était
    // :7".
    return ligneDuel(nb1, operation, nb2) + tape + QStringLiteral(" : NON, la bonne réponse était :") + attendu;
}

QString ligneDuel(const QString &nb1, const QString &operation, const QString &nb2)
{
    return nb1 + QLatin1Char(' ') + operation + QLatin1Char(' ') + nb2 + QStringLiteral(" = ");
}

QString ligneQuizz(const QString &question, const QString &tape, bool juste, const QString &attendu)
{
    const QString debut = question + QStringLiteral(" : ") + tape;
    return juste ? debut + QStringLiteral(" : OK")
                 : debut + QStringLiteral(" : NON, la bonne réponse était :") + attendu;
}

namespace {

// Each line is passed through oneLine and encoded, then ended with CRLF. The single ajouter call
// lets the whole record be written, or wait, as one.
EnAttente::Resultat ecrire(const QString &fichier, const QStringList &lignes)
{
    QByteArray octets;
    for (const QString &ligne : lignes)
        octets += TextFiles::encode(TextFiles::oneLine(ligne)) + "\r\n";
    return EnAttente::ajouter(fichier, octets);
}

} // namespace

EnAttente::Resultat ecrireHistorique(const QStringList &lignes) { return ecrire(kFichierHistorique, lignes); }

EnAttente::Resultat ecrireReponses(const QString &fichier, const QStringList &lignes)
{
    // With no file name the default Resultat is returned: sort Perdu, nothing appended and nothing
    // kept. signalerEchec then stays silent for that empty name.
    if (fichier.isEmpty())
        return {};
    return ecrire(fichier, lignes);
}

QString messageEchec(const QString &fichier, const EnAttente::Resultat &resultat)
{
    // "\r" separates the lines of the message.
    const QString debut = QStringLiteral("Erreur d'enregistrement du fichier ") + fichier + QLatin1Char('\r');
    // Any sort other than Garde, Perdu above all, gets the rights hint, since no copy was kept.
    if (resultat.sort != EnAttente::Sort::Garde)
        return debut + QStringLiteral("Vérifier les droits du fichier...");
    return debut + TextFiles::whyNotWritten(fichier, resultat.ecriture()) + QLatin1Char('\r') +
           QStringLiteral("Le résultat est gardé sur cet ordinateur : il sera ajouté plus tard.");
}

void signalerEchec(Messages &messages, EtatPartage &etat, const QString &fichier, const EnAttente::Resultat &resultat)
{
    // With no answers-file name yet (names never given) there is no record to keep: as before, only
    // the Rapide window speaks of it.
    if (resultat || etat.echecEnregistrementSignale || fichier.isEmpty())
        return;
    // The flag is set before the message is shown and is never reset here, so every later failure
    // of the run stays silent.
    etat.echecEnregistrementSignale = true;
    messages.message(messageEchec(fichier, resultat), Icone::Avertissement);
}

void consulterHistorique(Launcher &lanceur)
{
    lanceur.openTextFile(TextFiles::existingName(QStringLiteral("resultat.mat")));
}

void consulterReponses(Launcher &lanceur, const EtatPartage &etat)
{
    lanceur.openTextFile(TextFiles::existingName(etat.Fichier_Reponses));
}

void purgerHistorique(Messages &messages)
{
    if (!messages.question(QStringLiteral("Voulez-vous vraiment purger l'historique ?"),
                           QStringLiteral("Purger l'historique")))
        return;
    const QString historique = QStringLiteral("resultat.mat");
    // With no history there is nothing to purge, and no lock is taken.
    if (!TextFiles::exists(historique))
        return;
    // Under the history's lock, so that no record another machine appends meanwhile is deleted uncopied.
    const FileLock::Lock verrou(TextFiles::existingName(historique) + QStringLiteral(".lock"));
    // If another computer holds the lock, nothing is copied or deleted.
    if (!verrou.held()) {
        messages.message(QStringLiteral("L'historique est en cours d'écriture par un autre poste : réessayez dans un "
                                        "instant."),
                         Icone::Avertissement, Boutons::Ok, QStringLiteral("Purger l'historique"));
        return;
    }
    // An empty history has nothing to keep: the backup of an earlier purge stays.
    const QFileInfo info(TextFiles::existingName(historique));
    // An empty history skips the copy, so resultat.old from an earlier purge is not replaced by an
    // empty file; the empty history is still removed.
    const bool vide = info.isFile() && info.size() == 0;
    if (!vide) {
        const QString copie = QStringLiteral("resultat.old");
        const TextFiles::WriteResult r = TextFiles::copyReplacing(historique, copie);
        if (!r) {
            // The history itself may be the link or the special file that stopped the copy.
            const bool source = TextFiles::writableStatus(historique) != TextFiles::WriteStatus::Ok;
            const QString nom = source ? TextFiles::existingName(historique) : copie;
            messages.message(
                QStringLiteral("L'historique n'a pas pu être copié dans resultat.old : il est conservé.\n") +
                    TextFiles::whyNotWritten(nom, r.status),
                Icone::Avertissement, Boutons::Ok, QStringLiteral("Purger l'historique"));
            return;
        }
    }
    // Reached only with the lock held and once the copy succeeded or the history was empty.
    TextFiles::remove(historique);
}

void purgerReponses(Messages &messages)
{
    if (!messages.question(QStringLiteral("Voulez-vous vraiment purger les reponses ?"),
                           QStringLiteral("Purger les reponses")))
        return;
    // Every file that TextFiles::matching returns for rep*.mat is removed, with no copy kept and
    // no lock taken.
    for (const QString &fichier : TextFiles::matching(QStringLiteral("rep*.mat")))
        TextFiles::remove(fichier);
}

} // namespace Historique
