#pragma once

#include "shell/en_attente.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct EtatPartage;
class Launcher;
class Messages;

// The teacher's records: the history file and the per-pupil answers files.
// Every record is built as its lines, then appended through TextFiles.
namespace Historique {

inline const QString kFichierHistorique = QStringLiteral("RESULTAT.MAT");

QString separateur();                                         // 42 hyphens
QString date(const QDateTime &quand);                         // "dd/mm/yy à hh:mm"
QString tempsMoyen(double secondes, QChar separateurDecimal); // "##.##": 3 -> "3,", 0.25 -> ",25"

// Player names as they go into the answers-file name: characters that would leave the working
// directory or make an invalid file name become "_", and a very long name is cut.
QString nomPourFichier(const QString &nom);
QString nomFichierReponses(const QString &joueur1, const QString &joueur2, const QDate &jour);

QStringList inscriptionJoueurs(const EtatPartage &etat, const QDateTime &quand);

struct ScoreRapide {
    QString justes;
    QString mauvaises;
    QString tempsMoyen; // already in the "##.##" form
    QString points;     // duel only
};
QStringList partieRapide(const QString &titre, const QDateTime &quand, const EtatPartage &etat,
                         const ScoreRapide &score);
QStringList duelRapide(const QString &titre, const QDateTime &quand, const EtatPartage &etat,
                       const ScoreRapide &joueur1, const ScoreRapide &joueur2);
QStringList partieAvecTotal(const QString &titre, const QDateTime &quand, const EtatPartage &etat,
                            const QString &total);
QStringList partieTatonner(const QString &titre, const QDateTime &quand, const QString &essaisMoyens,
                           const QString &tempsMoyen);

// Header of a game in the answers file (Rapide: the module title; quiz: the window caption).
QStringList enteteReponses(const QString &titre, const QDateTime &quand, const EtatPartage &etat);
QString ligneRapideJuste(const QString &nb1, const QString &operation, const QString &nb2, const QString &attendu);
QString ligneRapideFausse(const QString &nb1, const QString &operation, const QString &nb2, const QString &tape,
                          const QString &attendu);
QString ligneDuel(const QString &nb1, const QString &operation, const QString &nb2);
QString ligneQuizz(const QString &question, const QString &tape, bool juste, const QString &attendu);

// Appends the record whole or not at all; one that cannot be written now waits (EnAttente).
EnAttente::Resultat ecrireHistorique(const QStringList &lignes);
EnAttente::Resultat ecrireReponses(const QString &fichier, const QStringList &lignes);
// The short message of a record that could not be written: "Erreur d'enregistrement du fichier "
// + the file, then why and that it was kept, or "Vérifier les droits du fichier..." when it was lost.
QString messageEchec(const QString &fichier, const EnAttente::Resultat &resultat);
// Shows that message the first time a record of this run is not written (the game goes on).
void signalerEchec(Messages &messages, EtatPartage &etat, const QString &fichier, const EnAttente::Resultat &resultat);

void consulterHistorique(Launcher &lanceur);
void consulterReponses(Launcher &lanceur, const EtatPartage &etat);
// Both ask first; the history is deleted only once its copy to "resultat.old" succeeded.
void purgerHistorique(Messages &messages);
void purgerReponses(Messages &messages);

} // namespace Historique
