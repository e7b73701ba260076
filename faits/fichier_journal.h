#pragma once

#include "faits/journal.h"

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

// The pupils' facts journals: one file per pupil in Faits/ of the class folder.

inline const QString kDossierFaits = QStringLiteral("Faits");

// The largest journal read: a pupil answering 400 questions a day all year writes about 3 MB.
inline constexpr qint64 kTailleMaxiJournal = 64 * 1024 * 1024;

// "<dossierClasse>/Faits/<name>.txt": line breaks and other control characters of the name become
// a blank, then the characters that would leave the folder or make an invalid file name become "_"
// as in the answers files' names; an empty name gives "_".
QString nomJournal(const QString &eleve);
QString cheminJournal(const QString &dossierClasse, const QString &eleve);
// The journals' file names in Faits/, sorted: none when Faits/ is a link, and no link among them.
QStringList journaux(const QString &dossierClasse);

// Every answer the file holds, in file order (UTF-8; a line that does not read is skipped). Nothing
// when the file is missing, is not a regular file or is larger than `tailleMaxi`.
std::vector<ReponseFait> lireJournal(const QString &chemin, qint64 tailleMaxi = kTailleMaxiJournal);
// The same over bytes already read.
std::vector<ReponseFait> lireJournalOctets(const QByteArray &octets);

// A fact: a question as shown in one module ("7 x 8" of module 11).
struct Fait {
    int module = 0;
    QString question;
    bool operator==(const Fait &) const = default;
    bool operator<(const Fait &autre) const
    {
        return module != autre.module ? module < autre.module : question < autre.question;
    }
};

// The answers of each fact, each in the order given (oldest first for a journal in time order).
using ReponsesParFait = std::map<Fait, std::vector<ReponseFait>>;
ReponsesParFait reponsesParFait(const std::vector<ReponseFait> &reponses);
