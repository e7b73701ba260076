/*
 * Builds the whole program for the benchmarks, with the main window started and shown. Silent
 * message boxes and launcher stand in for the real ones, and a modal runner shows then closes a
 * window. With these, windows can open and close without anyone at the keyboard.
 */
#include "bench/programme_banc.h"

#include "app/enregistrement.h"
#include "app/form_chiffrix.h"
#include "shell/platform/nombres.h"

#include <QCoreApplication>
#include <QDialog>

namespace {

class MessagesMuets final : public Messages {
public:
    Reponse message(const QString &, Icone, Boutons boutons, const QString &) override
    {
        // Answers without showing anything: Ok for Ok, No for yes/no, Cancel otherwise; prompts
        // for text or folders return nothing.
        return boutons == Boutons::Ok ? Reponse::Ok : boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Annuler;
    }
    std::optional<QString> askText(const QString &, const QString &, const QString &) override { return {}; }
    std::optional<QString> chooseFolder(const QString &, const QString &) override { return {}; }
    void beep() override {}
};

class LanceurMuet final : public Launcher {
public:
    void openTextFile(const QString &) override {}
    void startCalculator() override {}
    void openDocument(const QString &) override {}
};

} // namespace

ProgrammeBanc::ProgrammeBanc(WindowRegistry::ModalRunner montrerModale)
    : messages_(std::make_unique<MessagesMuets>()),
      lanceur_(std::make_unique<LanceurMuet>()), contexte_{hasard, horloge,    *messages_, *lanceur_,
                                                           etat,   parametres, windows,    Nombres::separateurSysteme()}
{
    etat.Nom_Joueur[1] = QStringLiteral("Banc");
    // The context and modal runner are installed before the windows are registered and the main
    // window is created.
    windows.setContext(&contexte_);
    windows.setModalRunner(std::move(montrerModale));
    registerWindows(windows);
    principale_ = windows.get<Form_Chiffrix>(WindowId::Chiffrix);
    principale_->demarrer();
    principale_->show();
}

void traiterEvenements()
{
    QCoreApplication::processEvents();
    // processEvents called outside an event loop does not run deleteLater deletions, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void montrerPuisFermer(QWidget *fenetre)
{
    fenetre->show();
    traiterEvenements();
    // Dialogs end by rejection, as with Cancel; other windows are closed.
    if (auto *dialogue = qobject_cast<QDialog *>(fenetre))
        dialogue->reject();
    else
        fenetre->close();
    traiterEvenements();
}
