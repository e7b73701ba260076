// Files that never lose data, never hang and never lie: every reader meets hostile files, every
// replacing write and append meets a full disk (a file-size limit), and eight programs append to
// one file at once.
#include "dialogs/fichier_joueurs.h"
#include "levels/enregistrer_parametres.h"
#include "projection/ecriture_interro.h"
#include "projection/form_affichage.h"
#include "quizz/charger_quizz.h"
#include "shell/etat_partage.h"
#include "shell/historique.h"
#include "shell/platform/textfiles.h"
#include "support/test_context.h"
#include "worksheets/fiches.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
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

// Makes `nom` one of the hostile files a class folder may hold.
void creerHostile(const QString &sorte, const QString &nom)
{
    const QByteArray chemin = QFile::encodeName(nom);
    if (sorte == QLatin1String("FIFO")) {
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

void ecrireOctets(const QString &nom, const QByteArray &octets)
{
    QFile fichier(nom);
    QVERIFY(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(fichier.write(octets), qint64(octets.size()));
}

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
    void lecteursHostiles_data();
    void lecteursHostiles();
    void ecrituresVersFichiersSpeciaux_data();
    void ecrituresVersFichiersSpeciaux();
    void disquePlein_data();
    void disquePlein();
    void purgeDUnHistoriqueVide();
    void huitProgrammesAjoutentEnMemeTemps();
};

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
    for (const char *ecriture : {"history append", "answers append", "players", "interro.txt"})
        for (const char *sorte : {"FIFO", "link to a FIFO", "/dev/zero", "directory"})
            QTest::addRow("%s, %s", ecriture, sorte) << QString::fromLatin1(ecriture) << QString::fromLatin1(sorte);
}

// A write goes only to a regular file or a new one: a special file is refused at once and left as it was.
void TestFichiersSurs::ecrituresVersFichiersSpeciaux()
{
    QFETCH(QString, ecriture);
    QFETCH(QString, sorte);
    TestContext t;
    const QString nom = ecriture == QLatin1String("history append")   ? Historique::kFichierHistorique
                        : ecriture == QLatin1String("answers append") ? QStringLiteral("Rep-Léa--05-03-06.MAT")
                        : ecriture == QLatin1String("players")        ? FichierJoueurs::kNom
                                                                      : kFichierInterro;
    creerHostile(sorte, nom);
    const QFileInfo avant(nom);
    bool ecrit = true;
    if (ecriture == QLatin1String("history append"))
        ecrit = Historique::ecrireHistorique({QStringLiteral("ligne")});
    else if (ecriture == QLatin1String("answers append"))
        ecrit = Historique::ecrireReponses(nom, {QStringLiteral("ligne")});
    else if (ecriture == QLatin1String("players"))
        ecrit = FichierJoueurs::enregistrer({QStringList{QStringLiteral("Léa")}, QStringList{}},
                                            {QStringLiteral("Léa"), {}});
    else
        ecrit = ecrireInterro(QStringLiteral("Titre"), [] {
            return QuestionProjetee{QStringLiteral("1 + 1 ="), QStringLiteral("2")};
        });
    QVERIFY(!ecrit);
    const QFileInfo apres(nom);
    QCOMPARE(apres.isSymLink(), avant.isSymLink());
    QCOMPARE(apres.isDir(), avant.isDir());
    QCOMPARE(apres.isFile(), false);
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
            ecrit = Historique::ecrireHistorique(Historique::inscriptionJoueurs(t.etat, t.clock.now()));
        } else {
            ecrit = Historique::ecrireReponses(fichier, {QStringLiteral("7 x 6 = 42 : OK")});
        }
    }
    QVERIFY(!ecrit);
    QCOMPARE(fileBytes(fichier), ancien);
    if (ecriture == QLatin1String("history backup")) {
        QCOMPARE(fileBytes(QStringLiteral("RESULTAT.MAT")), ancienContenu(200));
        QCOMPARE(t.messages.texts().last(),
                 QStringLiteral("L'historique n'a pas pu être copié dans resultat.old : il est conservé."));
    }
    if (ecriture == QLatin1String("worksheet")) {
        QCOMPARE(t.messages.texts().last(),
                 QStringLiteral("Impossible d'écrire le fichier fiche.txt : la fiche est abandonnée."));
        QVERIFY(t.launcher.launched.isEmpty());
    }
    // With room again the same append goes through whole.
    if (ajout) {
        QVERIFY(Historique::ecrireReponses(fichier, {QStringLiteral("7 x 6 = 42 : OK")}));
        QCOMPARE(fileBytes(fichier), ancien + "7 x 6 = 42 : OK\r\n");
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
