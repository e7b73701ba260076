/*
 * Lets a benchmark time start-up. When CHIFFRIX_SIGNALER_PRET is set and non-empty, an
 * application-wide event filter waits for the first Paint event of the widget with the given
 * object name. It then prints the resident memory read from /proc/self/status and ends the
 * process.
 */
#include "app/signal_pret.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class GuetteurPremierAffichage : public QObject {
public:
    // Parenting to the application instance ties the filter's lifetime to it, so a
    // QCoreApplication must already exist.
    explicit GuetteurPremierAffichage(const QString &nom) : QObject(QCoreApplication::instance()), nom_(nom) {}

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (evenement->type() == QEvent::Paint && objet->isWidgetType() && objet->objectName() == nom_) {
            // Queued: the line goes out once this paint has been drawn and flushed to the screen.
            QTimer::singleShot(0, [] {
                std::printf("pret %ld\n", residentKiB());
                std::fflush(stdout);
                // _Exit ends the process without running destructors or atexit handlers.
                std::_Exit(0);
            });
        }
        // Returning false passes every event on to its target, so the watched paint is still
        // drawn.
        return false;
    }

private:
    QString nom_;
};

} // namespace

void signalerPretAuPremierAffichage(const QString &nomFenetre)
{
    if (qEnvironmentVariableIsEmpty("CHIFFRIX_SIGNALER_PRET"))
        return;
    QCoreApplication::instance()->installEventFilter(new GuetteurPremierAffichage(nomFenetre));
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &ligne : status.readAll().split('\n')) {
        if (ligne.startsWith("VmRSS:"))
            return ligne.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
