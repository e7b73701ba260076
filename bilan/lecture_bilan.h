#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>
#include <span>

// Reading the class folder for the teacher's overview: the history file (and its backup on
// request) and the answers files, exactly as the program writes them. A record that does not
// read as one of the program's records is skipped and counted, never fatal.
namespace Bilan {

// The pupil of records that carry no name (names never confirmed, or no registration above).
inline const QString kSansNom = QStringLiteral("(sans nom)");
// A Rapide game always puts twenty questions.
constexpr int kQuestionsRapide = 20;

enum class Genre {
    Rapide,   // right answers out of the twenty questions; more is better
    Points,   // Efficace and quizzes: the total reached; more is better
    Tatonner, // mean number of tries; fewer is better
};

// One game of one pupil (a duel gives one game to each player).
struct Partie {
    QString eleve;
    QString module; // the module title, or the quiz name, as the record names it
    Genre genre = Genre::Rapide;
    QDateTime quand;                  // the date and time the record writes, held in UTC: no zone rule moves them
    double valeur = 0;                // right answers, points or tries
    QString texteValeur;              // that number as the record writes it
    std::optional<double> tempsMoyen; // seconds, where the record gives one
};

struct CleRatee {
    QString eleve;
    QString module;
    QString question;
    bool operator==(const CleRatee &) const = default;
};
inline size_t qHash(const CleRatee &c, size_t seed = 0) { return qHashMulti(seed, c.eleve, c.module, c.question); }

struct Lecture {
    QList<Partie> parties;            // in the order of the files
    QHash<CleRatee, int> ratees;      // wrong answers counted per pupil, module and question
    int enregistrementsIgnores = 0;   // damaged or foreign history records
    int blocsReponsesIgnores = 0;     // answers-file games or lines that could not be read
    int fichiersIgnores = 0;          // files that could not be read, or too large
    bool historiqueTrouve = false;    // a history file exists in the folder
    bool historiqueIllisible = false; // one of the history files asked for could not be read
    QString fichierIllisible;         // the first of them, as named in the folder
    QString raisonIllisible;          // and why ("fichier trop grand"...)
};

// The texts of the records, decoded once each: a line is Windows-1252 as the program writes it,
// or UTF-8 when an editor saved the file again in it (told apart line by line). A name or a title
// met a thousand times is decoded once, and its games share the one text.
class Textes {
public:
    QString texte(QByteArrayView octets);

private:
    QHash<QByteArray, QString> connus_;
};

// Reads history texts in the order they were written. Records without player lines (Tâtonner)
// belong to the players of the last registration above them, also across resultat.old and
// RESULTAT.MAT when both are read.
class LecteurHistorique {
public:
    explicit LecteurHistorique(Lecture &lecture) : lecture_(lecture) {}
    void lire(const QByteArray &octets);

    using Lignes = std::span<const QByteArrayView>;
    using Joueurs = QVarLengthArray<QString, 2>;

private:
    void enregistrement(Lignes lignes);
    bool inscription(Lignes lignes);
    bool partieTatonner(const QString &module, const QDateTime &quand, Lignes lignes);
    bool partieAvecJoueurs(const QString &module, const QDateTime &quand, Lignes lignes);

    Lecture &lecture_;
    Joueurs inscrits_;
    Textes textes_;
};

// Adds the wrong answers of one answers file to `lecture.ratees`.
void lireReponses(const QByteArray &octets, Lecture &lecture);

// The title line of a record: title + " du " + "dd/mm/yy à hh:mm". Nothing when it is not one.
struct Titre {
    QString texte;
    QDateTime quand;
};
std::optional<Titre> lireTitre(QByteArrayView ligne, Textes &textes);

// Bounds on what is read: a year of a class is about 3 MB of history.
constexpr qint64 kTailleMaxiHistorique = 64LL * 1024 * 1024;
constexpr qint64 kTailleMaxiReponses = 8LL * 1024 * 1024;

// Reads the class folder (listed once): resultat.old first when asked, then RESULTAT.MAT, then
// every Rep-*.MAT file. Only regular files are read, never blocking on a pipe or a device; such a
// file, or one above its bound, is skipped and counted.
Lecture lireClasse(const QString &dossier, bool avecAncien);

} // namespace Bilan
