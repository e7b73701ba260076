#include "shell/etat_dossier.h"

#include "shell/en_attente.h"
#include "shell/platform/filelock.h"
#include "shell/platform/textfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace EtatDossier {

namespace {

// The files the programs write in a class folder.
const QStringList kFichiersEcrits = {QStringLiteral("RESULTAT.MAT"), QStringLiteral("resultat.old"),
                                     QStringLiteral("Joueurs.dat"),  QStringLiteral("Chiffrix.ini"),
                                     QStringLiteral("interro.txt"),  QStringLiteral("fiche.txt")};

QString nomAffiche(const QString &nom) { return QStringLiteral("« %1 »").arg(TextFiles::oneLine(nom)); }

QString ecriture(const QString &dossier)
{
    if (!QFileInfo(dossier).isDir())
        return QStringLiteral("impossible : ce n'est pas un dossier");
    QTemporaryFile essai(QDir(dossier).filePath(QStringLiteral(".chiffrix-essai-XXXXXX")));
    if (!essai.open())
        return QStringLiteral("impossible : %1").arg(essai.errorString());
    if (essai.write("essai\r\n") != 7 || !essai.flush())
        return QStringLiteral("impossible : le disque est plein");
    return {};
}

QString ligneVerrou(const QString &nom, const FileLock::Seen &vu)
{
    if (vu.kind == FileLock::Seen::Kind::NotRegular)
        return QStringLiteral("Verrou %1 : %2, pas un fichier ordinaire ; les enregistrements de ce fichier "
                              "attendent tant qu'il est là : supprimez-le.")
            .arg(nomAffiche(nom), vu.what);
    const auto ouInconnu = [](const QString &texte) { return texte.isEmpty() ? QStringLiteral("?") : texte; };
    return QStringLiteral("Verrou %1 : tenu par %2 sur le poste %3 (processus %4), depuis environ %5 s "
                          "(un verrou qui ne change plus pendant 3 s est levé par le poste suivant).")
        .arg(nomAffiche(nom), ouInconnu(vu.holder.program), ouInconnu(vu.holder.host), ouInconnu(vu.holder.process))
        .arg(vu.ageSeconds);
}

} // namespace

Rapport verifier(const QString &chemin)
{
    Rapport rapport;
    const QString dossier = QDir(chemin).absolutePath();
    rapport.lignes
        << QStringLiteral("Dossier de la classe : %1").arg(TextFiles::oneLine(QDir::toNativeSeparators(dossier)));
    const QString impossible = ecriture(dossier);
    rapport.bon = impossible.isEmpty();
    rapport.lignes << QStringLiteral("Écriture : ") + (impossible.isEmpty() ? QStringLiteral("possible") : impossible);

    const QDir d(dossier);
    const QStringList verrous = d.entryList({QStringLiteral("*.lock")},
                                            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                            QDir::Name | QDir::IgnoreCase);
    if (verrous.isEmpty())
        rapport.lignes << QStringLiteral("Verrous : aucun");
    for (const QString &nom : verrous) {
        const FileLock::Seen vu = FileLock::inspect(d.filePath(nom));
        if (vu.kind == FileLock::Seen::Kind::None)
            continue;
        rapport.bon = rapport.bon && vu.kind == FileLock::Seen::Kind::Lock;
        rapport.lignes << ligneVerrou(nom, vu);
    }
    for (const QString &fichier : kFichiersEcrits) {
        const TextFiles::WriteStatus statut = TextFiles::writableStatus(d.filePath(fichier));
        if (statut == TextFiles::WriteStatus::Ok)
            continue;
        rapport.bon = false;
        rapport.lignes << TextFiles::whyNotWritten(TextFiles::oneLine(fichier), statut);
    }

    const QList<EnAttente::Enregistrement> attente = EnAttente::enAttente();
    const qsizetype ici = std::count_if(attente.begin(), attente.end(), [&dossier](const EnAttente::Enregistrement &e) {
        return e.dossier == dossier;
    });
    rapport.lignes << QStringLiteral("Enregistrements de cet ordinateur en attente pour ce dossier : %1").arg(ici);
    if (attente.size() > ici)
        rapport.lignes
            << QStringLiteral("Enregistrements en attente pour d'autres dossiers : %1").arg(attente.size() - ici);
    if (ici > 0) {
        rapport.bon = false;
        rapport.lignes << QStringLiteral("Ils sont gardés dans %1 et seront ajoutés à la prochaine écriture réussie.")
                              .arg(TextFiles::oneLine(QDir::toNativeSeparators(EnAttente::fichierAttente())));
    }
    return rapport;
}

} // namespace EtatDossier
