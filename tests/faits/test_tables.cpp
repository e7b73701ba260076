/*
 * Tests the summaries the program draws from pupils' fact journals and the fluency setting: a grid
 * of fact states per pupil, a per-fact summary list, class totals and their most-missed facts, and
 * the reading of Faits/Reglages.ini. The fixtures kLea and kTom are built with r(), then either
 * grouped in memory with reponsesParFait or written as journal files with journal() and ecrire()
 * into temporary class folders. The fast reading from raw bytes is checked against the
 * answer-by-answer reading on random journals, and the setting is checked against bad values,
 * files written by QSettings and traps placed at the file or its lock.
 */
#include "faits/reglages_faits.h"
#include "faits/tables.h"
#include "support/pieges.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An answer on day `jour` of December 2026.
ReponseFait r(int jour, const QString &question, bool juste, qint64 ms, int module = Tables::kModule)
{
    // The typed text matches the expected "?" only when the answer is right, so the fields agree
    // with juste; every answer falls at 9:00 on the given day.
    return {QDateTime(QDate(2026, 12, jour), QTime(9, 0)), module, question, "?", juste ? "?" : "", juste, ms};
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    // A short write counts as a failure, and the && stops at the first step that fails.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush();
}

QByteArray journal(const std::vector<ReponseFait> &reponses)
{
    QByteArray octets;
    for (const ReponseFait &reponse : reponses)
        octets += ligneJournal(reponse).toUtf8() + "\r\n";
    return octets;
}

// Léa: 7 x 8 acquired, 8 x 7 to review, 3 x 4 on its way, 0 x 5 outside the grid; 3 x 4 of
// module 12 is another fact.
const std::vector<ReponseFait> kLea{
    r(1, "7 x 8", true, 2000),  r(1, "8 x 7", true, 1000), r(1, "3 x 4", true, 5000),      r(2, "7 x 8", true, 2500),
    r(2, "8 x 7", false, 4000), r(2, "0 x 5", true, 800),  r(3, "3 x 4", false, 9000, 12), r(3, "3 x 4", true, 1000),
};
// Tom: 8 x 7 to review too, missed twice; 7 x 8 on its way.
const std::vector<ReponseFait> kTom{r(1, "8 x 7", false, 3000), r(1, "8 x 7", false, 3000), r(2, "7 x 8", true, 6000)};

} // namespace

class TestTables : public QObject {
    Q_OBJECT
private slots:
    void grilleDUnEleve()
    {
        // Indices are factors minus one, so etats[6][7] is 7 x 8, and 3000 is the fluency limit in
        // milliseconds.
        const Tables::Grille g = Tables::grille(reponsesParFait(kLea), 3000);
        // 7 x 8 was right on two days, in 2000 and 2500 ms, both under 3000.
        QCOMPARE(g.etats[6][7], EtatFait::Acquis);
        // 8 x 7 was right on day 1 but missed on day 2.
        QCOMPARE(g.etats[7][6], EtatFait::ARevoir);
        QCOMPARE(g.etats[2][3], EtatFait::EnCours); // module 12's miss is not module 11's fact
        // 4 x 3 is a fact of its own, and Léa never answered it.
        QCOMPARE(g.etats[3][2], EtatFait::JamaisVu);
        QCOMPARE(Tables::texteComptes(g.comptes()), QStringLiteral("1 acquis, 1 en cours, 1 à revoir"));
        // The grid holds 100 facts; 100 minus the three seen gives 97, since 0 x 5 lies outside
        // the grid.
        QCOMPARE(g.comptes().jamaisVus, 97);
        // One acquired fact out of 100 gives 1.
        QCOMPARE(Tables::pourcentageAcquis(g), 1);
        // The fourth count, the facts never seen, does not appear in the text.
        QCOMPARE(Tables::texteComptes({42, 9, 3, 46}), QStringLiteral("42 acquis, 9 en cours, 3 à revoir"));
    }

    void faitsDeLEleveHorsGrilleCompris()
    {
        // Every question of the table module is listed, sorted by its text, including 0 x 5
        // outside the grid.
        const QList<Tables::BilanFait> faits = Tables::bilanFaits(reponsesParFait(kLea), 3000);
        QStringList questions;
        for (const Tables::BilanFait &f : faits)
            questions << f.question;
        QCOMPARE(questions, (QStringList{"0 x 5", "3 x 4", "7 x 8", "8 x 7"}));
        const Tables::BilanFait &septHuit = faits[2];
        QCOMPARE(septHuit.reponses, 2);
        QCOMPARE(septHuit.justes, 2);
        // The median of the two right times, 2000 and 2500, is their mean, 2250.
        QCOMPARE(septHuit.tempsMedian, std::optional<qint64>(2250));
        QCOMPARE(septHuit.joursReussis, 2);
        QCOMPARE(septHuit.etat, EtatFait::Acquis);
        QCOMPARE(faits[1].joursReussis, 1); // 5 s on day 1 was right but not fluent
        // The right times of module 11's 3 x 4 are 5000 and 1000, whose median is 3000.
        QCOMPARE(faits[1].tempsMedian, std::optional<qint64>(3000));

        const QList<Tables::BilanFait> tom = Tables::bilanFaits(reponsesParFait(kTom), 3000);
        // Index 1 because "7 x 8" sorts before "8 x 7".
        QCOMPARE(tom[1].question, QStringLiteral("8 x 7"));
        // Both of Tom's 8 x 7 answers are wrong; the median is taken over right answers only, so
        // there is none.
        QCOMPARE(tom[1].tempsMedian, std::nullopt);
        QCOMPARE(tom[1].etat, EtatFait::ARevoir);
    }

    // The fast reading of a journal gives what its answers give, fact by fact.
    void lectureRapideCommeLesReponses()
    {
        // A fixed seed makes each run draw the same journal.
        QRandomGenerator hasard(30);
        QByteArray octets;
        // The list mixes grid facts with forms facteurs refuses (leading zero, trailing space,
        // negative, not a product) and facts outside the grid.
        const QStringList questions{"7 x 8", "8 x 7", "0 x 13", "13 x 13", "07 x 8", "7 x 8 ", "16 x 2", "-3 x 4", "a"};
        for (int i = 0; i < 3000; ++i) {
            // Day 1 to 20, two answers in three right, under 6 s, and modules 10 to 12, so other
            // modules' lines must be skipped.
            ReponseFait reponse = r(1 + hasard.bounded(20), questions[hasard.bounded(int(questions.size()))],
                                    hasard.bounded(3) != 0, hasard.bounded(6000), 10 + hasard.bounded(3));
            // Up to ten hours later, so answers spread over each day.
            reponse.quand = reponse.quand.addSecs(hasard.bounded(36000));
            // bounded(50) is zero once in fifty, so one line in fifty ends with ";" before its
            // CRLF.
            octets += ligneJournal(reponse).toUtf8() + (hasard.bounded(50) ? "\r\n" : ";\r\n");
        }
        // The reference: every line parsed, then grouped by fact.
        const ReponsesParFait parFait = reponsesParFait(lireJournalOctets(octets));
        const Tables::Eleve eleve = Tables::eleveDuJournal("Léa", octets, 3000);
        QCOMPARE(eleve.grille.etats, Tables::grille(parFait, 3000).etats);
        QCOMPARE(eleve.faits, Tables::bilanFaits(parFait, 3000));
        QCOMPARE(eleve.faits.size(), 9); // "a" and "16 x 2" too: every text module 11 answered
    }

    void facteursDUneQuestion()
    {
        QCOMPARE(Tables::facteurs("7 x 8"), (std::optional<std::pair<int, int>>({7, 8})));
        QCOMPARE(Tables::facteurs("13 x 0"), (std::optional<std::pair<int, int>>({13, 0})));
        // A leading zero, missing spaces, another sign, a third factor, empty text, letters or a
        // trailing space each yield no factors.
        for (const char *pas : {"07 x 8", "7x8", "7 * 8", "7 x 8 x 2", "", "a x b", "-3 x 4 "})
            QVERIFY2(!Tables::facteurs(QString::fromUtf8(pas)), pas);
    }

    void classeLueDesJournaux()
    {
        QTemporaryDir classe;
        // Faits/ancien holds last year's journals, so Zoé's file there must not make a third
        // pupil.
        QVERIFY(QDir(classe.path()).mkpath("Faits/ancien"));
        QVERIFY(ecrire(cheminJournal(classe.path(), "Tom"), journal(kTom)));
        QVERIFY(ecrire(cheminJournal(classe.path(), "Léa"), journal(kLea)));
        QVERIFY(ecrire(classe.filePath("Faits/ancien/Zoé.txt"), journal(kLea))); // last year's
        QVERIFY(ecrire(ReglagesFaits::chemin(classe.path()), "[Fluence]\nSecondes=3\n"));

        // Pupils come sorted by name, Léa before Tom.
        const QList<Tables::Eleve> eleves = Tables::lireClasse(classe.path(), 3000);
        QCOMPARE(eleves.size(), 2);
        QCOMPARE(eleves[0].nom, QStringLiteral("Léa"));
        QCOMPARE(eleves[1].nom, QStringLiteral("Tom"));
        QCOMPARE(eleves[1].grille.etats[7][6], EtatFait::ARevoir);

        const Tables::Classe c = Tables::classe(eleves);
        // Both pupils have 8 x 7 to review.
        QCOMPARE(c.grille[7][6].aRevoir, 2);
        QCOMPARE(c.grille[6][7].acquis, 1);
        // 7 x 8 was answered twice by Léa and once by Tom.
        QCOMPARE(c.grille[6][7].reponses, 3);
        const QList<Tables::FaitClasse> ratees = c.plusRatees();
        QCOMPARE(ratees.size(), 1); // 3 x 4 of module 12 is not in the grid
        // Three misses of 8 x 7: one by Léa and two by Tom.
        QCOMPARE(std::tie(ratees[0].a, ratees[0].b, ratees[0].aRevoir, ratees[0].ratees), std::tuple(8, 7, 2, 3));
    }

    void plusRateesDAbord()
    {
        Tables::Eleve eleve;
        // Misses are answers minus right ones: 1 for 2 x 3, 4 for 4 x 5, 1 for 6 x 7.
        eleve.faits = {{"2 x 3", 5, 4}, {"4 x 5", 5, 1}, {"6 x 7", 2, 1}};
        // etats[5][6] is 6 x 7, so it ranks first though missed only once.
        eleve.grille.etats[5][6] = EtatFait::ARevoir;
        const QList<Tables::FaitClasse> ratees = Tables::classe({eleve}).plusRatees();
        QCOMPARE(ratees.size(), 3);
        QCOMPARE(std::pair(ratees[0].a, ratees[0].b), std::pair(6, 7)); // one pupil to review it
        QCOMPARE(std::pair(ratees[1].a, ratees[1].b), std::pair(4, 5)); // then 4 answers missed
        QCOMPARE(std::pair(ratees[2].a, ratees[2].b), std::pair(2, 3));
    }

    void tempsDeFluence_data()
    {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<int>("secondes");
        // With no file the time is the default, 3 seconds.
        QTest::newRow("absent") << QByteArray() << 3;
        QTest::newRow("réglé") << QByteArray("[Fluence]\nSecondes=7\n") << 7;
        QTest::newRow("bornes basse") << QByteArray("[Fluence]\nSecondes=1\n") << 1;
        QTest::newRow("bornes haute") << QByteArray("[Fluence]\nSecondes=10\n") << 10;
        // A value of 0 or 11, outside 1 to 10, or a value that is not a whole number, gives the
        // default.
        QTest::newRow("zéro") << QByteArray("[Fluence]\nSecondes=0\n") << 3;
        QTest::newRow("onze") << QByteArray("[Fluence]\nSecondes=11\n") << 3;
        QTest::newRow("texte") << QByteArray("[Fluence]\nSecondes=vite\n") << 3;
        QTest::newRow("décimal") << QByteArray("[Fluence]\nSecondes=2.5\n") << 3;
    }
    void tempsDeFluence()
    {
        QFETCH(QByteArray, fichier);
        QFETCH(int, secondes);
        QTemporaryDir classe;
        // An empty row leaves the class folder without even a Faits folder.
        if (!fichier.isEmpty()) {
            QVERIFY(QDir(classe.path()).mkdir("Faits"));
            QVERIFY(ecrire(ReglagesFaits::chemin(classe.path()), fichier));
        }
        QCOMPARE(ReglagesFaits::fluenceSecondes(classe.path()), secondes);
    }

    void tempsDeFluenceRetenu()
    {
        QTemporaryDir classe;
        QVERIFY(ReglagesFaits::retenirFluence(classe.path(), 5));
        QCOMPARE(ReglagesFaits::fluenceSecondes(classe.path()), 5);
        // Refused values leave the stored 5 in place, as the next check shows.
        QVERIFY(!ReglagesFaits::retenirFluence(classe.path(), 0));
        QVERIFY(!ReglagesFaits::retenirFluence(classe.path(), 11));
        QCOMPARE(ReglagesFaits::fluenceSecondes(classe.path()), 5);
        // A class folder that does not exist is refused, and is not created by the write.
        QVERIFY(!ReglagesFaits::retenirFluence(classe.filePath("absent"), 4));
        QVERIFY(!QFileInfo::exists(classe.filePath("absent")));
    }

    // A file that QSettings itself wrote, before: its time is read, and the file written now holds
    // the same bytes.
    void reglageDeQSettings()
    {
        QTemporaryDir ancien;
        QTemporaryDir nouveau;
        QVERIFY(QDir(ancien.path()).mkdir("Faits"));
        // The temporary QSettings writes its file when it is destroyed at the end of this
        // statement.
        QSettings(ReglagesFaits::chemin(ancien.path()), QSettings::IniFormat).setValue("Fluence/Secondes", 7);
        QCOMPARE(ReglagesFaits::fluenceSecondes(ancien.path()), 7);
        QVERIFY(ReglagesFaits::retenirFluence(nouveau.path(), 7));
        // The file written now must match QSettings' own output byte for byte.
        QCOMPARE(fileBytes(ReglagesFaits::chemin(nouveau.path())), fileBytes(ReglagesFaits::chemin(ancien.path())));
    }

    // The rows come from lignesPieges for the settings path and give the columns fetched below.
    void piegeAuReglageOuAuVerrou_data() { lignesPieges(QStringLiteral("Faits/Reglages.ini")); }
    // Whatever a pupil leaves at Faits/Reglages.ini or at its lock, the teacher's program never hangs
    // nor writes outside the class folder: a trap at the file gives the default time, one at the lock
    // keeps the time read, and the write is refused with its reason.
    void piegeAuReglageOuAuVerrou()
    {
        QFETCH(QString, nom);
        QFETCH(Piege, piege);
        QFETCH(TextFiles::WriteStatus, ecriture);
        QTemporaryDir classe;
        QTemporaryDir ailleurs;
        const QString chemin = ReglagesFaits::chemin(classe.path());
        const bool auVerrou = nom.endsWith(".lock");
        QVERIFY(QDir(classe.path()).mkdir("Faits"));
        // With a trap at the lock, a time of 5 is stored first, so the read can be seen to keep
        // it.
        if (auVerrou)
            QVERIFY(ReglagesFaits::retenirFluence(classe.path(), 5));
        const QByteArray octetsAvant = auVerrou ? fileBytes(chemin) : QByteArray();
        const QString piegeIci = classe.filePath(nom);
        const QString dehors = ailleurs.filePath("cible.ini");
        QVERIFY(poserPiege(piege, piegeIci, dehors));
        // The kind found at the trap path is noted, to check that a refused write leaves it as it
        // was.
        const unsigned type = typeA(piegeIci);

        QCOMPARE(ReglagesFaits::fluenceSecondes(classe.path()), auVerrou ? 5 : 3);
        QCOMPARE(ReglagesFaits::retenirFluence(classe.path(), 7).status, ecriture);
        if (ecriture == TextFiles::WriteStatus::Ok) {
            QCOMPARE(ReglagesFaits::fluenceSecondes(classe.path()), 7);
            // After a write that succeeded, typeA at the trap path must be 0.
            QCOMPARE(typeA(piegeIci), 0u);
        } else {
            QCOMPARE(typeA(piegeIci), type);
            if (auVerrou)
                QCOMPARE(fileBytes(chemin), octetsAvant);
        }
        // A link pointing outside must leave the outside file with its original bytes.
        if (piege == Piege::LienDehors)
            QCOMPARE(fileBytes(dehors), kOctetsDehors);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestTables)
#include "test_tables.moc"
