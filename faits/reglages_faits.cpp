/*
 * Reads and writes the fluency time, in seconds, in a Reglages.ini file inside the facts folder of
 * a class folder. Reading starts from the default and keeps a stored value only when it parses as
 * a whole number within the bounds. Writing first checks the bounds and the class folder, creating
 * only the facts subfolder when it is missing.
 */
#include "faits/reglages_faits.h"

#include "faits/etat_fait.h"
#include "faits/fichier_journal.h"
#include "shell/reglages.h"

#include <QDir>
#include <QSettings>

namespace ReglagesFaits {

namespace {

const QString kCleFluence = QStringLiteral("Fluence/Secondes");

bool dansLesBornes(int secondes) { return secondes >= kFluenceMiniSecondes && secondes <= kFluenceMaxiSecondes; }

} // namespace

QString chemin(const QString &dossierClasse)
{
    return QDir(dossierClasse).filePath(kDossierFaits + QStringLiteral("/Reglages.ini"));
}

int fluenceSecondes(const QString &dossierClasse)
{
    int secondes = kFluenceParDefautSecondes;
    Reglages::lireDeClasse(chemin(dossierClasse), [&secondes](QSettings &reglages) {
        bool lu = false;
        // The value is read as text and trimmed before parsing, so " 5 " is accepted; a non-number
        // or an out-of-bounds value leaves the default in place.
        const int valeur = reglages.value(kCleFluence).toString().trimmed().toInt(&lu);
        if (lu && dansLesBornes(valeur))
            secondes = valeur;
    });
    return secondes;
}

TextFiles::WriteResult retenirFluence(const QString &dossierClasse, int secondes)
{
    const QDir classe(dossierClasse);
    // Checks run in order: bounds, then the class folder must already exist, then the facts
    // subfolder is created only if it is absent.
    if (!dansLesBornes(secondes) || !classe.exists() || !(classe.exists(kDossierFaits) || classe.mkdir(kDossierFaits)))
        return {TextFiles::WriteStatus::Failed};
    return Reglages::modifierDeClasse(chemin(dossierClasse),
                                      [secondes](QSettings &reglages) { reglages.setValue(kCleFluence, secondes); });
}

} // namespace ReglagesFaits
