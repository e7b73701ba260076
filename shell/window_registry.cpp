/*
 * Keeps one factory per window id, and either builds a new window at each showing or builds one on
 * first use and keeps it behind a QPointer, so a window destroyed elsewhere is rebuilt next time.
 * No factory runs until setContext has been called. Modal showing goes through runModal, which
 * uses a runner set by setModalRunner when there is one and runModally otherwise.
 */
#include "shell/window_registry.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>

namespace {

// Ends a local event loop when the watched window hides or is destroyed.
class QuitOnHide : public QObject {
public:
    QuitOnHide(QWidget *window, QEventLoop &loop) : loop_(loop) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide || event->type() == QEvent::Close)
            loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop &loop_;
};

} // namespace

void runModally(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        dialog->exec();
        return;
    }
    QPointer<QWidget> guard(window);
    QEventLoop loop;
    QuitOnHide quitOnHide(window, loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    // The window's own modality is put back afterwards, if the window still exists, so a kept
    // window shown modally once can later be shown normally.
    const Qt::WindowModality before = window->windowModality();
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // If show() left the window hidden, no Hide event would come to end the loop, so the loop is
    // skipped.
    if (window->isVisible())
        loop.exec();
    if (guard)
        guard->setWindowModality(before);
}

WindowRegistry::~WindowRegistry()
{
    for (auto &[id, entry] : entries_)
        delete entry.instance.data();
}

void WindowRegistry::add(WindowId id, Factory factory, bool fresh)
{
    // A second add for the same id replaces the factory and the flag but keeps any window already
    // built.
    Entry &entry = entries_[id];
    entry.factory = std::move(factory);
    entry.fresh = fresh;
}

QWidget *WindowRegistry::window(WindowId id)
{
    auto it = entries_.find(id);
    if (it == entries_.end() || !context_)
        return nullptr;
    Entry &entry = it->second;
    // Fresh windows are never stored, so existing() never finds one and the caller must delete
    // each, as show does.
    if (entry.fresh)
        return entry.factory(*context_);
    if (!entry.instance)
        entry.instance = entry.factory(*context_);
    return entry.instance;
}

QWidget *WindowRegistry::existing(WindowId id) const
{
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : it->second.instance.data();
}

void WindowRegistry::forget(WindowId id)
{
    auto it = entries_.find(id);
    if (it != entries_.end() && it->second.instance) {
        // Clearing the pointer now makes the next window() call build a new window even before
        // deleteLater has run.
        it->second.instance->deleteLater();
        it->second.instance = nullptr;
    }
}

void WindowRegistry::runModal(QWidget *window)
{
    if (modalRunner_)
        modalRunner_(window);
    else
        runModally(window);
}

void WindowRegistry::show(WindowId id, bool modal)
{
    auto it = entries_.find(id);
    // The entry's flag is read here, before window() builds anything. A fresh window always runs
    // modally, whatever `modal` says, and is deleted afterwards unless it was destroyed during the
    // run.
    const bool fresh = it != entries_.end() && it->second.fresh;
    QWidget *w = window(id);
    if (!w)
        return;
    if (fresh) {
        QPointer<QWidget> guard(w);
        runModal(w);
        delete guard.data();
        return;
    }
    if (modal) {
        runModal(w);
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
}
