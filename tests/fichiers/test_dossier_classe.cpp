// What a pupil can put in the class folder (links, FIFOs, folders where files are expected, a share
// that drops) never sends a write outside it, never makes a program read through a link, and holds
// back only the records of the file it blocks.
#include "faits/fichier_journal.h"
#include "faits/gestion_journaux.h"
#include "faits/tables.h"
#include "shell/dossiers.h"
#include "shell/en_attente.h"
#include "shell/etat_dossier.h"
#include "shell/historique.h"
#include "shell/platform/safepath.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void ecrire(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(fichier.write(octets), qint64(octets.size()));
}

// Makes `nom` a link, a FIFO, a folder or a plain file where the programs expect something else.
void poser(const QString &sorte, const QString &nom, const QString &cible = {})
{
    const QByteArray chemin = QFile::encodeName(nom);
    if (sorte == QLatin1String("link"))
        QCOMPARE(::symlink(QFile::encodeName(cible).constData(), chemin.constData()), 0);
    else if (sorte == QLatin1String("FIFO"))
        QCOMPARE(::mkfifo(chemin.constData(), 0600), 0);
    else if (sorte == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(nom));
    else
        ecrire(nom, "pas un dossier\r\n");
}

QString rapport(const QString &dossier) { return EtatDossier::verifier(dossier).lignes.join(u'\n'); }

// One answer as the journal keeps it.
QByteArray ligneReponse(const QString &question, int jour)
{
    ReponseFait reponse;
    reponse.quand = QDateTime(QDate(2026, 12, jour), QTime(10, 0));
    reponse.module = 11;
    reponse.question = question;
    reponse.attendu = reponse.tapee = QStringLiteral("56");
    reponse.juste = true;
    reponse.millisecondes = 2300;
    return ligneJournal(reponse).toUtf8() + "\r\n";
}

const QByteArray kReponse = ligneReponse(QStringLiteral("7 x 8"), 13);

} // namespace

class TestDossierClasse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void dossierFaitsQuiNEnEstPasUn_data();
    void dossierFaitsQuiNEnEstPasUn();
    void journalQuiEstUnLien();
    void obstacleNeRetientQueSonFichier_data();
    void obstacleNeRetientQueSonFichier();
    void partageDisparuPendantLaPartie();
    void listeEnAttenteInutilisable_data();
    void listeEnAttenteInutilisable();
    void enregistrementSurUneLigneNeuve();
    void nomsLongsDistincts();
    void nouvelleAnneeNommeLObstacle();
    void fusionTropGrandeRefusee();
    void disquePleinAuDemarrage();
};

void TestDossierClasse::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
}

void TestDossierClasse::dossierFaitsQuiNEnEstPasUn_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("genre");
    QTest::newRow("link to a folder outside") << "link"
                                              << "un lien";
    QTest::newRow("FIFO") << "FIFO"
                          << "un tube (FIFO)";
    QTest::newRow("plain file") << "file"
                                << "un fichier ordinaire";
}

// Nothing goes through Faits/ when it is not a plain folder: no journal line, no lock, no read.
void TestDossierClasse::dossierFaitsQuiNEnEstPasUn()
{
    QFETCH(QString, sorte);
    QFETCH(QString, genre);
    TestContext t;
    QTemporaryDir dehors;
    ecrire(dehors.filePath(QStringLiteral("Tom.txt")), kReponse);
    poser(sorte, QStringLiteral("Faits"), dehors.path());
    SafePath::fixWorkingFolder(QDir::currentPath());

    const QString journal = cheminJournal(QDir::currentPath(), QStringLiteral("Tom"));
    const EnAttente::Resultat r = EnAttente::ajouter(journal, "ligne\r\n");
    QCOMPARE(r.sort, EnAttente::Sort::Garde);
    QCOMPARE(r.obstacle, QStringLiteral("Faits"));
    QCOMPARE(QDir(dehors.path()).entryList(QDir::Files), QStringList{QStringLiteral("Tom.txt")});
    QCOMPARE(fileBytes(dehors.filePath(QStringLiteral("Tom.txt"))), kReponse);

    QCOMPARE(TextFiles::readClassFile(journal, 1000).status, TextFiles::ReadStatus::NotRegular);
    QVERIFY(lireJournal(journal).empty());
    QVERIFY(journaux(QDir::currentPath()).isEmpty());
    QVERIFY(Tables::lireClasse(QDir::currentPath(), 3000).isEmpty());
    QVERIFY(
        TextFiles::whyNotWritten(QStringLiteral("Faits/Tom.txt"), r.ecriture()).contains(QStringLiteral("« Faits »")));
    QVERIFY2(rapport(QDir::currentPath()).contains(QStringLiteral("« Faits » est %1").arg(genre)),
             qPrintable(rapport(QDir::currentPath())));
}

// A journal that is a link to a teacher's file is neither merged, nor counted, nor deleted.
void TestDossierClasse::journalQuiEstUnLien()
{
    TestContext t;
    QTemporaryDir prive;
    const QByteArray secret = ligneReponse(QStringLiteral("9 x 9"), 1);
    ecrire(prive.filePath(QStringLiteral("notes.txt")), secret);
    QVERIFY(QDir().mkdir(QStringLiteral("Faits")));
    ecrire(QStringLiteral("Faits/Léa.txt"), kReponse);
    poser(QStringLiteral("link"), QStringLiteral("Faits/Lea.txt"), prive.filePath(QStringLiteral("notes.txt")));

    QCOMPARE(GestionJournaux::fusionner(QDir::currentPath(), QStringLiteral("Lea"), QStringLiteral("Léa")),
             GestionJournaux::Issue::Lien);
    QCOMPARE(GestionJournaux::renommer(QDir::currentPath(), QStringLiteral("Lea"), QStringLiteral("Zoé")),
             GestionJournaux::Issue::Lien);
    QCOMPARE(fileBytes(QStringLiteral("Faits/Léa.txt")), kReponse);
    QVERIFY(QFileInfo(QStringLiteral("Faits/Lea.txt")).isSymLink());
    QCOMPARE(fileBytes(prive.filePath(QStringLiteral("notes.txt"))), secret);

    QCOMPARE(GestionJournaux::eleves(QDir::currentPath()), QStringList{QStringLiteral("Léa")});
    const QList<Tables::Eleve> classe = Tables::lireClasse(QDir::currentPath(), 3000);
    QCOMPARE(classe.size(), 1);
    QVERIFY(lireJournal(QDir::current().filePath(QStringLiteral("Faits/Lea.txt"))).empty());
    QVERIFY(rapport(QDir::currentPath()).contains(QStringLiteral("« Faits/Lea.txt » est un lien")));
}

void TestDossierClasse::obstacleNeRetientQueSonFichier_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("genre");
    QTest::newRow("folder at today's answers file") << "folder"
                                                    << "Rep-Tom--13-12-26.MAT"
                                                    << "un dossier";
    QTest::newRow("FIFO at the sheets list") << "FIFO"
                                             << "Fiches imprimées.txt"
                                             << "un tube (FIFO)";
    QTest::newRow("FIFO at a journal") << "FIFO"
                                       << "Faits/Tom.txt"
                                       << "un tube (FIFO)";
}

// A blocked file keeps its own records waiting, says why with its own name, and lets the records
// of every other file through at once.
void TestDossierClasse::obstacleNeRetientQueSonFichier()
{
    QFETCH(QString, sorte);
    QFETCH(QString, fichier);
    QFETCH(QString, genre);
    TestContext t;
    QVERIFY(QDir().mkdir(QStringLiteral("Faits")));
    poser(sorte, fichier);

    const EnAttente::Resultat bloque = EnAttente::ajouter(fichier, "bloque\r\n");
    QCOMPARE(bloque.sort, EnAttente::Sort::Garde);
    QCOMPARE(bloque.raison, TextFiles::WriteStatus::NotRegular);
    const QString message = Historique::messageEchec(fichier, bloque);
    QVERIFY2(message.contains(QStringLiteral("« %1 » n'est pas un fichier ordinaire").arg(fichier)),
             qPrintable(message));

    for (const QString &autre : {QStringLiteral("RESULTAT.MAT"), QStringLiteral("Faits/Léa.txt")}) {
        QVERIFY(EnAttente::ajouter(autre, "passe\r\n"));
        QCOMPARE(fileBytes(autre), QByteArray("passe\r\n"));
    }
    QCOMPARE(EnAttente::rattraper(), 0);
    const QList<EnAttente::Enregistrement> attente = EnAttente::enAttente();
    QCOMPARE(attente.size(), 1);
    QCOMPARE(attente[0].fichier, fichier);
    QCOMPARE(attente[0].dossier, QDir::currentPath());

    const QString vu = rapport(QDir::currentPath());
    QVERIFY2(vu.contains(QStringLiteral("« %1 » est %2").arg(fichier, genre)), qPrintable(vu));
    QVERIFY2(vu.contains(QStringLiteral("« %1 » : 1 en attente").arg(fichier)), qPrintable(vu));

    // Once the obstacle is gone, the record kept joins its file.
    QVERIFY(sorte == QLatin1String("folder") ? QDir().rmdir(fichier) : QFile::remove(fichier));
    QCOMPARE(EnAttente::rattraper(), 1);
    QCOMPARE(fileBytes(fichier), QByteArray("bloque\r\n"));
}

// The share drops in the middle of a game: the record kept names the class folder as it was at start
// and goes nowhere else, not into the next class folder the program starts in.
void TestDossierClasse::partageDisparuPendantLaPartie()
{
    TestContext t;
    QTemporaryDir racine;
    const QString classeA = racine.filePath(QStringLiteral("classe-A"));
    const QString classeB = racine.filePath(QStringLiteral("classe-B"));
    QVERIFY(QDir().mkdir(classeA) && QDir().mkdir(classeB));
    QVERIFY(QDir::setCurrent(classeA));
    SafePath::fixWorkingFolder(QDir::currentPath());
    QVERIFY(QDir(classeA).removeRecursively()); // the current folder vanishes under the program

    const EnAttente::Resultat r = Historique::ecrireHistorique({QStringLiteral("Partie de Tom")});
    QCOMPARE(r.sort, EnAttente::Sort::Garde);
    QCOMPARE(EnAttente::enAttente().size(), 1);
    QCOMPARE(EnAttente::enAttente()[0].dossier, classeA);

    QVERIFY(QDir::setCurrent(classeB));
    SafePath::fixWorkingFolder(QDir::currentPath());
    QCOMPARE(EnAttente::rattraper(), 0);
    QVERIFY(!QFileInfo::exists(QDir(classeB).filePath(QStringLiteral("RESULTAT.MAT"))));

    QVERIFY(QDir().mkdir(classeA)); // the share is back
    QCOMPARE(EnAttente::rattraper(), 1);
    QCOMPARE(fileBytes(QDir(classeA).filePath(QStringLiteral("RESULTAT.MAT"))), QByteArray("Partie de Tom\r\n"));
}

void TestDossierClasse::listeEnAttenteInutilisable_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::newRow("too large") << "too large";
    QTest::newRow("link") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO at its lock") << "FIFO at its lock";
}

// The list of records waiting is never dropped with what it holds, never written through a link,
// and a record it cannot take is said to be lost, not kept.
void TestDossierClasse::listeEnAttenteInutilisable()
{
    QFETCH(QString, sorte);
    TestContext t;
    QTemporaryDir dehors;
    const QString liste = EnAttente::fichierAttente();
    QVERIFY(QDir().mkpath(QFileInfo(liste).path()));
    const QString cible = dehors.filePath(QStringLiteral("cible.txt"));
    ecrire(cible, "a garder\n");
    if (sorte == QLatin1String("too large")) {
        QFile grande(liste);
        QVERIFY(grande.open(QIODevice::WriteOnly));
        QVERIFY(grande.resize(qint64(65) * 1024 * 1024)); // sparse
    } else if (sorte == QLatin1String("FIFO at its lock")) {
        poser(QStringLiteral("FIFO"), liste + QStringLiteral(".lock"));
    } else {
        poser(sorte, liste, cible);
    }
    poser(QStringLiteral("folder"), QStringLiteral("RESULTAT.MAT"));

    const EnAttente::Resultat r = EnAttente::ajouter(QStringLiteral("RESULTAT.MAT"), "partie\r\n");
    QCOMPARE(fileBytes(cible), QByteArray("a garder\n"));
    if (sorte == QLatin1String("too large")) {
        QCOMPARE(r.sort, EnAttente::Sort::Garde);
        const QStringList cote = EnAttente::listesMisesDeCote();
        QCOMPARE(cote.size(), 1);
        QCOMPARE(QFileInfo(cote[0]).size(), qint64(65) * 1024 * 1024);
        QCOMPARE(EnAttente::enAttente().size(), 1);
        QVERIFY(rapport(QDir::currentPath()).contains(cote[0]));
    } else {
        QCOMPARE(r.sort, EnAttente::Sort::Perdu);
        QVERIFY(sorte != QLatin1String("link") || QFileInfo(liste).isSymLink());
        QVERIFY(sorte != QLatin1String("folder") || QFileInfo(liste).isDir());
    }
}

// A record appended to a file whose last line has no line end (saved by an editor) starts a line.
void TestDossierClasse::enregistrementSurUneLigneNeuve()
{
    TestContext t;
    ecrire(QStringLiteral("RESULTAT.MAT"), "ligne du professeur");
    QVERIFY(Historique::ecrireHistorique({QStringLiteral("Partie de Léa")}));
    QCOMPARE(fileBytes(QStringLiteral("RESULTAT.MAT")), QByteArray("ligne du professeur\r\nPartie de L\xE9"
                                                                   "a\r\n"));
}

// Two names alike in their first 32 characters keep two journals; short names keep theirs.
void TestDossierClasse::nomsLongsDistincts()
{
    const QString debut(32, u'a');
    QVERIFY(nomJournal(debut + QStringLiteral("lice")) != nomJournal(debut + QStringLiteral("nne")));
    QCOMPARE(nomJournal(debut + QStringLiteral("lice")), nomJournal(debut + QStringLiteral("lice")));
    QCOMPARE(nomJournal(debut), debut + QStringLiteral(".txt"));
    QCOMPARE(nomJournal(QStringLiteral("Léa")), QStringLiteral("Léa.txt"));
    QVERIFY(nomJournal(debut + QStringLiteral("/../x")).startsWith(debut + u'~'));
}

// A new school year refused because of what lies at Faits/ancien says what it is.
void TestDossierClasse::nouvelleAnneeNommeLObstacle()
{
    TestContext t;
    QTemporaryDir dehors;
    QVERIFY(QDir().mkdir(QStringLiteral("Faits")));
    ecrire(QStringLiteral("Faits/Tom.txt"), kReponse);
    poser(QStringLiteral("link"), QStringLiteral("Faits/ancien"), dehors.path());
    const GestionJournaux::Archivage a = GestionJournaux::nouvelleAnnee(QDir::currentPath());
    QCOMPARE(a.restes, QStringList{QStringLiteral("Tom")});
    QVERIFY2(a.raison.contains(QStringLiteral("« Faits/ancien » est un lien")), qPrintable(a.raison));
    QVERIFY(QDir(dehors.path()).isEmpty());
}

// Two journals whose merge no reader would take stay as they are.
void TestDossierClasse::fusionTropGrandeRefusee()
{
    TestContext t;
    QVERIFY(QDir().mkdir(QStringLiteral("Faits")));
    QByteArray moitie;
    while (moitie.size() <= kTailleMaxiJournal / 2)
        moitie += kReponse;
    ecrire(QStringLiteral("Faits/Lea.txt"), moitie);
    ecrire(QStringLiteral("Faits/Léa.txt"), moitie);
    QCOMPARE(GestionJournaux::fusionner(QDir::currentPath(), QStringLiteral("Lea"), QStringLiteral("Léa")),
             GestionJournaux::Issue::TropGrand);
    QCOMPARE(QFileInfo(QStringLiteral("Faits/Lea.txt")).size(), moitie.size());
    QCOMPARE(QFileInfo(QStringLiteral("Faits/Léa.txt")).size(), moitie.size());
}

// A class folder on a full disk is refused with that reason, not with a question of rights.
void TestDossierClasse::disquePleinAuDemarrage()
{
    TestContext t;
    rlimit avant{};
    ::getrlimit(RLIMIT_FSIZE, &avant);
    const auto signalAvant = std::signal(SIGXFSZ, SIG_IGN);
    rlimit plein = avant;
    plein.rlim_cur = 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &plein), 0);
    const auto erreur = Folders::preparerDossierClasse(QDir::currentPath(), QString(), Folders::Exemples::SiCree);
    ::setrlimit(RLIMIT_FSIZE, &avant);
    std::signal(SIGXFSZ, signalAvant);
    QVERIFY(erreur);
    QVERIFY2(erreur->contains(QStringLiteral("le disque est plein")), qPrintable(*erreur));
}

QTEST_GUILESS_MAIN(TestDossierClasse)
#include "test_dossier_classe.moc"
