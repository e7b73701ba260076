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
    const std::unique_ptr<QSettings> reglages = Reglages::ouvrir(chemin(dossierClasse));
    if (!reglages)
        return kFluenceParDefautSecondes;
    bool lu = false;
    const int secondes = reglages->value(kCleFluence).toString().trimmed().toInt(&lu);
    return lu && dansLesBornes(secondes) ? secondes : kFluenceParDefautSecondes;
}

TextFiles::WriteResult retenirFluence(const QString &dossierClasse, int secondes)
{
    const QDir classe(dossierClasse);
    if (!dansLesBornes(secondes) || !classe.exists() || !(classe.exists(kDossierFaits) || classe.mkdir(kDossierFaits)))
        return {TextFiles::WriteStatus::Failed};
    const std::unique_ptr<QSettings> reglages = Reglages::ouvrir(chemin(dossierClasse));
    if (!reglages)
        return {TextFiles::WriteStatus::Failed};
    reglages->setValue(kCleFluence, secondes);
    return {Reglages::synchroniser(*reglages) ? TextFiles::WriteStatus::Ok : TextFiles::WriteStatus::Failed};
}

} // namespace ReglagesFaits
