#pragma once

#include "faits/etat_fait.h"
#include "faits/fichier_journal.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The multiplication tables of module 11: the grid of the facts "a x b", a and b from 1 to 10
// (row a, column b), what one pupil knows of them, and what a class knows.
namespace Tables {

inline constexpr int kModule = 11;
inline constexpr int kCote = 10;
inline constexpr int kNbFaits = kCote * kCote;

QString question(int a, int b); // "7 x 8", as module 11 shows it
// The factors of a question "a x b" (any whole numbers), or nothing.
std::optional<std::pair<int, int>> facteurs(const QString &question);

struct Comptes {
    int acquis = 0;
    int enCours = 0;
    int aRevoir = 0;
    int jamaisVus = 0;
};
// "42 acquis, 9 en cours, 3 à revoir"
QString texteComptes(const Comptes &comptes);

// One pupil's grid: etats[a - 1][b - 1].
struct Grille {
    std::array<std::array<EtatFait, kCote>, kCote> etats{};
    Comptes comptes() const;
};
Grille grille(const ReponsesParFait &parFait, qint64 fluenceMillisecondes);

// What one pupil did on one fact, for the teacher's file.
struct BilanFait {
    QString question;
    int reponses = 0;
    int justes = 0;
    std::optional<qint64> tempsMedian; // ms, over the right answers; none without one
    int joursReussis = 0;              // different days with a right answer within the fluency time
    EtatFait etat = EtatFait::JamaisVu;
};
// Every fact of module 11 the pupil has answered, grid or not, by their factors.
QList<BilanFait> bilanFaits(const ReponsesParFait &parFait, qint64 fluenceMillisecondes);

// The journals of a class.
struct Eleve {
    QString nom; // the journal's name without ".txt"
    Grille grille;
    QList<BilanFait> faits;
};
QList<Eleve> lireClasse(const QString &dossierClasse, qint64 fluenceMillisecondes);

// A fact of the grid across the class.
struct FaitClasse {
    int a = 0;
    int b = 0;
    int acquis = 0;  // pupils who have it acquired
    int aRevoir = 0; // pupils who have it to review
    int ratees = 0;  // wrong or late answers of the whole class
    int reponses = 0;
};
struct Classe {
    std::array<std::array<FaitClasse, kCote>, kCote> grille{};
    // The facts of the grid missed at least once, most missed first (the most pupils to review,
    // then the most missed answers).
    QList<FaitClasse> plusRatees() const;
};
Classe classe(const QList<Eleve> &eleves);

int pourcentageAcquis(const Grille &grille); // of the 100 facts

} // namespace Tables
