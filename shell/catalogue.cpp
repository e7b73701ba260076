/*
 * Keeps the one table of modules. The four families' rows are built on first use, and modules
 * inscribed at run time by ModuleInscrit are added after them; each ModuleInscrit removes its
 * module again when destroyed. Lookups by number, letter or family scan the table in order and
 * return pointers into it. A push_back on the deque leaves existing rows where they are, but an
 * erase from the middle can move them.
 */
#include "shell/catalogue.h"

#include "shell/catalogue_lignes.h"

#include <array>
#include <utility>

namespace {

// The program's rows, then the modules inscribed since (at the back: the rows before keep their
// addresses).
std::deque<Module> &table()
{
    // A function-local static, built once on the first call.
    static std::deque<Module> modules = [] {
        std::deque<Module> tous;
        // This order decides which row a scan meets first.
        for (auto famille : {LignesCatalogue::modulesEfficace, LignesCatalogue::modulesRapides,
                             LignesCatalogue::modulesTatonner, LignesCatalogue::modulesQuizz}) {
            const std::vector<Module> lignes = famille();
            tous.insert(tous.end(), lignes.begin(), lignes.end());
        }
        return tous;
    }();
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

const std::deque<Module> &catalogue() { return table(); }

ModuleInscrit::ModuleInscrit(Module ligne) : numero_(ligne.numero)
{
    // In debug builds, the new row's number and letter must not already be taken.
    Q_ASSERT(!moduleNumero(ligne.numero) && !moduleLettre(ligne.lettre));
    table().push_back(std::move(ligne));
}

ModuleInscrit::~ModuleInscrit()
{
    std::deque<Module> &modules = table();
    // Removes every row carrying this number.
    std::erase_if(modules, [this](const Module &m) { return m.numero == numero_; });
}

std::vector<const Module *> modulesDeFamille(Famille famille)
{
    std::vector<const Module *> modules;
    for (const Module &m : table()) {
        if (m.famille == famille)
            modules.push_back(&m);
    }
    return modules;
}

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
    // Only the argument is upper-cased, so "a" and "A" both find a row whose letter is stored as
    // "A".
    const QChar majuscule = lettre.toUpper();
    for (const Module &m : table()) {
        if (m.lettre == majuscule)
            return &m;
    }
    return nullptr;
}

QString titreProgramme() { return QStringLiteral("Maths à Zoum..."); }

// For a module titled T this gives "Maths à Zoum... [T]".
QString titreFenetre(const QString &titreModule) { return QStringLiteral("Maths à Zoum... [%1]").arg(titreModule); }
