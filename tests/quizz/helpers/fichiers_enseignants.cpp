/*
 * Builds the table of teacher-style quiz files that the loader tests replay. Each entry holds a
 * name, the raw bytes of a file, the "question = answer" texts the reader must give, and the line
 * span of every pair. The three geometry constants carry one three-pair quiz, so the same content
 * is checked under several encodings. The last two entries show how semicolons, an unquoted comma
 * or a blank line regroup the items into shifted pairs.
 */
#include "quizz/helpers/fichiers_enseignants.h"

namespace {

// These are the pairs expected for every clean encoding of the geometry quiz. The third answer
// reads "0,5" because the file's unquoted 0.5 is read as a number and shown with the decimal
// comma.
const QStringList kPairesGeometrie{QStringLiteral("Polygone à 3 côtés ? = triangle"),
                                   QStringLiteral("Triangle à 3 côtés égaux ? = équilatéral"),
                                   QStringLiteral("La moitié de 1 ? = 0,5")};

// These are the same three lines as kGeometrie1252 in another byte encoding, so both must read
// back as kPairesGeometrie.
const QByteArray kGeometrieUtf8 =
    "\"Polygone \xC3\xA0 3 c\xC3\xB4t\xC3\xA9s ?\",triangle\r\n"
    "\"Triangle \xC3\xA0 3 c\xC3\xB4t\xC3\xA9s \xC3\xA9gaux ?\",\xC3\xA9quilat\xC3\xA9ral\r\n"
    "\"La moiti\xC3\xA9 de 1 ?\",0.5\r\n";

const QByteArray kGeometrie1252 = "\"Polygone \xE0 3 c\xF4t\xE9s ?\",triangle\r\n"
                                  "\"Triangle \xE0 3 c\xF4t\xE9s \xE9gaux ?\",\xE9quilat\xE9ral\r\n"
                                  "\"La moiti\xE9 de 1 ?\",0.5\r\n";

} // namespace

QList<FichierEnseignant> fichiersEnseignants()
{
    return {
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + kGeometrieUtf8, kPairesGeometrie, {"1", "2", "3"}},
        {"UTF-8 without mark", kGeometrieUtf8, kPairesGeometrie, {"1", "2", "3"}},
        {"Windows-1252", kGeometrie1252, kPairesGeometrie, {"1", "2", "3"}},
        // Line 1 in UTF-8, lines 2 and 3 in Windows-1252: read as Windows-1252.
        {"mixed encodings",
         "\"Polygone \xC3\xA0 3 c\xC3\xB4t\xC3\xA9s ?\",triangle\r\n"
         "\"Triangle \xE0 3 c\xF4t\xE9s \xE9gaux ?\",\xE9quilat\xE9ral\r\n"
         "\"La moiti\xE9 de 1 ?\",0.5\r\n",
         {QStringLiteral("Polygone Ã\u00A0 3 cÃ´tÃ©s ? = triangle"), kPairesGeometrie[1], kPairesGeometrie[2]},
         {"1", "2", "3"}},
        // A French spreadsheet's CSV: every line is one item, "0,5" splits in two.
        {"spreadsheet export with semicolons",
         "Polygone \xC3\xA0 3 c\xC3\xB4t\xC3\xA9s ?;triangle\r\n"
         "Triangle \xC3\xA0 3 c\xC3\xB4t\xC3\xA9s \xC3\xA9gaux ?;\xC3\xA9quilat\xC3\xA9ral\r\n"
         "La moiti\xC3\xA9 de 1 ?;0,5\r\n",
         {QStringLiteral("Polygone à 3 côtés ?;triangle = Triangle à 3 côtés égaux ?;équilatéral"),
          QStringLiteral("La moitié de 1 ?;0 = 5")},
         {"1-2", "3"}},
        // An unquoted comma in question 1 and a blank line shift every pair after them.
        {"shifted pairs",
         "Combien font 4 + 5, en chiffres ?,9\r\n"
         "5 + 5 = ...,10\r\n"
         "\r\n"
         "\"6 + 6 = ...\",12\r\n"
         "\"7 + 7 = ...\",14\r\n",
         {QStringLiteral("Combien font 4 + 5 = en chiffres ?"), QStringLiteral("9 = 5 + 5 = ..."),
          QStringLiteral("10 = "), QStringLiteral("6 + 6 = ... = 12"), QStringLiteral("7 + 7 = ... = 14")},
         {"1", "1-2", "2-3", "4", "5"}},
    };
}
