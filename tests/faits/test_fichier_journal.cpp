/*
 * Exercises the journal file layer. It covers where a pupil's journal sits under a class folder
 * and how lireJournal reads a file, skipping bad lines and refusing special or oversized files. It
 * also checks how answers group by fact and how EcrivainJournal appends in order from a queue.
 * When the folder can't be written, the bytes go to EnAttente and are written ahead of the next
 * answer once writing works again. The writer tests run in a TestContext whose current directory
 * serves as the class folder.
 */
#include "faits/ecriture_journal.h"
#include "faits/fichier_journal.h"
#include "shell/en_attente.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

ReponseFait reponse(const QString &question, bool juste, qint64 ms)
{
    // All answers share one moment, module 11 and the expected "56". Only the question,
    // correctness and time vary.
    return {QDateTime(QDate(2026, 12, 13), QTime(10, 42, 5)), 11, question, "56", juste ? "56" : "54", juste, ms};
}

bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    // False if the file can't be opened, the write is short or the flush fails.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush();
}

} // namespace

class TestFichierJournal : public QObject {
    Q_OBJECT
private slots:
    void cheminDansFaits_data()
    {
        QTest::addColumn<QString>("eleve");
        QTest::addColumn<QString>("nom");
        // Each slash and backslash, and the dots of "." and "..", become '_', and so does each
        // character listed in the last row. Line breaks and tabs become spaces. Empty text becomes
        // "_", so the result always names a file inside Faits.
        QTest::newRow("simple") << "Léa"
                                << "Léa.txt";
        QTest::newRow("remontée") << "../x"
                                  << "___x.txt";
        QTest::newRow("sous-dossier") << "a/b"
                                      << "a_b.txt";
        QTest::newRow("barre inverse") << "\\"
                                       << "_.txt";
        QTest::newRow("point") << "."
                               << "_.txt";
        QTest::newRow("deux points") << ".."
                                     << "__.txt";
        QTest::newRow("vide") << ""
                              << "_.txt";
        QTest::newRow("saut de ligne") << "Léa\nMartin\tB"
                                       << "Léa Martin B.txt";
        QTest::newRow("caractères interdits") << "a:b*c?d\"e<f>g|h"
                                              << "a_b_c_d_e_f_g_h.txt";
    }
    void cheminDansFaits()
    {
        QFETCH(QString, eleve);
        QFETCH(QString, nom);
        // Together the three checks prove that the file sits directly in /classe/Faits and that
        // the path needs no cleaning.
        const QString chemin = cheminJournal("/classe", eleve);
        QCOMPARE(chemin, "/classe/Faits/" + nom);
        QCOMPARE(QFileInfo(chemin).absolutePath(), QStringLiteral("/classe/Faits"));
        QCOMPARE(QDir::cleanPath(chemin), chemin);
    }

    void lignesLuesDansLOrdre()
    {
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath("Léa.txt");
        const ReponseFait a = reponse("7 x 8", false, 2310);
        ReponseFait b = reponse("8 x 7", true, 900);
        // The expected result asserts that non-ASCII text in a question reads back unchanged.
        b.question = "8 × 7 ≠ é"; // UTF-8 kept as such
        QByteArray octets = ligneJournal(a).toUtf8() + "\r\n";
        octets += "pas une ligne\r\n\r\n";
        octets += "2026-12-13T10:42:05;11;7 x 8;56;54\r\n"; // cut short by a program that stopped
        octets += ligneJournal(b).toUtf8() + "\n";
        octets += ligneJournal(a).toUtf8(); // the last line without its end still reads
        QVERIFY(ecrire(chemin, octets));
        // Reading keeps file order and skips the junk, empty and cut-off lines. Both "\r\n" and
        // "\n" end a line, and so does the end of the file.
        const std::vector<ReponseFait> lues = lireJournal(chemin);
        QCOMPARE(lues, (std::vector{a, b, a}));
    }

    void fichiersQuiNeSontPasDesJournaux()
    {
        QTemporaryDir dossier;
        const QString fifo = dossier.filePath("fifo.txt");
        // mkfifo returns 0 on success.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(lireJournal(fifo).empty()); // a FIFO with no writer would block an open for reading
        // /dev/zero, a directory and a missing file also give an empty list rather than blocking
        // or failing.
        QVERIFY(lireJournal("/dev/zero").empty());
        QVERIFY(lireJournal(dossier.path()).empty());
        QVERIFY(lireJournal(dossier.filePath("absent.txt")).empty());

        // A sparse file far beyond the bound: refused from its size, without reading or keeping it.
        const QString enorme = dossier.filePath("enorme.txt");
        QFile f(enorme);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write(ligneJournal(reponse("7 x 8", true, 900)).toUtf8() + "\r\n") > 0);
        // resize grows the file to one byte past the bound without writing data. Only the first
        // line has content.
        QVERIFY(f.resize(kTailleMaxiJournal + 1));
        f.close();
        QVERIFY(lireJournal(enorme).empty());
        // With the bound raised above the size, the same file is read and its one real line is
        // found, so the refusal came from the size alone.
        QCOMPARE(lireJournal(enorme, kTailleMaxiJournal + 1).size(), std::size_t(1));
    }

    void reponsesGroupeesParFait()
    {
        const ReponseFait a1 = reponse("7 x 8", false, 3000);
        const ReponseFait b = reponse("8 x 7", true, 900);
        const ReponseFait a2 = reponse("7 x 8", true, 800);
        ReponseFait autreModule = a1;
        autreModule.module = 12;
        // The key is module plus question: the same question in module 12 is a separate fact.
        // Within a fact, answers keep their input order.
        const ReponsesParFait parFait = reponsesParFait({a1, b, autreModule, a2});
        QCOMPARE(parFait.size(), std::size_t(3));
        QCOMPARE(parFait.at(Fait{11, "7 x 8"}), (std::vector{a1, a2}));
        QCOMPARE(parFait.at(Fait{11, "8 x 7"}), std::vector{b});
        QCOMPARE(parFait.at(Fait{12, "7 x 8"}), std::vector{autreModule});
    }

    void ecritureDansLOrdreEtEntiere()
    {
        TestContext t;
        const QString lea = cheminJournal(QDir::currentPath(), "Léa");
        const QString tom = cheminJournal(QDir::currentPath(), "Tom");
        const ReponseFait a = reponse("7 x 8", false, 2310);
        const ReponseFait b = reponse("6 x 9", true, 800);
        {
            EcrivainJournal ecrivain;
            ecrivain.ajouter(lea, a);
            ecrivain.ajouter(tom, b);
            ecrivain.ajouter(lea, b);
            // attendre blocks until the queued answers are written, so the file contents can be
            // checked right after.
            ecrivain.attendre();
            // Each answer is one line ending in "\r\n", appended to each pupil's journal in the
            // order it was added.
            QCOMPARE(fileBytes("Faits/Léa.txt"), ligneJournal(a).toUtf8() + "\r\n" + ligneJournal(b).toUtf8() + "\r\n");
            QCOMPARE(fileBytes("Faits/Tom.txt"), ligneJournal(b).toUtf8() + "\r\n");
            // These 200 answers are still queued when the writer leaves scope.
            for (int i = 0; i < 200; ++i)
                ecrivain.ajouter(lea, a);
        } // what is queued is written before the writer goes
        QCOMPARE(lireJournal(lea).size(), std::size_t(202));
        // The lock file used while writing doesn't remain afterwards.
        QVERIFY(!QFile::exists("Faits/Léa.txt.lock"));
    }

    void journalInaccessibleAttend()
    {
        TestContext t;
        // A plain file named Faits stands where the folder must go, so the write fails.
        QVERIFY(ecrire("Faits", "un fichier, pas un dossier"));
        const ReponseFait a = reponse("7 x 8", true, 900);
        EcrivainJournal ecrivain;
        ecrivain.ajouter(cheminJournal(QDir::currentPath(), "Léa"), a);
        ecrivain.attendre();
        // Nothing is lost: the failed bytes are kept in EnAttente with the class folder, the
        // relative file path and the exact line.
        QCOMPARE(ecrivain.perdus(), 0);
        const QList<EnAttente::Enregistrement> attente = EnAttente::enAttente();
        QCOMPARE(attente.size(), 1);
        QCOMPARE(attente[0].dossier, QDir::currentPath());
        QCOMPARE(attente[0].fichier, QStringLiteral("Faits/Léa.txt"));
        QCOMPARE(attente[0].octets, ligneJournal(a).toUtf8() + "\r\n");

        // The folder usable again: the next answer brings the waiting one first, in order.
        QVERIFY(QFile::remove("Faits"));
        const ReponseFait b = reponse("6 x 9", false, 1200);
        ecrivain.ajouter(cheminJournal(QDir::currentPath(), "Léa"), b);
        ecrivain.attendre();
        QCOMPARE(lireJournal("Faits/Léa.txt"), (std::vector{a, b}));
        // Once written, the waiting entry is gone.
        QVERIFY(EnAttente::enAttente().isEmpty());
    }

    void dossierDeClasseDisparuPasRecree()
    {
        TestContext t;
        const QString disparu = t.path("serveur/classe");
        EcrivainJournal ecrivain;
        ecrivain.ajouter(cheminJournal(disparu, "Léa"), reponse("7 x 8", true, 900));
        ecrivain.attendre();
        // The writer doesn't create a missing class folder or its parent. The answer waits in
        // EnAttente instead.
        QVERIFY(!QFileInfo::exists(t.path("serveur")));
        QCOMPARE(EnAttente::enAttente().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestFichierJournal)
#include "test_fichier_journal.moc"
