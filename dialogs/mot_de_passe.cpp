#include "dialogs/mot_de_passe.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSettings>

namespace {

const QString kSel = QStringLiteral("motDePasse/sel");
const QString kEmpreinte = QStringLiteral("motDePasse/empreinte");
const QString kLongueur = QStringLiteral("motDePasse/longueur");
const QString kCodeHoraire = QStringLiteral("motDePasse/codeHoraire");

QByteArray empreinte(const QByteArray &sel, const QString &motDePasse)
{
    return QCryptographicHash::hash(sel + motDePasse.toUtf8(), QCryptographicHash::Sha256);
}

QByteArray nouveauSel()
{
    QByteArray sel(16, '\0');
    for (char &octet : sel)
        octet = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return sel;
}

} // namespace

MotDePasse::MotDePasse(QString fichierReglages) : fichier_(std::move(fichierReglages)) {}

QString MotDePasse::defaut() { return QStringLiteral("pivert"); }

std::unique_ptr<QSettings> MotDePasse::reglages() const
{
    if (fichier_.isEmpty())
        return std::make_unique<QSettings>(QStringLiteral("Chiffrix"), QStringLiteral("Chiffrix"));
    return std::make_unique<QSettings>(fichier_, QSettings::IniFormat);
}

bool MotDePasse::accepte(const QString &tape) const
{
    const auto r = reglages();
    const QByteArray attendue = QByteArray::fromHex(r->value(kEmpreinte).toString().toLatin1());
    const QByteArray sel = QByteArray::fromBase64(r->value(kSel).toString().toLatin1());
    const qsizetype longueur = r->value(kLongueur, 0).toLongLong();
    if (attendue.isEmpty() || longueur <= 0)
        return tape.size() >= defaut().size() && tape.left(defaut().size()).toLower() == defaut();
    return tape.size() >= longueur && empreinte(sel, tape.left(longueur).toLower()) == attendue;
}

bool MotDePasse::changer(const QString &nouveau)
{
    const QString motDePasse = nouveau.toLower();
    if (motDePasse.isEmpty())
        return false;
    const QByteArray sel = nouveauSel();
    const auto r = reglages();
    r->setValue(kSel, QString::fromLatin1(sel.toBase64()));
    r->setValue(kEmpreinte, QString::fromLatin1(empreinte(sel, motDePasse).toHex()));
    r->setValue(kLongueur, motDePasse.size());
    r->sync();
    return r->status() == QSettings::NoError;
}

bool MotDePasse::codeHoraireActif() const { return reglages()->value(kCodeHoraire, true).toBool(); }

bool MotDePasse::activerCodeHoraire(bool actif)
{
    const auto r = reglages();
    r->setValue(kCodeHoraire, actif);
    r->sync();
    return r->status() == QSettings::NoError;
}

QString codeHoraire(const QDateTime &moment)
{
    return QStringLiteral("%1%2").arg(moment.date().day(), 2, 10, QLatin1Char('0')).arg(moment.time().hour(), 2, 10, QLatin1Char('0'));
}

bool entreeAcceptee(const MotDePasse &motDePasse, const QString &tape, const QDateTime &moment)
{
    if (motDePasse.accepte(tape))
        return true;
    return motDePasse.codeHoraireActif() && tape.left(4) == codeHoraire(moment);
}

int choisirMotDePasse(MotDePasse &motDePasse, const std::function<std::optional<QString>(const QString &)> &lire,
                      const std::function<void(const QString &)> &dire)
{
    const std::optional<QString> premier = lire(QStringLiteral("Nouveau mot de passe : "));
    if (!premier)
        return 1;
    if (premier->isEmpty()) {
        dire(QStringLiteral("Le mot de passe ne peut pas être vide : rien n'est changé."));
        return 1;
    }
    const std::optional<QString> second = lire(QStringLiteral("Le même, une seconde fois : "));
    if (!second)
        return 1;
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
