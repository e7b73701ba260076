#include "bilan/csv_fluence.h"

#include "bilan/csv_bilan.h"
#include "faits/reglages_faits.h"
#include "shell/platform/textfiles.h"

#include <QTextStream>

namespace Bilan {

// Rounds to the nearest hundredth, then splits it: 2254 ms gives (2254+5)/10 = 225, so "2,25";
// 2255 gives 226, so "2,26". The hundredths are padded to two digits, so 1050 ms gives "1,05".
QString secondesCsv(qint64 millisecondes)
{
    const qint64 centiemes = (millisecondes + 5) / 10;
    return QStringLiteral("%1,%2").arg(centiemes / 100).arg(centiemes % 100, 2, 10, QLatin1Char('0'));
}

QByteArray texteFluence(const QList<Tables::Eleve> &eleves)
{
    QString texte = QChar(0xFEFF) + kEnteteFluence + QStringLiteral("\r\n");
    for (const Tables::Eleve &eleve : eleves) {
        for (const Tables::BilanFait &fait : eleve.faits) {
            // Only the pupil's name gets the formula guard. The question and the numbers go in as
            // they are, and a fact without a median time gets an empty field.
            const QStringList champs{champCsv(eleve.nom, true),
                                     champCsv(fait.question, false),
                                     QString::number(fait.reponses),
                                     QString::number(fait.justes),
                                     fait.tempsMedian ? secondesCsv(*fait.tempsMedian) : QString(),
                                     QString::number(fait.joursReussis),
                                     texteEtat(fait.etat)};
            texte += champs.join(u';') + QStringLiteral("\r\n");
        }
    }
    return texte.toUtf8();
}

int fluenceEnLigne(const QString &fichier)
{
    QTextStream erreurs(stderr);
    const QString classe = QStringLiteral(".");
    // The fluency limit is kept in seconds for the class folder and converted here to milliseconds
    // for lireClasse.
    const QList<Tables::Eleve> eleves = Tables::lireClasse(classe,
                                                           ReglagesFaits::fluenceSecondes(classe) * qint64(1000));
    // With no pupil read, no file is created or replaced.
    if (eleves.isEmpty()) {
        erreurs << "Pas de journal des tables (Faits/) dans le dossier de la classe : aucun fichier écrit.\n";
        return 1;
    }
    if (!TextFiles::replaceBytes(fichier, texteFluence(eleves))) {
        erreurs << "Le fichier n'a pas pu être écrit : " << TextFiles::oneLine(fichier) << ".\n";
        return 1;
    }
    return 0;
}

} // namespace Bilan
