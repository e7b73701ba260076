/*
 * Implements the scripted seams. Each queue is consumed from the front, every call is recorded,
 * and an empty queue falls back to a fixed answer.
 */
#include "support/scripted.h"

double ScriptedRandom::draw()
{
    // Counted even when the queue is empty, so a test can check that no draw happened at all.
    ++draws;
    if (values_.empty())
        return 0.0;
    const double v = values_.front();
    values_.pop_front();
    return v;
}

Reponse ScriptedMessages::message(const QString &texte, Icone icone, Boutons boutons, const QString &titre)
{
    // Recorded before onShown runs, so the hook sees this box as shown.last().
    shown.append({texte, icone, boutons, titre});
    if (onShown)
        onShown(shown.last());
    if (!answers.empty()) {
        const Reponse r = answers.front();
        answers.pop_front();
        return r;
    }
    // With no answer queued, a yes/no question gets Non and any other box gets Ok.
    return boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
}

std::optional<QString> ScriptedMessages::askText(const QString &invite, const QString &titre, const QString &defaut)
{
    // The prompt and the default are recorded even when the box ends cancelled; a queued nullopt
    // also cancels it.
    prompts << invite;
    inputDefaults << defaut;
    if (inputs.empty())
        return std::nullopt;
    auto text = inputs.front();
    inputs.pop_front();
    return text;
}

std::optional<QString> ScriptedMessages::chooseFolder(const QString &, const QString &depart)
{
    folderStarts << depart;
    if (folders.empty())
        return std::nullopt;
    auto folder = folders.front();
    folders.pop_front();
    return folder;
}

QStringList ScriptedMessages::texts() const
{
    QStringList list;
    for (const Shown &s : shown)
        list << s.text;
    return list;
}
