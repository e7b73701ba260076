#include "shell/platform/messages.h"

#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The real message boxes, as a pupil or a teacher sees them.
class TestMessages : public QObject {
    Q_OBJECT
private slots:
    // A short message ("Mode maître activé") once made a box so narrow that the window manager
    // cut its title to "C... ix": the box leaves room for its whole title and the title bar's buttons.
    void titreEntier()
    {
        MessageBoxes messages(QStringLiteral("Chiffrix"));
        int largeur = 0;
        int necessaire = 0;
        QTimer::singleShot(0, this, [&] {
            auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(boite);
            QCOMPARE(boite->windowTitle(), QStringLiteral("Chiffrix"));
            largeur = boite->width();
            necessaire = QFontMetrics(boite->font()).horizontalAdvance(boite->windowTitle()) + kMargeTitre;
            QTest::keyClick(boite, Qt::Key_Return);
        });
        QCOMPARE(messages.message(QStringLiteral("Mode maître activé"), Icone::Information, Boutons::Ok, {}),
                 Reponse::Ok);
        QVERIFY2(largeur >= necessaire, qPrintable(QStringLiteral("%1 < %2").arg(largeur).arg(necessaire)));
    }
};

QTEST_MAIN(TestMessages)
#include "test_messages.moc"
