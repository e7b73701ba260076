#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

// Parts of the program built as their own library file and loaded at their first use, so that the
// libraries they bring (Qt Charts, Qt Print Support...) are not loaded at every start. A module sees
// only its interface header and Qt, and links nothing of ours.
namespace Modules {

// Where modules are looked for, first to last: installed, in the program's own module folder
// (bin/../lib/chiffrix); in a build tree, "modules" beside the program or beside its parent folder
// (tests and benchmarks). Never the working folder: that is the class's, pupils write there.
QStringList dossiers(const QString &dossierProgramme);

// The module `fichier` found first in `dossiers`, loaded once for the whole run (what it creates may
// outlive any window); its root object, or nullptr when none loads.
QObject *charger(const QString &fichier, const QStringList &dossiers);

// The module `fichier` beside this program, as the interface it is asked for.
template <class Interface> Interface *charger(const QString &fichier)
{
    return qobject_cast<Interface *>(charger(fichier, dossiers(QCoreApplication::applicationDirPath())));
}

} // namespace Modules
