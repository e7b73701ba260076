/*
 * Builds and writes quiz-file fixtures. enonce and solution give the expected text of question i,
 * lignesTest quotes the title and then each question and answer through entreGuillemets, and
 * ecrireFichier passes the list to TextFiles::replaceLines. If that write fails, ecrireFichier
 * aborts the whole run.
 */
#include "fixtures_interros.h"

#include "shell/platform/textfiles.h"

namespace {

QString entreGuillemets(const QString &texte) { return QLatin1Char('"') + texte + QLatin1Char('"'); }

} // namespace

QString enonce(const QString &titre, int i) { return titre + QStringLiteral("-Q") + QString::number(i); }
QString solution(const QString &titre, int i) { return titre + QStringLiteral("-R") + QString::number(i); }

QStringList lignesTest(const QString &titre, int paires)
{
    QStringList lignes{entreGuillemets(titre)};
    for (int i = 1; i <= paires; ++i)
        lignes << entreGuillemets(enonce(titre, i)) << entreGuillemets(solution(titre, i));
    return lignes;
}

void ecrireFichier(const QString &nom, const QStringList &lignes)
{
    if (!TextFiles::replaceLines(nom, lignes))
        qFatal("cannot write the fixture %s", qPrintable(nom));
}
