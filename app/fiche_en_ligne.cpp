/*
 * Writes a worksheet from command-line options with no window. demandeFiche reads the options and
 * verifierDemandeFiche returns the first rule they break. ecrireFicheEnLigne, called only once
 * that check has passed, builds a ContexteFiche with console messages and fresh state at the
 * requested level. It then writes the PDF and/or text file and lists the sheet, and each write and
 * the listing rebuild the module's source through ecrireAvecSource from one sheet number and
 * level.
 */
#include "app/fiche_en_ligne.h"

#include "efficace/fiches_efficace.h"
#include "levels/appliquer_niveau.h"
#include "quizz/charger_quizz.h"
#include "quizz/fiches_quizz.h"
#include "quizz/form_quizz.h"
#include "rapide/fiches_rapide.h"
#include "shell/app_context.h"
#include "shell/catalogue.h"
#include "shell/etat_partage.h"
#include "shell/parametres_exercice.h"
#include "shell/platform/clock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/nombres.h"
#include "shell/platform/random.h"
#include "shell/window_registry.h"
#include "worksheets/fiches.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <functional>
#include <iostream>
#include <memory>

namespace {

// No one answers at a terminal: a message goes to the error output, a question gets No.
class MessagesConsole final : public Messages {
public:
    Reponse message(const QString &texte, Icone, Boutons boutons, const QString &) override
    {
        std::cerr << texte.toLocal8Bit().constData() << '\n';
        // Only a plain Ok message gets Ok; any question, whatever its buttons, is answered Non.
        return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Non;
    }
    // No text or folder can be asked for, so both return nothing, as a cancelled dialog would.
    std::optional<QString> askText(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return {}; }
    void beep() override {}
};

std::optional<int> entier(const QString &texte)
{
    bool ok = false;
    const int n = texte.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::optional<int> moduleAFiches(const QString &texte)
{
    const auto numero = entier(texte);
    const Module *module = numero ? moduleNumero(*numero) : nullptr;
    // An unknown number, a non-number or a Tatonner module all give nothing.
    if (!module || module->famille == Famille::Tatonner)
        return std::nullopt;
    return numero;
}

// Everything the module's generators read, for one sheet, with no window.
struct ContexteFiche {
    SystemRandom hasard;
    SystemClock horloge;
    MessagesConsole messages;
    DesktopLauncher lanceur; // never called: nothing is opened from the command line
    EtatPartage etat;
    Parametres_Exercice parametres;
    WindowRegistry fenetres;
    // Built from the members above it, which are constructed first in declaration order, so ctx
    // must stay declared after all of them.
    AppContext ctx{hasard, horloge, messages, lanceur, etat, parametres, fenetres, Nombres::separateurSysteme()};

    // The module at `niveau`, as the level chooser applies it.
    ContexteFiche(int module, qint16 niveau)
    {
        etat.No_Module = module;
        appliquerNiveau(ctx, niveau);
    }
};

// Writes one file: every file of a sheet is drawn anew from the sheet's number, on a source of its own.
using Ecriture = std::function<bool(const SourceFiche &source)>;

bool ecrireAvecSource(ContexteFiche &c, const DemandeFiche &demande, qint16 niveau, const Quizz &quizz,
                      const Ecriture &ecrire)
{
    const int module = c.etat.No_Module;
    appliquerNiveau(c.ctx, niveau); // a progressive sheet left the level at 4
    const Module *ligne = moduleNumero(module);
    // Rapide modules get a source that reads and changes the current level through ctx, for
    // progressive sheets. Efficace ones receive the level as text. Any other family reaching here
    // takes the quizz path, named from the quizz file's name.
    if (ligne->famille == Famille::Rapide) {
        const SourceRapide source(c.ctx,
                                  SourceRapide::Partie{module, [&c] { return c.etat.Niveau_Actuel; },
                                                       [&c](qint16 n) { appliquerNiveau(c.ctx, n); }},
                                  demande.progressive ? TypeFiche::Progressive : TypeFiche::Rapide);
        return ecrire(source.source());
    }
    if (ligne->famille == Famille::Efficace)
        return ecrire(sourceEfficace(c.ctx, module, [niveau] { return QString::number(niveau); }));
    return ecrire(sourceQuizz(c.ctx, quizz, Form_Quizz::nomQuizz(QFileInfo(demande.quizz).fileName()), niveau));
}

QString chemin(const QString &fichier) { return QDir::toNativeSeparators(QFileInfo(fichier).absoluteFilePath()); }

} // namespace

DemandeFiche demandeFiche(const QMap<QString, QString> &options)
{
    DemandeFiche demande;
    demande.module = options.value(QStringLiteral("--fiche"));
    demande.niveau = options.value(QStringLiteral("--niveau"));
    // --numero is stored only when present, so an absent option is told apart from an empty one.
    if (options.contains(QStringLiteral("--numero")))
        demande.numero = options.value(QStringLiteral("--numero"));
    demande.correction = options.contains(QStringLiteral("--correction"));
    demande.progressive = options.contains(QStringLiteral("--progressive"));
    demande.quizz = options.value(QStringLiteral("--quizz"));
    demande.pdf = options.value(QStringLiteral("--pdf"));
    demande.texte = options.value(QStringLiteral("--texte"));
    return demande;
}

std::optional<QString> verifierDemandeFiche(const DemandeFiche &demande)
{
    // Rules are tried in order and only the first broken one is reported.
    const auto module = moduleAFiches(demande.module);
    if (!module)
        return QStringLiteral("--fiche attend un module qui a des fiches : 1 à 6, 11 à 16 ou 24 (quizz), pas « %1 »")
            .arg(demande.module);
    const auto niveau = entier(demande.niveau);
    // Without --progressive a level in 1..4 is required; with it the level may be left out, but
    // one that is given must still be in range.
    if (!demande.progressive && (!niveau || *niveau < 1 || *niveau > 4))
        return QStringLiteral("--fiche attend --niveau N, de 1 à 4");
    if (demande.numero) {
        const auto numero = entier(*demande.numero);
        if (!numero || *numero < 0 || *numero > kNumeroFicheMaxi)
            return QStringLiteral("--numero attend le numéro d'une fiche, de 0 à %1").arg(kNumeroFicheMaxi);
    }
    const bool rapide = moduleNumero(*module)->famille == Famille::Rapide;
    if (demande.progressive && !rapide)
        return QStringLiteral("--progressive ne sert qu'avec les modules 11 à 16");
    if (demande.progressive && !demande.niveau.isEmpty() && (!niveau || *niveau < 1 || *niveau > 4))
        return QStringLiteral("--fiche attend --niveau N, de 1 à 4");
    // Passes only when both sides agree: a quizz file is given exactly when the module is
    // kModuleQuizz.
    if ((*module == kModuleQuizz) != !demande.quizz.isEmpty())
        return QStringLiteral("--quizz FICHIER.qiz va avec le module 24, et lui seul");
    if (demande.pdf.isEmpty() && demande.texte.isEmpty())
        return QStringLiteral("--fiche attend --pdf FICHIER.pdf ou --texte FICHIER.txt");
    // Compared as absolute paths, so two spellings of one file are caught.
    if (!demande.pdf.isEmpty() && !demande.texte.isEmpty() &&
        QFileInfo(demande.pdf).absoluteFilePath() == QFileInfo(demande.texte).absoluteFilePath())
        return QStringLiteral("--pdf et --texte nomment le même fichier");
    return std::nullopt;
}

int ecrireFicheEnLigne(const DemandeFiche &demande)
{
    // The optionals are dereferenced unchecked: verifierDemandeFiche must have returned nothing
    // for this demande.
    const int module = *moduleAFiches(demande.module);
    // A progressive sheet runs from level 1 to 4, whatever level is given.
    const qint16 niveau = demande.progressive ? 1 : static_cast<qint16>(*entier(demande.niveau));
    ContexteFiche c(module, niveau);
    Quizz quizz;
    if (module == kModuleQuizz) {
        bool lisible = false;
        quizz = lireFichierQuizz(demande.quizz, &lisible);
        // An unreadable quizz, or one with fewer than two questions, stops everything with status
        // 1 before any file is written.
        if (!lisible || quizz.Nb_Questions < 2) {
            std::cerr << QStringLiteral("Le quizz « %1 » ne peut pas servir : il faut un fichier lisible d'au moins "
                                        "deux questions (chiffrix --verifier-quizz %1 dit pourquoi).")
                             .arg(demande.quizz)
                             .toLocal8Bit()
                             .constData()
                      << '\n';
            return 1;
        }
    }
    // One number for the whole run, so the PDF, the text file and the listing all draw the same
    // sheet.
    const int numero = demande.numero ? *entier(*demande.numero) : tirerNumeroFiche(c.hasard);
    QTextStream sortie(stdout);
    const auto ecrire = [&](const QString &fichier, auto &&ecrireFichier) {
        // An output option left empty is skipped and counts as success.
        if (fichier.isEmpty())
            return true;
        const bool ecrit = ecrireAvecSource(c, demande, niveau, quizz, [&](const SourceFiche &source) {
            return ecrireFichier(source, numero, demande.correction, fichier);
        });
        if (!ecrit)
            std::cerr << QStringLiteral("Le fichier « %1 » n'a pas pu être écrit.")
                             .arg(chemin(fichier))
                             .toLocal8Bit()
                             .constData()
                      << '\n';
        else
            sortie << QStringLiteral("Fiche n°%1 écrite dans %2\n").arg(numero).arg(chemin(fichier));
        return ecrit;
    };
    // Short-circuits: when the PDF fails, the text file is not attempted and the sheet is not
    // listed.
    if (!ecrire(demande.pdf, ecrireFichePdf) || !ecrire(demande.texte, ecrireFicheTexte))
        return 1;
    // The success lines reach stdout before the listing may write to stderr.
    sortie.flush();
    EnAttente::Resultat liste;
    // The listing draws the sheet once more from the same number; if it fails, the run also ends
    // with status 1, after the files were written.
    ecrireAvecSource(c, demande, niveau, quizz, [&](const SourceFiche &source) {
        liste = listerFiche(c.horloge.now(), source, numero);
        return bool(liste);
    });
    if (!liste) {
        std::cerr << messageFicheNonNotee(numero, liste).toLocal8Bit().constData() << '\n';
        return 1;
    }
    return 0;
}
