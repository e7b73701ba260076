#include "quizz/verification_quizz.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

namespace {

void ecrire(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

const QByteArray kBonQuizz = TextFiles::encode(QStringLiteral("\"Capitale de la France ?\",\"Paris\"\r\n"
                                                             "\"La moitié de 1 ?\",0.5\r\n"
                                                             "\"3 x 4 = ...\",12\r\n"
                                                             "\"Un angle de 90° est ...\",\"droit\"\r\n"));

// A stray comma in question 2: every pair after it is shifted by one item.
const QByteArray kQuizzDecale = TextFiles::encode(QStringLiteral("\"Capitale de la France ?\",\"Paris\"\r\n"
                                                                "La moitié de 1, en nombre ?,0.5\r\n"
                                                                "\"3 x 4 = ...\",12\r\n"));

QString cheminChiffrix()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../chiffrix");
}

} // namespace

class TestVerificationQuizz : public QObject {
    Q_OBJECT
private slots:
    void bonFichier()
    {
        TestContext contexte;
        ecrire(QStringLiteral("bon.qiz"), kBonQuizz);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("bon.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.statut(), 0);
        QCOMPARE(rapport.nbAvertissements, 0);
        QCOMPARE(rapport.lignes.first(), QStringLiteral("4 paires question/réponse lues dans le fichier bon.qiz."));
        QVERIFY(rapport.lignes.contains(QStringLiteral("  niveau 2 : question 2")));
        QVERIFY(rapport.lignes.contains(QStringLiteral("Question 1 (niveau 1) : Capitale de la France ?")));
        QVERIFY(rapport.lignes.contains(QStringLiteral("Question 2 (niveau 2) : La moitié de 1 ?")));
        QVERIFY(rapport.lignes.contains(QStringLiteral("    Réponse à taper : 0,5   (nombre)")));
        QVERIFY(rapport.lignes.contains(QStringLiteral("    Réponse à taper : Paris")));
        QCOMPARE(rapport.lignes.last(), QStringLiteral("Aucun avertissement."));
    }

    void fichierDecale()
    {
        TestContext contexte;
        ecrire(QStringLiteral("decale.qiz"), kQuizzDecale);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("decale.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.nbPaires, 3);
        QCOMPARE(rapport.statut(), 0);
        // Pair 2 is ("La moitié de 1", "en nombre ?"), pair 3 (0,5, "3 x 4 = ..."), then 12 alone.
        const QString texte = rapport.lignes.join(QLatin1Char('\n'));
        QVERIFY(texte.contains(QStringLiteral("Question 2 (niveaux 2 et 3) : La moitié de 1\n"
                                              "    Réponse à taper : en nombre ?\n"
                                              "    Attention : la réponse se termine par « ? »")));
        QVERIFY(texte.contains(QStringLiteral("Question 3 (niveaux 3 et 4) : 0,5\n"
                                              "    Réponse à taper : 3 x 4 = ...")));
        QVERIFY(texte.contains(QStringLiteral("Attention : le fichier se termine par une question sans réponse (« 12 »)")));
        // The answer "3 x 4 = ..." holds full stops that the pupil's keyboard turns into commas.
        QVERIFY(texte.contains(QStringLiteral("    Réponse à taper : 3 x 4 = ...\n    Attention : la réponse contient un point")));
        QCOMPARE(rapport.lignes.last(), QStringLiteral("3 avertissements."));
    }

    void avertissements_data()
    {
        QTest::addColumn<QByteArray>("paire");
        QTest::addColumn<QString>("avertissement");
        QTest::newRow("answer ending with a colon") << QByteArray("\"Q\",\"Complète :\"") << "la réponse se termine par « : »";
        QTest::newRow("empty question") << QByteArray(",R") << "la question est vide";
        QTest::newRow("empty answer") << QByteArray("Q,") << "la réponse est vide";
        QTest::newRow("line end inside quotes") << QByteArray("\"Q\r\nsuite\",R") << "plusieurs lignes";
        QTest::newRow("answer ending with a question mark") << QByteArray("Q,Combien ? ") << "la réponse se termine par « ? »";
        QTest::newRow("blank around a quoted answer") << QByteArray("Q,\"Paris \"") << "finit par une espace";
        QTest::newRow("full stop in a quoted answer") << QByteArray("Q,\"3.50\"") << "la réponse contient un point";
    }

    void avertissements()
    {
        QFETCH(QByteArray, paire);
        QFETCH(QString, avertissement);
        TestContext contexte;
        ecrire(QStringLiteral("q.qiz"), "A,B\r\n" + paire + "\r\n");
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("q.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.nbAvertissements, 1);
        const QStringList lignes = rapport.lignes.filter(QStringLiteral("    Attention : "));
        QCOMPARE(lignes.size(), 1);
        QVERIFY2(lignes.first().contains(avertissement), qPrintable(lignes.first()));
    }

    void tropPeuDePaires_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("premiere");
        QTest::newRow("empty file") << QByteArray() << "0 paire question/réponse lue dans le fichier q.qiz.";
        QTest::newRow("one pair") << QByteArray("Q,R\r\n") << "1 paire question/réponse lue dans le fichier q.qiz.";
    }

    void tropPeuDePaires()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, premiere);
        TestContext contexte;
        ecrire(QStringLiteral("q.qiz"), octets);
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("q.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.statut(), 1);
        QCOMPARE(rapport.lignes.first(), premiere);
        QVERIFY(rapport.lignes.contains(QStringLiteral("Il faut au moins 2 paires : le programme affichera « erreur de fichier ».")));
    }

    void fichierAbsent()
    {
        TestContext contexte;
        const RapportQuizz rapport = verifierQuizz(QStringLiteral("absent.qiz"), QLatin1Char(','));
        QCOMPARE(rapport.statut(), 1);
        QCOMPARE(rapport.lignes, QStringList{"0 paire lue : impossible d'ouvrir le fichier absent.qiz."});
    }

    // The program itself, as a teacher runs it: no display, French numbers, the exit status.
    void enLigneDeCommande_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<int>("statut");
        QTest::addColumn<QString>("premiere");
        QTest::addColumn<QString>("extrait");
        QTest::newRow("good file") << kBonQuizz << 0 << "4 paires question/réponse lues dans le fichier q.qiz."
                                   << "    Réponse à taper : 0,5   (nombre)\n";
        QTest::newRow("shifted file") << kQuizzDecale << 0 << "3 paires question/réponse lues dans le fichier q.qiz."
                                      << "3 avertissements.\n";
        QTest::newRow("one pair") << QByteArray("Q,R\r\n") << 1 << "1 paire question/réponse lue dans le fichier q.qiz."
                                  << "erreur de fichier";
    }

    void enLigneDeCommande()
    {
        QFETCH(QByteArray, octets);
        QFETCH(int, statut);
        QFETCH(QString, premiere);
        QFETCH(QString, extrait);
        if (!QFile::exists(cheminChiffrix()))
            QSKIP("the chiffrix program is not built beside the tests");
        TestContext contexte;
        ecrire(QStringLiteral("q.qiz"), octets);

        QProcess programme;
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
        environnement.remove(QStringLiteral("DISPLAY"));
        environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
        programme.setProcessEnvironment(environnement);
        programme.start(cheminChiffrix(), {QStringLiteral("--verifier-quizz"), QStringLiteral("q.qiz")});
        QVERIFY(programme.waitForFinished(60000));
        QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
        const QString sortie = QString::fromUtf8(programme.readAllStandardOutput());
        QCOMPARE(programme.exitCode(), statut);
        QCOMPARE(sortie.section(QLatin1Char('\n'), 0, 0), premiere);
        QVERIFY2(sortie.contains(extrait), qPrintable(sortie));
    }
};

QTEST_GUILESS_MAIN(TestVerificationQuizz)
#include "test_verification_quizz.moc"
