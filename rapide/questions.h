#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class Parametres_Exercice;
class Random;

// The last question answered wrongly in a one-player game; empty texts when there is none.
struct QuestionRatee {
    QString Nb1;
    QString Nb2;
    QString Operation;
    double attendu = 0;
    bool vide() const { return Nb1.isEmpty(); }
};

// Why no question could be drawn: the parameter the teacher has to change.
enum class Impossibilite {
    Aucune,
    Somme_Mini,  // module 11: no pair of factors adds up to more than it
    Nb_Facteurs, // module 16: the shown and the asked unit would always be the same
    Table_Maxi,  // module 16: no kind of unit has that number
};

// The message that names the parameter to change.
QString messageImpossibilite(Impossibilite cause, const Parametres_Exercice &parametres);

// Draws the questions of the Rapide modules (11 to 16) from the exercise parameters and the
// level, and keeps the question on show with its four proposals for the duel.
class QuestionsRapides {
public:
    static constexpr double kSansProposition = 99999;
    // Attempts of a repeated draw before it is given up.
    static constexpr int kEssaisMaxi = 100000;

    enum class Resultat { Nouvelle, Repetee, Impossible };

    QuestionsRapides(Random &hasard, QChar separateur) : hasard_(hasard), separateur_(separateur) {}

    // Propositions back to "not set" (done for every question, before the end-of-game test).
    void effacerPropositions();

    // The next question: the last missed one again (four times in ten, never straight after it,
    // never in module 16), or a new draw for the module. `nb1Affiche` is the first number on show.
    Resultat suivante(int module, const Parametres_Exercice &parametres, int niveau, const QString &nb1Affiche);
    // Whether `module` has a draw of its own here (a module without one has no question).
    static bool tireLesQuestionsDe(int module) { return generateurDuModule(module) != nullptr; }

    // Every fact the tables' draw (module 11) can give with these parameters, as {first factor,
    // second factor}; empty when the parameters make it impossible. The draw keeps to the same bounds.
    static std::vector<std::pair<int, int>> faitsDesTables(const Parametres_Exercice &parametres, QChar separateur);
    // A fact of the tables as the question shows it: "7 x 8".
    static QString texteTable(int a, int b, QChar separateur);
    // A fact of the tables chosen by the caller on show as a new question, with its proposals.
    void poserTable(int a, int b);
    // No question can be asked, for this cause.
    void rendreImpossible(Impossibilite cause) { impossibilite_ = cause; }

    // A wrong answer in a one-player game: the question on show may come back later.
    void retenirRatee(double attendu) { Question_Ratee = {Nb1(), Nb2(), Operation(), attendu}; }
    void oublierRatee() { Question_Ratee = {}; }

    const QString &Nb1() const { return nb1_; }
    const QString &Operation() const { return operation_; }
    const QString &Nb2() const { return nb2_; }
    double Resultat_Attendu() const { return attendu_; }
    // "" or, in the units module, a space and the unit of the answer (" dam²").
    const QString &Texte_Unite() const { return texteUnite_; }
    // Index 0..3 for the proposals 1..4.
    const std::array<double, 4> &Propositions() const { return propositions_; }
    int Bonne_Proposition() const { return bonne_; }
    // The four answer texts of the duel, each followed by Texte_Unite.
    const std::array<QString, 4> &Textes_Reponses() const { return textesReponses_; }
    Impossibilite impossibilite() const { return impossibilite_; }

    QuestionRatee Question_Ratee;

    // A question being drawn: it replaces the one on show only once the draw has succeeded.
    struct Brouillon {
        QString nb1;
        QString operation;
        QString nb2;
        QString unite;
        double attendu = 0;
        // Three wrong answers beside the right one for the duel; kSansProposition for a new one.
        std::array<double, 4> propositions{kSansProposition, kSansProposition, kSansProposition, kSansProposition};
    };
    // The draw of a module: false when the parameters make its question impossible.
    using Tirer = bool (*)(QuestionsRapides &tirage, const Parametres_Exercice &parametres, int niveau, Brouillon &q);
    struct Generateur {
        int module;
        Tirer tirer;
        bool repeteLaRatee; // the last missed question may come back
    };

    // What a draw uses.
    double tirage();
    double entier(double facteur); // Int(facteur x draw)
    double proche(double facteur); // Nearest(facteur x draw)
    QString general(double valeur) const;

private:
    static const Generateur *generateurDuModule(int module);

    bool tables(const Parametres_Exercice &parametres, int niveau, Brouillon &q);
    bool puissancesDeDix(const Parametres_Exercice &parametres, int niveau, Brouillon &q);
    bool relatifsAdditifs(const Parametres_Exercice &parametres, int niveau, Brouillon &q);
    bool calculMental(const Parametres_Exercice &parametres, int niveau, Brouillon &q);
    bool relatifsMultiplicatifs(const Parametres_Exercice &parametres, int niveau, Brouillon &q);
    bool unites(const Parametres_Exercice &parametres, int niveau, Brouillon &q);
    void finirPropositions();

    QString parenthese(double valeur, const QString &texte) const;
    double relire(const QString &texte) const;

    Random &hasard_;
    QChar separateur_;
    QString nb1_;
    QString operation_;
    QString nb2_;
    double attendu_ = 0;
    QString texteUnite_;
    std::array<double, 4> propositions_{kSansProposition, kSansProposition, kSansProposition, kSansProposition};
    int bonne_ = 1;
    std::array<QString, 4> textesReponses_;
    Impossibilite impossibilite_ = Impossibilite::Aucune;
};

// A Rapide module's generator added while this object lives, for a module inscribed in the
// catalogue (shell/catalogue.h) under the same number.
class GenerateurInscrit {
public:
    explicit GenerateurInscrit(QuestionsRapides::Generateur generateur);
    ~GenerateurInscrit();
    GenerateurInscrit(const GenerateurInscrit &) = delete;
    GenerateurInscrit &operator=(const GenerateurInscrit &) = delete;

private:
    int module_;
};
