#include "shell/catalogue.h"

#include <array>

namespace {

const std::array<Module, 15> &table()
{
    static const std::array<Module, 15> modules = {{
        {1, Famille::Efficace, QStringLiteral("Additions..."), QStringLiteral("Entraîne-toi à poser des additions"),
         QLatin1Char('G')},
        {2, Famille::Efficace, QStringLiteral("Soustractions..."),
         QStringLiteral("Entraîne-toi à poser des soustractions"), QLatin1Char('H')},
        {3, Famille::Efficace, QStringLiteral("Multiplications..."),
         QStringLiteral("Entraîne-toi à poser des multiplications"), QLatin1Char('I')},
        {4, Famille::Efficace, QStringLiteral("Divisions euclidiennes"),
         QStringLiteral("Entraîne-toi à poser des divisions"), QLatin1Char('J')},
        {5, Famille::Efficace, QStringLiteral("Simplification de fractions"),
         QStringLiteral("Pour savoir simplifier les fractions"), QLatin1Char('K')},
        {6, Famille::Efficace, QStringLiteral("Racines carrées"),
         QStringLiteral("Pour savoir simplifier les racines carrées"), QLatin1Char('L')},
        {11, Famille::Rapide, QStringLiteral("Tables de Multiplication"),
         QStringLiteral("Deviens un expert en tables, et bats ton record de rapidité !"), QLatin1Char('A')},
        {12, Famille::Rapide, QStringLiteral("Opérations avec 10, 100 et 1000"),
         QStringLiteral("Déplace les virgules..."), QLatin1Char('B')},
        {14, Famille::Rapide, QStringLiteral("Calcul Mental"), QStringLiteral("As-tu l'esprit vif ?"),
         QLatin1Char('C')},
        {13, Famille::Rapide, QStringLiteral("Les relatifs (+ et -)"),
         QStringLiteral("Ne te perds pas dans les signes..."), QLatin1Char('D')},
        {15, Famille::Rapide, QStringLiteral("Les relatifs (Mult.)"),
         QStringLiteral("Toujours des signes, mais plus d'opérations"), QLatin1Char('E')},
        {16, Famille::Rapide, QStringLiteral("Les unités de mesure..."), QStringLiteral("Jongle avec les unités..."),
         QLatin1Char('F')},
        {21, Famille::Tatonner, QStringLiteral("Tâtonner"), QStringLiteral("Retrouve le nombre mystère"),
         QLatin1Char('M')},
        {22, Famille::Tatonner, QStringLiteral("Racines carrées"),
         QStringLiteral("Retouve une racine carrée par recherches..."), QLatin1Char('N')},
        {24, Famille::Quizz, QStringLiteral("Quizz..."), QStringLiteral("Jongle avec les unités..."), QLatin1Char('Q')},
    }};
    return modules;
}

constexpr std::array<FamilleModule, 4> kFamilles = {{
    {Famille::Efficace, WindowId::Efficace},
    {Famille::Rapide, WindowId::Rapide},
    {Famille::Tatonner, WindowId::Tatonner},
    {Famille::Quizz, WindowId::Quizz},
}};

} // namespace

WindowId fenetreDeFamille(Famille famille)
{
    for (const FamilleModule &ligne : kFamilles) {
        if (ligne.famille == famille)
            return ligne.fenetre;
    }
    Q_UNREACHABLE();
}

std::span<const Module> catalogue() { return table(); }

const Module *moduleNumero(int numero)
{
    for (const Module &m : table()) {
        if (m.numero == numero)
            return &m;
    }
    return nullptr;
}

const Module *moduleLettre(QChar lettre)
{
    const QChar majuscule = lettre.toUpper();
    for (const Module &m : table()) {
        if (m.lettre == majuscule)
            return &m;
    }
    return nullptr;
}

QString titreProgramme() { return QStringLiteral("Maths à Zoum..."); }

QString titreFenetre(const QString &titreModule) { return QStringLiteral("Maths à Zoum... [%1]").arg(titreModule); }
