/*
 * Holds the about window's logic that needs no widgets: the teacher code built from the clock, the
 * mail link built from the settings, and the copy of the built-in documentation pages to a folder
 * that a browser can open.
 */
#include "dialogs/a_propos.h"

#include "shell/reglages.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

// The pages are compiled into the static library: register them before the first use.
static void enregistrerPages() { Q_INIT_RESOURCE(chiffrix_documentation); }

namespace APropos {

QString codeTriche(const QDateTime &maintenant)
{
    // Two fields of two digits each, so the code is always four characters: day 9 at 08:05 gives
    // "0908".
    return maintenant.toString(QStringLiteral("dd")) + maintenant.toString(QStringLiteral("HH"));
}

bool codeAccepte(const QString &reponse, const QDateTime &maintenant, qint16 modeMaitre)
{
    // Only the first four characters are compared, so anything typed after the code is ignored;
    // modeMaitre must be exactly 1.
    return modeMaitre == 1 && reponse.left(4) == codeTriche(maintenant);
}

QString adresseCourriel()
{
    const auto reglages = Reglages::ouvrir();
    // No settings object gives an empty address, as does an unset key.
    return reglages ? reglages->value(kCleCourriel).toString().trimmed() : QString();
}

QString lienCourriel(const QString &adresse)
{
    if (adresse.isEmpty())
        return {};
    // An empty address gives an empty link, which the caller takes as nothing to open.
    return QStringLiteral("mailto:") + adresse + QStringLiteral("?Subject=") + kSujetCourriel;
}

QString pageDocumentation(const QString &page)
{
    // The static's initialiser runs once, on the first call, so the resource is registered before
    // the first read.
    static const bool enregistrees = (enregistrerPages(), true);
    Q_UNUSED(enregistrees);
    QFile source(QStringLiteral(":/doc/") + page);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray contenu = source.readAll();
    const QDir dossier(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/doc"));
    if (!dossier.mkpath(QStringLiteral(".")))
        return {};
    const QString chemin = dossier.absoluteFilePath(page);
    QFile existant(chemin);
    // When the cached copy already holds the same bytes, it is left untouched.
    if (existant.open(QIODevice::ReadOnly) && existant.readAll() == contenu)
        return chemin;
    QSaveFile copie(chemin);
    // QSaveFile writes to a temporary file and replaces the copy only on commit, so a short or
    // failed write leaves the old copy and returns an empty path.
    if (!copie.open(QIODevice::WriteOnly) || copie.write(contenu) != contenu.size() || !copie.commit())
        return {};
    return chemin;
}

} // namespace APropos
