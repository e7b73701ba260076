/*
 * Runs command-line options without opening the main window; the only one handled is
 * --verifier-quizz, which checks the quiz file named after it and prints the report.
 */
#include "shell/ligne_de_commande.h"

#include "quizz/verification_quizz.h"
#include "shell/platform/nombres.h"

#include <QCoreApplication>
#include <QString>
#include <QTextStream>

namespace {

int verifierQuizzEnLigne(int argc, char *argv[])
{
    // QCoreApplication is built first so that arguments() gives the decoded list; index 2 is the
    // file that follows the program and the option.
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

} // namespace

std::optional<int> executerLigneDeCommande(int argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt;
    const QString option = QString::fromLocal8Bit(argv[1]);
    if (option == QLatin1String("--verifier-quizz"))
        return verifierQuizzEnLigne(argc, argv);
    // Any other option gives nullopt, so the caller goes on with a normal start.
    return std::nullopt;
}
