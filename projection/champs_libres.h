#pragma once

#include "shell/platform/textfiles.h"

#include <QString>

#include <optional>

// Reads a text as a sequence of free-format fields. Fields are separated by commas or line ends
// (CR LF, a lone CR or a lone LF); blanks before a field are skipped; a field that begins with a
// double quote runs to the next double quote, commas and line ends included, and what follows the
// closing quote up to the next separator is dropped; an unquoted field loses its trailing blanks.
// An empty line is one empty field. A field is cut after TextFiles::kMaxFieldChars characters.
class LecteurChamps {
public:
    explicit LecteurChamps(QString texte) : texte_(std::move(texte)) {}

    // The next field, or nothing once the text is used up.
    std::optional<QString> lire();
    // Nothing but blanks and line ends remains.
    bool epuise() const;

    // About the last field read, for the teachers' check: the line where it starts (from 1), what
    // followed its closing quote and was dropped, whether its opening quote was never closed.
    int ligne() const { return ligne_; }
    const QString &texteIgnore() const { return texteIgnore_; }
    bool guillemetNonFerme() const { return guillemetNonFerme_; }

private:
    bool finDeChamp(qsizetype i) const;
    void passerSeparateur();

    QString texte_;
    TextFiles::LineCounter lignes_;
    qsizetype pos_ = 0;
    int ligne_ = 0;
    QString texteIgnore_;
    bool guillemetNonFerme_ = false;
};
