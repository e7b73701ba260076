// Merges the journal of one pupil into another's, as the teacher's dialog does, from another
// machine of the class. Usage: fusionneur CLASS_FOLDER SOURCE TARGET. Exit status 0 when merged.
#include "faits/gestion_journaux.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 100;
    const GestionJournaux::Issue issue = GestionJournaux::fusionner(arguments[1], arguments[2], arguments[3]);
    if (issue != GestionJournaux::Issue::Fait)
        std::fprintf(stderr, "%s\n", qPrintable(GestionJournaux::texteIssue(issue)));
    return issue == GestionJournaux::Issue::Fait ? 0 : 1;
}
