#pragma once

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

private:
    bool finDeChamp(qsizetype i) const;
    void passerSeparateur();

    QString texte_;
    qsizetype pos_ = 0;
};
