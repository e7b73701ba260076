/*
 * Checks and stores the teacher's password and the hourly-code switch in an ini settings file read
 * through QSettings. Every reading goes through fichierSain, which refuses a file that is not a
 * regular, printable UTF-8 file of well-shaped lines. reglages then opens the file, or returns
 * nothing, and every caller takes nothing as damaged settings. reglageStocke turns the three
 * stored keys into a checked setting, and etat, accepte and changer build on it. The free
 * functions at the end serve the command line: they return exit statuses and report through the
 * given callbacks.
 */
#include "dialogs/mot_de_passe.h"

#include "shell/platform/textfiles.h"
#include "shell/reglages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUtf8StringView>

#include <algorithm>

namespace {

// Keys of the settings; changer writes the salt, digest and length together, and reglageStocke
// reads them together.
const QString kSel = QStringLiteral("motDePasse/sel");
const QString kEmpreinte = QStringLiteral("motDePasse/empreinte");
const QString kLongueur = QStringLiteral("motDePasse/longueur");
const QString kCodeHoraire = QStringLiteral("motDePasse/codeHoraire");

// The salt bytes come first, then the UTF-8 bytes of the password, so the same password under two
// salts gives two digests.
QByteArray empreinte(const QByteArray &sel, const QString &motDePasse)
{
    return QCryptographicHash::hash(sel + motDePasse.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray nouveauSel()
{
    // Sixteen bytes, each drawn on its own from the system generator in the range 0 to 255.
    QByteArray sel(16, '\0');
    for (char &octet : sel)
        octet = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return sel;
}

} // namespace

MotDePasse::MotDePasse(QString fichierReglages) : fichier_(std::move(fichierReglages)) {}

QString MotDePasse::defaut() { return QStringLiteral("pivert"); }

QString MotDePasse::chemin() const
{
    // An empty path, the constructor's default, means the user's own settings file.
    if (!fichier_.isEmpty())
        return fichier_;
    return Reglages::cheminParDefaut();
}

bool MotDePasse::fichierSain() const
{
    // Read through the safe reader first: a FIFO or a device in its place never blocks the settings.
    if (!Reglages::fichierUtilisable(chemin()))
        return false;
    const TextFiles::ReadResult lu = TextFiles::readRegularFile(chemin(), Reglages::kTailleMaxi);
    // A missing file counts as sound: with no keys stored, the default password holds.
    if (lu.status == TextFiles::ReadStatus::Missing)
        return true;
    if (!lu.ok())
        return false;
    // The settings are written as UTF-8 text: other bytes mean that the file was damaged.
    const bool controle = std::any_of(lu.bytes.begin(), lu.bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters other than tab, carriage return and line feed, and DEL, mark the file
        // as damaged.
        return (u < 32 && c != '\t' && c != '\r' && c != '\n') || u == 127;
    });
    if (controle || !QUtf8StringView(lu.bytes).isValidUtf8())
        return false;
    // Every line as QSettings writes it: a section, a key and its value, or a comment. QSettings
    // reports a misshapen line only to the first reader of the file in a run (it keeps the file's
    // contents for the next ones), so the shape is checked here, the same way at every reading.
    const QList<QByteArray> lignes = lu.bytes.split('\n');
    // One line that is not empty, a comment, a bracketed section or a key line with an equals sign
    // makes the whole file unsound.
    return std::all_of(lignes.begin(), lignes.end(), [](const QByteArray &ligne) {
        const QByteArray l = ligne.trimmed();
        return l.isEmpty() || l.startsWith(';') || l.startsWith('#') || (l.startsWith('[') && l.endsWith(']')) ||
               (!l.startsWith('[') && l.contains('='));
    });
}

std::unique_ptr<QSettings> MotDePasse::reglages() const
{
    if (!fichierSain())
        return nullptr;
    return Reglages::ouvrir(chemin());
}

std::optional<ReglageMotDePasse> lireReglageMotDePasse(const QString &sel, const QString &empreinte,
                                                       const QString &longueur)
{
    // Exactly 64 hexadecimal digits, the length of a SHA-256 digest written in hex.
    static const QRegularExpression hexadecimal(QStringLiteral("^[0-9a-fA-F]{64}$"));
    bool nombre = false;
    const qlonglong n = longueur.trimmed().toLongLong(&nombre);
    // The length is trimmed before parsing, so " 6 " reads as 6; 0, a negative value or more than
    // kLongueurMaxiMotDePasse is refused.
    if (!nombre || n < 1 || n > kLongueurMaxiMotDePasse || !hexadecimal.match(empreinte).hasMatch())
        return std::nullopt;
    const auto decode = QByteArray::fromBase64Encoding(sel.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // A salt that decodes to no bytes, or that fails isSimpleText, is refused like a salt that is
    // not Base64.
    if (!decode || decode.decoded.isEmpty() || !sel.isSimpleText())
        return std::nullopt;
    return ReglageMotDePasse{decode.decoded, QByteArray::fromHex(empreinte.toLatin1()), static_cast<qsizetype>(n)};
}

namespace {

// The stored setting when it is whole; `endommage` tells a damaged one from none at all.
std::optional<ReglageMotDePasse> reglageStocke(QSettings &r, bool &endommage)
{
    endommage = false;
    // The setting is "none" only when all three keys are absent; a missing key reads as an empty
    // string, fails the checks and so counts as damaged.
    if (!r.contains(kSel) && !r.contains(kEmpreinte) && !r.contains(kLongueur))
        return std::nullopt;
    auto reglage = lireReglageMotDePasse(r.value(kSel).toString(), r.value(kEmpreinte).toString(),
                                         r.value(kLongueur).toString());
    endommage = !reglage;
    return reglage;
}

} // namespace

MotDePasse::Etat MotDePasse::etat() const
{
    const auto r = reglages();
    // Settings that cannot be opened count as damaged, just like a malformed stored value.
    if (!r)
        return Etat::Endommage;
    bool endommage = false;
    const bool choisi = reglageStocke(*r, endommage).has_value();
    return endommage ? Etat::Endommage : choisi ? Etat::Choisi : Etat::ParDefaut;
}

QString MotDePasse::messageEndommage()
{
    return QStringLiteral("Le réglage du mot de passe est endommagé : aucun mot de passe n'est accepté.\n"
                          "Pour en choisir un nouveau, tapez dans un terminal : chiffrix --mot-de-passe");
}

bool MotDePasse::accepte(const QString &tape) const
{
    const auto r = reglages();
    if (!r)
        return false;
    bool endommage = false;
    const std::optional<ReglageMotDePasse> reglage = reglageStocke(*r, endommage);
    if (endommage)
        return false;
    // With no stored password the first six characters, lowered, are compared with "pivert":
    // "PIVERTxyz" is accepted and "piver" is not.
    if (!reglage)
        return tape.size() >= defaut().size() && tape.left(defaut().size()).toLower() == defaut();
    // Only the first longueur characters are lowered and hashed with the stored salt: with a
    // stored length of 5, "Abcdefgh" is checked as "abcde".
    return tape.size() >= reglage->longueur &&
           empreinte(reglage->sel, tape.left(reglage->longueur).toLower()) == reglage->empreinte;
}

bool MotDePasse::changer(const QString &nouveau)
{
    // Lowered before any check, so the stored length and digest match what accepte computes from
    // the typed text.
    const QString motDePasse = nouveau.toLower();
    if (motDePasse.trimmed().isEmpty() || motDePasse.size() > kLongueurMaxiMotDePasse)
        return false;
    const QByteArray sel = nouveauSel();
    // A damaged file is replaced whole by the new setting.
    if (etat() == Etat::Endommage && QFileInfo::exists(chemin()) && !QFile::remove(chemin()))
        return false;
    // reglages refuses a damaged file, which is why that file is removed first; when opening still
    // fails here, nothing is written.
    const auto propre = reglages();
    if (!propre)
        return false;
    propre->setValue(kSel, QString::fromLatin1(sel.toBase64()));
    propre->setValue(kEmpreinte, QString::fromLatin1(empreinte(sel, motDePasse).toHex()));
    // The length of the lowered password in QString units, the same unit that accepte passes to
    // left.
    propre->setValue(kLongueur, motDePasse.size());
    return Reglages::synchroniser(*propre);
}

bool MotDePasse::codeHoraireActif() const
{
    // With damaged settings the hourly code stays on: it is then the teacher's only way in.
    const auto r = reglages();
    // When the key is absent, the switch reads as on.
    return !r || r->value(kCodeHoraire, true).toBool();
}

bool MotDePasse::activerCodeHoraire(bool actif)
{
    const auto r = reglages();
    if (!r)
        return false;
    r->setValue(kCodeHoraire, actif);
    return Reglages::synchroniser(*r);
}

QString codeHoraire(const QDateTime &moment)
{
    // Two digits each with leading zeros: day 9 at hour 8 gives "0908".
    return QStringLiteral("%1%2")
        .arg(moment.date().day(), 2, 10, QLatin1Char('0'))
        .arg(moment.time().hour(), 2, 10, QLatin1Char('0'));
}

bool entreeAcceptee(const MotDePasse &motDePasse, const QString &tape, const QDateTime &moment)
{
    if (motDePasse.accepte(tape))
        return true;
    // The password is tried first, and the switch is read only when it fails; characters after the
    // fourth never matter for the code.
    return motDePasse.codeHoraireActif() && tape.left(4) == codeHoraire(moment);
}

int choisirMotDePasse(MotDePasse &motDePasse, const std::function<std::optional<QString>(const QString &)> &lire,
                      const std::function<void(const QString &)> &dire)
{
    const QString rienLu = QStringLiteral("Aucun mot de passe lu (fin de l'entrée, ou pas de terminal pour le taper) : "
                                          "rien n'est changé.");
    // Each refusal returns 1 and leaves the stored setting unchanged; only a successful changer
    // gives 0.
    const std::optional<QString> premier = lire(QStringLiteral("Nouveau mot de passe : "));
    if (!premier) {
        dire(rienLu);
        return 1;
    }
    // Checked before the second prompt, so a blank or overlong entry is refused without asking
    // twice; changer repeats these checks on the lowered text.
    if (premier->trimmed().isEmpty()) {
        dire(QStringLiteral("Le mot de passe ne peut pas être vide ni fait de blancs : rien n'est changé."));
        return 1;
    }
    if (premier->size() > kLongueurMaxiMotDePasse) {
        dire(QStringLiteral("Le mot de passe ne peut pas dépasser %1 caractères : rien n'est changé.")
                 .arg(kLongueurMaxiMotDePasse));
        return 1;
    }
    const std::optional<QString> second = lire(QStringLiteral("Le même, une seconde fois : "));
    if (!second) {
        dire(rienLu);
        return 1;
    }
    // Compared in lower case because case never matters for the stored password: "Pivert" and
    // "pIVERT" agree.
    if (premier->toLower() != second->toLower()) {
        dire(QStringLiteral("Les deux mots de passe diffèrent : rien n'est changé."));
        return 1;
    }
    if (!motDePasse.changer(*premier)) {
        dire(QStringLiteral("Le mot de passe n'a pas pu être enregistré."));
        return 1;
    }
    dire(QStringLiteral("Mot de passe enregistré."));
    return 0;
}

int reglerCodeHoraire(MotDePasse &motDePasse, const QString &choix, const std::function<void(const QString &)> &dire)
{
    const QString c = choix.toLower();
    // The choice is case-insensitive; a wrong word returns 2, distinct from the 1 of a failed
    // write.
    if (c != QStringLiteral("oui") && c != QStringLiteral("non")) {
        dire(QStringLiteral("Utilisation : chiffrix --code-horaire oui|non"));
        return 2;
    }
    if (!motDePasse.activerCodeHoraire(c == QStringLiteral("oui"))) {
        dire(QStringLiteral("Le réglage n'a pas pu être enregistré."));
        return 1;
    }
    dire(c == QStringLiteral("oui") ? QStringLiteral("Le code horaire ouvre les paramètres.")
                                    : QStringLiteral("Le code horaire n'ouvre plus les paramètres."));
    return 0;
}
