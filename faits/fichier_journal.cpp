#include "faits/fichier_journal.h"

#include "shell/historique.h"
#include "shell/platform/safepath.h"
#include "shell/platform/textfiles.h"

#include <QCryptographicHash>
#include <QDir>

QString nomJournal(const QString &eleve)
{
    QString nom = eleve;
    for (QChar &c : nom) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    const QString court = Historique::nomPourFichier(nom);
    // A longer name is cut like the answers files' names; what it loses becomes a short sum of the
    // whole name, so that two names alike in their first characters keep two journals.
    if (court.size() < nom.size()) {
        const QByteArray somme = QCryptographicHash::hash(nom.toUtf8(), QCryptographicHash::Sha256).toHex().left(8);
        return court + u'~' + QString::fromLatin1(somme) + QStringLiteral(".txt");
    }
    // "." alone would name the folder itself once the extension is dropped by a careless tool.
    if (court.isEmpty() || court == u".")
        return QStringLiteral("_.txt");
    return court + QStringLiteral(".txt");
}

QString cheminJournal(const QString &dossierClasse, const QString &eleve)
{
    return QDir(dossierClasse).filePath(kDossierFaits + u'/' + nomJournal(eleve));
}

QStringList journaux(const QString &dossierClasse)
{
    const QString faits = QDir(dossierClasse).filePath(kDossierFaits);
    if (SafePath::kindOf(faits) != SafePath::Kind::Folder)
        return {};
    return QDir(faits).entryList({QStringLiteral("*.txt")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                                 QDir::Name | QDir::IgnoreCase);
}

std::vector<ReponseFait> lireJournalOctets(const QByteArray &octets)
{
    std::vector<ReponseFait> reponses;
    qsizetype debut = 0;
    while (debut < octets.size()) {
        qsizetype fin = octets.indexOf('\n', debut);
        if (fin < 0)
            fin = octets.size();
        if (const auto c = lireChampsJournal(QByteArrayView(octets).sliced(debut, fin - debut)))
            reponses.push_back(reponseFait(*c));
        debut = fin + 1;
    }
    return reponses;
}

std::vector<ReponseFait> lireJournal(const QString &chemin, qint64 tailleMaxi)
{
    const TextFiles::ReadResult lu = TextFiles::readClassFile(chemin, tailleMaxi);
    if (!lu.ok())
        return {};
    return lireJournalOctets(lu.bytes);
}

ReponsesParFait reponsesParFait(const std::vector<ReponseFait> &reponses)
{
    ReponsesParFait parFait;
    for (const ReponseFait &reponse : reponses)
        parFait[Fait{reponse.module, reponse.question}].push_back(reponse);
    return parFait;
}
