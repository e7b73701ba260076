// Files that never lose data, never hang and never lie: every reader meets hostile files, every
// replacing write and append meets a full disk (a file-size limit), and eight programs append to
// one file at once.
#include "dialogs/fichier_joueurs.h"
#include "levels/enregistrer_parametres.h"
#include "projection/ecriture_interro.h"
#include "projection/form_affichage.h"
#include "quizz/charger_quizz.h"
#include "shell/en_attente.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"
#include "worksheets/fiches.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kPb = QStringLiteral("pb de chargement du questionnaire");

// Bytes with no separator of any text format of the programs (no comma, quote or line end).
QByteArray octetsBinaires()
{
    QByteArray octets;
    for (int i = 0; octets.size() < 65536; ++i) {
        const char c = static_cast<char>(i % 256);
        if (c != ',' && c != '"' && c != '\r' && c != '\n')
            octets += c;
    }
    return octets;
}

void ecrireOctets(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(fichier.write(octets), qint64(octets.size()));
}

// A file outside the class folder that a link in it may point to.
const QByteArray kDehors = "dehors\r\n";
QString fichierDehors()
{
    static QTemporaryDir dossier;
    return dossier.filePath(QStringLiteral("dehors.txt"));
}

// Makes `nom` one of the hostile files a class folder may hold.
void creerHostile(const QString &sorte, const QString &nom)
{
    const QByteArray chemin = QFile::encodeName(nom);
    if (sorte == QLatin1String("link outside")) {
        QFile dehors(fichierDehors());
        QVERIFY(dehors.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(dehors.write(kDehors), qint64(kDehors.size()));
        dehors.close();
        QCOMPARE(::symlink(QFile::encodeName(fichierDehors()).constData(), chemin.constData()), 0);
    } else if (sorte == QLatin1String("dangling link")) {
        QFile::remove(fichierDehors());
        QCOMPARE(::symlink(QFile::encodeName(fichierDehors()).constData(), chemin.constData()), 0);
    } else if (sorte == QLatin1String("stale foreign lock")) {
        ecrireOctets(nom, "4242\nchiffrix\nautre-poste\n");
    } else if (sorte == QLatin1String("FIFO")) {
        QCOMPARE(::mkfifo(chemin.constData(), 0600), 0);
    } else if (sorte == QLatin1String("link to a FIFO")) {
        QCOMPARE(::mkfifo("tube", 0600), 0);
        QCOMPARE(::symlink("tube", chemin.constData()), 0);
    } else if (sorte == QLatin1String("/dev/zero")) {
        QCOMPARE(::symlink("/dev/zero", chemin.constData()), 0);
    } else if (sorte == QLatin1String("directory")) {
        QVERIFY(QDir().mkdir(nom));
    } else if (sorte == QLatin1String("huge")) {
        QFile fichier(nom); // a sparse gigabyte of zero bytes
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QVERIFY(fichier.resize(qint64(1) << 30));
    } else {
        QFile fichier(nom);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QCOMPARE(fichier.write(octetsBinaires()), qint64(octetsBinaires().size()));
    }
}

const QStringList kSortes{"FIFO", "link to a FIFO", "/dev/zero", "directory", "huge", "binary"};

// The file-size limit of a full disk, for this process only, with SIGXFSZ ignored so that a write
// beyond it fails with an error instead of ending the process; both restored afterwards.
class LimiteTaille {
public:
    explicit LimiteTaille(rlim_t octets)
    {
        ::getrlimit(RLIMIT_FSIZE, &avant_);
        signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteTaille()
    {
        ::setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signalAvant_);
    }
    bool ok() const { return ok_; }

private:
    rlimit avant_{};
    void (*signalAvant_)(int) = nullptr;
    bool ok_ = false;
};

QByteArray ancienContenu(int lignes)
{
    QByteArray octets;
    for (int i = 1; i <= lignes; ++i)
        octets += "ancienne ligne " + QByteArray::number(i) + "\r\n";
    return octets;
}

} // namespace

class TestFichiersSurs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lecteursHostiles_data();
    void lecteursHostiles();
    void ecrituresVersFichiersSpeciaux_data();
    void ecrituresVersFichiersSpeciaux();
    void verrousHostiles_data();
    void verrousHostiles();
    void aucunAjoutSansSonVerrou();
    void disquePlein_data();
    void disquePlein();
    void purgeDUnHistoriqueVide();
    void limiteDeTailleSansArret();
    void reglagesHostiles_data();
    void reglagesHostiles();
    void etatDuDossier();
    void erreursDUtilisation_data();
    void erreursDUtilisation();
    void huitProgrammesAjoutentEnMemeTemps();
};

// The program's names, so that the records waiting here are those chiffrix itself finds.
void TestFichiersSurs::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Chiffrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Chiffrix"));
}

void TestFichiersSurs::lecteursHostiles_data()
{
    QTest::addColumn<QString>("lecteur");
    QTest::addColumn<QString>("sorte");
    for (const char *lecteur : {"quiz", "projection", "players"})
        for (const QString &sorte : kSortes)
            QTest::addRow("%s, %s", lecteur, qPrintable(sorte)) << QString::fromLatin1(lecteur) << sorte;
}

// Each reader answers at once, with what it says of a file it cannot use.
void TestFichiersSurs::lecteursHostiles()
{
    QFETCH(QString, lecteur);
    QFETCH(QString, sorte);
    TestContext t;
    if (lecteur == QLatin1String("quiz")) {
        creerHostile(sorte, QStringLiteral("x.qiz"));
        bool lisible = true;
        const Quizz quizz = lireFichierQuizz(QStringLiteral("x.qiz"), &lisible);
        QCOMPARE(lisible, sorte == QLatin1String("binary"));
        QVERIFY(quizz.Nb_Questions < 2); // the window then says "erreur de fichier"
        if (lisible)
            QVERIFY(quizz.questionSansReponse &&
                    quizz.questionSansReponse->enTexte(',').size() <= TextFiles::kMaxFieldChars);
    } else if (lecteur == QLatin1String("projection")) {
        creerHostile(sorte, QStringLiteral("interros.txt"));
        Form_Affichage f(t.ctx);
        f.Activation();
        const QStringList messages = t.messages.texts();
        QVERIFY(!messages.isEmpty());
        QCOMPARE(QSet<QString>(messages.begin(), messages.end()), QSet<QString>{kPb});
        auto *combo = f.findChild<QComboBox *>(QStringLiteral("Combo_Modules"));
        QCOMPARE(combo->count(), sorte == QLatin1String("binary") ? 1 : 0);
        if (combo->count() == 1)
            QCOMPARE(combo->itemText(0).size(), TextFiles::kMaxFieldChars); // a shown text stays short
    } else {
        creerHostile(sorte, FichierJoueurs::kNom);
        const std::array<QStringList, 2> blocs = FichierJoueurs::charger();
        QVERIFY(blocs[0].isEmpty());
        QVERIFY(blocs[1].isEmpty());
        QVERIFY(t.messages.shown.isEmpty()); // this dialog never speaks of its file
    }
}

void TestFichiersSurs::ecrituresVersFichiersSpeciaux_data()
{
    QTest::addColumn<QString>("ecriture");
    QTest::addColumn<QString>("sorte");
    for (const char *ecriture : {"history append", "answers append", "players", "interro.txt", "history backup"})
        for (const char *sorte : {"FIFO", "link to a FIFO", "/dev/zero", "directory", "link outside", "dangling link"})
            QTest::addRow("%s, %s", ecriture, sorte) << QString::fromLatin1(ecriture) << QString::fromLatin1(sorte);
}

// A write goes only to a regular file of the class folder or a new one: a link (never followed) or
// a special file is refused at once and left as it was, what a link points to is untouched, and a
// record that cannot be written waits on this computer.
void TestFichiersSurs::ecrituresVersFichiersSpeciaux()
{
    QFETCH(QString, ecriture);
    QFETCH(QString, sorte);
    TestContext t;
    const QString nom = ecriture == QLatin1String("history append")   ? Historique::kFichierHistorique
                        : ecriture == QLatin1String("answers append") ? QStringLiteral("Rep-Léa--05-03-06.MAT")
                        : ecriture == QLatin1String("players")        ? FichierJoueurs::kNom
                        : ecriture == QLatin1String("history backup") ? QStringLiteral("resultat.old")
                                                                      : kFichierInterro;
    creerHostile(sorte, nom);
    struct stat avant {};
    QCOMPARE(::lstat(QFile::encodeName(nom).constData(), &avant), 0);
    bool ecrit = true;
    if (ecriture == QLatin1String("history append")) {
        ecrit = Historique::ecrireHistorique({QStringLiteral("ligne")});
    } else if (ecriture == QLatin1String("answers append")) {
        ecrit = Historique::ecrireReponses(nom, {QStringLiteral("ligne")});
    } else if (ecriture == QLatin1String("players")) {
        const TextFiles::WriteResult r = FichierJoueurs::enregistrer(
            {QStringList{QStringLiteral("Léa")}, QStringList{}}, {QStringLiteral("Léa"), {}});
        ecrit = r;
        const bool lien = sorte != QLatin1String("FIFO") && sorte != QLatin1String("directory");
        QCOMPARE(r.status, lien ? TextFiles::WriteStatus::Link : TextFiles::WriteStatus::NotRegular);
    } else if (ecriture == QLatin1String("history backup")) {
        ecrireOctets(QStringLiteral("RESULTAT.MAT"), ancienContenu(3));
        t.messages.answer(Reponse::Oui);
        Historique::purgerHistorique(t.messages);
        ecrit = !QFile::exists(QStringLiteral("RESULTAT.MAT"));
        QCOMPARE(fileBytes(QStringLiteral("RESULTAT.MAT")), ancienContenu(3));
        QVERIFY2(t.messages.last().contains(QStringLiteral("« resultat.old »")), qPrintable(t.messages.last()));
    } else {
        ecrit = ecrireInterro(QStringLiteral("Titre"), [] {
            return QuestionProjetee{QStringLiteral("1 + 1 ="), QStringLiteral("2")};
        });
    }
    QVERIFY(!ecrit);
    struct stat apres {};
    QCOMPARE(::lstat(QFile::encodeName(nom).constData(), &apres), 0);
    QCOMPARE(apres.st_mode & S_IFMT, avant.st_mode & S_IFMT);
    QCOMPARE(apres.st_ino, avant.st_ino);
    if (sorte == QLatin1String("link outside"))
        QCOMPARE(fileBytes(fichierDehors()), kDehors);
    if (sorte == QLatin1String("dangling link"))
        QVERIFY(!QFile::exists(fichierDehors()));
    if (ecriture.endsWith(QLatin1String("append"))) {
        const QList<EnAttente::Enregistrement> attente = EnAttente::enAttente();
        QCOMPARE(attente.size(), 1);
        QCOMPARE(attente[0].dossier, QDir::currentPath());
        QCOMPARE(attente[0].fichier, nom);
        QCOMPARE(attente[0].octets, QByteArray("ligne\r\n"));
    }
}

void TestFichiersSurs::verrousHostiles_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QString>("sorte");
    for (const char *fichier : {"RESULTAT.MAT", "Rep-Léa--05-03-06.MAT"})
        for (const char *sorte : {"FIFO", "link to a FIFO", "/dev/zero", "directory", "link outside", "dangling link",
                                  "stale foreign lock"})
            QTest::addRow("%s, %s", fichier, sorte) << QString::fromUtf8(fichier) << QString::fromLatin1(sorte);
}

// Whatever a pupil puts under the name of a lock, an append never hangs and no record is lost: a
// lock left by a program gone from another computer is taken over once it has stayed unchanged for
// 3 s; anything else keeps the records waiting, in order, until it is removed.
void TestFichiersSurs::verrousHostiles()
{
    QFETCH(QString, fichier);
    QFETCH(QString, sorte);
    TestContext t;
    const QString verrou = fichier + QStringLiteral(".lock");
    creerHostile(sorte, verrou);
    const auto ecrire = [&fichier](int n) {
        return Historique::ecrireReponses(fichier, {QStringLiteral("enregistrement %1").arg(n)});
    };
    QElapsedTimer duree;
    duree.start();
    const EnAttente::Resultat premier = ecrire(1);
    const EnAttente::Resultat second = ecrire(2);
    QVERIFY2(duree.elapsed() < 60000, "an append hung on a hostile lock");
    const bool perime = sorte == QLatin1String("stale foreign lock");
    QCOMPARE(premier.sort, perime ? EnAttente::Sort::Ecrit : EnAttente::Sort::Garde);
    QCOMPARE(second.sort, perime ? EnAttente::Sort::Ecrit : EnAttente::Sort::Garde);
    if (!perime) {
        QCOMPARE(premier.raison, TextFiles::WriteStatus::LockNotRegular);
        QCOMPARE(EnAttente::enAttente().size(), 2);
        if (sorte == QLatin1String("link outside"))
            QCOMPARE(fileBytes(fichierDehors()), kDehors);
        // The teacher removes what stood there; the next record brings the waiting ones, in order.
        QVERIFY(QFile::remove(verrou) || QDir().rmdir(verrou));
    }
    QVERIFY(ecrire(3));
    QCOMPARE(fileBytes(fichier), QByteArray("enregistrement 1\r\nenregistrement 2\r\nenregistrement 3\r\n"));
    QVERIFY(EnAttente::enAttente().isEmpty());
    QVERIFY(!QFileInfo::exists(verrou));
}

// When no lock can be made beside a file (here its name is too long for one), nothing is appended
// unlocked: the file stays as it was.
void TestFichiersSurs::aucunAjoutSansSonVerrou()
{
    TestContext t;
    const QString nom = QString(250, QLatin1Char('a')) + QStringLiteral(".MAT");
    ecrireOctets(nom, ancienContenu(2));
    const TextFiles::WriteResult r = TextFiles::appendLines(nom, {QStringLiteral("x")});
    QVERIFY(!r);
    QCOMPARE(fileBytes(nom), ancienContenu(2));
}

void TestFichiersSurs::disquePlein_data()
{
    QTest::addColumn<QString>("ecriture");
    QTest::addColumn<QString>("fichier");
    QTest::newRow("players") << "players" << FichierJoueurs::kNom;
    QTest::newRow("settings") << "settings" << QStringLiteral("Chiffrix.ini");
    QTest::newRow("projected test") << "projected test" << kFichierInterro;
    QTest::newRow("worksheet") << "worksheet" << QStringLiteral("fiche.txt");
    QTest::newRow("history backup") << "history backup" << QStringLiteral("resultat.old");
    QTest::newRow("history append") << "history append" << Historique::kFichierHistorique;
    QTest::newRow("answers append") << "answers append" << QStringLiteral("Rep-Léa-Tom-05-03-06.MAT");
}

// With the disk full, every replacing write and every append fails, says so where the program
// reports it, and leaves the old bytes exactly as they were.
void TestFichiersSurs::disquePlein()
{
    QFETCH(QString, ecriture);
    QFETCH(QString, fichier);
    TestContext t;
    const QByteArray ancien = ancienContenu(20);
    ecrireOctets(fichier, ancien);
    const bool ajout = ecriture.endsWith(QLatin1String("append"));
    if (ecriture == QLatin1String("history backup")) {
        ecrireOctets(QStringLiteral("RESULTAT.MAT"), ancienContenu(200));
        t.messages.answer(Reponse::Oui);
    }
    const QStringList enregistrement = ecriture == QLatin1String("history append")
                                           ? Historique::inscriptionJoueurs(t.etat, t.clock.now())
                                           : QStringList{QStringLiteral("7 x 6 = 42 : OK")};
    // An append finds room for a few bytes of its record only; a replacing write for 10 bytes.
    bool ecrit = true;
    {
        LimiteTaille limite(ajout ? ancien.size() + 10 : 10);
        QVERIFY(limite.ok());
        if (ecriture == QLatin1String("players")) {
            ecrit = FichierJoueurs::enregistrer({QStringList{"Alice", "Bob"}, QStringList{}},
                                                {QStringLiteral("Zoé"), {}});
        } else if (ecriture == QLatin1String("settings")) {
            Enregistrer_Parametres(t.parametres);
            ecrit = fileBytes(fichier) != ancien;
        } else if (ecriture == QLatin1String("projected test")) {
            ecrit = ecrireInterro(QStringLiteral("Titre"), [] {
                return QuestionProjetee{QStringLiteral("1 + 1 ="), QStringLiteral("2")};
            });
        } else if (ecriture == QLatin1String("worksheet")) {
            int n = 0;
            SourceFiche source;
            source.type = TypeFiche::Quizz;
            source.tirer = [&n](Random &) {
                ++n;
                return QuestionFiche{QStringLiteral("<%1>").arg(n), QStringLiteral("r"), {}};
            };
            source.titre = [] { return QStringLiteral("Quizz"); };
            source.niveau = [] { return QStringLiteral("1"); };
            ecrit = genererFichierTexte(t.ctx, source);
        } else if (ecriture == QLatin1String("history backup")) {
            Historique::purgerHistorique(t.messages);
            ecrit = !QFile::exists(QStringLiteral("RESULTAT.MAT"));
        } else if (ecriture == QLatin1String("history append")) {
            ecrit = Historique::ecrireHistorique(enregistrement);
        } else {
            ecrit = Historique::ecrireReponses(fichier, enregistrement);
        }
    }
    QVERIFY(!ecrit);
    QCOMPARE(fileBytes(fichier), ancien);
    if (ecriture == QLatin1String("history backup")) {
        QCOMPARE(fileBytes(QStringLiteral("RESULTAT.MAT")), ancienContenu(200));
        QCOMPARE(t.messages.texts().last(),
                 QStringLiteral("L'historique n'a pas pu être copié dans resultat.old : il est conservé.\n"
                                "Le disque est plein : « resultat.old » n'a pas pu grandir."));
    }
    if (ecriture == QLatin1String("worksheet")) {
        QCOMPARE(t.messages.texts().last(),
                 QStringLiteral("Impossible d'écrire le fichier fiche.txt : la fiche est abandonnée."));
        QVERIFY(t.launcher.launched.isEmpty());
    }
    // The record that found no room waited on this computer; with room again it comes first, whole,
    // then the next one.
    if (ajout) {
        QCOMPARE(EnAttente::enAttente().size(), 1);
        QVERIFY(Historique::ecrireReponses(fichier, {QStringLiteral("suivant")}));
        QCOMPARE(fileBytes(fichier), ancien + crlf(enregistrement) + "suivant\r\n");
        QVERIFY(EnAttente::enAttente().isEmpty());
    }
}

// An empty history has nothing to back up: the purge removes it and keeps the earlier backup.
void TestFichiersSurs::purgeDUnHistoriqueVide()
{
    TestContext t;
    ecrireOctets(QStringLiteral("resultat.old"), ancienContenu(3));
    ecrireOctets(QStringLiteral("RESULTAT.MAT"), {});
    t.messages.answer(Reponse::Oui);
    Historique::purgerHistorique(t.messages);
    QVERIFY(!QFile::exists(QStringLiteral("RESULTAT.MAT")));
    QCOMPARE(fileBytes(QStringLiteral("resultat.old")), ancienContenu(3));
}

// The program as a teacher runs it in a terminal, with `preparer` run in the child before it starts.
struct Sortie {
    QProcess::ExitStatus fin = QProcess::CrashExit;
    int code = -1;
    QString texte;
};
Sortie lancerChiffrix(const QStringList &arguments, const QProcessEnvironment &environnement,
                      const std::function<void()> &preparer = {})
{
    QProcess programme;
    programme.setProcessEnvironment(environnement);
    programme.setChildProcessModifier([preparer] {
        std::signal(SIGXFSZ, SIG_DFL); // as a shell leaves it
        if (preparer)
            preparer();
    });
    programme.start(QStringLiteral(CHIFFRIX_PROGRAMME), arguments);
    // A generous bound: only a program that hangs reaches it.
    if (!programme.waitForFinished(60000)) {
        programme.kill();
        programme.waitForFinished();
        return {};
    }
    return {programme.exitStatus(), programme.exitCode(),
            QString::fromUtf8(programme.readAllStandardOutput() + programme.readAllStandardError())};
}

// Under a file-size limit the program is not ended by SIGXFSZ in the middle of a file: the write
// fails as on a full disk, and nothing half-written is left.
void TestFichiersSurs::limiteDeTailleSansArret()
{
    TestContext t;
    for (int i = 0; i < 30; ++i)
        QVERIFY(Historique::ecrireHistorique(Historique::inscriptionJoueurs(t.etat, t.clock.now())));
    const Sortie sortie = lancerChiffrix({QStringLiteral("--bilan"), QStringLiteral("bilan.csv")},
                                         QProcessEnvironment::systemEnvironment(), [] {
                                             rlimit limite{10, 10};
                                             ::setrlimit(RLIMIT_FSIZE, &limite);
                                         });
    QCOMPARE(sortie.fin, QProcess::NormalExit);
    QVERIFY(sortie.code != 0);
    QVERIFY(!QFileInfo::exists(QStringLiteral("bilan.csv")));
    QCOMPARE(QDir().entryList({QStringLiteral("bilan.csv*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestFichiersSurs::reglagesHostiles_data()
{
    QTest::addColumn<QString>("sorte");
    for (const char *sorte : {"FIFO", "link to a FIFO", "directory", "huge"})
        QTest::newRow(sorte) << QString::fromLatin1(sorte);
}

// Whatever lies in place of the user's settings file, the commands that read or write it end at
// once, say which file is wrong, and leave it as it was.
void TestFichiersSurs::reglagesHostiles()
{
    QFETCH(QString, sorte);
    TestContext t;
    QVERIFY(QDir().mkpath(QStringLiteral("config/Chiffrix")));
    QVERIFY(QDir().mkdir(QStringLiteral("classe")));
    {
        const QString ici = QDir::currentPath();
        QDir::setCurrent(QStringLiteral("config/Chiffrix"));
        creerHostile(sorte, QStringLiteral("Chiffrix.conf"));
        QDir::setCurrent(ici);
    }
    struct stat avant {};
    QCOMPARE(::lstat("config/Chiffrix/Chiffrix.conf", &avant), 0);
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(QStringLiteral("config")).absolutePath());
    environnement.insert(QStringLiteral("HOME"), QDir::currentPath());
    const Sortie choix = lancerChiffrix({QStringLiteral("--dossier-classe"), QStringLiteral("classe")}, environnement);
    QCOMPARE(choix.fin, QProcess::NormalExit);
    QCOMPARE(choix.code, 1);
    QVERIFY2(choix.texte.contains(QStringLiteral("Chiffrix.conf")), qPrintable(choix.texte));
    const Sortie etat = lancerChiffrix({QStringLiteral("--verifier-dossier")}, environnement);
    QCOMPARE(etat.fin, QProcess::NormalExit);
    QCOMPARE(etat.code, 1);
    QVERIFY2(etat.texte.startsWith(QStringLiteral("Les réglages ") + QDir(QStringLiteral("config")).absolutePath() +
                                   QStringLiteral("/Chiffrix/Chiffrix.conf ne sont pas")),
             qPrintable(etat.texte));
    struct stat apres {};
    QCOMPARE(::lstat("config/Chiffrix/Chiffrix.conf", &apres), 0);
    QCOMPARE(apres.st_ino, avant.st_ino);
    QCOMPARE(apres.st_mode, avant.st_mode);
}

// chiffrix --verifier-dossier tells the teacher what stands in the way in a class folder: the locks
// and who holds them, a lock that is not a file, a link in place of the history, the records
// waiting on this computer; once all is cleared it says so and ends with 0.
void TestFichiersSurs::etatDuDossier()
{
    TestContext t;
    ecrireOctets(QStringLiteral("RESULTAT.MAT.lock"), "4242\nchiffrix\nautre-poste\n");
    QVERIFY(QDir().mkdir(QStringLiteral("Rep-Léa--05-03-06.MAT.lock")));
    QCOMPARE(Historique::ecrireReponses(QStringLiteral("Rep-Léa--05-03-06.MAT"), {QStringLiteral("x")}).sort,
             EnAttente::Sort::Garde);
    creerHostile(QStringLiteral("link outside"), QStringLiteral("Joueurs.dat"));
    const QString dossier = QDir::currentPath();
    const Sortie encombre = lancerChiffrix({QStringLiteral("--verifier-dossier"), dossier},
                                           QProcessEnvironment::systemEnvironment());
    QCOMPARE(encombre.fin, QProcess::NormalExit);
    QCOMPARE(encombre.code, 1);
    for (const QString &attendu :
         {QStringLiteral("Écriture : possible"),
          QStringLiteral("Verrou « RESULTAT.MAT.lock » : tenu par chiffrix sur le poste autre-poste (processus 4242)"),
          QStringLiteral("Verrou « Rep-Léa--05-03-06.MAT.lock » : un dossier, pas un fichier ordinaire"),
          QStringLiteral("« Joueurs.dat » est un lien"),
          QStringLiteral("Enregistrements de cet ordinateur en attente pour ce dossier : 1")})
        QVERIFY2(encombre.texte.contains(attendu), qPrintable(encombre.texte));

    QVERIFY(QDir().rmdir(QStringLiteral("Rep-Léa--05-03-06.MAT.lock")));
    QVERIFY(QFile::remove(QStringLiteral("RESULTAT.MAT.lock")));
    QVERIFY(QFile::remove(QStringLiteral("Joueurs.dat")));
    QCOMPARE(EnAttente::rattraper(), 1);
    const Sortie degage = lancerChiffrix({QStringLiteral("--verifier-dossier"), dossier},
                                         QProcessEnvironment::systemEnvironment());
    QCOMPARE(degage.code, 0);
    QVERIFY2(degage.texte.contains(QStringLiteral("Verrous : aucun")), qPrintable(degage.texte));
}

void TestFichiersSurs::erreursDUtilisation_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("empty class folder") << QStringList{"--dossier-classe", ""};
    QTest::newRow("empty folder to check") << QStringList{"--verifier-dossier", ""};
    QTest::newRow("quiz check without file") << QStringList{"--verifier-quizz"};
    QTest::newRow("tests check without file") << QStringList{"--verifier-interros"};
    QTest::newRow("class overview without file") << QStringList{"--bilan"};
}

// Every option used the wrong way ends with 2 and changes nothing (an empty folder name is not
// taken for the current folder).
void TestFichiersSurs::erreursDUtilisation()
{
    QFETCH(QStringList, arguments);
    TestContext t;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"), t.path(QStringLiteral("config")));
    const Sortie sortie = lancerChiffrix(arguments, environnement);
    QCOMPARE(sortie.fin, QProcess::NormalExit);
    QCOMPARE(sortie.code, 2);
    QVERIFY2(sortie.texte.startsWith(QStringLiteral("chiffrix : ") + arguments[0]), qPrintable(sortie.texte));
    QVERIFY(!QFileInfo::exists(t.path(QStringLiteral("config"))));
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// Eight programs of a shared class folder append 500 records each at the same moment: every
// record arrives whole, none is lost, none is mixed with another.
void TestFichiersSurs::huitProgrammesAjoutentEnMemeTemps()
{
    TestContext t;
    constexpr int kProgrammes = 8;
    constexpr int kEnregistrements = 500;
    std::vector<std::unique_ptr<QProcess>> programmes;
    for (int i = 0; i < kProgrammes; ++i) {
        auto programme = std::make_unique<QProcess>();
        programme->setProcessChannelMode(QProcess::ForwardedChannels);
        programme->start(QStringLiteral(AJOUTEUR_CONCURRENT), {t.path(QStringLiteral("RESULTAT.MAT")),
                                                               QString::number(i), QString::number(kEnregistrements)});
        programmes.push_back(std::move(programme));
    }
    for (auto &programme : programmes) {
        QVERIFY(programme->waitForFinished(240000));
        QCOMPARE(programme->exitStatus(), QProcess::NormalExit);
        QCOMPARE(programme->exitCode(), 0);
    }
    const QList<QByteArray> lignes = fileBytes(QStringLiteral("RESULTAT.MAT")).split('\n');
    QCOMPARE(lignes.size(), 3 * kProgrammes * kEnregistrements + 1); // the last line end leaves an empty piece
    QSet<QByteArray> vus;
    for (qsizetype i = 0; i + 2 < lignes.size(); i += 3) {
        QVERIFY2(lignes[i].startsWith("debut "), lignes[i].constData());
        const QByteArray numero = lignes[i].mid(6).chopped(1);
        QCOMPARE(lignes[i + 1], QByteArray(200, 'x') + '\r');
        QCOMPARE(lignes[i + 2], "fin " + numero + '\r');
        QVERIFY(!vus.contains(numero));
        vus.insert(numero);
    }
    QCOMPARE(vus.size(), kProgrammes * kEnregistrements);
    QVERIFY(!QFile::exists(QStringLiteral("RESULTAT.MAT.lock")));
}

QTEST_MAIN(TestFichiersSurs)
#include "test_fichiers_surs.moc"
