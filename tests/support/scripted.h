#pragma once

#include "shell/platform/clock.h"
#include "shell/platform/launcher.h"
#include "shell/platform/messages.h"
#include "shell/platform/random.h"

#include <QList>
#include <QStringList>
#include <deque>

// Draws that stay reproducible without a script: a small linear congruential generator.
class FixedSeedRandom final : public Random {
public:
    explicit FixedSeedRandom(quint64 seed = 12345) : state_(seed) {}
    double draw() override
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    void seedFromClock() override {}

private:
    quint64 state_;
};

// Draws fed by the test, in order; once they run out every draw is 0.
class ScriptedRandom final : public Random {
public:
    void feed(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    void feed(const QList<double> &values) { values_.insert(values_.end(), values.begin(), values.end()); }
    double draw() override;
    void seedFromClock() override { ++seeds; }
    int draws = 0;
    int seeds = 0;
    std::size_t remaining() const { return values_.size(); }

private:
    std::deque<double> values_;
};

class ScriptedClock final : public Clock {
public:
    QDateTime now() const override { return moment; }
    QDateTime moment = QDateTime(QDate(2006, 3, 5), QTime(14, 30));
};

// Records every box shown; answers from a queue, then Non for questions, Ok for messages,
// and a cancelled input box.
class ScriptedMessages final : public Messages {
public:
    struct Shown {
        QString text;
        Icone icon;
        Boutons buttons;
        QString title;
    };
    Reponse message(const QString &texte, Icone icone, Boutons boutons, const QString &titre) override;
    std::optional<QString> askText(const QString &invite, const QString &titre, const QString &defaut) override;
    std::optional<QString> chooseFolder(const QString &titre, const QString &depart) override;
    void beep() override { ++beeps; }

    void answer(Reponse r) { answers.push_back(r); }
    void type(const std::optional<QString> &text) { inputs.push_back(text); }
    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }

    QList<Shown> shown;
    QStringList prompts;       // input boxes: their prompt
    QStringList inputDefaults; // and their prefilled text
    std::deque<Reponse> answers;
    std::deque<std::optional<QString>> inputs;
    QStringList folderStarts;                   // folder boxes: the folder they opened on
    std::deque<std::optional<QString>> folders; // and the folder chosen (then: cancelled)
    int beeps = 0;
    std::function<void(const Shown &)> onShown; // runs while the box would be open
};

class ScriptedLauncher final : public Launcher {
public:
    void openTextFile(const QString &file) override { launched << QStringLiteral("edit:") + file; }
    void startCalculator() override { launched << QStringLiteral("calc"); }
    void openDocument(const QString &target) override { launched << QStringLiteral("open:") + target; }
    QStringList launched;
};
