// Opening the player names dialog on a Joueurs.dat of 100 000 names: reading the file, merging
// the names into the two sorted lists and filling the two drop-down lists (budget: well under a second).
#include "dialogs/fichier_joueurs.h"
#include "shell/platform/textfiles.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Names in no order, with accents and capitals, as pupils type them.
QStringList noms(int nombre)
{
    static const QStringList prenoms{"Léa", "Tom", "Zoé", "Ali", "Émile", "chloé", "Noé", "Inès", "Lucas", "Maëlle"};
    QRandomGenerator hasard(42);
    QStringList liste;
    for (int i = 0; i < nombre; ++i)
        liste << prenoms[i % prenoms.size()] + QLatin1Char(' ') + QString::number(hasard.bounded(1000000));
    return liste;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    constexpr int kNoms = 100000;
    FichierJoueurs::enregistrer({noms(kNoms), noms(10)}, {QStringLiteral("Léa 1"), QStringLiteral("Tom 2")});

    QTextStream sortie(stdout);
    std::vector<double> durees;
    qsizetype listes = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        ListesJoueurs listesJoueurs;
        listesJoueurs.ajouter(FichierJoueurs::charger());
        QComboBox champ1;
        QComboBox champ2;
        champ1.addItems(listesJoueurs.liste(1));
        champ2.addItems(listesJoueurs.liste(2));
        champ1.setCurrentIndex(champ1.findText(QStringLiteral("Léa 1")));
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        listes = listesJoueurs.liste(1).size();
    }
    std::sort(durees.begin(), durees.end());
    const double mediane = durees[durees.size() / 2];
    sortie << "Noms des joueurs, " << listes << " noms dans la liste 1 : médiane " << mediane << " ms, minimum "
           << durees.front() << " ms (budget : bien moins d'une seconde)\n";
    return listes > kNoms / 2 && mediane < 500.0 ? 0 : 1;
}
