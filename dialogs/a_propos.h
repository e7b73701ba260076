#pragma once

#include <QDateTime>
#include <QString>

// What the about window decides without a screen: the teachers' hourly code, the mail link,
// and where our documentation pages are.
namespace APropos {

// Settings key of the address the about window's mail link writes to; empty: no mail link.
inline const QString kCleCourriel = QStringLiteral("A_Propos/Courriel");
inline const QString kSujetCourriel = QStringLiteral("à propos de Maths à Zoum...");

// Day of the month then hour (24-hour clock), two digits each: 5 March at 14:30 gives "0514".
QString codeTriche(const QDateTime &maintenant);
// Only in teacher mode, and only the code of the present hour, read from the first four characters.
bool codeAccepte(const QString &reponse, const QDateTime &maintenant, qint16 modeMaitre);

QString adresseCourriel(); // from the program's settings, blanks dropped
// "mailto:" + address + "?Subject=" + subject; empty when there is no address.
QString lienCourriel(const QString &adresse);

// A page of the documentation that ships inside the program, copied out where a browser can
// read it; its full path, or empty when it could not be written.
QString pageDocumentation(const QString &page);
inline const QString kPageProgramme = QStringLiteral("chiffrix.html");
inline const QString kPageEquipe = QStringLiteral("equipe.html");

} // namespace APropos
