/*
 * Checks a teacher's text file and words each finding in French for the teacher. From the raw
 * bytes, pasUnFichierTexte rejects UTF-16 files and files holding NUL bytes, and
 * problemesDuFichier reports lines in mixed encodings and a semicolon-separated CSV layout.
 * intapables and invisibles list each offending character once, by a readable name, and visible
 * renders a text with its line ends and unseen characters written out. The remaining functions are
 * phrasing helpers for the messages.
 */
#include "shell/verification_fichiers.h"

#include <QRegularExpression>

namespace VerificationFichiers {

namespace {

bool finDeLigne(char32_t c) { return c == U'\r' || c == U'\n'; }

// Carriage return and line feed are Other_Control, so they count here; callers that must keep them
// exclude them with finDeLigne.
bool invisible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

QString code(char32_t c)
{
    // The code point is padded to four hex digits and upper-cased, e.g. 0xA0 gives "[U+00A0]";
    // code points above 0xFFFF get five or six digits.
    return QStringLiteral("[U+%1]").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// The order matters: controls are named before the wider invisible test, and the two non-breaking
// spaces before the general Separator_Space case they also belong to.
QString nom(char32_t c)
{
    if (QChar::category(c) == QChar::Other_Control)
        return QStringLiteral("un caractère de contrôle ") + code(c);
    if (invisible(c))
        return QStringLiteral("un caractère invisible ") + code(c);
    if (c == 0xA0 || c == 0x202F)
        return QStringLiteral("une espace insécable ") + code(c);
    if (QChar::category(c) == QChar::Separator_Space)
        return QStringLiteral("une espace spéciale ") + code(c);
    return QStringLiteral("« ") + QString::fromUcs4(&c, 1) + QStringLiteral(" » ") + code(c);
}

// What a French keyboard types directly or with its dead keys (^ and ¨).
bool tapable(char32_t c)
{
    static const QString accents = QStringLiteral("àâäçéèêëîïôöùûüÿÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸ²°£¤µ§€¨");
    // The c <= 0xFFFF guard keeps a code point outside the BMP from being truncated into one
    // UTF-16 unit and falsely matching the list. Tab (0x09) falls outside 0x20–0x7E, so it counts
    // as not typable.
    return (c >= 0x20 && c <= 0x7E) || (c <= 0xFFFF && accents.contains(QChar(static_cast<char16_t>(c))));
}

QStringList nommer(const QString &texte, bool (*retenu)(char32_t))
{
    QStringList noms;
    // Duplicates are detected by their name, so each character is listed once, in the order it
    // first appears.
    for (char32_t c : texte.toUcs4()) {
        if (retenu(c) && !noms.contains(nom(c)))
            noms << nom(c);
    }
    return noms;
}

// The lines of a decoded text that hold a semicolon outside double quotes.
struct PointsVirgules {
    // premiere is the 1-based number of the first line holding an unquoted semicolon, or 0 if
    // there is none.
    int premiere = 0;
    int lignes = 0;
    int lignesNonVides = 0;
};

PointsVirgules pointsVirgules(const QString &texte)
{
    PointsVirgules compte;
    // CRLF is replaced first, then any lone CR, so all three line-end styles split the same way.
    const QStringList lignes = QString(texte)
                                   .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                   .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                   .split(QLatin1Char('\n'));
    // The quote state carries across lines, so a quoted field spanning a line break keeps its
    // semicolons ignored. A doubled quote "" toggles twice and leaves the state unchanged.
    bool entreGuillemets = false;
    for (int i = 0; i < lignes.size(); ++i) {
        bool trouve = false;
        for (QChar c : lignes[i]) {
            if (c == QLatin1Char('"'))
                entreGuillemets = !entreGuillemets;
            else if (c == QLatin1Char(';') && !entreGuillemets)
                trouve = true;
        }
        if (!lignes[i].trimmed().isEmpty())
            ++compte.lignesNonVides;
        // The post-increment makes this true only for the first line found; i + 1 turns the index
        // into a 1-based line number.
        if (trouve && compte.lignes++ == 0)
            compte.premiere = i + 1;
    }
    return compte;
}

int ligneDe(const QByteArray &octets, qsizetype position)
{
    const QByteArray avant = octets.left(position);
    return static_cast<int>(avant.count('\n') + avant.count('\r') - avant.count("\r\n")) + 1;
}

} // namespace

QString phraseEncodage(TextFiles::TeacherEncoding encodage)
{
    switch (encodage) {
    case TextFiles::TeacherEncoding::Utf8WithBom:
        return QStringLiteral("Fichier lu en UTF-8 (il commence par la marque de l'UTF-8).");
    case TextFiles::TeacherEncoding::Utf8:
        return QStringLiteral("Fichier lu en UTF-8.");
    case TextFiles::TeacherEncoding::Windows1252:
        return QStringLiteral("Fichier lu en Windows-1252 (il n'est pas en UTF-8).");
    case TextFiles::TeacherEncoding::Ascii:
        break;
    }
    // Ascii leaves the switch and shares this final sentence with any unlisted value.
    return QStringLiteral("Fichier sans accent : il se lit de la même façon en UTF-8 et en Windows-1252.");
}

QString visible(const QString &texte)
{
    QString montre;
    const QList<uint> points = texte.toUcs4();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const char32_t c = points[i];
        if (finDeLigne(c)) {
            // A CRLF pair is shown as a single arrow.
            if (c == U'\r' && i + 1 < points.size() && points[i + 1] == U'\n')
                ++i;
            montre += QStringLiteral(" ↵ ");
        } else if (invisible(c)) {
            montre += code(c);
        } else {
            montre += QString::fromUcs4(&c, 1);
        }
    }
    return montre;
}

QString attention(int ligne, const QString &texte)
{
    // A line of 0 or less means the message carries no line number.
    return (ligne > 0 ? QStringLiteral("Attention, ligne %1 : ").arg(ligne) : QStringLiteral("Attention : ")) + texte;
}

QStringList intapables(const QString &texte)
{
    // Line ends are excluded, since every multi-line text holds them and they are not in the
    // typable set.
    return nommer(texte, [](char32_t c) { return !tapable(c) && !finDeLigne(c); });
}

QStringList invisibles(const QString &texte)
{
    return nommer(texte, [](char32_t c) { return invisible(c) && !finDeLigne(c); });
}

bool estNombreSeul(const QString &texte)
{
    // The pattern allows an optional sign, digits with an optional point or comma decimal part, or
    // a fraction with no leading digit. So "12,", "-,5" and "3.14" match, while "1 000" and "1e3"
    // do not.
    static const QRegularExpression nombre(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return nombre.match(texte.trimmed()).hasMatch();
}

std::optional<QString> finDeQuestion(const QString &texte)
{
    const QString fin = texte.trimmed();
    // The first mark in this order that ends the trimmed text is returned.
    for (const QString &marque :
         {QStringLiteral("..."), QStringLiteral("…"), QStringLiteral("?"), QStringLiteral(":"), QStringLiteral("=")}) {
        if (fin.endsWith(marque))
            return marque;
    }
    return std::nullopt;
}

std::optional<Probleme> pasUnFichierTexte(const QByteArray &octets)
{
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF"))
        return Probleme{
            1,
            QStringLiteral("le fichier est enregistré en UTF-16 (« Unicode » dans le Bloc-notes de Windows), "
                           "que le programme ne lit pas : enregistrez-le en UTF-8."),
            true};
    // The problem is reported at the line of the first NUL byte.
    const qsizetype zero = octets.indexOf('\0');
    if (zero < 0)
        return std::nullopt;
    return Probleme{ligneDe(octets, zero),
                    QStringLiteral("le fichier contient des octets nuls : ce n'est pas un fichier texte (une image ? "
                                   "un document de traitement de texte ?). Enregistrez-le en « texte brut »."),
                    true};
}

QList<Probleme> problemesDuFichier(const QByteArray &octets, const QString &texte)
{
    QList<Probleme> problemes;
    const TextFiles::MixedLines melange = TextFiles::mixedEncodingLines(octets);
    // The problem is placed at the earlier of the two line numbers.
    if (melange.utf8 > 0)
        problemes << Probleme{
            qMin(melange.utf8, melange.windows1252),
            QStringLiteral("le fichier mélange deux encodages : la ligne %1 est en UTF-8 et la ligne %2 "
                           "en Windows-1252. Il est lu en Windows-1252, et les accents des lignes en UTF-8 "
                           "s'afficheront mal (« Ã© » au lieu de « é ») : corrigez-les, puis enregistrez "
                           "tout le fichier en UTF-8.")
                .arg(melange.utf8)
                .arg(melange.windows1252)};
    const PointsVirgules pv = pointsVirgules(texte);
    // The check needs at least two such lines and at least half of the non-empty lines. E.g. 3 of
    // 6 gives 6 >= 6 and is reported, while 3 of 7 gives 6 < 7 and is not.
    if (pv.lignes >= 2 && 2 * pv.lignes >= pv.lignesNonVides)
        problemes << Probleme{
            pv.premiere,
            QStringLiteral("%1 lignes sur %2 contiennent un point-virgule « ; » hors des guillemets : "
                           "le fichier semble exporté d'un tableur en CSV à points-virgules, alors que le "
                           "programme sépare les éléments par des virgules. Dans le tableur, enregistrez-le "
                           "en CSV avec la virgule comme séparateur de champ et des guillemets autour des "
                           "textes ; ou bien, dans un éditeur, mettez entre guillemets les textes qui "
                           "contiennent une virgule, puis remplacez chaque « ; » par une virgule.")
                .arg(pv.lignes)
                .arg(pv.lignesNonVides),
            true};
    return problemes;
}

QString guillemets(const QString &texte) { return QStringLiteral("« ") + texte + QStringLiteral(" »"); }

QString pluriel(int n, const QString &singulier, const QString &pluriel)
{
    // Only n > 1 takes the plural, so 0 and 1 stay singular, as in French: "0 ligne", "1 ligne",
    // "2 lignes".
    return QString::number(n) + QLatin1Char(' ') + (n > 1 ? pluriel : singulier);
}

} // namespace VerificationFichiers
