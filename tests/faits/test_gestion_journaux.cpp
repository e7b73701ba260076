/*
 * Tests GestionJournaux on the journals of a class's Faits folder: renaming, merging two journals
 * in time order, and archiving them all at a new school year. Each test builds a Classe, a
 * temporary class folder with an empty Faits, and writes journals as raw bytes. It then checks
 * each Issue result and the bytes left on disk. Every refusal must leave the files involved
 * unchanged.
 */
#include "faits/fichier_journal.h"
#include "faits/gestion_journaux.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using GestionJournaux::Issue;

namespace {

QByteArray ligne(int jour, int heure, const QString &question)
{
    // The day and hour set the time order the merge sorts by. Every line is a right answer in
    // module 11.
    const ReponseFait r{QDateTime(QDate(2026, 12, jour), QTime(heure, 0)), 11, question, "1", "1", true, 900};
    return ligneJournal(r).toUtf8() + "\r\n";
}

class Classe {
public:
    // The temporary folder is deleted along with the Classe, journals included.
    Classe() { QDir(dossier.path()).mkdir("Faits"); }
    QString chemin(const QString &nom) const { return dossier.filePath("Faits/" + nom); }
    bool ecrire(const QString &nom, const QByteArray &octets) const
    {
        QFile f(chemin(nom));
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush();
    }
    QByteArray lire(const QString &nom) const
    {
        QFile f(chemin(nom));
        // A missing file reads as "<absent>", which differs from any content written here.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    QString path() const { return dossier.path(); }

private:
    QTemporaryDir dossier;
};

} // namespace

class TestGestionJournaux : public QObject {
    Q_OBJECT
private slots:
    void renommer()
    {
        Classe c;
        const QByteArray lea = ligne(1, 9, "7 x 8");
        QVERIFY(c.ecrire("lea.txt", lea));
        QVERIFY(c.ecrire("Tom.txt", ligne(1, 10, "2 x 3")));

        // Absent is returned when no journal has that name, and DejaPris when the new name already
        // has one. In the DejaPris case the source stays byte for byte the same.
        QCOMPARE(GestionJournaux::renommer(c.path(), "Zoé", "Zoe"), Issue::Absent);
        QCOMPARE(GestionJournaux::renommer(c.path(), "lea", "Tom"), Issue::DejaPris);
        QCOMPARE(c.lire("lea.txt"), lea);
        // A change of case only is Fait, not DejaPris, even though the two names match without
        // regard to case.
        QCOMPARE(GestionJournaux::renommer(c.path(), "lea", "Lea"), Issue::Fait); // the same name, new case
        QCOMPARE(GestionJournaux::eleves(c.path()), (QStringList{"Lea", "Tom"}));
        // The new name is cleaned like cheminJournal cleans it, so "/" becomes "_". The content
        // moves unchanged, and no lock file remains.
        QCOMPARE(GestionJournaux::renommer(c.path(), "Lea", "Léa/2"), Issue::Fait);
        QCOMPARE(c.lire("Léa_2.txt"), lea);
        QCOMPARE(GestionJournaux::eleves(c.path()), (QStringList{"Léa_2", "Tom"}));
        QVERIFY(!QFileInfo::exists(c.chemin("Léa_2.txt.lock")));
    }

    void fusionnerDansLOrdreDuTemps()
    {
        Classe c;
        QVERIFY(c.ecrire("Lea.txt", ligne(1, 9, "a") + ligne(3, 9, "c") + "illisible\r\n" + ligne(5, 9, "e")));
        QVERIFY(c.ecrire("Léa.txt", ligne(2, 9, "b") + ligne(3, 9, "c2") + ligne(4, 9, "d")));

        // Lines interleave by time. At the equal time of day 3, the target's "c2" comes before the
        // source's "c". The unreadable line keeps its place right after the source line before it.
        // The source file is removed.
        QCOMPARE(GestionJournaux::fusionner(c.path(), "Lea", "Léa"), Issue::Fait);
        QCOMPARE(c.lire("Léa.txt"), ligne(1, 9, "a") + ligne(2, 9, "b") + ligne(3, 9, "c2") + ligne(3, 9, "c") +
                                        "illisible\r\n" + ligne(4, 9, "d") + ligne(5, 9, "e"));
        QVERIFY(!QFileInfo::exists(c.chemin("Lea.txt")));
        QCOMPARE(GestionJournaux::eleves(c.path()), QStringList{"Léa"});

        // Into a name with no journal yet; and a journal with itself.
        QCOMPARE(GestionJournaux::fusionner(c.path(), "Léa", "Lina"), Issue::Fait);
        QCOMPARE(lireJournal(c.chemin("Lina.txt")).size(), std::size_t(6));
        // "Lina" and "lina" name the same journal, so the merge is refused as MemeJournal.
        QCOMPARE(GestionJournaux::fusionner(c.path(), "Lina", "lina"), Issue::MemeJournal);
        QCOMPARE(GestionJournaux::fusionner(c.path(), "Zoé", "Lina"), Issue::Absent);
    }

    void fusionRateeNeSupprimeRien()
    {
        Classe c;
        const QByteArray source = ligne(1, 9, "a");
        const QByteArray cible = ligne(2, 9, "b");
        QVERIFY(c.ecrire("Lea.txt", source));
        QVERIFY(c.ecrire("vrai.txt", cible));
        // The journal to merge into is a link: no program reads or writes through a link.
        QVERIFY(QFile::link(c.chemin("vrai.txt"), c.chemin("Léa.txt")));
        // The Lien refusal leaves both the source and the link's target unchanged.
        QCOMPARE(GestionJournaux::fusionner(c.path(), "Lea", "Léa"), Issue::Lien);
        QCOMPARE(c.lire("Lea.txt"), source);
        QCOMPARE(c.lire("vrai.txt"), cible);

        // A journal that is not a regular file is neither read nor replaced.
        QVERIFY(QDir(c.chemin("")).mkdir("Tom.txt"));
        QCOMPARE(GestionJournaux::fusionner(c.path(), "Lea", "Tom"), Issue::PasUnFichier);
        QCOMPARE(c.lire("Lea.txt"), source);
    }

    void nouvelleAnneeSansRienEcraser()
    {
        Classe c;
        QVERIFY(QDir(c.chemin("")).mkdir("ancien"));
        QVERIFY(c.ecrire("ancien/Léa.txt", "l'an passé\r\n"));
        QVERIFY(c.ecrire("ancien/Léa (2).txt", "il y a deux ans\r\n"));
        QVERIFY(c.ecrire("Léa.txt", ligne(1, 9, "a")));
        QVERIFY(c.ecrire("Tom.txt", ligne(1, 9, "b")));
        QVERIFY(c.ecrire("Reglages.ini", "[Fluence]\nSecondes=5\n"));

        // Each journal moves into Faits/ancien. When a name is taken there, the move uses the
        // first free " (n)" suffix, here (3). Reglages.ini isn't a journal and stays in place.
        const GestionJournaux::Archivage archivage = GestionJournaux::nouvelleAnnee(c.path());
        QCOMPARE(archivage.deplaces, (QStringList{"Léa", "Tom"}));
        QVERIFY(archivage.restes.isEmpty());
        QVERIFY(GestionJournaux::eleves(c.path()).isEmpty());
        QCOMPARE(c.lire("ancien/Léa.txt"), QByteArray("l'an passé\r\n"));
        QCOMPARE(c.lire("ancien/Léa (2).txt"), QByteArray("il y a deux ans\r\n"));
        QCOMPARE(c.lire("ancien/Léa (3).txt"), ligne(1, 9, "a"));
        QCOMPARE(c.lire("ancien/Tom.txt"), ligne(1, 9, "b"));
        QCOMPARE(c.lire("Reglages.ini"), QByteArray("[Fluence]\nSecondes=5\n"));
    }

    // A link in the place of "ancien" would take the journals out of the class folder.
    void nouvelleAnneeSansSuivreUnLien()
    {
        Classe c;
        QTemporaryDir ailleurs;
        QVERIFY(QFile::link(ailleurs.path(), c.chemin("ancien")));
        QVERIFY(c.ecrire("Léa.txt", ligne(1, 9, "a")));
        const GestionJournaux::Archivage archivage = GestionJournaux::nouvelleAnnee(c.path());
        // restes lists the journals left in place, and nothing is written into the linked folder.
        QCOMPARE(archivage.restes, QStringList{"Léa"});
        QCOMPARE(c.lire("Léa.txt"), ligne(1, 9, "a"));
        QVERIFY(QDir(ailleurs.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestGestionJournaux)
#include "test_gestion_journaux.moc"
