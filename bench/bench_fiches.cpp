// Worksheets: drawing the 40 questions of a Rapide sheet from the Rapide window, with the repeat
// check, printing excluded (budget: under 5 ms); then rendering a sheet and its correction to PDF.
//
//   bench_fiches [runs]          (runs offscreen unless QT_QPA_PLATFORM says otherwise)
#include "levels/form_niveau.h"
#include "rapide/fiches_rapide.h"
#include "rapide/form_rapide.h"
#include "shell/app_context.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/impression.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/random.h"
#include "shell/ui.h"
#include "shell/window_registry.h"
#include "worksheets/fiches.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A printer that prints nothing: what is left to measure is the drawing of the questions.
class FluxNul final : public PrintFlow {
public:
    void imprimer(const QString &, Suite) override {}
    void image(const QImage &) override {}
    void sautDePage() override {}
    void enTeteRepete(const QStringList &) override {}
    bool terminer() override { return true; }
};

double centile(std::vector<double> v, int pourcent)
{
    std::sort(v.begin(), v.end());
    return v[v.size() * pourcent / 100];
}

template <class F> std::vector<double> mesurer(int fois, F &&action)
{
    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        QElapsedTimer chrono;
        chrono.start();
        action();
        durees.push_back(chrono.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents(); // the window repaints between two sheets, as in the program
    }
    return durees;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installerSubstitutionsPolices();
    const int fois = argc > 1 ? std::max(5, std::atoi(argv[1])) : 200;
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());

    SystemRandom hasard;
    SystemClock horloge;
    MessageBoxes messages(QStringLiteral("Chiffrix"));
    DesktopLauncher lanceur;
    EtatPartage etat;
    etat.Nom_Joueur[1] = QStringLiteral("Banc");
    etat.No_Module = 11;
    Parametres_Exercice parametres;
    WindowRegistry windows;
    AppContext contexte{hasard, horloge, messages, lanceur, etat, parametres, windows, QLatin1Char(',')};
    windows.setContext(&contexte);
    windows.add(WindowId::Niveau, [](AppContext &c) { return new Form_Niveau(c); });
    windows.add(WindowId::Rapide, [](AppContext &c) { return new Form_Rapide(c); });
    auto *rapide = windows.get<Form_Rapide>(WindowId::Rapide);
    rapide->Activation(); // a new module: level 1 applied at once
    rapide->Activation(); // the restart draws the first question

    int questions = 0;
    const auto tirerFiche = [&] {
        const SourceRapide source(contexte, *rapide, TypeFiche::Rapide);
        FluxNul flux;
        TirageFiche tirage;
        imprimerQuestions(flux, source.source(), tirage);
        questions = int(std::count_if(tirage.reponses.begin(), tirage.reponses.end(),
                                      [](const QString &r) { return !r.isEmpty(); }));
    };
    mesurer(20, tirerFiche); // warm-up
    const std::vector<double> tirages = mesurer(fois, tirerFiche);
    const double mTirage = centile(tirages, 50);
    std::printf("Rapide sheet, module 11 level 1, %d questions drawn from the window: median %.3f ms, "
                "90th percentile %.3f ms (budget: 5 ms)\n",
                questions, mTirage, centile(tirages, 90));

    int rendus = 0;
    const auto rendrePdf = [&] {
        const SourceRapide source(contexte, *rapide, TypeFiche::Rapide);
        TirageFiche tirage;
        tirage.numero = 1234;
        auto feuille = fluxPdf(QStringLiteral("fiche.pdf"));
        imprimerQuestions(*feuille, source.source(), tirage);
        auto correction = fluxPdf(QStringLiteral("correction.pdf"));
        imprimerCorrection(*correction, source.source(), tirage);
        rendus += feuille->terminer() && correction->terminer() ? 1 : 0;
    };
    rendrePdf(); // warm-up: fonts and PDF engine
    const int foisPdf = std::max(5, fois / 10);
    rendus = 0;
    const std::vector<double> pdf = mesurer(foisPdf, rendrePdf);
    std::printf("Rapide sheet and its correction rendered to PDF: median %.1f ms over %d runs (%d written)\n",
                centile(pdf, 50), foisPdf, rendus);
    return questions == 40 && rendus == foisPdf && mTirage < 5.0 ? 0 : 1;
}
