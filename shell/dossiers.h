#pragma once

#include <QString>
#include <optional>

class QSettings;

// Where chiffrix finds its own files, and the class folder it works in when started from its
// menu entry (its records, the quizzes and the projected tests are files of the working directory).
namespace Folders {

// The program's pictures and sample files: beside the program in the build tree, else in
// share/chiffrix of the installation (../share/chiffrix from the program's folder).
QString donnees();
QString donnees(const QString &dossierProgramme);
QString exemples(); // the sample quizzes and interros.txt, in exemples/ of the above

// The class folder kept in the settings, or ~/Chiffrix when none was chosen.
inline const QString kCleDossierClasse = QStringLiteral("Classe/Dossier");
QString dossierClasseParDefaut();
QString dossierClasse(const QSettings &reglages);
QString dossierClasse(); // from the user's settings when they can be read (Reglages)
bool retenirDossierClasse(QSettings &reglages, const QString &dossier); // false: not written
// The same with the user's own settings; false when they could not be written.
bool retenirDossierClasse(const QString &dossier);

// Makes `dossier` ready to work in: created when missing; a folder where no file can be created
// is refused. The samples of `exemples` it lacks are copied into a folder just created, or into
// any folder the teacher has just chosen (a file already there, whatever the case of its name,
// is never replaced; a sample deleted from a folder in use does not come back at each start).
// Returns the message to show when it cannot be used, which names the folder.
enum class Exemples { SiCree, SiChoisi };
std::optional<QString> preparerDossierClasse(const QString &dossier, const QString &exemples, Exemples quand);
// The same, then `dossier` becomes the working directory.
std::optional<QString> entrerDansDossierClasse(const QString &dossier, const QString &exemples, Exemples quand);

} // namespace Folders
