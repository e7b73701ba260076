// The teacher's class overview on a year of a class: 30 pupils, 6000 game records and more, up to
// 3 MB of history, each game after a registration
// and 300 answers files. Budgets: reading the folder and building the table under 100 ms; the
// window "Bilan de la classe" open (created, filled and painted) under 300 ms.
#include "bilan/form_bilan.h"
#include "bilan/tableau_bilan.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/impression.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/random.h"
#include "shell/platform/textfiles.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <vector>

namespace {

constexpr int kEleves = 30;
constexpr int kParties = 6000;
// uneAnnee keeps adding games past kParties until the history has at least this many bytes.
constexpr qsizetype kTailleHistorique = 3 * 1024 * 1024;
constexpr int kFichiersReponses = 300;

QString eleve(int i)
{
    static const QStringList prenoms = {"Léa", "Zoé", "Œdipe", "Émile", "Noé", "Inès", "Hugo", "Chloé", "Théo", "Maël"};
    // Ten first names cycle, and a capital letter from i / 10 keeps the 30 pupils distinct: i = 0
    // gives "Léa A", i = 13 gives "Émile B", i = 29 gives "Maël C".
    return prenoms[i % prenoms.size()] + QStringLiteral(" ") + QChar(char16_t(u'A' + i / int(prenoms.size())));
}

QByteArray ligneS(const QStringList &lignes)
{
    QByteArray octets;
    for (const QString &l : lignes)
        octets += TextFiles::encode(l) + "\r\n";
    return octets;
}

bool ecrire(const QString &nom, const QByteArray &octets)
{
    QFile f(nom);
    // True only when the file opens and every byte is written.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

// A school year of records: a registration before each game or duel, Rapide games and duels,
// Efficace and quiz totals, Tâtonner records.
QByteArray uneAnnee()
{
    using namespace Historique;
    const QStringList rapides = {"Tables de Multiplication", "Calcul Mental", "Les relatifs (+ et -)"};
    const QStringList totaux = {"Additions...", "Divisions euclidiennes", "Capitales d'Europe"};
    QByteArray octets;
    QDateTime quand(QDate(2025, 9, 1), QTime(8, 30));
    EtatPartage etat;
    // The loop goes on while either target is unmet, so it stops only once there are at least
    // kParties games and kTailleHistorique bytes.
    for (int partie = 0; partie < kParties || octets.size() < kTailleHistorique; ++partie) {
        quand = quand.addSecs(60 * 47);
        etat.Nom_Joueur[1] = eleve(partie % kEleves);
        // Every fifth game has a second player, offset by 7 so the player is never the first one.
        // Together with partie % 4 == 0, every twentieth game is a Rapide duel.
        etat.Nom_Joueur[2] = partie % 5 == 0 ? eleve((partie + 7) % kEleves) : QString();
        etat.Niveau_Actuel = qint16(1 + partie % 4);
        octets += ligneS(inscriptionJoueurs(etat, quand));
        // justes runs from 8 to 20 and mauvaises from 12 to 0, so they always add up to 20.
        const QString justes = QString::number(8 + partie % 13);
        const QString mauvaises = QString::number(12 - partie % 13);
        // Games split as Rapide, two kinds of total, then Tâtonner, so half of all games are
        // totals.
        switch (partie % 4) {
        case 0:
            octets += ligneS(etat.Nom_Joueur[2].isEmpty()
                                 ? partieRapide(rapides[partie % 3], quand, etat, {justes, mauvaises, "3,25", ""})
                                 : duelRapide(rapides[partie % 3], quand, etat, {justes, mauvaises, "3,25", "24"},
                                              {mauvaises, justes, "4,5", "14"}));
            break;
        case 1:
        case 2:
            octets += ligneS(partieAvecTotal(totaux[partie % 3], quand, etat, QString::number(50 + partie % 40)));
            break;
        default:
            octets += ligneS(partieTatonner("Tâtonner", quand, QString::number(5 + partie % 6), "41"));
            break;
        }
    }
    return octets;
}

// An answers file: ten Rapide games of twenty lines, one wrong in four.
QByteArray desReponses(int i)
{
    using namespace Historique;
    EtatPartage etat;
    etat.Nom_Joueur[1] = eleve(i % kEleves);
    QByteArray octets;
    for (int partie = 0; partie < 10; ++partie) {
        QStringList lignes = enteteReponses("Tables de Multiplication",
                                            QDateTime(QDate(2025, 9, 1).addDays(i), QTime(9, partie)), etat);
        for (int q = 0; q < 20; ++q) {
            // Both factors stay between 2 and 9.
            const int a = 2 + (q * 7 + partie) % 8;
            const int b = 2 + (q * 3 + i) % 8;
            // q = 0, 4, 8, 12 and 16 give the five wrong answers of twenty.
            lignes << (q % 4 == 0
                           ? ligneRapideFausse(QString::number(a), "x", QString::number(b), "1", QString::number(a * b))
                           : ligneRapideJuste(QString::number(a), "x", QString::number(b), QString::number(a * b)));
        }
        octets += ligneS(lignes);
    }
    return octets;
}

// Processor time of this thread: on a machine shared with other work, closer to what the teacher
// waits on an idle one than the wall clock.
double processeurMs()
{
    timespec t{};
    // Thread processor time, from POSIX, so time spent waiting on the disk or on other processes
    // is left out.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double mediane(std::vector<double> d)
{
    std::sort(d.begin(), d.end());
    // For an even count this takes the upper of the two middle values: with 20 values it takes
    // index 10.
    return d[d.size() / 2];
}

class HorlogeFixe final : public Clock {
public:
    // A fixed now means every run builds the overview against the same day.
    QDateTime now() const override { return QDateTime(QDate(2026, 6, 30), QTime(17, 0)); }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    const QByteArray historique = uneAnnee();
    qint64 reponses = 0;
    bool ecrit = ecrire(QStringLiteral("RESULTAT.MAT"), historique);
    for (int i = 0; i < kFichiersReponses; ++i) {
        const QByteArray octets = desReponses(i);
        reponses += octets.size();
        // ecrit is placed after the write, so a failed file does not stop the later files from
        // being written.
        ecrit = ecrire(QStringLiteral("Rep-%1--%2.MAT").arg(eleve(i % kEleves)).arg(i), octets) && ecrit;
    }

    QTextStream sortie(stdout);
    sortie << "Dossier : historique de " << historique.size() / 1024 << " Ko, " << kFichiersReponses
           << " fichiers de réponses (" << reponses / 1024 << " Ko)\n";

    std::vector<double> lectures;
    std::vector<double> tableaux;
    std::vector<double> processeur;
    Bilan::Lecture lecture;
    qsizetype lignes = 0;
    // 23 runs, of which the first 3 are dropped, leaving 20 timings for each median.
    for (int i = 0; i < 23; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        const double debut = processeurMs();
        lecture = Bilan::lireClasse(QStringLiteral("."), false);
        const double lu = chrono.nsecsElapsed() / 1e6;
        // total is read after lignesBilan, so it covers reading the folder and building the table
        // together.
        lignes = Bilan::lignesBilan(lecture.parties).size();
        const double total = chrono.nsecsElapsed() / 1e6;
        if (i >= 3) { // warm-up: file cache, allocator
            lectures.push_back(lu);
            tableaux.push_back(total);
            processeur.push_back(processeurMs() - debut);
        }
    }
    sortie << "Lecture : " << lecture.parties.size() << " parties, " << lecture.ratees.size()
           << " questions manquées distinctes, " << lecture.enregistrementsIgnores << " ignorés, " << lignes
           << " lignes de tableau\n";
    sortie << "Lecture du dossier : médiane " << mediane(lectures) << " ms ; avec le tableau : médiane "
           << mediane(tableaux) << " ms, temps processeur " << mediane(processeur) << " ms (budget : 100 ms)\n";

    SystemRandom hasard;
    HorlogeFixe horloge;
    MessageBoxes messages(QStringLiteral("Chiffrix"));
    DesktopLauncher lanceur;
    EtatPartage etat;
    Parametres_Exercice parametres;
    WindowRegistry windows;
    // The decimal separator is fixed to a comma instead of the system one.
    AppContext contexte{hasard, horloge, messages, lanceur, etat, parametres, windows, QLatin1Char(',')};
    std::vector<double> ouvertures;
    std::vector<double> ouverturesProcesseur;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        const double debut = processeurMs();
        // The unique_ptr destroys each window at the end of its pass, so only one is open at a
        // time.
        auto fenetre = std::make_unique<Form_Bilan>(contexte);
        fenetre->show();
        // repaint() paints at once, so the painting falls inside the timed span.
        fenetre->repaint();
        QApplication::processEvents();
        ouvertures.push_back(chrono.nsecsElapsed() / 1e6);
        ouverturesProcesseur.push_back(processeurMs() - debut);
    }
    // Seven openings less the first leaves six, and the median takes index 3.
    ouvertures.erase(ouvertures.begin()); // the first one also loads fonts and styles
    ouverturesProcesseur.erase(ouverturesProcesseur.begin());
    sortie << "Ouverture de la fenêtre : médiane " << mediane(ouvertures) << " ms, temps processeur "
           << mediane(ouverturesProcesseur) << " ms (budget : 300 ms)\n";
    // Only the wall-clock medians are held to the budgets; processor times are printed for
    // information.
    const bool dansLeBudget = mediane(tableaux) < 100 && mediane(ouvertures) < 300;
    // Status 0 needs every file written, no record ignored and both budgets met.
    return ecrit && lecture.enregistrementsIgnores == 0 && dansLeBudget ? 0 : 1;
}
