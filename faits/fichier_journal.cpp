#include "faits/fichier_journal.h"

#include "shell/historique.h"
#include "shell/platform/textfiles.h"

#include <QDir>

QString nomJournal(const QString &eleve)
{
    QString nom = eleve;
    for (QChar &c : nom) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    nom = Historique::nomPourFichier(nom);
    // "." alone would name the folder itself once the extension is dropped by a careless tool.
    if (nom.isEmpty() || nom == u".")
        nom = QStringLiteral("_");
    return nom + QStringLiteral(".txt");
}

QString cheminJournal(const QString &dossierClasse, const QString &eleve)
{
    return QDir(dossierClasse).filePath(kDossierFaits + u'/' + nomJournal(eleve));
}

std::vector<ReponseFait> lireJournalOctets(const QByteArray &octets)
{
    std::vector<ReponseFait> reponses;
    qsizetype debut = 0;
    while (debut < octets.size()) {
        qsizetype fin = octets.indexOf('\n', debut);
        if (fin < 0)
            fin = octets.size();
        const QString ligne = QString::fromUtf8(octets.constData() + debut, fin - debut);
        if (auto reponse = lireLigneJournal(ligne))
            reponses.push_back(std::move(*reponse));
        debut = fin + 1;
    }
    return reponses;
}

std::vector<ReponseFait> lireJournal(const QString &chemin, qint64 tailleMaxi)
{
    const TextFiles::ReadResult lu = TextFiles::readRegularFile(chemin, tailleMaxi);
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
