// The one seam for Segmira's message boxes: the program shows real modal boxes, tests use the
// scripted messenger, which records what was shown and never blocks.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace segmira {

enum class MessageIcon { Information, Warning };

class Messenger {
public:
    virtual ~Messenger() = default;
    // A modal message box with a single OK button; returns once it is closed.
    virtual void showMessage(QWidget *parent, const QString &text, MessageIcon icon) = 0;
};

// The real one: a QMessageBox, right to left, titled with the application name.
class QtMessenger final : public Messenger {
public:
    void showMessage(QWidget *parent, const QString &text, MessageIcon icon) override;
};

// For tests: records every message in order; onShow runs while the "box" is open, so a test
// can look at the window at that moment.
class ScriptedMessenger final : public Messenger {
public:
    void showMessage(QWidget *parent, const QString &text, MessageIcon icon) override;

    QStringList shown;
    QList<MessageIcon> icons;
    std::function<void(const QString &text)> onShow;
};

} // namespace segmira
