/*
 * Reads the program's arguments against one table of options and either runs a command that
 * reports or writes and then ends, or lets the caller go on to open the windows.
 * executerLigneDeCommande hands the arguments to lire, which fills a Demande and picks at most one
 * command; any refusal becomes one line on standard error and exit status 2. A command first gets
 * an application object from applicationSansEcran, then enters the class folder when --classe or
 * --dossier-classe asks for it, and only then runs its executer function. Without a command,
 * --dossier-classe is checked and kept at once, --classe is passed on in Demarrage, and
 * std::nullopt tells the caller to start the windows. The help is printed from the same table, so
 * a new row is both parsed and documented.
 */
#include "app/ligne_de_commande.h"
#include "app/verifier_dossier.h"

#include "app/fiche_en_ligne.h"
#include "bilan/csv_bilan.h"
#include "bilan/csv_fluence.h"
#include "dialogs/fichier_joueurs.h"
#include "dialogs/mot_de_passe.h"
#include "projection/verification_interros.h"
#include "quizz/verification_quizz.h"
#include "shell/accessibilite.h"
#include "shell/dossiers.h"
#include "shell/platform/nombres.h"
#include "shell/platform/textfiles.h"
#include "shell/reglages.h"
#include "shell/ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMap>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// One line on standard error in the local 8-bit encoding; it is used for refusals and errors, and
// it is passed as the output function to the password commands.
void direALaConsole(const QString &texte) { std::cerr << texte.toLocal8Bit().constData() << '\n'; }

// What the command line asked, read against the table of options.
struct Demande {
    int argc = 0; // kept for the application object, which holds a reference to it
    char **argv = nullptr;
    QMap<QString, QString> options; // every option given, with its argument (empty when it takes none)

    // True for an option given without an argument too; valeur gives an empty string both for such
    // an option and for an absent one, so only a() can tell them apart.
    bool a(const char *nom) const { return options.contains(QLatin1String(nom)); }
    QString valeur(const char *nom) const { return options.value(QLatin1String(nom)); }
};

// lire checks the kinds this way: at most one Commande, a Precision only beside its own command, a
// Dossier either with no command or with one whose dansLaClasse is set.
enum class Genre {
    Dossier,   // where chiffrix works: its windows, or a command that works on the class folder
    Commande,  // does its work and ends: no window opens, no display is needed
    Precision, // a detail of one command
};

struct Option {
    const char *nom;
    const char *argument; // as the help shows it; empty when the option takes none
    const char *aide;
    Genre genre;
    int (*executer)(const Demande &) = nullptr; // a command's work; its exit status
    bool dansLaClasse = false;                  // a command that takes --classe or --dossier-classe
    bool polices = false;                       // a command that measures or paints texts
    // A command's own checks of its options: the line that tells what does not fit.
    std::optional<QString> (*verifier)(const Demande &) = nullptr;
    // Compared with strcmp against the nom of the chosen command, so it must spell that row's name
    // exactly.
    const char *commande = nullptr; // the command a precision belongs to
};

// The teachers' checks of their files: the report on the standard output, 0 when the file can be used.
template <typename Rapport> int ecrireRapport(const Rapport &rapport)
{
    // The stream is flushed when it is destroyed, at the return.
    QTextStream sortie(stdout);
    for (const QString &ligne : rapport.lignes)
        sortie << ligne << '\n';
    // The report's own status becomes the process exit status.
    return rapport.statut();
}

int verifierQuizzEnLigne(const Demande &demande)
{
    // The file name is used as typed; a name without a path is looked up in the current directory,
    // which is the class folder once entrerDansLaClasse has run.
    return ecrireRapport(verifierQuizz(demande.valeur("--verifier-quizz"), Nombres::separateurSysteme()));
}

int verifierInterrosEnLigne(const Demande &demande)
{
    return ecrireRapport(verifierInterros(demande.valeur("--verifier-interros")));
}

// The folder named, else the class folder the program works in: the one of --classe or
// --dossier-classe, already entered, or the one its settings keep.
int verifierDossier(const Demande &demande)
{
    // The argument of --verifier-dossier may be left out, so the option can be present with an
    // empty value; that case falls through to the class folder.
    if (!demande.valeur("--verifier-dossier").isEmpty())
        return verifierDossierEnLigne(demande.valeur("--verifier-dossier"), false);
    // executerCommande has already entered the folder named on the command line, so the current
    // directory is that folder here.
    if (demande.a("--classe") || demande.a("--dossier-classe"))
        return verifierDossierEnLigne(QDir::currentPath(), false);
    return verifierDossierEnLigne(Folders::dossierClasse(), true);
}

int fluenceEnLigne(const Demande &demande) { return Bilan::fluenceEnLigne(demande.valeur("--fluence")); }

int bilanEnLigne(const Demande &demande)
{
    // The CSV name comes first, followed by the flag when it was given.
    QStringList arguments{demande.valeur("--bilan")};
    if (demande.a("--avec-resultat-old"))
        arguments << QStringLiteral("--avec-resultat-old");
    return Bilan::bilanEnLigne(arguments);
}

std::optional<QString> verifierFiche(const Demande &demande)
{
    // Runs inside lire, before any application object exists or any folder is entered; it only
    // checks, and ficheEnLigne later builds the same request again from the options.
    return verifierDemandeFiche(demandeFiche(demande.options));
}

int ficheEnLigne(const Demande &demande) { return ecrireFicheEnLigne(demandeFiche(demande.options)); }

// One line from the standard input; on a terminal nothing typed is shown. The keyboard's signals
// (Ctrl+C...) wait until the terminal is back as it was, so it is never left without echo.
std::optional<QString> lireSansEcho(const QString &invite)
{
    // The prompt is flushed to standard error so that it shows before the read starts.
    std::cerr << invite.toLocal8Bit().constData() << std::flush;
    termios modes{};
    // When standard input is a pipe or a file, its modes are left alone, no signal is blocked, and
    // the line is read as it comes.
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &modes) == 0;
    sigset_t clavier;
    sigset_t precedents;
    sigemptyset(&clavier);
    // These five signals stay pending during the read and are delivered only once the previous
    // mask is set back.
    for (int numero : {SIGINT, SIGQUIT, SIGTSTP, SIGTERM, SIGHUP})
        sigaddset(&clavier, numero);
    if (terminal) {
        sigprocmask(SIG_BLOCK, &clavier, &precedents);
        termios sansEcho = modes;
        sansEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH throws away anything typed before the change that has not been read yet.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &sansEcho);
    }
    std::string ligne;
    const bool lue = static_cast<bool>(std::getline(std::cin, ligne));
    if (terminal) {
        // The echo is restored before the signals are unblocked, so a Ctrl+C pressed during the
        // read ends the program with the terminal back as it was; the newline stands in for the
        // Enter that was not echoed.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &modes);
        std::cerr << '\n';
        sigprocmask(SIG_SETMASK, &precedents, nullptr);
    }
    // End of input, such as Ctrl+D or an exhausted pipe, gives std::nullopt, which is not the same
    // as an empty line.
    if (!lue)
        return std::nullopt;
    // A trailing carriage return is dropped, so a line ending in CR LF gives the same text as one
    // ending in LF.
    if (!ligne.empty() && ligne.back() == '\r')
        ligne.pop_back();
    return QString::fromLocal8Bit(ligne);
}

int changerMotDePasseEnLigne(const Demande &)
{
    MotDePasse motDePasse;
    // The reading and writing functions are handed over as callbacks, and the result of
    // choisirMotDePasse is the exit status.
    return choisirMotDePasse(motDePasse, lireSansEcho, direALaConsole);
}

int reglerCodeHoraireEnLigne(const Demande &demande)
{
    MotDePasse motDePasse;
    // The oui|non value is passed on as typed: the table gives --code-horaire no verifier, so lire
    // does not check it.
    return reglerCodeHoraire(motDePasse, demande.valeur("--code-horaire"), direALaConsole);
}

// A pupil's accessibility settings, in the class folder: those given change, the others stay.
QString eleveAccessibilite(const Demande &demande)
{
    // Both the check and the command use this function, so both see the same cleaned and trimmed
    // name.
    return FichierJoueurs::nomPropre(demande.valeur("--accessibilite")).trimmed();
}

std::optional<QString> verifierAccessibilite(const Demande &demande)
{
    // An empty section means the name cannot be used; the message quotes the length limit.
    if (Accessibilite::section(eleveAccessibilite(demande)).isEmpty())
        return QStringLiteral("--accessibilite attend le nom d'un élève (%1 caractères au plus)")
            .arg(Accessibilite::kLongueurMaxiNom);
    // Each precision given is parsed here inside lire, so a value that does not parse is refused
    // with status 2 before any file is touched.
    if (demande.a("--temps") && !Accessibilite::lireMotTemps(demande.valeur("--temps")))
        return QStringLiteral("--temps attend X1, X1.5, X2, X3, X5, X10 ou SANS-LIMITE");
    if (demande.a("--taille") && !Accessibilite::lireTailleTexte(demande.valeur("--taille")))
        return QStringLiteral("--taille attend 100, 125, 150 ou 200");
    for (const char *option : {"--espace", "--animations"}) {
        if (demande.a(option) && !Accessibilite::lireOuiNon(demande.valeur(option)))
            return QStringLiteral("%1 attend oui ou non").arg(QLatin1String(option));
    }
    return std::nullopt;
}

int accessibiliteEnLigne(const Demande &demande)
{
    const QString eleve = eleveAccessibilite(demande);
    // A file that cannot be read gives a message and status 1, and nothing is written.
    std::optional<ReglagesAccessibilite> reglages = Accessibilite::lire(eleve);
    if (!reglages) {
        direALaConsole(
            QStringLiteral("%1 ne peut pas être lu : ce n'est pas un fichier ordinaire de taille raisonnable.")
                .arg(Accessibilite::kFichier));
        return 1;
    }
    // verifierAccessibilite has already parsed each of these values in lire, so every optional
    // dereferenced here holds a value.
    if (demande.a("--temps"))
        reglages->temps = *Accessibilite::lireMotTemps(demande.valeur("--temps"));
    if (demande.a("--taille"))
        reglages->tailleTexte = *Accessibilite::lireTailleTexte(demande.valeur("--taille"));
    if (demande.a("--espace"))
        reglages->texteEspace = *Accessibilite::lireOuiNon(demande.valeur("--espace"));
    if (demande.a("--animations"))
        reglages->animations = *Accessibilite::lireOuiNon(demande.valeur("--animations"));
    // With no precision given, nothing is written and the present settings are only shown.
    const bool change = demande.a("--temps") || demande.a("--taille") || demande.a("--espace") ||
                        demande.a("--animations");
    if (change) {
        if (const TextFiles::WriteResult ecrit = Accessibilite::ecrire(eleve, *reglages); !ecrit) {
            // The path in the message is Accessibilite::kFichier in the current directory, which
            // is the class folder once it has been entered.
            const QString fichier = QDir::toNativeSeparators(QDir::current().absoluteFilePath(Accessibilite::kFichier));
            direALaConsole(QStringLiteral("Les réglages de %1 n'ont pas été enregistrés. %2")
                               .arg(eleve, TextFiles::whyNotWritten(fichier, ecrit.status)));
            return 1;
        }
    }
    // The summary goes to standard output, whether the settings were changed or only read.
    QTextStream(stdout) << eleve << QStringLiteral(" : ") << Accessibilite::resume(*reglages) << '\n';
    return 0;
}

// Declared here because the table below refers to it, while its body walks that table.
int afficherAide(const Demande &);

int afficherVersion(const Demande &)
{
    // The version is read from the application object that executerCommande built before running
    // this command.
    std::cout << "chiffrix " << QCoreApplication::applicationVersion().toLocal8Bit().constData() << '\n';
    return 0;
}

// One row per option: the reading of the command line and the help are made from this table.
const Option kOptions[] = {
    {.nom = "--classe",
     .argument = "",
     .aide = "travailler dans le dossier de la classe, ~/Chiffrix par défaut (entrée du menu)",
     .genre = Genre::Dossier},
    {.nom = "--dossier-classe",
     .argument = "DOSSIER",
     .aide = "choisir le dossier de la classe, le retenir et y travailler",
     .genre = Genre::Dossier},
    {.nom = "--verifier-quizz",
     .argument = "FICHIER",
     .aide = "dire comment le programme lit un quizz (code 0 s'il peut être joué)",
     .genre = Genre::Commande,
     .executer = verifierQuizzEnLigne,
     .dansLaClasse = true,
     .polices = true},
    {.nom = "--verifier-interros",
     .argument = "FICHIER",
     .aide = "dire comment le programme lit les interros projetées (code 0 si elles peuvent servir)",
     .genre = Genre::Commande,
     .executer = verifierInterrosEnLigne,
     .dansLaClasse = true,
     .polices = true},
    {.nom = "--verifier-dossier",
     .argument = "[DOSSIER]",
     .aide = "dire l'état du dossier de la classe : écriture, verrous, enregistrements en attente (code 0 si "
             "tout va bien)",
     .genre = Genre::Commande,
     .executer = verifierDossier,
     .dansLaClasse = true},
    {.nom = "--bilan",
     .argument = "FICHIER.csv",
     .aide = "écrire le bilan de la classe pour le tableur (code 1 sans historique)",
     .genre = Genre::Commande,
     .executer = bilanEnLigne,
     .dansLaClasse = true},
    {.nom = "--avec-resultat-old",
     .argument = "",
     .aide = "compter aussi l'historique précédent (resultat.old)",
     .genre = Genre::Precision,
     .commande = "--bilan"},
    {.nom = "--fluence",
     .argument = "FICHIER.csv",
     .aide = "écrire ce que chaque élève sait de chaque table, pour le tableur (code 1 sans journal)",
     .genre = Genre::Commande,
     .executer = fluenceEnLigne,
     .dansLaClasse = true},
    {.nom = "--fiche",
     .argument = "MODULE",
     .aide = "écrire une fiche d'exercices : MODULE 1 à 6 (Efficace), 11 à 16 (Rapide) ou 24 (quizz)",
     .genre = Genre::Commande,
     .executer = ficheEnLigne,
     .dansLaClasse = true,
     .polices = true,
     .verifier = verifierFiche},
    {.nom = "--niveau", .argument = "N", .aide = "niveau 1 à 4", .genre = Genre::Precision, .commande = "--fiche"},
    {.nom = "--numero",
     .argument = "K",
     .aide = "la fiche n°K à refaire, 0 à 29998 (sans --numero : une nouvelle fiche)",
     .genre = Genre::Precision,
     .commande = "--fiche"},
    {.nom = "--correction",
     .argument = "",
     .aide = "avec sa correction (page suivante du PDF, fin du texte)",
     .genre = Genre::Precision,
     .commande = "--fiche"},
    {.nom = "--progressive",
     .argument = "",
     .aide = "fiche progressive des niveaux 1 à 4 (modules Rapide)",
     .genre = Genre::Precision,
     .commande = "--fiche"},
    {.nom = "--quizz",
     .argument = "FICHIER.qiz",
     .aide = "le quizz du module 24",
     .genre = Genre::Precision,
     .commande = "--fiche"},
    {.nom = "--pdf",
     .argument = "FICHIER.pdf",
     .aide = "écrire la fiche papier dans ce fichier PDF",
     .genre = Genre::Precision,
     .commande = "--fiche"},
    {.nom = "--texte",
     .argument = "FICHIER.txt",
     .aide = "écrire la fiche de 20 questions dans ce fichier texte (comme fiche.txt)",
     .genre = Genre::Precision,
     .commande = "--fiche"},
    {.nom = "--accessibilite",
     .argument = "ELEVE",
     .aide = "montrer ou changer les réglages d'accessibilité d'un élève (Accessibilite.ini)",
     .genre = Genre::Commande,
     .executer = accessibiliteEnLigne,
     .dansLaClasse = true,
     .verifier = verifierAccessibilite},
    {.nom = "--temps",
     .argument = "FACTEUR",
     .aide = "temps accordé : X1, X1.5, X2, X3, X5, X10 ou SANS-LIMITE (le délai des questions multiplié)",
     .genre = Genre::Precision,
     .commande = "--accessibilite"},
    {.nom = "--taille",
     .argument = "POURCENT",
     .aide = "taille du texte : 100, 125, 150 ou 200",
     .genre = Genre::Precision,
     .commande = "--accessibilite"},
    {.nom = "--espace",
     .argument = "oui|non",
     .aide = "texte espacé (lettres, mots et lignes)",
     .genre = Genre::Precision,
     .commande = "--accessibilite"},
    {.nom = "--animations",
     .argument = "oui|non",
     .aide = "images qui bougent et clignotements",
     .genre = Genre::Precision,
     .commande = "--accessibilite"},
    {.nom = "--mot-de-passe",
     .argument = "",
     .aide = "choisir le mot de passe des enseignants",
     .genre = Genre::Commande,
     .executer = changerMotDePasseEnLigne},
    {.nom = "--code-horaire",
     .argument = "oui|non",
     .aide = "accepter ou non le code horaire à la place du mot de passe",
     .genre = Genre::Commande,
     .executer = reglerCodeHoraireEnLigne},
    {.nom = "--help",
     .argument = "",
     .aide = "afficher cette aide",
     .genre = Genre::Commande,
     .executer = afficherAide},
    {.nom = "--version",
     .argument = "",
     .aide = "afficher la version",
     .genre = Genre::Commande,
     .executer = afficherVersion},
};

// Linear search for an exact name; nullptr when no row matches.
const Option *trouverOption(const QString &nom)
{
    const auto it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                 [&](const Option &o) { return nom == QLatin1String(o.nom); });
    return it == std::end(kOptions) ? nullptr : &*it;
}

// Two spaces of indent, four for a precision, then the name and its argument after one space. For
// example, --niveau gives "    --niveau N", which is 14 characters.
std::string gaucheDeLAide(const Option &option)
{
    const std::string retrait = option.genre == Genre::Precision ? "    " : "  ";
    return retrait + option.nom + (*option.argument ? " " : "") + option.argument;
}

int afficherAide(const Demande &)
{
    // The widest left column across all rows; each description starts two spaces past it. With a
    // widest column of 30, "    --niveau N" is padded with 30 − 14 + 2 = 18 spaces.
    std::size_t largeur = 0;
    for (const Option &option : kOptions)
        largeur = std::max(largeur, gaucheDeLAide(option).size());
    std::cout << "Usage : chiffrix [--classe | --dossier-classe DOSSIER] [COMMANDE]\n"
                 "Maths à Zoum... : programme d'entrainement en mathématiques.\n"
                 "Sans option, Chiffrix ouvre ses fenêtres et travaille dans le dossier courant : il y lit les "
                 "quizz (*.qiz)\net interros.txt, il y écrit l'historique (RESULTAT.MAT) et les réponses des "
                 "élèves.\nAvec --classe ou --dossier-classe, une commande travaille dans le dossier de la classe, "
                 "comme les\nfenêtres : un nom de fichier sans chemin y désigne un fichier de ce dossier. Une "
                 "commande n'ouvre\naucune fenêtre et n'a pas besoin d'écran.\n\nOptions :\n";
    for (const Option &option : kOptions) {
        const std::string gauche = gaucheDeLAide(option);
        std::cout << gauche << std::string(largeur - gauche.size() + 2, ' ') << option.aide << '\n';
    }
    std::cout << "\nUne fiche porte son numéro en haut de la page ; chaque fiche écrite est notée dans « Fiches "
                 "imprimées.txt ».\nAux niveaux 1 à 4, le même module, le même niveau et le même numéro redonnent la "
                 "même fiche.\nUne fiche faite au niveau 0 ou après un changement des paramètres ne se refait, depuis "
                 "la fenêtre,\nqu'avec les mêmes paramètres.\n";
    return 0;
}

// A command line that cannot be followed: one line, exit status 2.
int refuser(const QString &raison)
{
    // Status 2 sets a refused command line apart from status 1, which the commands return when
    // their work fails.
    direALaConsole(QStringLiteral("chiffrix : ") + raison + QStringLiteral(" (chiffrix --help donne les options)"));
    return 2;
}

// Reads the command line against the table: each option known, given once, with its argument;
// one command at most; a precision with its own command. The line that says what does not fit.
std::optional<QString> lire(int argc, char *argv[], Demande &demande, const Option *&commande)
{
    // argv[0] is skipped, so the loop starts at 1.
    for (int i = 1; i < argc; ++i) {
        const QString nom = QString::fromLocal8Bit(argv[i]);
        const Option *option = trouverOption(nom);
        if (!option)
            return QStringLiteral("option inconnue « %1 »").arg(nom);
        // Options are kept in a QMap by name, so a second occurrence is refused rather than
        // allowed to overwrite the first.
        if (demande.options.contains(nom))
            return QStringLiteral("%1 est donnée deux fois").arg(nom);
        QString argument;
        if (*option->argument) {
            // "[DOSSIER]": an argument that may be left out.
            const bool facultatif = option->argument[0] == '[';
            // The next word is taken as the argument unless it begins with "--", so an argument
            // that itself begins with "--" is read as the next option instead.
            const bool suivant = i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0;
            if (!suivant && !facultatif)
                return QStringLiteral("%1 attend %2").arg(nom, QString::fromUtf8(option->argument));
            if (suivant) {
                argument = QString::fromLocal8Bit(argv[++i]);
                // An empty word given as the argument, as with "", is refused even for an optional
                // argument.
                if (argument.isEmpty())
                    return QStringLiteral("%1 attend %2, pas un texte vide")
                        .arg(nom, QString::fromUtf8(option->argument));
            }
        }
        // A second command is refused, and the message names both commands.
        if (option->genre == Genre::Commande) {
            if (commande)
                return QStringLiteral("%1 et %2 ne vont pas ensemble").arg(QString::fromUtf8(commande->nom), nom);
            commande = option;
        }
        demande.options.insert(nom, argument);
    }
    // Checked once all the arguments are read, because the two options may come in either order.
    if (demande.a("--classe") && demande.a("--dossier-classe"))
        return QStringLiteral("--classe et --dossier-classe ne vont pas ensemble");
    // Runs after the whole line is read, so a precision may come before its command; the options
    // are walked in the QMap's key order, which decides which fault is reported first.
    for (auto it = demande.options.cbegin(); it != demande.options.cend(); ++it) {
        const Option *option = trouverOption(it.key());
        // A precision must belong to the command that was chosen: --niveau beside --bilan, or with
        // no command at all, is refused.
        if (option->genre == Genre::Precision && (!commande || std::strcmp(commande->nom, option->commande) != 0))
            return QStringLiteral("%1 ne sert qu'avec %2").arg(it.key(), QString::fromUtf8(option->commande));
        // A folder option beside a command that does not work in the class folder is refused, for
        // example --classe --mot-de-passe.
        if (option->genre == Genre::Dossier && commande && !commande->dansLaClasse)
            return QStringLiteral("%1 ne sert pas avec %2").arg(it.key(), QString::fromUtf8(commande->nom));
    }
    // The command's own check runs last, and its line becomes the refusal.
    if (commande && commande->verifier)
        return commande->verifier(demande);
    return std::nullopt;
}

// Chosen on the command line, the folder is checked and kept before anything else (no screen is
// needed for a technician to set it); the program then works there. A relative name is taken from
// the directory where the command was typed.
std::optional<QString> choisirDossierClasse(const QString &nom)
{
    // A relative name is resolved against the current directory, before any folder has been
    // entered.
    const QString dossier = QDir(nom).absolutePath();
    // The folder is kept only after it has been entered successfully, so a folder that cannot be
    // entered is not written to the settings.
    if (auto erreur = Folders::entrerDansDossierClasse(dossier, Folders::exemples(), Folders::Exemples::SiChoisi))
        return erreur;
    // If the settings cannot be written, the message gives the settings file's path.
    if (!Folders::retenirDossierClasse(dossier))
        return QStringLiteral("Chiffrix ne peut pas retenir le dossier de la classe dans ses réglages (%1).")
            .arg(QDir::toNativeSeparators(Reglages::cheminParDefaut()));
    return std::nullopt;
}

std::optional<QString> entrerDansLaClasse(const Demande &demande)
{
    if (demande.a("--dossier-classe"))
        return choisirDossierClasse(demande.valeur("--dossier-classe"));
    // --classe uses the folder already kept in the settings.
    if (demande.a("--classe"))
        return Folders::entrerDansDossierClasse(Folders::dossierClasse(), Folders::exemples(),
                                                Folders::Exemples::SiCree);
    return std::nullopt;
}

// A command measures or paints texts with the fonts of the windows, on no screen.
std::unique_ptr<QCoreApplication> applicationSansEcran(Demande &demande, bool polices)
{
    // A command that neither measures nor paints text gets a QCoreApplication, with no fonts and
    // no display.
    if (!polices)
        return std::make_unique<QCoreApplication>(demande.argc, demande.argv);
    // The offscreen platform is set only when the environment does not already name one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on the session (no runtime folder...) would mix with the report: only errors go out.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &contexte, const QString &texte) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << qFormatLogMessage(type, contexte, texte).toLocal8Bit().constData() << '\n';
    });
    auto application = std::make_unique<QGuiApplication>(demande.argc, demande.argv);
    // The font substitutions are installed once the application object exists.
    installerSubstitutionsPolices();
    return application;
}

int executerCommande(const Option &commande, Demande &demande)
{
    // The application lives until the command returns and is destroyed when this function ends.
    const auto application = applicationSansEcran(demande, commande.polices);
    // A folder that cannot be entered gives status 1, and the command does not run.
    if (const auto erreur = entrerDansLaClasse(demande)) {
        direALaConsole(*erreur);
        return 1;
    }
    return commande.executer(demande);
}

} // namespace

std::optional<int> executerLigneDeCommande(int argc, char *argv[], Demarrage &demarrage)
{
    // With no argument, the caller opens the windows in the current directory.
    if (argc < 2)
        return std::nullopt;
    // argc and argv are kept because the application objects built later take them.
    Demande demande{argc, argv, {}};
    const Option *commande = nullptr;
    // A refused line ends the program with status 2.
    if (const auto refus = lire(argc, argv, demande, commande))
        return refuser(*refus);
    if (commande)
        return executerCommande(*commande, demande);
    // Only where to work: the windows open there.
    if (demande.a("--dossier-classe")) {
        // This application object exists only while the folder is chosen and is destroyed before
        // returning.
        QCoreApplication application(demande.argc, demande.argv); // where the program is, hence its samples
        if (const auto erreur = choisirDossierClasse(demande.valeur("--dossier-classe"))) {
            direALaConsole(*erreur);
            return 1;
        }
    }
    // --classe is not entered here; it is only passed on so that start-up works in the kept
    // folder.
    demarrage.dansDossierClasse = demande.a("--classe");
    // std::nullopt tells the caller to go on and open the windows.
    return std::nullopt;
}
