// Loading a quiz file of 1000 pairs, as the quiz window does at each activation (budget: under 1 ms).
#include "quizz/charger_quizz.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QElapsedTimer>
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
        case 0: lignes << QStringLiteral("\"Combien font %1 x 7 ?\",%2").arg(i).arg(i * 7); break;
        case 1: lignes << QStringLiteral("\"Question n°%1, écrite avec une virgule\",\"Réponse %1\"").arg(i); break;
        case 2: lignes << QStringLiteral("\"%1 cm = ... m\",%2").arg(i).arg(i / 100.0); break;
        default: lignes << QStringLiteral("Question sans guillemets %1,réponse sans guillemets").arg(i); break;
        }
    }
    return lignes;
}

} // namespace

int main()
{
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    TextFiles::replaceLines(QStringLiteral("mille.qiz"), quizzDeMillePaires());

    QTextStream sortie(stdout);
    int paires = 0;
    for (int i = 0; i < 20; ++i) // warm-up: file cache, allocator
        paires = lireFichierQuizz(QStringLiteral("mille.qiz")).Nb_Questions;

    constexpr int kMesures = 200;
    std::vector<double> durees;
    for (int i = 0; i < kMesures; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        const Quizz quizz = lireFichierQuizz(QStringLiteral("mille.qiz"));
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        paires = quizz.Nb_Questions;
    }
    std::sort(durees.begin(), durees.end());
    const double mediane = durees[durees.size() / 2];
    sortie << "Chargement d'un quizz de " << paires << " paires : médiane " << mediane << " ms, minimum " << durees.front()
           << " ms, 90e centile " << durees[durees.size() * 9 / 10] << " ms (budget : 1 ms)\n";
    return paires == 1000 && mediane < 1.0 ? 0 : 1;
}
