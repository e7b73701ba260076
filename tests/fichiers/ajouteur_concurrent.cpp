// Appends numbered records to one file, as a program of another machine of the class would.
// Usage: ajouteur_concurrent FILE ID COUNT. Exit status: the number of records not written.
// A program appends a record at the end of a game, never twice in the same instant: a short pause
// after each record lets the waiting programs take the lock, as they would in a class. Without it,
// on a loaded machine, the program that has just written takes the lock again and again, and one
// of eight once waited past the five-second limit.
#include "shell/platform/textfiles.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 100;
    const QString fichier = arguments[1];
    const QString id = arguments[2];
    const int nombre = arguments[3].toInt();
    const QString remplissage(200, QLatin1Char('x'));
    int echecs = 0;
    for (int k = 1; k <= nombre; ++k) {
        const QString n = id + QLatin1Char(' ') + QString::number(k);
        if (!TextFiles::appendLines(fichier, {QStringLiteral("debut ") + n, remplissage, QStringLiteral("fin ") + n}))
            ++echecs;
        QThread::usleep(500);
    }
    return qMin(echecs, 99);
}
