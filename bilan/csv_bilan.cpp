/*
 * Turns the class's game rows into a semicolon CSV for French spreadsheets and writes it, either
 * from code or from the command line through bilanEnLigne. champCsv escapes each field, texteCsv
 * builds the whole text with its header, and ecrireCsv replaces the file with it. bilanEnLigne
 * reads the working directory as the class folder and refuses to write when the history is missing
 * or unreadable.
 */
#include "bilan/csv_bilan.h"

#include "shell/platform/textfiles.h"

#include <QTextStream>

namespace Bilan {

QString champCsv(const QString &texte, bool texteLibre)
{
    QString champ = texte;
    // The apostrophe goes in before the quoting test, so "=a;b" becomes "'=a;b" and is then quoted
    // as a whole. Only free text (names, module titles) gets it; results do not.
    if (texteLibre && !champ.isEmpty() && QStringLiteral("=+-@\t\r").contains(champ.front()))
        champ.prepend(QLatin1Char('\''));
    if (!champ.contains(QLatin1Char(';')) && !champ.contains(QLatin1Char('"')) && !champ.contains(QLatin1Char('\n')) &&
        !champ.contains(QLatin1Char('\r')))
        return champ;
    // Quotes are doubled before the field is wrapped: a"b becomes "a""b".
    champ.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + champ + QLatin1Char('"');
}

QByteArray texteCsv(const QList<LigneBilan> &lignes)
{
    // U+FEFF becomes the UTF-8 byte-order mark when toUtf8 encodes the text.
    QString texte = QChar(0xFEFF) + kEnteteCsv + QStringLiteral("\r\n");
    for (const LigneBilan &ligne : lignes) {
        // The date is written without champCsv, and both results go through it without the formula
        // guard.
        texte += champCsv(ligne.eleve, true) + QLatin1Char(';') + champCsv(ligne.module, true) + QLatin1Char(';') +
                 QString::number(ligne.parties) + QLatin1Char(';') + champCsv(texteResultat(ligne.derniere), false) +
                 QLatin1Char(';') + champCsv(texteResultat(ligne.meilleure), false) + QLatin1Char(';') +
                 texteDate(ligne.derniere.quand) + QStringLiteral("\r\n");
    }
    return texte.toUtf8();
}

bool ecrireCsv(const QString &fichier, const QList<LigneBilan> &lignes)
{
    return TextFiles::replaceBytes(fichier, texteCsv(lignes));
}

int bilanEnLigne(const QStringList &arguments)
{
    QTextStream erreurs(stderr);
    // The option may appear anywhere and more than once: every copy is removed, and exactly one
    // non-empty argument, the file name, must remain. Anything else returns 2.
    const bool avecAncien = arguments.contains(QStringLiteral("--avec-resultat-old"));
    QStringList fichiers = arguments;
    fichiers.removeAll(QStringLiteral("--avec-resultat-old"));
    if (fichiers.size() != 1 || fichiers.first().isEmpty()) {
        erreurs << "Usage : chiffrix --bilan FICHIER.csv [--avec-resultat-old]\n";
        return 2;
    }
    const Lecture lecture = lireClasse(QStringLiteral("."), avecAncien);
    if (!lecture.historiqueTrouve) {
        erreurs << "Pas d'historique (RESULTAT.MAT) dans le dossier de la classe : aucun bilan écrit.\n";
        return 1;
    }
    if (lecture.historiqueIllisible) {
        // A table without the games of an unreadable history would pass for the class's results.
        erreurs << "Le fichier " << TextFiles::oneLine(lecture.fichierIllisible) << " n'a pas pu être lu ("
                << lecture.raisonIllisible << ") : aucun bilan écrit.\n";
        return 1;
    }
    // Skipped records and files only give warnings: the table is still written.
    if (lecture.enregistrementsIgnores > 0)
        erreurs << lecture.enregistrementsIgnores << " enregistrement(s) illisible(s) de l'historique ignoré(s).\n";
    if (lecture.fichiersIgnores > 0)
        erreurs << lecture.fichiersIgnores << " fichier(s) illisible(s) ou trop grand(s) ignoré(s).\n";
    if (!ecrireCsv(fichiers.first(), lignesBilan(lecture.parties))) {
        // The name as typed may hold a terminal's control sequences: they are not sent to it.
        erreurs << "Le bilan n'a pas pu être écrit dans " << TextFiles::oneLine(fichiers.first()) << ".\n";
        return 1;
    }
    return 0;
}

} // namespace Bilan
