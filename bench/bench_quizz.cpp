// Loading a quiz file of 1000 pairs, as the quiz window does at each activation (budget: under 1 ms),
// saved in Windows-1252 and in UTF-8.
#include "quizz/charger_quizz.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// A mixed quiz: quoted questions, with commas or accents, and text or number answers.
QStringList quizzDeMillePaires()
{
    QStringList lignes;
    for (int i = 1; i <= 1000; ++i) {
        switch (i % 4) {
        case 0:
            lignes << QStringLiteral("\"Combien font %1 x 7 ?\",%2").arg(i).arg(i * 7);
            break;
        case 1:
            lignes << QStringLiteral("\"Question n°%1, écrite avec une virgule\",\"Réponse %1\"").arg(i);
            break;
        case 2:
            lignes << QStringLiteral("\"%1 cm = ... m\",%2").arg(i).arg(i / 100.0);
            break;
        default:
            lignes << QStringLiteral("Question sans guillemets %1,réponse sans guillemets").arg(i);
            break;
        }
    }
    return lignes;
}

} // namespace

// The median time of a load, in milliseconds; `paires` gets the pairs read.
double medianeChargement(const QString &fichier, int &paires)
{
    for (int i = 0; i < 20; ++i) // warm-up: file cache, allocator
        paires = lireFichierQuizz(fichier).Nb_Questions;

    constexpr int kMesures = 200;
    std::vector<double> durees;
    for (int i = 0; i < kMesures; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        const Quizz quizz = lireFichierQuizz(fichier);
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        paires = quizz.Nb_Questions;
    }
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

int main()
{
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    const QStringList lignes = quizzDeMillePaires();
    TextFiles::replaceLines(QStringLiteral("mille.qiz"), lignes);
    QFile utf8(QStringLiteral("mille-utf8.qiz"));
    if (!utf8.open(QIODevice::WriteOnly) || utf8.write(lignes.join(QStringLiteral("\r\n")).toUtf8()) < 0 ||
        !utf8.flush())
        return 1;
    utf8.close();

    QTextStream sortie(stdout);
    bool dansLeBudget = true;
    for (const QString &fichier : {QStringLiteral("mille.qiz"), QStringLiteral("mille-utf8.qiz")}) {
        int paires = 0;
        const double mediane = medianeChargement(fichier, paires);
        sortie << "Chargement de " << fichier << " (" << paires << " paires) : médiane " << mediane
               << " ms (budget : 1 ms)\n";
        dansLeBudget = dansLeBudget && paires == 1000 && mediane < 1.0;
    }
    return dansLeBudget ? 0 : 1;
}
