// Appends numbered records to one file, as a program of another machine of the class would.
// Usage: ajouteur_concurrent FILE ID COUNT. Exit status: the number of records not written.
#include "shell/platform/textfiles.h"

#include <QCoreApplication>
#include <QStringList>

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
    }
    return qMin(echecs, 99);
}
