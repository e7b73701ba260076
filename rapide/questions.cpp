/*
 * Draws the questions of the Rapide modules. Each module number maps to a generator that fills a
 * Brouillon with the operands, the operation, an optional unit, the expected value and four wrong
 * proposals. suivante may first ask the last missed question again. Otherwise it runs the module's
 * generator, copies the draft into the members and calls finirPropositions, which mixes the
 * proposals, puts the right answer in a random slot and builds the answer texts. A generator that
 * fails sets impossibilite_, which messageImpossibilite turns into a message. GenerateurInscrit
 * adds generators at run time.
 */
#include "rapide/questions.h"

#include "shell/parametres_exercice.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace {

// Prefixes of the units module, index 1..7: prefix p means a factor 10^(4 - p) for a length.
const QString kPrefixes[8] = {QString(), QStringLiteral("k"), QStringLiteral("h"), QStringLiteral("da"),
                              QString(), QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("m")};
// Kinds of unit, index 1..5.
const QString kUnites[6] = {QString(),           QStringLiteral("m"),  QStringLiteral("g"),
                            QStringLiteral("l"), QStringLiteral("m²"), QStringLiteral("m³")};

// A prefix index must lie in 1..7. Index 4 holds the empty prefix, the base unit itself.
bool dansLesPrefixes(double index) { return index >= 1 && index <= 7; }

// A position 0..3 among the proposals, even from a draw that broke its promise to stay below 1.
int position(double tiree) { return std::clamp(static_cast<int>(tiree), 0, 3); }

QString debutMessage() { return QStringLiteral("Impossible de tirer une question avec ces paramètres :\n"); }

} // namespace

// Aucune gives an empty string. Each other cause names the setting to change, with its current
// value.
QString messageImpossibilite(Impossibilite cause, const Parametres_Exercice &parametres)
{
    switch (cause) {
    case Impossibilite::Somme_Mini:
        return debutMessage() +
               QStringLiteral("la « Somme Mini » (%1) doit être inférieure à 10 + la « Table maxi » (%2).\n"
                              "Changer la Somme Mini dans les paramètres (F3).")
                   .arg(parametres.Somme_Mini, parametres.Table_Maxi());
    case Impossibilite::Nb_Facteurs:
        return debutMessage() + QStringLiteral("le « Nb facteurs » (%1) doit être compris entre 1 et 6.\n"
                                               "Changer le Nb facteurs dans les paramètres (F3).")
                                    .arg(parametres.Nb_Facteurs);
    case Impossibilite::Table_Maxi:
        return debutMessage() +
               QStringLiteral("pour les unités de mesure, la « Table maxi » (%1) doit être comprise entre 1 et 5 "
                              "(1 mètres, 2 grammes, 3 mètres, grammes ou litres, 4 mètres carrés, 5 mètres cubes).\n"
                              "Changer la Table maxi dans les paramètres (F3).")
                   .arg(parametres.Table_Maxi());
    case Impossibilite::Aucune:
        break;
    }
    return {};
}

// All the randomness of the shown methods comes from this draw, through entier and proche.
double QuestionsRapides::tirage() { return hasard_.draw(); }

// For a positive facteur and a draw below 1, the result is a whole number from 0 to facteur - 1,
// so entier(4) gives 0..3.
double QuestionsRapides::entier(double facteur) { return std::floor(facteur * tirage()); }

// Rounds to the nearest whole number. With a uniform draw, proche(10) gives 0..10, and 0 and 10
// are half as likely as the other values.
double QuestionsRapides::proche(double facteur) { return std::nearbyint(facteur * tirage()); }

QString QuestionsRapides::general(double valeur) const { return Nombres::general(valeur, separateur_); }

// Negative operands are bracketed, so an operation sign never touches a minus sign.
QString QuestionsRapides::parenthese(double valeur, const QString &texte) const
{
    return valeur < 0 ? QLatin1Char('(') + texte + QLatin1Char(')') : texte;
}

// Reading a shown text back makes the answer match the digits the pupil sees, not the unrounded
// double.
double QuestionsRapides::relire(const QString &texte) const { return Nombres::valeurSouple(texte, separateur_); }

namespace {

// The generators inscribed since the program started, at the back (the others keep their addresses).
std::deque<QuestionsRapides::Generateur> &generateursInscrits()
{
    // A push_back on a deque leaves the earlier elements where they are, so pointers from
    // generateurDuModule stay valid when more generators are inscribed.
    static std::deque<QuestionsRapides::Generateur> inscrits;
    return inscrits;
}

} // namespace

const QuestionsRapides::Generateur *QuestionsRapides::generateurDuModule(int module)
{
    // The units module never asks a missed question again: its units are drawn anew each time.
    static const std::array<Generateur, 6> generateurs{{
        {11, [](QuestionsRapides &t, const Parametres_Exercice &p, int n, Brouillon &q) { return t.tables(p, n, q); },
         true},
        {12,
         [](QuestionsRapides &t, const Parametres_Exercice &p, int n, Brouillon &q) {
             return t.puissancesDeDix(p, n, q);
         },
         true},
        {13,
         [](QuestionsRapides &t, const Parametres_Exercice &p, int n, Brouillon &q) {
             return t.relatifsAdditifs(p, n, q);
         },
         true},
        {14,
         [](QuestionsRapides &t, const Parametres_Exercice &p, int n, Brouillon &q) { return t.calculMental(p, n, q); },
         true},
        {15,
         [](QuestionsRapides &t, const Parametres_Exercice &p, int n, Brouillon &q) {
             return t.relatifsMultiplicatifs(p, n, q);
         },
         true},
        {16, [](QuestionsRapides &t, const Parametres_Exercice &p, int n, Brouillon &q) { return t.unites(p, n, q); },
         false},
    }};
    // The built-in modules are searched first, so an inscribed generator with one of the numbers
    // 11..16 is never found.
    for (const Generateur &g : generateurs) {
        if (g.module == module)
            return &g;
    }
    for (const Generateur &g : generateursInscrits()) {
        if (g.module == module)
            return &g;
    }
    return nullptr;
}

// The generator stays inscribed for the lifetime of this object. The destructor erases every
// inscribed generator with the same module number.
GenerateurInscrit::GenerateurInscrit(QuestionsRapides::Generateur generateur) : module_(generateur.module)
{
    generateursInscrits().push_back(generateur);
}

GenerateurInscrit::~GenerateurInscrit()
{
    std::erase_if(generateursInscrits(), [this](const QuestionsRapides::Generateur &g) { return g.module == module_; });
}

// kSansProposition in slot 0 tells finirPropositions to build its default proposals.
void QuestionsRapides::effacerPropositions() { propositions_.fill(kSansProposition); }

QuestionsRapides::Resultat QuestionsRapides::suivante(int module, const Parametres_Exercice &parametres, int niveau,
                                                      const QString &nb1Affiche)
{
    impossibilite_ = Impossibilite::Aucune;
    const Generateur *generateur = generateurDuModule(module);
    // A missed question comes back only when its first number differs from the one on screen. With
    // a uniform draw, it comes back about 4 times in 10.
    if (!Question_Ratee.vide() && Question_Ratee.Nb1 != nb1Affiche && generateur && generateur->repeteLaRatee &&
        tirage() * 10 > 6) {
        nb1_ = Question_Ratee.Nb1;
        nb2_ = Question_Ratee.Nb2;
        operation_ = Question_Ratee.Operation;
        attendu_ = Question_Ratee.attendu;
        Question_Ratee = {};
        return Resultat::Repetee;
    }

    // The draft's unit starts empty, so a generator that sets no unit clears the previous
    // question's unit.
    Brouillon q{nb1_, operation_, nb2_, QString(), attendu_, propositions_};
    // An unknown module, or a generator that fails, gives Impossible. impossibilite_ tells a
    // failing generator's cause.
    if (!generateur || !generateur->tirer(*this, parametres, niveau, q))
        return Resultat::Impossible;

    nb1_ = q.nb1;
    operation_ = q.operation;
    nb2_ = q.nb2;
    texteUnite_ = q.unite;
    attendu_ = q.attendu;
    propositions_ = q.propositions;
    // Only a new question gets fresh proposals, a right slot and answer texts.
    finirPropositions();
    return Resultat::Nouvelle;
}

namespace {

// The tables' draw: a first factor 0 to 10 and a second one between 0 and the "Table maxi", each
// the nearest whole number to a uniform draw, kept when their sum is above the "Somme Mini".
constexpr double kPremierFacteurMaxi = 10;

struct BornesTables {
    double table;
    double somme;
    // The largest sum that can be drawn is 10 + the largest table (0 when the table is negative).
    bool possibles() const { return somme < kPremierFacteurMaxi + std::max(table, 0.0); }
    // The inequality is strict: with a Somme Mini of 5, 2 x 3 is kept but 2 x 3 with a Somme Mini
    // of 6 is not.
    bool retenus(double a, double b) const { return a + b > somme; }
};

BornesTables bornesTables(const Parametres_Exercice &parametres, QChar separateur)
{
    return {static_cast<double>(Nombres::strict32(parametres.Table_Maxi(), separateur)),
            static_cast<double>(Nombres::strict16(parametres.Somme_Mini, separateur))};
}

} // namespace

// Lists every pair the tables' draw can keep. A Table maxi of 2 with a Somme Mini of 10 gives
// (9,2), (10,1) and (10,2).
std::vector<std::pair<int, int>> QuestionsRapides::faitsDesTables(const Parametres_Exercice &parametres,
                                                                  QChar separateur)
{
    const BornesTables bornes = bornesTables(parametres, separateur);
    std::vector<std::pair<int, int>> faits;
    if (!bornes.possibles())
        return faits;
    const int table = static_cast<int>(bornes.table);
    for (int a = 0; a <= kPremierFacteurMaxi; ++a) {
        // b runs from 0 to the table whatever the table's sign, like the values that proche(table)
        // can give.
        for (int b = std::min(table, 0); b <= std::max(table, 0); ++b) {
            if (bornes.retenus(a, b))
                faits.emplace_back(a, b);
        }
    }
    return faits;
}

QString QuestionsRapides::texteTable(int a, int b, QChar separateur)
{
    return Nombres::general(a, separateur) + QStringLiteral(" x ") + Nombres::general(b, separateur);
}

// Asks one given fact directly. The proposal slots are cleared, so finirPropositions builds its
// default ones.
void QuestionsRapides::poserTable(int a, int b)
{
    impossibilite_ = Impossibilite::Aucune;
    nb1_ = general(a);
    operation_ = QStringLiteral("x");
    nb2_ = general(b);
    texteUnite_.clear();
    attendu_ = static_cast<double>(a) * b;
    effacerPropositions();
    finirPropositions();
}

bool QuestionsRapides::tables(const Parametres_Exercice &parametres, int niveau, Brouillon &q)
{
    const BornesTables bornes = bornesTables(parametres, separateur_);
    if (!bornes.possibles()) {
        impossibilite_ = Impossibilite::Somme_Mini;
        return false;
    }
    // A high Somme Mini rejects most pairs, hence the retries. Running out of tries is reported as
    // the Somme Mini cause.
    for (int essai = 0; essai < kEssaisMaxi; ++essai) {
        const double a = proche(kPremierFacteurMaxi);
        const double b = proche(bornes.table);
        if (!bornes.retenus(a, b))
            continue;
        const double e = a * b;
        q.operation = QStringLiteral("x");
        q.nb1 = general(a);
        q.nb2 = general(b);
        q.attendu = e;
        const double r1 = entier(2);
        const double r2 = entier(2);
        // For 7 x 8 = 56, the proposals are 54 or 55, 57 or 58, then 64 and 48, one table step off
        // either way.
        q.propositions = {e - 1 - r1, e + 1 + r2, e + b, e - b};
        return true;
    }
    impossibilite_ = Impossibilite::Somme_Mini;
    return false;
}

bool QuestionsRapides::puissancesDeDix(const Parametres_Exercice &parametres, int niveau, Brouillon &q)
{
    // k is 1, plus 1 above level 3, plus 1 with Division. h, drawn in 1..k, picks x, then :, then
    // +.
    const int k = 1 + (niveau > 3 ? 1 : 0) + (parametres.Division ? 1 : 0);
    const int h = static_cast<int>(entier(k)) + 1;
    q.operation = h == 1 ? QStringLiteral("x") : h == 2 ? QStringLiteral(":") : QStringLiteral("+");

    // The first operand is 0..1000 divided by 10, 100 or 1000, so 347 with e = 1 gives 3.47.
    const double b = proche(1000);
    const double e = entier(3);
    q.nb1 = general(b / std::pow(10.0, e + 1));
    const double n1 = relire(q.nb1);

    // The power of ten is 10 to 1000 at level 0, up to 10^niveau at levels 1 and 2, and up to
    // 10^(niveau - 1) from level 3 on.
    double exposant = 0;
    if (niveau == 0)
        exposant = entier(3) + 1;
    else if (niveau < 3)
        exposant = entier(niveau) + 1;
    else
        exposant = entier(niveau - 1) + 1;
    const double n2 = std::pow(10.0, exposant);
    q.nb2 = general(n2);

    if (h == 2) {
        q.attendu = n1 / n2;
        // The wrong answers use the wrong operation or a result off by one factor of 10.
        q.propositions = {n1 * n2, n1 + n2, n1 / n2 / 10, n1 / n2 * 10};
    } else if (h == 1) {
        q.attendu = n1 * n2;
        q.propositions = {n1 + n2, n1 / n2, n1 * n2 * 10, n1 * n2 / 10};
    } else {
        q.attendu = n1 + n2;
        q.propositions = {n1 * n2, n1 / 10 + n2, n1 * 10 + n2, n1 + n2 * 10};
    }
    return true;
}

bool QuestionsRapides::relatifsAdditifs(const Parametres_Exercice &parametres, int niveau, Brouillon &q)
{
    const double maxi = Nombres::strict16(parametres.Valeur_Maxi, separateur_);
    // When subtraction is allowed, it is drawn about half the time.
    const bool soustraction = parametres.Soustraction && entier(2) + 1 == 2;
    q.operation = soustraction ? QStringLiteral("-") : QStringLiteral("+");

    double x = entier(maxi);
    // With a uniform draw, each operand turns negative about 6 times in 10.
    if (tirage() * 10 > 4)
        x = -x;
    double y = entier(maxi);
    if (tirage() * 10 > 4)
        y = -y;

    // With Decimaux, the drawn whole numbers become tenths, so 37 gives 3.7.
    if (parametres.Decimaux) {
        x /= 10;
        y /= 10;
        q.nb1 = parenthese(x, Nombres::unDecimal(x, separateur_));
        q.nb2 = parenthese(y, Nombres::unDecimal(y, separateur_));
    } else {
        q.nb1 = parenthese(x, general(x));
        q.nb2 = parenthese(y, general(y));
    }
    // Passing the result through a one-decimal text and back drops floating-point error, so 0.1 +
    // 0.2 is read as 0.3.
    const double e = relire(Nombres::unDecimal(soustraction ? x - y : x + y, separateur_));
    q.attendu = e;
    const double yRond = std::nearbyint(y);
    // The last proposal is e, e - 1 or e - 2. When it equals e, finirPropositions replaces it.
    const double dernier = e - entier(3);
    if (soustraction)
        q.propositions = {-e, x + yRond, -x - yRond, dernier};
    else
        q.propositions = {-e, x - yRond, yRond - x, dernier};
    return true;
}

bool QuestionsRapides::calculMental(const Parametres_Exercice &parametres, int niveau, Brouillon &q)
{
    const double maxi = Nombres::strict16(parametres.Valeur_Maxi, separateur_);
    const int a = parametres.Multiplication ? 3 : parametres.Soustraction ? 2 : 1;
    // At level 0, all three operations are drawn whatever the settings. Otherwise a is the number
    // allowed: 3 with Multiplication, 2 with Soustraction, else 1.
    const int h = static_cast<int>(niveau != 0 ? entier(a) : entier(3)) + 1;
    q.operation = h == 1 ? QStringLiteral("+") : h == 2 ? QStringLiteral("-") : QStringLiteral("x");

    double x = entier(maxi);
    // A multiplication's second factor is a single digit, 0..9.
    double y = h == 3 ? entier(10) : entier(maxi);
    // Putting the larger number first keeps a subtraction's result from being negative.
    if (h == 2 && y > x)
        std::swap(x, y);
    q.nb1 = general(x);
    q.nb2 = general(y);

    if (h == 1) {
        const double e = x + y;
        q.attendu = e;
        const double r1 = entier(2);
        const double r2 = entier(2);
        q.propositions = {e + 1 - r1, e + 1 + r2, std::fabs(x - y), e - 10};
    } else if (h == 2) {
        const double e = x - y;
        q.attendu = e;
        const double r1 = entier(2);
        const double r2 = entier(2);
        q.propositions = {e + 1 - r1, e + 1 + r2, x + y, e + 10};
    } else {
        const double e = x * y;
        q.attendu = e;
        q.propositions = {x * (y + 1), x * (y - 1), x + y, 0};
        // The last proposal is the product shifted by -3 to +2.
        q.propositions[3] = x * y + entier(6) - 3;
    }
    return true;
}

bool QuestionsRapides::relatifsMultiplicatifs(const Parametres_Exercice &parametres, int niveau, Brouillon &q)
{
    const double maxi = Nombres::strict16(parametres.Valeur_Maxi, separateur_);
    // Without Soustraction, only multiplication is asked.
    const int h = parametres.Soustraction ? static_cast<int>(entier(3)) + 1 : 1;
    q.operation = h == 1 ? QStringLiteral("x") : h == 2 ? QStringLiteral("-") : QStringLiteral("+");

    double x = entier(maxi);
    double y = entier(maxi);
    if (h == 1) {
        // For a product, the second factor is 0..9, and a first factor above 25 is drawn again in
        // 0..24.
        y = entier(10);
        if (x > 25)
            x = entier(25);
    }
    // With a uniform draw, each operand turns negative about 7 times in 10.
    if (tirage() * 10 > 3)
        x = -x;
    if (tirage() * 10 > 3)
        y = -y;
    q.nb1 = parenthese(x, general(x));
    q.nb2 = parenthese(y, general(y));

    if (h == 3) {
        q.attendu = x + y;
        q.propositions = {-q.attendu, x - y, y - x, 0};
    } else if (h == 2) {
        q.attendu = x - y;
        q.propositions = {-q.attendu, x + y, -x - y, 0};
    } else {
        q.attendu = x * y;
        q.propositions = {-q.attendu, x * (y - 1), x * (y + 1), 0};
    }
    // The last proposal is the answer, minus 0, 1 or 2.
    q.propositions[3] = q.attendu - entier(3);
    return true;
}

bool QuestionsRapides::unites(const Parametres_Exercice &parametres, int niveau, Brouillon &q)
{
    const double maxi = Nombres::strictReel(parametres.Valeur_Maxi, separateur_);
    const int facteurs = Nombres::strict16(parametres.Nb_Facteurs, separateur_);
    int sorte = Nombres::strict16(parametres.Table_Maxi(), separateur_);
    // The Table maxi picks the kind of unit: 1 metres, 2 grams, 3 one of metres, grams or litres
    // drawn at random, 4 square metres, 5 cubic metres.
    if (sorte < 1 || sorte > 5) {
        impossibilite_ = Impossibilite::Table_Maxi;
        return false;
    }
    // With no factors, c and n can only both be 0, so no question could be drawn, except for
    // areas, which use their own range.
    if (facteurs == 0 && sorte != 4) {
        impossibilite_ = Impossibilite::Nb_Facteurs;
        return false;
    }

    q.operation.clear();
    const double a = entier(maxi) + 1;
    const int p = static_cast<int>(entier(7)) + 1;
    if (sorte == 3)
        sorte = static_cast<int>(entier(3)) + 1;
    // One prefix step multiplies lengths, masses and litres by 10, areas by 100 and cubic volumes
    // by 1000.
    const double pas = sorte <= 3 ? 10 : sorte == 4 ? 100 : 1000;

    for (int essai = 0; essai < kEssaisMaxi; ++essai) {
        double c = 0;
        double n = 0;
        if (sorte == 4) {
            // For areas, the offsets are drawn in -3..1 whatever the Nb facteurs.
            c = entier(5) - 3;
            n = entier(5) - 3;
        } else {
            // Otherwise the offsets are drawn in -facteurs..facteurs-1.
            c = entier(2.0 * facteurs) - facteurs;
            n = entier(2.0 * facteurs) - facteurs;
        }
        // Both prefixes must exist and differ. With a = 35, p = 4 (metres), c = -1 and n = 2, the
        // question is 3.5 dam in cm, and the answer is 3500.
        if (!dansLesPrefixes(p + c) || !dansLesPrefixes(p + n) || c == n)
            continue;
        const double montre = a * std::pow(pas, c);
        const double e = a * std::pow(pas, n);
        q.nb1 = montre < 1 ? Nombres::dieses(montre, separateur_) : general(montre);
        q.nb2 = kPrefixes[p + static_cast<int>(c)] + kUnites[sorte];
        q.unite = kPrefixes[p + static_cast<int>(n)] + kUnites[sorte];
        q.attendu = e;
        // The proposals are off by one or two powers of ten.
        q.propositions = {10 * e, e / 10, 100 * e, e / 100};
        return true;
    }
    // Running out of tries is reported as the Nb facteurs cause.
    impossibilite_ = Impossibilite::Nb_Facteurs;
    return false;
}

void QuestionsRapides::finirPropositions()
{
    const double e = attendu_;
    // Builds default proposals when the generator left slot 0 empty. For 12, they are 10 or 11, 13
    // or 14, then -12 and 120.
    if (propositions_[0] == kSansProposition) {
        const double r1 = entier(2);
        const double r2 = entier(2);
        propositions_ = {e - 1 - r1, e + 1 + r2, -e, 10 * e};
    }
    // Six random swaps mix the slots.
    for (int fois = 0; fois < 6; ++fois) {
        const int i = position(entier(4));
        const int j = position(entier(4));
        std::swap(propositions_[i], propositions_[j]);
    }
    // Of two equal proposals, the later one is raised by 1.
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (propositions_[i] == propositions_[j])
                propositions_[j] += 1;
    // bonne_ counts from 1. The right answer overwrites the proposal in slot bonne_ - 1.
    bonne_ = position(entier(4)) + 1;
    propositions_[bonne_ - 1] = e;
    // Any other slot equal to the answer becomes the answer + 1, so only one slot is right.
    for (int i = 0; i < 4; ++i)
        if (i != bonne_ - 1 && propositions_[i] == e)
            propositions_[i] = e + 1;
    // The leading space lets the unit go straight after each number, as in "350 cm".
    if (!texteUnite_.isEmpty())
        texteUnite_.prepend(QLatin1Char(' '));
    for (int i = 0; i < 4; ++i) {
        const double v = propositions_[i];
        // Whole values are written with general, and the others with Nombres::dieses.
        const QString nombre = v == std::floor(v) ? general(v) : Nombres::dieses(v, separateur_);
        textesReponses_[i] = nombre + texteUnite_;
    }
}
