/*
 * Starts the program in a fixed order. Work that needs no display comes first: the file-size
 * signal, the application names, the working folder and the command line. Then the QApplication is
 * built while a background task reads the font configuration, and the translation and, on request,
 * the class folder follow. The platform services are gathered into one AppContext that the window
 * registry shares. The opening window stays up while the main window starts, and the main window's
 * finDemandee ends the event loop.
 */
#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "app/ligne_de_commande.h"
#include "app/signal_pret.h"
#include "dialogs/form_accessibilite.h"
#include "dialogs/form_ouverture.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/dossiers.h"
#include "shell/etat_partage.h"
#include "shell/interligne.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/impression.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/prechauffage.h"
#include "shell/platform/random.h"
#include "shell/platform/safepath.h"
#include "shell/ui.h"
#include "shell/window_registry.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <csignal>
#include <iostream>

int main(int argc, char *argv[])
{
    // A file-size limit makes a write fail with EFBIG, which the files treat as a full disk,
    // instead of ending the program in the middle of a record.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
    QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHIFFRIX_VERSION));
    // Records kept for later name their class folder as it was at start, even if it vanishes.
    SafePath::fixWorkingFolder(QDir::currentPath());
    Demarrage demarrage;
    // A returned status ends the program here, before any QApplication exists, so options that
    // finish their work never need a display.
    if (const auto statut = executerLigneDeCommande(argc, argv, demarrage))
        return *statut;

    QString familleSysteme;
    BackgroundTask lecturePolices([&familleSysteme] { familleSysteme = Warmup::lireConfigurationPolices(); });
    QApplication application(argc, argv);
    QApplication::setStyle(new StyleInterligne); // spaced texts: lines 1.5 times the size apart
    lecturePolices.attendre();
    Warmup::preciserPoliceApplication(familleSysteme);
    // Installed before any window is made, so the first paint of Form_Noms_Joueurs cannot be
    // missed.
    signalerPretAuPremierAffichage(QStringLiteral("Form_Noms_Joueurs"));

    installerSubstitutionsPolices();
    QTranslator traductionQt;
    // If the French qtbase file is missing from Qt's translations folder, no translator is
    // installed and Qt's own texts stay as built in.
    if (traductionQt.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traductionQt);

    SystemRandom hasard;
    SystemClock horloge;
    MessageBoxes messages(QStringLiteral("Chiffrix"));
    // Checked only now, because its error is also shown in a message box, which needs the
    // QApplication; on failure the program ends with status 1 before any window is made.
    if (demarrage.dansDossierClasse) {
        const QString classe = Folders::dossierClasse();
        if (const auto erreur = Folders::entrerDansDossierClasse(classe, Folders::exemples(),
                                                                 Folders::Exemples::SiCree)) {
            std::cerr << erreur->toLocal8Bit().constData() << '\n';
            messages.message(*erreur, Icone::Erreur, Boutons::Ok, {});
            return 1;
        }
    }
    DesktopLauncher lanceur;
    EtatPartage etat;
    Parametres_Exercice parametres;
    WindowRegistry windows;
    // contexte holds references to the locals above, all of which live until main returns and so
    // outlast exec().
    AppContext contexte{hasard, horloge, messages, lanceur, etat, parametres, windows, Nombres::separateurSysteme()};
    ImprimanteSysteme imprimante(messages, lanceur);
    contexte.printer = &imprimante;
    windows.setContext(&contexte);
    registerWindows(windows);
    appliquerAccessibiliteDesDerniersJoueurs(etat);

    Form_Ouverture ouverture;
    ouverture.montrer();
    auto *principale = windows.get<Form_Chiffrix>(WindowId::Chiffrix);
    QObject::connect(principale, &Form_Chiffrix::finDemandee, &application, [] { QApplication::exit(0); });
    principale->demarrer();
    principale->show();
    // The opening window stays visible through demarrer() and show(), and is hidden only once the
    // main window is up.
    ouverture.hide();
    return QApplication::exec();
}
