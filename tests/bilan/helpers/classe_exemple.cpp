/*
 * Writes a sample class folder through the program's own record writers and returns the table the
 * report should build from it. ecrireClasseExemple reuses one EtatPartage across three sessions,
 * so each game record belongs to whichever names were registered last. The answers file names are
 * built from those same names and the session day. tableauClasseExemple lists the rows expected
 * from that folder, so a change to either function needs the other to follow.
 */
#include "classe_exemple.h"

#include "shell/etat_partage.h"
#include "shell/historique.h"

#include <QFile>

using namespace Historique;

// Fixed in UTC, so a given day, hour and minute name one instant whatever the local zone.
QDateTime le(int jour, int heure, int minute) { return QDateTime(QDate(2006, 3, jour), QTime(heure, minute), Qt::UTC); }

void ajouterOctets(const QString &fichier, const QByteArray &octets)
{
    // Append mode keeps any existing content; when the open fails, the bytes are dropped without
    // notice.
    QFile f(fichier);
    if (f.open(QIODevice::Append))
        f.write(octets);
}

void ecrireClasseExemple()
{
    EtatPartage etat;
    // Slot 2 stays empty here, so the first registration names a single pupil.
    etat.Nom_Joueur[1] = QStringLiteral("Léa");
    ecrireHistorique(inscriptionJoueurs(etat, le(5, 9, 0)));
    const QString tables = QStringLiteral("Tables de Multiplication");
    ecrireHistorique(partieRapide(tables, le(5, 9, 10), etat, {"15", "5", "3,25", ""}));
    // Second game: 14 out of 20 with a time of 2,5. The expected row keeps 15/20 as best, 14/20 as
    // last, and (3,25 + 2,5) / 2 = 2,875 as the mean, shown as 2,9 s.
    ecrireHistorique(partieRapide(tables, le(5, 9, 20), etat, {"14", "4", "2,5", ""}));
    // Tâtonner takes no EtatPartage, so the reader gives this game to the pupil registered above
    // it in the history.
    ecrireHistorique(partieTatonner(QStringLiteral("Tâtonner"), le(5, 9, 30), "7", "40"));
    // Both answer blocks of this session go into one file, whose name comes from the two name
    // slots and the day.
    const QString reponsesLea = nomFichierReponses(etat.Nom_Joueur[1], etat.Nom_Joueur[2], QDate(2006, 3, 5));
    // Each of the two blocks holds a wrong 7 x 8, so that question counts twice; 6 x 9 is wrong
    // once and right once.
    ecrireReponses(reponsesLea,
                   enteteReponses(tables, le(5, 9, 5), etat) +
                       QStringList{ligneRapideFausse("7", "x", "8", "54", "56"), ligneRapideJuste("6", "x", "9", "54"),
                                   ligneRapideFausse("6", "x", "9", "56", "54")});
    ecrireReponses(reponsesLea, enteteReponses(tables, le(5, 9, 15), etat) +
                                    QStringList{ligneRapideFausse("7", "x", "8", "58", "56"),
                                                ligneRapideJuste("3", "x", "4", "12")});

    // The records already written keep the old names; only what is written from here on uses the
    // new ones.
    etat.Nom_Joueur[1] = QStringLiteral("Zoé");
    etat.Nom_Joueur[2] = QStringLiteral("Œdipe");
    etat.Niveau_Actuel = 3;
    ecrireHistorique(inscriptionJoueurs(etat, le(6, 10, 0)));
    // A duel gives each player a row of their own, with their own result and time.
    ecrireHistorique(duelRapide(QStringLiteral("Calcul Mental"), le(6, 10, 5), etat, {"12", "8", "4,", "20"},
                                {"8", "12", "5,5", "12"}));
    ecrireReponses(nomFichierReponses(etat.Nom_Joueur[1], etat.Nom_Joueur[2], QDate(2006, 3, 6)),
                   enteteReponses(QStringLiteral("Calcul Mental"), le(6, 10, 1), etat) +
                       QStringList{ligneDuel("7", "x", "8"), ligneDuel("12", "+", "9")});
    ecrireHistorique(partieAvecTotal(QStringLiteral("Additions..."), le(6, 10, 30), etat, "64"));

    etat.Nom_Joueur[1] = QStringLiteral("Émile");
    // A name with double quotes, and below it a module with a semicolon, so the quoting of
    // displayed and exported text gets tested.
    etat.Nom_Joueur[2] = QStringLiteral("Jo \"le roi\"");
    ecrireHistorique(inscriptionJoueurs(etat, le(7, 10, 50)));
    ecrireHistorique(partieAvecTotal(QStringLiteral("Capitales; pays"), le(7, 11, 0), etat, "-5"));
    // The quiz header gives its module inside the brackets, which is how it matches the module of
    // the history record.
    ecrireReponses(
        nomFichierReponses(etat.Nom_Joueur[1], etat.Nom_Joueur[2], QDate(2006, 3, 7)),
        enteteReponses(QStringLiteral("Maths à Zoum... [Quizz - Capitales; pays.qiz]"), le(7, 10, 55), etat) +
            QStringList{ligneQuizz("Capitale : Italie ?", "Milan", false, "Rome"),
                        ligneQuizz("Capitale : Italie ?", "Rome", true, "Rome")});
    // A game whose write was cut after its player line.
    ecrireHistorique(
        {separateur(), QStringLiteral("Calcul Mental du ") + date(le(7, 11, 20)), "Niveau 3", "  Joueur 1 :    Émile"});
    // Written after the cut record and still read: the table shows its 9 tries for both registered
    // names.
    ecrireHistorique(partieTatonner(QStringLiteral("Tâtonner"), le(7, 11, 30), "9", "52"));
}

QStringList tableauClasseExemple()
{
    // Ten rows in display form. The duel and total games give one row per player, and the cut
    // record gives none.
    return {
        "Émile|Capitales; pays|1|-5 points|-5 points||07/03/06 11:00",
        "Émile|Tâtonner|1|9 essais|9 essais|52,0 s|07/03/06 11:30",
        "Jo \"le roi\"|Capitales; pays|1|-5 points|-5 points||07/03/06 11:00",
        "Jo \"le roi\"|Tâtonner|1|9 essais|9 essais|52,0 s|07/03/06 11:30",
        "Léa|Tables de Multiplication|2|14/20|15/20|2,9 s|05/03/06 09:20",
        "Léa|Tâtonner|1|7 essais|7 essais|40,0 s|05/03/06 09:30",
        "Œdipe|Additions...|1|64 points|64 points||06/03/06 10:30",
        "Œdipe|Calcul Mental|1|8/20|8/20|5,5 s|06/03/06 10:05",
        "Zoé|Additions...|1|64 points|64 points||06/03/06 10:30",
        "Zoé|Calcul Mental|1|12/20|12/20|4,0 s|06/03/06 10:05",
    };
}
