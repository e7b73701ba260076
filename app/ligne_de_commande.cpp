#include "app/ligne_de_commande.h"

#include "bilan/csv_bilan.h"
#include "dialogs/mot_de_passe.h"
#include "projection/verification_interros.h"
#include "quizz/verification_quizz.h"
#include "shell/platform/nombres.h"
#include "shell/ui.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>
#include <QTextStream>

#include <csignal>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// The teachers' checks of their files: the report on the standard output, 0 when the file can be used.
template <typename Verifier>
int verifierEnLigne(int argc, char *argv[], const char *option, Verifier verifier)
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
        return 1;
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

void direALaConsole(const QString &texte) { std::cerr << texte.toLocal8Bit().constData() << '\n'; }

int changerMotDePasseEnLigne()
{
    MotDePasse motDePasse;
    return choisirMotDePasse(motDePasse, lireSansEcho, direALaConsole);
}

int bilanEnLigne(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    return Bilan::bilanEnLigne(QCoreApplication::arguments().mid(2));
}

int reglerCodeHoraireEnLigne(int argc, char *argv[])
{
    MotDePasse motDePasse;
    return reglerCodeHoraire(motDePasse, argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), direALaConsole);
}

} // namespace

std::optional<int> executerLigneDeCommande(int argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt;
    const QString option = QString::fromLocal8Bit(argv[1]);
    if (option == QLatin1String("--verifier-quizz"))
        return verifierEnLigne(argc, argv, "--verifier-quizz",
                               [](const QString &fichier) { return verifierQuizz(fichier, Nombres::separateurSysteme()); });
    if (option == QLatin1String("--verifier-interros"))
        return verifierEnLigne(argc, argv, "--verifier-interros", verifierInterros);
    if (option == QLatin1String("--mot-de-passe"))
        return changerMotDePasseEnLigne();
    if (option == QLatin1String("--bilan"))
        return bilanEnLigne(argc, argv);
    if (option == QLatin1String("--code-horaire"))
        return reglerCodeHoraireEnLigne(argc, argv);
    return std::nullopt;
}
