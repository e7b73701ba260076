// Appends numbered records to one file, as a program of another machine of the class would.
// Usage: ajouteur_concurrent FILE ID COUNT [attente]. Exit status: the number of records not written.
// With "attente", each record goes the way the program's records go: one that cannot be written
// now waits in the user's data folder and is appended later (all that still wait are tried once
// more at the end).
// A program appends a record at the end of a game, never twice in the same instant: a short pause
// after each record lets the waiting programs take the lock, as they would in a class. Without it,
// on a loaded machine, the program that has just written takes the lock again and again, and one
// of eight once waited past the five-second limit.
#include "shell/en_attente.h"
#include "shell/platform/textfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 && arguments.size() != 5)
        return 100;
    const QString fichier = arguments[1];
    const QString id = arguments[2];
    const int nombre = arguments[3].toInt();
    const bool attente = arguments.size() == 5 && arguments[4] == QLatin1String("attente");
    const QString remplissage(200, QLatin1Char('x'));
    int echecs = 0;
    for (int k = 1; k <= nombre; ++k) {
        const QString n = id + QLatin1Char(' ') + QString::number(k);
        const QStringList lignes{QStringLiteral("debut ") + n, remplissage, QStringLiteral("fin ") + n};
        if (attente) {
            const EnAttente::Resultat r = EnAttente::ajouter(
                fichier, TextFiles::encode(lignes.join(QStringLiteral("\r\n")) + "\r\n"));
            if (!r)
                std::fprintf(stderr, "%s: %s (%d)\n", qPrintable(n), r.sort == EnAttente::Sort::Garde ? "kept" : "lost",
                             static_cast<int>(r.raison));
            if (r.sort == EnAttente::Sort::Perdu)
                ++echecs;
        } else if (!TextFiles::appendLines(fichier, lignes)) {
            ++echecs;
        }
        QThread::usleep(500);
    }
    // What still waits is appended as at a next start (the other writers may hold the lock a while).
    if (attente) {
        QElapsedTimer duree;
        duree.start();
        while (!EnAttente::enAttente().isEmpty() && duree.elapsed() < 60000) {
            EnAttente::rattraper();
            QThread::msleep(50);
        }
        echecs += static_cast<int>(EnAttente::enAttente().size());
    }
    return qMin(echecs, 99);
}
