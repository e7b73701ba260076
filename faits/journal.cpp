#include "faits/journal.h"

#include <QList>

namespace {

constexpr int kNbChamps = 7;
const QString kFormatDate = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

} // namespace

QString champJournal(const QString &texte)
{
    QString champ = texte;
    for (QChar &c : champ) {
        if (c == u';' || c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return champ;
}

QString ligneJournal(const ReponseFait &reponse)
{
    return QStringList{reponse.quand.toString(kFormatDate),   QString::number(reponse.module),
                       champJournal(reponse.question),        champJournal(reponse.attendu),
                       champJournal(reponse.tapee),           reponse.juste ? QStringLiteral("1") : QStringLiteral("0"),
                       QString::number(reponse.millisecondes)}
        .join(u';');
}

std::optional<ReponseFait> lireLigneJournal(QStringView ligne)
{
    while (ligne.endsWith(u'\n') || ligne.endsWith(u'\r'))
        ligne.chop(1);
    const QList<QStringView> champs = ligne.split(u';');
    if (champs.size() != kNbChamps)
        return std::nullopt;

    ReponseFait reponse;
    reponse.quand = QDateTime::fromString(champs[0].toString(), kFormatDate);
    bool moduleLu = false;
    bool tempsLu = false;
    reponse.module = champs[1].toInt(&moduleLu);
    reponse.millisecondes = champs[6].toLongLong(&tempsLu);
    if (!reponse.quand.isValid() || !moduleLu || !tempsLu || reponse.millisecondes < 0 ||
        (champs[5] != u"0" && champs[5] != u"1"))
        return std::nullopt;
    reponse.question = champs[2].toString();
    reponse.attendu = champs[3].toString();
    reponse.tapee = champs[4].toString();
    reponse.juste = champs[5] == u"1";
    return reponse;
}
