#pragma once

#include <QString>
#include <optional>

// Every box carries one: a pupil who reads slowly, or not at all, tells them apart by it.
enum class Icone { Information, Question, Avertissement, Erreur };
enum class Boutons { Ok, OuiNon, OkAnnuler };
enum class Reponse { Ok, Oui, Non, Annuler };

// Every modal message, question and input box of chiffrix goes through this interface,
// so tests can script the answers and read what a pupil would have seen.
class Messages {
public:
    virtual ~Messages() = default;

    // An empty title means the program's own title.
    virtual Reponse message(const QString &texte, Icone icone, Boutons boutons = Boutons::Ok,
                            const QString &titre = {}) = 0;
    // The text typed, or nothing when the box was cancelled.
    virtual std::optional<QString> askText(const QString &invite, const QString &titre = {},
                                           const QString &defaut = {}) = 0;
    // The folder chosen in the folder box, or nothing when it was cancelled.
    virtual std::optional<QString> chooseFolder(const QString &titre, const QString &depart) = 0;
    virtual void beep() = 0;

    bool question(const QString &texte, const QString &titre = {})
    {
        return message(texte, Icone::Question, Boutons::OuiNon, titre) == Reponse::Oui;
    }
};

class QMessageBox;
// A short message makes a narrow box, whose title the window manager cuts ("C... ix"): the box is
// made at least as wide as its title, with room for the title bar's icon and buttons.
inline constexpr int kMargeTitre = 160; // pixels
void elargirPourLeTitre(QMessageBox &boite);

// The real boxes: QMessageBox, QInputDialog and QFileDialog, parented to the active window.
class MessageBoxes final : public Messages {
public:
    explicit MessageBoxes(QString titreProgramme) : titreProgramme_(std::move(titreProgramme)) {}
    Reponse message(const QString &texte, Icone icone, Boutons boutons, const QString &titre) override;
    std::optional<QString> askText(const QString &invite, const QString &titre, const QString &defaut) override;
    std::optional<QString> chooseFolder(const QString &titre, const QString &depart) override;
    void beep() override;

private:
    QString titreOuProgramme(const QString &titre) const { return titre.isEmpty() ? titreProgramme_ : titre; }
    QString titreProgramme_;
};
