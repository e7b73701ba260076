#pragma once

#include <QString>

// One pupil, however the name is typed: two names are the same pupil when they agree without
// regard to case once their outer blanks are trimmed; accents and inner blanks count. Every
// per-pupil file (journal, answers file, accessibility settings) is looked up by this rule.
namespace IdentiteEleve {

QString nom(const QString &tape); // the name as kept: its outer blanks trimmed
bool meme(const QString &a, const QString &b);

} // namespace IdentiteEleve
