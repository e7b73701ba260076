/*
 * Writes two pupils' answer journals into the test folder, then opens the report window and
 * switches to its tables tab with Alt+T. It checks the pupil list, the multiplication grid and the
 * most-missed list built from those journals. ligne formats one answer as a journal line, and
 * ecrire stores those lines as a pupil's journal; both run before Form_Bilan is built.
 */
#include "bilan/form_bilan.h"
#include "bilan/onglet_tables.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Builds one journal line for an answer given at 9:00 on the given day of December 2026, ended by
// CRLF. It goes through ligneJournal, so the test writes exactly the format the program logs.
QByteArray ligne(int jour, const QString &question, bool juste, qint64 ms)
{
    const ReponseFait r{QDateTime(QDate(2026, 12, jour), QTime(9, 0)), 11, question, "?", "?", juste, ms};
    return ligneJournal(r).toUtf8() + "\r\n";
}

bool ecrire(const QString &eleve, const QByteArray &octets)
{
    const QString chemin = cheminJournal(QDir::currentPath(), eleve);
    // The pupil's folder is created first, since QFile::open does not create missing directories.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    // True only if the file opens, every byte is written and the flush succeeds; a short write
    // counts as a failure.
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() && f.flush();
}

} // namespace

class TestOngletTables : public QObject {
    Q_OBJECT
private slots:
    void ongletDeLaClasseAuClavier()
    {
        TestContext t;
        // Léa has 7 x 8 and 2 x 3 acquired; Tom must review 7 x 8 (missed twice) and 2 x 3.
        QVERIFY(ecrire("Léa", ligne(1, "7 x 8", true, 900) + ligne(2, "7 x 8", true, 900) +
                                  ligne(1, "2 x 3", true, 900) + ligne(2, "2 x 3", true, 900)));
        QVERIFY(ecrire("Tom",
                       ligne(1, "7 x 8", false, 900) + ligne(2, "7 x 8", false, 900) + ligne(2, "2 x 3", false, 900)));
        Form_Bilan bilan(t.ctx);
        bilan.show();
        // The Alt+T shortcut is sent to the focused widget, so the window must be active first.
        QVERIFY(QTest::qWaitForWindowActive(&bilan));
        QTest::keyClick(bilan.focusWidget(), Qt::Key_T, Qt::AltModifier);
        QCOMPARE(bilan.findChild<QTabWidget *>("Onglets_Bilan")->currentWidget(), bilan.ongletTables());

        const OngletTables &tables = *bilan.ongletTables();
        QCOMPARE(tables.Eleves()->rowCount(), 2);
        QCOMPARE(tables.Eleves()->item(0, 0)->text(), QStringLiteral("Léa"));
        QCOMPARE(tables.Eleves()->item(0, 1)->text(), QStringLiteral("2 %"));
        QCOMPARE(tables.Eleves()->item(1, 1)->text(), QStringLiteral("0 %"));
        // The 7 x 8 cell sits at row 6, column 7, so rows and columns count from zero. 1/1 reads
        // as one pupil who has it (Léa) and one who must review it (Tom), as the accessible text
        // spells out.
        QCOMPARE(tables.Grille()->item(6, 7)->text(), QStringLiteral("1/1"));
        QCOMPARE(tables.Grille()->item(6, 7)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("7 x 8 : 1 acquis, 1 à revoir"));
        QCOMPARE(tables.PlusRatees()->rowCount(), 2);
        QCOMPARE(tables.PlusRatees()->item(0, 0)->text(), QStringLiteral("7 x 8")); // missed twice
        // Column 2 holds the miss count: Tom's two wrong 7 x 8 answers. 2 x 3, missed once, comes
        // second.
        QCOMPARE(tables.PlusRatees()->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(tables.PlusRatees()->item(1, 0)->text(), QStringLiteral("2 x 3"));
    }
};

QTEST_MAIN(TestOngletTables)
#include "test_onglet_tables.moc"
