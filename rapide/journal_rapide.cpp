/*
 * Builds the text of a Rapide question and writes each answer of a pupil, stamped with the clock's
 * time, to that pupil's journal file in the working folder. questionPosee marks when a question
 * went on show, and noter measures the answer time from that mark.
 */
#include "rapide/journal_rapide.h"

#include "faits/fichier_journal.h"
#include "shell/platform/clock.h"
#include "shell/platform/safepath.h"

#include <QDir>
#include <QStringList>

QString texteQuestionRapide(const QString &nb1, const QString &operation, const QString &nb2, const QString &unite)
{
    QStringList morceaux;
    // Blank parts are dropped, so that an empty operation leaves no double space; "7", "x", "8"
    // gives "7 x 8".
    for (const QString &morceau : {nb1, operation, nb2}) {
        if (!morceau.trimmed().isEmpty())
            morceaux << morceau.trimmed();
    }
    // For the units module, "3,5", "", "m" with unit "cm" gives "3,5 m en cm".
    if (!unite.trimmed().isEmpty())
        morceaux << QStringLiteral("en") << unite.trimmed();
    return morceaux.join(u' ');
}

void JournalRapide::questionPosee() { posee_ = horloge_.now(); }

void JournalRapide::noter(const QString &eleve, int module, const QString &question, const QString &attendu,
                          const QString &tapee, bool juste)
{
    // An answer with no pupil name is not written anywhere.
    if (eleve.trimmed().isEmpty())
        return;
    const QDateTime maintenant = horloge_.now();
    ReponseFait reponse;
    reponse.quand = maintenant;
    reponse.module = module;
    reponse.question = question;
    reponse.attendu = attendu;
    reponse.tapee = tapee;
    reponse.juste = juste;
    // The time is 0 when no question has been marked as shown, and it is never negative if the
    // clock went back.
    reponse.millisecondes = posee_.isValid() ? qMax<qint64>(0, posee_.msecsTo(maintenant)) : 0;
    ecrivain_.ajouter(cheminJournal(SafePath::workingFolder(), eleve), reponse);
}
