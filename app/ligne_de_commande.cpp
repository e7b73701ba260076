#include "app/ligne_de_commande.h"

#include "dialogs/mot_de_passe.h"
#include "quizz/verification_quizz.h"
#include "shell/platform/nombres.h"

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

#include <csignal>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

int verifierQuizzEnLigne(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream sortie(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        sortie << "Usage : chiffrix --verifier-quizz FICHIER\n";
        return 1;
    }
    const RapportQuizz rapport = verifierQuizz(arguments.at(2), Nombres::separateurSysteme());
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
        return verifierQuizzEnLigne(argc, argv);
    if (option == QLatin1String("--mot-de-passe"))
        return changerMotDePasseEnLigne();
    if (option == QLatin1String("--code-horaire"))
        return reglerCodeHoraireEnLigne(argc, argv);
    return std::nullopt;
}
