/*
 * Builds class worksheets of drawn questions with their corrections, either as print jobs on a
 * PrintFlow or as the lines of fiche.txt, and records each sheet produced in the class-folder
 * list. A TirageFiche seeded by the sheet number holds the drawn questions, answers and units. The
 * question pass fills it through tirerQuestion, and the correction pass only reads it, so a
 * correction must follow the question pass on the same tirage. Efficace sheets have 20
 * single-column rows; the other types have 40 questions in two columns of 20 rows, and Rapide and
 * Progressive use wider centring. The public procedures chain drawing, output, the optional
 * correction and the record, and report failures through the AppContext messages.
 */
#include "worksheets/fiches.h"

#include "shell/app_context.h"
#include "shell/en_attente.h"
#include "shell/platform/clock.h"
#include "shell/platform/impression.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/random.h"
#include "shell/platform/textfiles.h"

#include <QBuffer>
#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString kTitre = QStringLiteral("M a T h S   à   Z o U m");
const QString kQuestionCorrection = QStringLiteral("voulez-vous imprimer la fiche de correction ?");
const QString kEchecFiche = QStringLiteral("L'impression de la fiche a échoué : la fiche est abandonnée.");

// Every type but Efficace puts two questions on a row, which gives 40 questions and a budget of
// 100 draw calls; Efficace gets 20 questions and a budget of 50. The budget counts calls over the
// whole sheet, not per slot.
bool deuxParRang(TypeFiche type) { return type != TypeFiche::Efficace; }
int nombreDeQuestions(TypeFiche type) { return deuxParRang(type) ? 40 : 20; }
int budgetPapier(TypeFiche type) { return deuxParRang(type) ? 100 : 50; }
bool grandeFiche(TypeFiche type) { return type == TypeFiche::Rapide || type == TypeFiche::Progressive; }

// Slot 7 gives "07", so enTete writes "   Q07".
QString numeroSlot(int slot) { return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')); }
QString enTete(int slot) { return QStringLiteral("   Q") + numeroSlot(slot); }
QString numeroTexte(int numero) { return QStringLiteral("(fiche n°%1)").arg(numero); }

// "  0" before an answer written from its comma, so one half reads 0,5.
QString prefixeReponse(const QString &reponse)
{
    return reponse.startsWith(QLatin1Char(',')) ? QStringLiteral("  0") : QStringLiteral("  ");
}

// Every question gets a blank to write on, however long the question is.
constexpr int kBlancsMinimum = 12;

QString blancApres(const SourceFiche &source, const TirageFiche &tirage, int slot)
{
    // The blank fills the question out to 50 characters but never falls below 12: a 20-character
    // question gets 30 blanks, and a 45-character one gets 12. Efficace ignores the length, and
    // Rapide and Progressive append the slot's unit after the blank.
    const int longueur = std::max(50 - int(tirage.questions[slot - 1].size()), kBlancsMinimum);
    switch (source.type) {
    case TypeFiche::Efficace:
        return blancs(15) + source.secondSigne + blancs(15);
    case TypeFiche::Quizz:
        return blancs(longueur);
    default:
        return blancs(longueur) + tirage.unites[slot - 1];
    }
}

void imprimerEnTete(PrintFlow &flux, const SourceFiche &source, const TirageFiche &tirage, bool correction)
{
    const bool grande = grandeFiche(source.type);
    const int centrage = grande ? 30 : 20;
    const QString titre = source.titre();
    // The title is centred on column 30 or 20: on a large sheet a 21-character title gives 30 -
    // 10.5 = 19.5, which nearbyint rounds in the current mode (20 by default). A title longer than
    // twice the centring column gives a negative offset, which blancs turns into no blank.
    const int decalage = static_cast<int>(std::nearbyint(centrage - titre.size() / 2.0));

    // Column, font and every style flag are set before the first line, so the header looks the
    // same whether it opens a job or follows sautDePage in a PDF.
    flux.colonne(0, 1);
    flux.nom(QStringLiteral("Times New Roman"));
    flux.taille(20);
    flux.gras(false);
    flux.italique(false);
    flux.souligne(false);
    flux.ligne();
    flux.gras(true);
    flux.ligne(blancs(grande ? 16 : 6) + kTitre);
    flux.taille(18);
    flux.ligne(blancs(decalage) + titre);
    flux.gras(false);
    flux.taille(14);
    // A progressive sheet names no single level, because etapeNiveau changes it row by row; its
    // correction header is shifted one blank to the left.
    if (source.type == TypeFiche::Progressive)
        flux.ligne(blancs(correction ? 30 : 31) + QStringLiteral("Fiche progressive"));
    else
        flux.ligne(blancs(grande ? 36 : 26) + QStringLiteral("Niveau : ") + source.niveau());
    flux.taille(10);
    // This number is the seed of the draws, so the teacher can give it back to demanderNumeroFiche
    // to get the same sheet.
    flux.ligne(blancs(grande ? 45 : 35) + numeroTexte(tirage.numero));
    flux.ligne();
}

// The header is bold and the question plain; both go out through reste, which leaves the line open
// for the caller's blank or answer.
void imprimerQuestion(PrintFlow &flux, const TirageFiche &tirage, int slot)
{
    flux.gras(true);
    flux.reste(enTete(slot));
    flux.gras(false);
    flux.reste(QStringLiteral(" :   ") + tirage.questions[slot - 1] + QStringLiteral("  "));
}

// A 16-point empty line spaces the rows, then the size returns to 12 for the next row.
void finDeRang(PrintFlow &flux)
{
    flux.taille(16);
    flux.ligne();
    flux.taille(12);
}

void imprimerPied(PrintFlow &flux)
{
    flux.colonne(0, 1);
    flux.ligne();
    flux.taille(6);
    flux.ligne(lignePied());
}

// Slot numbers of row r on a two-column sheet.
std::pair<int, int> slotsDuRang(TypeFiche type, int rang)
{
    // Progressive numbers across the rows (row 3 holds slots 5 and 6); the other types number down
    // the columns (row 3 holds slots 3 and 23).
    if (type == TypeFiche::Progressive)
        return {2 * rang - 1, 2 * rang};
    return {rang, rang + 20};
}

void preparerTirage(const SourceFiche &source, TirageFiche &tirage)
{
    // The lists are sized to the type's question count. Attempts and accumulated text are cleared
    // once per sheet, so both the budget and the duplicate test span every slot.
    const int n = nombreDeQuestions(source.type);
    tirage.questions = QStringList(n);
    tirage.reponses = QStringList(n);
    tirage.unites = QStringList(n);
    tirage.tentatives = 0;
    tirage.accumule.clear();
}

// Two questions a row; false when the budget stopped the sheet.
bool imprimerRangDouble(PrintFlow &flux, const SourceFiche &source, TirageFiche &tirage, int rang)
{
    const auto [gauche, droite] = slotsDuRang(source.type, rang);
    // The level step runs before the left question is drawn, so both questions of the row use the
    // level of that row.
    if (source.type == TypeFiche::Progressive && source.etapeNiveau)
        source.etapeNiveau(rang);
    // When the left draw fails, nothing of the row is printed. When the right draw fails, the left
    // question has already been sent to the flow.
    if (!tirerQuestion(source, tirage, gauche, budgetPapier(source.type)))
        return false;
    flux.colonne(0, 2);
    imprimerQuestion(flux, tirage, gauche);
    flux.souligne(true);
    flux.italique(true);
    flux.reste(blancApres(source, tirage, gauche));
    flux.souligne(false);
    if (source.type == TypeFiche::Quizz)
        flux.italique(false);
    flux.zone(QStringLiteral(" "));
    flux.italique(false);
    flux.taille(16);
    flux.taille(12);
    if (!tirerQuestion(source, tirage, droite, budgetPapier(source.type)))
        return false;
    flux.colonne(1, 2);
    imprimerQuestion(flux, tirage, droite);
    flux.souligne(true);
    flux.italique(true);
    flux.ligne(blancApres(source, tirage, droite));
    flux.souligne(false);
    flux.italique(false);
    finDeRang(flux);
    return true;
}

bool imprimerRangSimple(PrintFlow &flux, const SourceFiche &source, TirageFiche &tirage, int rang)
{
    // Efficace rows use the row number as the slot and keep the default column.
    if (!tirerQuestion(source, tirage, rang, budgetPapier(source.type)))
        return false;
    imprimerQuestion(flux, tirage, rang);
    flux.souligne(true);
    flux.italique(true);
    flux.ligne(blancApres(source, tirage, rang));
    flux.souligne(false);
    flux.italique(false);
    finDeRang(flux);
    return true;
}

void styleReponse(PrintFlow &flux, bool oui)
{
    flux.gras(oui);
    flux.souligne(oui);
    flux.italique(oui);
}

void imprimerRangCorrection(PrintFlow &flux, const SourceFiche &source, const TirageFiche &tirage, int rang)
{
    // Efficace prints each answer right after its question, bold, underlined and italic, then ends
    // the row.
    if (!deuxParRang(source.type)) {
        imprimerQuestion(flux, tirage, rang);
        styleReponse(flux, true);
        flux.ligne(QStringLiteral("  ") + tirage.reponses[rang - 1] + blancs(4));
        styleReponse(flux, false);
        finDeRang(flux);
        return;
    }
    // Rows past the point where the question pass stopped read the empty strings that
    // preparerTirage sized into the lists.
    const auto [gauche, droite] = slotsDuRang(source.type, rang);
    const QString &aG = tirage.reponses[gauche - 1];
    const QString &aD = tirage.reponses[droite - 1];
    flux.colonne(0, 2);
    imprimerQuestion(flux, tirage, gauche);
    styleReponse(flux, true);
    if (source.type == TypeFiche::Quizz) {
        // The Quizz left answer is padded so that question plus answer reach 50 characters: a
        // 30-character question with an 8-character answer gets 12 blanks.
        const int reste = 50 - int(tirage.questions[gauche - 1].size() + aG.size());
        flux.zone(QStringLiteral("  ") + aG + blancs(reste));
        styleReponse(flux, false);
    } else {
        flux.reste(prefixeReponse(aG) + aG + blancs(6));
        styleReponse(flux, false);
        flux.zone(blancs(4));
    }
    flux.taille(16);
    flux.taille(12);
    flux.colonne(1, 2);
    imprimerQuestion(flux, tirage, droite);
    styleReponse(flux, true);
    const QString prefixe = source.type == TypeFiche::Quizz ? QStringLiteral("  ") : prefixeReponse(aD);
    flux.ligne(prefixe + aD + blancs(4));
    styleReponse(flux, false);
    finDeRang(flux);
}

} // namespace

// Widths here are often computed by subtraction, so a negative count gives an empty string.
QString blancs(int nombre) { return QString(std::max(0, nombre), QLatin1Char(' ')); }

QString lignePied() { return QStringLiteral("Fiche réalisée avec Chiffrix - Maths à Zoum..."); }

// The product is truncated toward zero, and the result then seeds the sheet's TirageFiche.
int tirerNumeroFiche(Random &hasard) { return static_cast<int>(29999 * hasard.draw()); }

bool tirerQuestion(const SourceFiche &source, TirageFiche &tirage, int slot, int budget)
{
    QuestionFiche tiree;
    // contains is a substring test on the concatenated text of the sheet, so "2 + 3" is refused
    // after "12 + 3".
    do {
        tiree = source.tirer(tirage.hasard);
        ++tirage.tentatives;
        // When the generator cannot draw, the slot keeps whatever an earlier attempt wrote, and no
        // answer is stored.
        if (!tiree.tiree)
            return false;
        tirage.questions[slot - 1] = tiree.question;
    } while (tirage.tentatives <= budget && tirage.accumule.contains(tiree.question));
    tirage.accumule += tiree.question;
    // With a budget of 50, if the 50th call is still a duplicate, the 51st call ends the loop at
    // 51 attempts and returns false even when its question is new. Its text stays in the slot and
    // in the accumulated text, with no answer or unit.
    if (tirage.tentatives > budget)
        return false;
    tirage.reponses[slot - 1] = tiree.reponse;
    tirage.unites[slot - 1] = tiree.unite;
    return true;
}

void imprimerQuestions(PrintFlow &flux, const SourceFiche &source, TirageFiche &tirage)
{
    flux.tenirSurUnePage();
    preparerTirage(source, tirage);
    imprimerEnTete(flux, source, tirage, false);
    const bool grande = grandeFiche(source.type);
    flux.taille(14);
    if (deuxParRang(source.type) && grande)
        flux.ligne(QStringLiteral("   NOM Prénom : ") + QString(36, QLatin1Char('_')));
    else
        flux.ligne(QStringLiteral("NOM Prénom : ") + QString(27, QLatin1Char('_')));
    flux.ligne();
    flux.nom(QStringLiteral("Arial"));
    flux.taille(12);
    // Twenty rows cover the 40 slots of a two-column sheet. The first failed draw stops the sheet,
    // but the foot is still printed.
    for (int rang = 1; rang <= 20; ++rang) {
        const bool suite = deuxParRang(source.type) ? imprimerRangDouble(flux, source, tirage, rang)
                                                    : imprimerRangSimple(flux, source, tirage, rang);
        if (!suite)
            break;
    }
    imprimerPied(flux);
}

// The tirage is not reset here: the answers are those imprimerQuestions drew into it.
void imprimerCorrection(PrintFlow &flux, const SourceFiche &source, const TirageFiche &tirage)
{
    flux.tenirSurUnePage();
    imprimerEnTete(flux, source, tirage, true);
    flux.ligne(blancs(grandeFiche(source.type) ? 38 : 28) + QStringLiteral("*** CORRECTION ***"));
    flux.ligne();
    flux.ligne();
    flux.nom(QStringLiteral("Arial"));
    flux.taille(12);
    for (int rang = 1; rang <= 20; ++rang)
        imprimerRangCorrection(flux, source, tirage, rang);
    imprimerPied(flux);
}

// Unlike the paper sheet, the text version always draws 20 slots with a budget of 50, whatever the
// type, and never calls etapeNiveau.
QStringList lignesQuestionsTexte(const SourceFiche &source, TirageFiche &tirage)
{
    tirage.questions = QStringList(20);
    tirage.reponses = QStringList(20);
    tirage.unites = QStringList(20);
    tirage.tentatives = 0;
    tirage.accumule.clear();
    // True for Rapide and Progressive. Only these types append units to the blank, while Quizz
    // gets a plain 30-blank tail.
    const bool rapide = grandeFiche(source.type);
    QStringList lignes;
    if (rapide)
        lignes << QString();
    lignes << kTitre << QString() << source.titre() << QString();
    lignes << QStringLiteral("Niveau : ") + source.niveau() << numeroTexte(tirage.numero) << QString() << QString();
    lignes << QStringLiteral("NOM Prénom : ") + QString(27, QLatin1Char('_')) << QString();
    if (!rapide)
        lignes << QString();
    for (int slot = 1; slot <= 20; ++slot) {
        if (!tirerQuestion(source, tirage, slot, 50))
            break;
        QString fin = blancs(30);
        if (source.type == TypeFiche::Efficace)
            fin = blancs(15) + source.secondSigne + blancs(15);
        else if (rapide)
            fin += tirage.unites[slot - 1];
        lignes << enTete(slot) + QStringLiteral(" :   ") + tirage.questions[slot - 1] + QStringLiteral("  ") + fin
               << QString();
    }
    lignes << QString();
    return lignes;
}

QStringList lignesCorrectionTexte(const SourceFiche &source, const TirageFiche &tirage)
{
    QStringList lignes;
    const bool rapide = grandeFiche(source.type);
    if (rapide)
        lignes << QString() << numeroTexte(tirage.numero) << QString() << QStringLiteral("*** CORRECTION ***")
               << QString() << QString();
    else
        lignes << QString() << QString() << QStringLiteral("*** CORRECTION ***") << numeroTexte(tirage.numero)
               << QString() << QString();
    for (int slot = 1; slot <= 20; ++slot) {
        const QString &a = tirage.reponses[slot - 1];
        // Only Rapide and Progressive answers get the "0" before a leading comma; the other types
        // always get two blanks.
        const QString prefixe = rapide ? prefixeReponse(a) : QStringLiteral("  ");
        lignes << enTete(slot) + QStringLiteral(" :   ") + tirage.questions[slot - 1] + QStringLiteral("  ") + prefixe +
                      a + blancs(4)
               << QString();
    }
    lignes << QString();
    return lignes;
}

namespace {

// Every sheet printed or written is listed in the class folder, so that its number can be found again.
void noterFiche(AppContext &contexte, const SourceFiche &source, int numero)
{
    // A record that fails only leads to a warning; the sheet already produced is kept.
    const EnAttente::Resultat note = listerFiche(contexte.clock.now(), source, numero);
    if (!note)
        contexte.messages.message(messageFicheNonNotee(numero, note), Icone::Avertissement);
}

bool imprimerFicheEtCorrection(AppContext &contexte, const SourceFiche &source, int numero)
{
    TirageFiche tirage(numero);
    {
        // The braces end the question job's flow before the sheet is recorded and the correction
        // is offered.
        auto flux = contexte.printer->nouveauTravail(QStringLiteral("fiche-%1").arg(tirage.numero));
        imprimerQuestions(*flux, source, tirage);
        if (!flux->terminer()) {
            contexte.messages.message(kEchecFiche, Icone::Erreur);
            return false;
        }
    }
    // The sheet is recorded only once its questions printed; a later correction failure does not
    // undo the record.
    noterFiche(contexte, source, tirage.numero);
    // Declining the correction still counts as success.
    if (contexte.messages.message(kQuestionCorrection, Icone::Question, Boutons::OuiNon, QStringLiteral(" ")) !=
        Reponse::Oui)
        return true;
    auto flux = contexte.printer->nouveauTravail(QStringLiteral("correction-%1").arg(tirage.numero));
    // The same tirage is reused, so the correction matches the printed questions.
    imprimerCorrection(*flux, source, tirage);
    if (!flux->terminer()) {
        contexte.messages.message(QStringLiteral("L'impression de la correction a échoué."), Icone::Erreur);
        return false;
    }
    return true;
}

} // namespace

std::optional<int> demanderNumeroFiche(AppContext &contexte)
{
    const std::optional<QString> texte = contexte.messages.askText(
        QStringLiteral("Numéro de la fiche à imprimer de nouveau (il est écrit en haut de la fiche) :"),
        QStringLiteral("Réimprimer une fiche"));
    if (!texte)
        return std::nullopt;
    bool nombre = false;
    // Surrounding blanks are trimmed, so " 123 " gives 123, while "12a", a negative number or
    // anything above kNumeroFicheMaxi gets a warning and no number.
    const int numero = texte->trimmed().toInt(&nombre);
    if (!nombre || numero < 0 || numero > kNumeroFicheMaxi) {
        contexte.messages.message(
            QStringLiteral("Le numéro d'une fiche est un nombre entier de 0 à %1.").arg(kNumeroFicheMaxi),
            Icone::Avertissement);
        return std::nullopt;
    }
    return numero;
}

bool imprimerFiche(AppContext &contexte, const SourceFiche &source, std::optional<int> numero)
{
    // Without a printer, the teacher sees the same message as for a failed print.
    if (!contexte.printer) {
        contexte.messages.message(kEchecFiche, Icone::Erreur);
        return false;
    }
    // What was produced is shown only once nothing more is asked: a viewer would cover the question.
    const bool imprimee = imprimerFicheEtCorrection(contexte, source,
                                                    numero.value_or(tirerNumeroFiche(contexte.random)));
    contexte.printer->montrerDocuments();
    return imprimee;
}

QString messageFicheNonNotee(int numero, const EnAttente::Resultat &note)
{
    const QString debut =
        QStringLiteral("La fiche n°%1 n'a pas pu être notée dans « %2 »").arg(numero).arg(kFichesImprimees);
    // Both endings give the write error; Garde adds that the line waits on this computer.
    if (note.sort == EnAttente::Sort::Garde)
        return debut + QStringLiteral(" : ") + TextFiles::whyNotWritten(kFichesImprimees, note.ecriture()) +
               QStringLiteral(" Sa ligne est gardée sur cet ordinateur : elle y sera ajoutée plus tard.");
    return debut + QStringLiteral(" : ") + TextFiles::whyNotWritten(kFichesImprimees, note.ecriture()) +
           QStringLiteral(" Sa ligne n'a pas pu non plus être gardée sur cet ordinateur.");
}

EnAttente::Resultat listerFiche(const QDateTime &quand, const SourceFiche &source, int numero)
{
    // Control characters in the title become spaces, so the record stays a single line.
    // Progressive sheets record their fixed level range, and other types their current level
    // label.
    static const QRegularExpression controles(QStringLiteral("[\\x00-\\x1f\\x7f]"));
    const QString niveau = source.type == TypeFiche::Progressive ? QStringLiteral("niveaux 1 à 4")
                                                                 : QStringLiteral("niveau ") + source.niveau();
    const QString ligne = quand.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral(" - ") +
                          QString(source.titre()).replace(controles, QStringLiteral(" ")) + QStringLiteral(" - ") +
                          niveau + QStringLiteral(" - fiche n°") + QString::number(numero);
    // Like every record of the class folder, a line that cannot be written now waits on this computer.
    return EnAttente::ajouter(kFichesImprimees, TextFiles::encode(TextFiles::oneLine(ligne)) + "\r\n");
}

QStringList lignesFichierTexte(const SourceFiche &source, TirageFiche &tirage,
                               const std::function<bool()> &avecCorrection)
{
    QStringList lignes = lignesQuestionsTexte(source, tirage);
    // The callback runs only after the questions are drawn and laid out, so any question it asks
    // comes after the drawing.
    if (avecCorrection())
        lignes += lignesCorrectionTexte(source, tirage);
    lignes << lignePied();
    return lignes;
}

bool ecrireFichePdf(const SourceFiche &source, int numero, bool correction, const QString &fichier)
{
    // The PDF is built in memory, and the file is replaced only after the flow has finished. A
    // failure leaves the file as it was.
    QBuffer pdf;
    if (!pdf.open(QIODevice::WriteOnly))
        return false;
    TirageFiche tirage(numero);
    {
        const auto flux = fluxPdf(pdf);
        imprimerQuestions(*flux, source, tirage);
        if (correction) {
            // The correction starts on a new page of the same flow and reads the tirage just
            // filled.
            flux->sautDePage();
            imprimerCorrection(*flux, source, tirage);
        }
        if (!flux->terminer())
            return false;
    }
    return TextFiles::replaceBytes(fichier, pdf.data());
}

bool ecrireFicheTexte(const SourceFiche &source, int numero, bool correction, const QString &fichier)
{
    TirageFiche tirage(numero);
    // The correction choice is fixed beforehand, so no question is asked.
    return TextFiles::replaceLines(fichier, lignesFichierTexte(source, tirage, [correction] { return correction; }));
}

bool genererFichierTexte(AppContext &contexte, const SourceFiche &source, std::optional<int> numero)
{
    const QString nom = TextFiles::existingName(QStringLiteral("fiche.txt"));
    const auto abandon = [&] {
        const TextFiles::WriteStatus refus = TextFiles::writableStatus(nom);
        // A reason is added only when the status is Link.
        contexte.messages.message(
            QStringLiteral("Impossible d'écrire le fichier fiche.txt : la fiche est abandonnée.") +
                (refus != TextFiles::WriteStatus::Link ? QString()
                                                       : QLatin1Char('\n') + TextFiles::whyNotWritten(nom, refus)),
            Icone::Erreur);
        return false;
    };
    // Writability is checked before anything is drawn, so an unwritable file costs neither a
    // number nor a question to the teacher.
    if (!TextFiles::replaceable(nom))
        return abandon();
    TirageFiche tirage(numero.value_or(tirerNumeroFiche(contexte.random)));
    const QStringList lignes = lignesFichierTexte(source, tirage, [&contexte] {
        return contexte.messages.message(kQuestionCorrection, Icone::Question, Boutons::OuiNon, QStringLiteral(" ")) ==
               Reponse::Oui;
    });
    if (!TextFiles::replaceLines(nom, lignes))
        return abandon();
    // The sheet is recorded only after fiche.txt was fully written, and then the file is opened
    // for the teacher.
    noterFiche(contexte, source, tirage.numero);
    contexte.launcher.openTextFile(nom);
    return true;
}
