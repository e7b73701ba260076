#include "app/ligne_de_commande.h"
#include "app/verifier_dossier.h"

#include "bilan/csv_bilan.h"
#include "dialogs/mot_de_passe.h"
#include "projection/verification_interros.h"
#include "quizz/verification_quizz.h"
#include "shell/dossiers.h"
#include "shell/platform/nombres.h"
#include "shell/reglages.h"
#include "shell/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSettings>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

void direALaConsole(const QString &texte) { std::cerr << texte.toLocal8Bit().constData() << '\n'; }

// The teachers' checks of their files: the report on the standard output, 0 when the file can be used.
template <typename Verifier> int verifierEnLigne(int argc, char *argv[], const char *option, Verifier verifier)
{
    // Fonts are measured to tell whether each question fits the quiz window: no window opens.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on the session (no runtime folder...) would mix with the report: only errors go out.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &contexte, const QString &texte) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << qFormatLogMessage(type, contexte, texte).toLocal8Bit().constData() << '\n';
    });
    QGuiApplication application(argc, argv);
    installerSubstitutionsPolices();
    QTextStream sortie(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        sortie << "Usage : chiffrix " << option << " FICHIER\n";
        return 2;
    }
    const auto rapport = verifier(arguments.at(2));
    for (const QString &ligne : rapport.lignes)
        sortie << ligne << '\n';
    return rapport.statut();
}

// One line from the standard input; on a terminal nothing typed is shown. The keyboard's signals
// (Ctrl+C...) wait until the terminal is back as it was, so it is never left without echo.
std::optional<QString> lireSansEcho(const QString &invite)
{
    std::cerr << invite.toLocal8Bit().constData() << std::flush;
    termios modes{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &modes) == 0;
    sigset_t clavier;
    sigset_t precedents;
    sigemptyset(&clavier);
    for (int numero : {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGHUP})
        sigaddset(&clavier, numero);
    if (terminal) {
        sigprocmask(SIG_BLOCK, &clavier, &precedents);
        termios sansEcho = modes;
        sansEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &sansEcho);
    }
    std::string ligne;
    const bool lue = static_cast<bool>(std::getline(std::cin, ligne));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &modes);
        std::cerr << '\n';
        sigprocmask(SIG_SETMASK, &precedents, nullptr);
    }
    if (!lue)
        return std::nullopt;
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.pop_back();
    return QString::fromLocal8Bit(ligne);
}

std::optional<int> changerMotDePasseEnLigne(int, char *[], Demarrage &)
{
    MotDePasse motDePasse;
    return choisirMotDePasse(motDePasse, lireSansEcho, direALaConsole);
}

std::optional<int> bilanEnLigne(int argc, char *argv[], Demarrage &)
{
    QCoreApplication application(argc, argv);
    return Bilan::bilanEnLigne(QCoreApplication::arguments().mid(2));
}

std::optional<int> verifierQuizzEnLigne(int argc, char *argv[], Demarrage &)
{
    return verifierEnLigne(argc, argv, "--verifier-quizz",
                           [](const QString &fichier) { return verifierQuizz(fichier, Nombres::separateurSysteme()); });
}

std::optional<int> verifierInterrosEnLigne(int argc, char *argv[], Demarrage &)
{
    return verifierEnLigne(argc, argv, "--verifier-interros", verifierInterros);
}

std::optional<int> reglerCodeHoraireEnLigne(int argc, char *argv[], Demarrage &)
{
    MotDePasse motDePasse;
    return reglerCodeHoraire(motDePasse, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), direALaConsole);
}

// The windows open in the class folder, once there is a screen to tell what is wrong with it.
std::optional<int> travaillerDansLaClasse(int, char *[], Demarrage &demarrage)
{
    demarrage.dansDossierClasse = true;
    return std::nullopt;
}

// Chosen on the command line, the folder is checked and kept before any window (no screen is needed
// for a technician to set it); the windows then open there.
std::optional<int> choisirDossierClasse(int argc, char *argv[], Demarrage &)
{
    if (argc < 3 || argv[2][0] == '\0') {
        direALaConsole(QStringLiteral("Usage : chiffrix --dossier-classe DOSSIER"));
        return 2;
    }
    QCoreApplication application(argc, argv); // where the program is, hence its samples
    const QString dossier = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    if (const auto erreur = Folders::entrerDansDossierClasse(dossier, Folders::exemples(),
                                                             Folders::Exemples::SiChoisi)) {
        direALaConsole(*erreur);
        return 1;
    }
    const auto reglages = Reglages::ouvrir();
    if (!reglages || !Folders::retenirDossierClasse(*reglages, dossier)) {
        direALaConsole(QStringLiteral("Chiffrix ne peut pas retenir le dossier de la classe dans ses réglages (%1).")
                           .arg(QDir::toNativeSeparators(Reglages::cheminParDefaut())));
        return 1;
    }
    return std::nullopt;
}

std::optional<int> afficherAide(int, char *[], Demarrage &);

std::optional<int> afficherVersion(int, char *[], Demarrage &)
{
    std::cout << "chiffrix " << QCoreApplication::applicationVersion().toLocal8Bit().constData() << '\n';
    return 0;
}

struct Option {
    const char *nom;
    const char *argument; // as the help shows it; empty when the option takes none
    const char *aide;
    std::optional<int> (*executer)(int argc, char *argv[], Demarrage &demarrage); // nothing: open the windows
};

// One line per option: the help is written from this table.
const Option kOptions[] = {
    {"--classe", "", "travailler dans le dossier de la classe, ~/Chiffrix par défaut (entrée du menu)",
     travaillerDansLaClasse},
    {"--dossier-classe", "DOSSIER", "choisir le dossier de la classe, le retenir et y travailler",
     choisirDossierClasse},
    {"--verifier-quizz", "FICHIER", "dire comment le programme lit un quizz (code 0 s'il peut être joué)",
     verifierQuizzEnLigne},
    {"--verifier-interros", "FICHIER",
     "dire comment le programme lit les interros projetées (code 0 si elles peuvent servir)", verifierInterrosEnLigne},
    {"--verifier-dossier", "[DOSSIER]",
     "dire l'état du dossier de la classe : écriture, verrous, enregistrements en attente (code 0 si tout va bien)",
     [](int argc, char *argv[], Demarrage &) -> std::optional<int> { return verifierDossierEnLigne(argc, argv); }},
    {"--bilan", "FICHIER.csv [--avec-resultat-old]",
     "écrire le bilan de la classe pour le tableur (code 1 sans historique)", bilanEnLigne},
    {"--mot-de-passe", "", "choisir le mot de passe des enseignants", changerMotDePasseEnLigne},
    {"--code-horaire", "oui|non", "accepter ou non le code horaire à la place du mot de passe",
     reglerCodeHoraireEnLigne},
    {"--help", "", "afficher cette aide", afficherAide},
    {"--version", "", "afficher la version", afficherVersion},
};

std::optional<int> afficherAide(int, char *[], Demarrage &)
{
    std::size_t largeur = 0;
    for (const Option &option : kOptions)
        largeur = std::max(largeur, std::strlen(option.nom) + 1 + std::strlen(option.argument));
    std::cout << "Usage : chiffrix [OPTION]\n"
                 "Maths à Zoum... : programme d'entrainement en mathématiques.\n"
                 "Sans option, Chiffrix ouvre ses fenêtres et travaille dans le dossier courant : il y lit les "
                 "quizz (*.qiz)\net interros.txt, il y écrit l'historique (RESULTAT.MAT) et les réponses des "
                 "élèves.\n\nOptions :\n";
    for (const Option &option : kOptions) {
        const std::string gauche = std::string(option.nom) + (*option.argument ? " " : "") + option.argument;
        std::cout << "  " << gauche << std::string(largeur - gauche.size() + 2, ' ') << option.aide << '\n';
    }
    return 0;
}

} // namespace

std::optional<int> executerLigneDeCommande(int argc, char *argv[], Demarrage &demarrage)
{
    if (argc < 2)
        return std::nullopt;
    const std::string demande = argv[1];
    for (const Option &option : kOptions) {
        if (demande == option.nom)
            return option.executer(argc, argv, demarrage);
    }
    std::cerr << "chiffrix : option inconnue « " << demande << " » (chiffrix --help donne la liste des options)\n";
    return 2;
}
