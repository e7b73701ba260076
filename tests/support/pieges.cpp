/*
 * Sets up the entries that a settings file or its lock may meet in a folder open to all, and
 * describes as Qt Test rows what a write must report for each one. poserPiege makes the entry at a
 * name. typeA then checks what stands there without following links. lignesPieges fills the data
 * table that a test reads as "nom", "piege" and "ecriture".
 */
#include "support/pieges.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

bool poserPiege(Piege piege, const QString &nom, const QString &dehors)
{
    const QByteArray chemin = QFile::encodeName(nom);
    switch (piege) {
    // The outside file is written and flushed before the link is made, so a test can later compare
    // its bytes with kOctetsDehors; if any step fails the result is false.
    case Piege::LienDehors: {
        QFile cible(dehors);
        return cible.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               cible.write(kOctetsDehors) == kOctetsDehors.size() && cible.flush() &&
               ::symlink(QFile::encodeName(dehors).constData(), chemin.constData()) == 0;
    }
    case Piege::Tube:
        return ::mkfifo(chemin.constData(), 0600) == 0;
    case Piege::Dossier:
        return QDir().mkdir(nom);
    case Piege::LienZero:
        return ::symlink("/dev/zero", chemin.constData()) == 0;
    case Piege::VerrouEtranger: {
        // The content of Qt's own lock files: process, program, host.
        const QByteArray contenu = "4242\nchiffrix\nautre-poste\n";
        QFile verrou(nom);
        // NewOnly fails when anything already stands at the name, so the lock content is never
        // written over an existing entry.
        return verrou.open(QIODevice::NewOnly) && verrou.write(contenu) == contenu.size() && verrou.flush();
    }
    }
    return false;
}

unsigned typeA(const QString &nom)
{
    struct stat info {};
    // lstat reports a link itself as S_IFLNK, not what the link points to; a failed lstat, such as
    // when nothing stands at the name, gives 0.
    return ::lstat(QFile::encodeName(nom).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

void lignesPieges(const QString &fichier)
{
    using TextFiles::WriteStatus;
    QTest::addColumn<QString>("nom");
    QTest::addColumn<Piege>("piege");
    QTest::addColumn<WriteStatus>("ecriture");
    const QString verrou = fichier + QStringLiteral(".lock");
    // Each row gives its values in the order of the columns above. At the file itself, a link
    // reports Link and a FIFO or a folder reports NotRegular; at the lock, every trap except the
    // stale lock reports LockNotRegular.
    QTest::newRow("file: link outside") << fichier << Piege::LienDehors << WriteStatus::Link;
    QTest::newRow("file: FIFO") << fichier << Piege::Tube << WriteStatus::NotRegular;
    QTest::newRow("file: folder") << fichier << Piege::Dossier << WriteStatus::NotRegular;
    QTest::newRow("file: link to /dev/zero") << fichier << Piege::LienZero << WriteStatus::Link;
    QTest::newRow("lock: link outside") << verrou << Piege::LienDehors << WriteStatus::LockNotRegular;
    QTest::newRow("lock: FIFO") << verrou << Piege::Tube << WriteStatus::LockNotRegular;
    QTest::newRow("lock: folder") << verrou << Piege::Dossier << WriteStatus::LockNotRegular;
    QTest::newRow("lock: link to /dev/zero") << verrou << Piege::LienZero << WriteStatus::LockNotRegular;
    QTest::newRow("lock: stale foreign lock") << verrou << Piege::VerrouEtranger << WriteStatus::Ok;
}
