/*
 * Finds the installed family that fontconfig picks for Qt's generic name, and later gives that
 * family to the application font so that Qt's first text needs no search of its own.
 * lireConfigurationPolices needs no application and can run on another thread;
 * preciserPoliceApplication needs the QGuiApplication to exist.
 */
#include "shell/platform/prechauffage.h"

#include <QFont>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace Warmup {

// Fontconfig is thread-safe: a concurrent first use in the main thread is only slower.
QString lireConfigurationPolices()
{
    FcInit();
    FcPattern *motif = FcPatternCreate();
    FcPatternAddString(motif, FC_FAMILY, reinterpret_cast<const FcChar8 *>(kFamilleGenerique));
    // Substituting the configured rules and then the defaults before matching is what lets
    // FcFontMatch answer as the desktop would.
    FcConfigSubstitute(nullptr, motif, FcMatchPattern);
    FcDefaultSubstitute(motif);
    FcResult resultat = FcResultNoMatch;
    FcPattern *trouve = FcFontMatch(nullptr, motif, &resultat);
    QString famille;
    FcChar8 *nom = nullptr;
    if (trouve && FcPatternGetString(trouve, FC_FAMILY, 0, &nom) == FcResultMatch)
        famille = QString::fromUtf8(reinterpret_cast<const char *>(nom));
    if (trouve)
        FcPatternDestroy(trouve);
    FcPatternDestroy(motif);
    return famille;
}

void preciserPoliceApplication(const QString &famille)
{
    QFont police = QGuiApplication::font();
    // The application font is changed only while it still has the generic name and no other
    // family; a theme's font is left alone.
    if (famille.isEmpty() || police.families() != QStringList{QString::fromLatin1(kFamilleGenerique)})
        return;
    police.setFamilies({famille});
    QGuiApplication::setFont(police);
}

} // namespace Warmup
