/*
 * Judges a fact from its answers and names the state it is in.
 */
#include "faits/etat_fait.h"

#include <QDate>
#include <QSet>

EtatFait etatFait(std::span<const ReponseFait> reponsesDuFait, qint64 fluenceMillisecondes)
{
    if (reponsesDuFait.empty())
        return EtatFait::JamaisVu;
    // Only the last answer decides this case; earlier wrong answers do not stop a fact from being
    // Acquis.
    if (!reponsesDuFait.back().juste)
        return EtatFait::ARevoir;

    // The dates go into a set, so several fluent answers on one day count once: two on Monday give
    // EnCours, while one on Monday and one on Tuesday give Acquis.
    QSet<QDate> joursFluides;
    for (const ReponseFait &reponse : reponsesDuFait) {
        if (reponse.juste && reponse.millisecondes <= fluenceMillisecondes)
            joursFluides.insert(reponse.quand.date());
    }
    return joursFluides.size() >= 2 ? EtatFait::Acquis : EtatFait::EnCours;
}

QString texteEtat(EtatFait etat)
{
    switch (etat) {
    case EtatFait::JamaisVu:
        return QStringLiteral("jamais vu");
    case EtatFait::ARevoir:
        return QStringLiteral("à revoir");
    case EtatFait::EnCours:
        return QStringLiteral("en cours");
    case EtatFait::Acquis:
        return QStringLiteral("acquis");
    }
    Q_UNREACHABLE();
}
