#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSettings;

// The teacher's password, kept in the settings of Chiffrix as a salted SHA-256 hash (never in
// the clear), and the switch of the hourly code. Without a stored password the default one holds.
// Case never matters: the password is stored and checked in lower case.
class MotDePasse {
public:
    // `fichierReglages`: an ini file to use instead of the user's settings of Chiffrix.
    explicit MotDePasse(QString fichierReglages = {});

    static QString defaut(); // "pivert"

    // The stored setting: none (the default password holds), whole, or damaged (a setting
    // that cannot be read, a length, salt or digest out of shape). A damaged setting accepts no
    // password at all, never the default one.
    enum class Etat { ParDefaut, Choisi, Endommage };
    Etat etat() const;
    // What the dialog says when the setting is damaged: the command that sets a new password.
    static QString messageEndommage();

    // The first N characters typed, in any case, against the password of N characters;
    // characters after the N-th are ignored.
    bool accepte(const QString &tape) const;
    // A new salt and the hash of `nouveau`; refuses an empty password or one of blanks only.
    bool changer(const QString &nouveau);

    // Whether the hourly code opens the dialog too (on unless the teacher turned it off).
    bool codeHoraireActif() const;
    bool activerCodeHoraire(bool actif);

private:
    QString chemin() const;
    // Missing, or a regular file of text: a settings file that QSettings may read.
    bool fichierSain() const;
    // Nothing when the settings file is damaged.
    std::unique_ptr<QSettings> reglages() const;
    QString fichier_;
};

// Day of the month then hour of the day, two digits each ("0514" on the 5th at 14:xx).
QString codeHoraire(const QDateTime &moment);

// The three values of a stored password as the settings hold them, checked.
struct ReglageMotDePasse {
    QByteArray sel;
    QByteArray empreinte;
    qsizetype longueur = 0;
};
// Nothing when the values are out of shape: a length that is not a whole number from 1 to
// kLongueurMaxi, a salt that is not Base64, a digest that is not 64 hexadecimal digits.
std::optional<ReglageMotDePasse> lireReglageMotDePasse(const QString &sel, const QString &empreinte,
                                                       const QString &longueur);
inline constexpr qsizetype kLongueurMaxiMotDePasse = 256;

// Both accepted entries: the password, or the hourly code in the first four characters
// (when it is switched on).
bool entreeAcceptee(const MotDePasse &motDePasse, const QString &tape, const QDateTime &moment);

// The command-line choice of a new password: asked twice through `lire` (a prompt gives the line
// typed, or nothing at the end of the input), stored when both agree. Messages go to `dire`.
// Returns the exit status of the program.
int choisirMotDePasse(MotDePasse &motDePasse, const std::function<std::optional<QString>(const QString &)> &lire,
                      const std::function<void(const QString &)> &dire);
// "oui" or "non" switches the hourly code on or off; anything else is refused.
int reglerCodeHoraire(MotDePasse &motDePasse, const QString &choix, const std::function<void(const QString &)> &dire);
