#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

// The questions and answers of the test on show; entries 1 to 10 come from the file,
// entry 0 always stays empty.
struct QuestionsInterro {
    std::array<QString, 11> Enonces;
    std::array<QString, 11> Solutions;
};

// A quiz text file holds tests one after the other, each as 21 fields: its title, then ten
// questions each followed by its answer. At most this many tests are read.
inline constexpr int kTestsMaxi = 100;
// A hundred tests of 21 fields fit easily; a larger file is not read at all.
inline constexpr qint64 kOctetsMaxiInterros = 4 * 1024 * 1024;

// The bytes of a quiz text file, read as the three passes read them.
bool lireOctetsInterros(const QString &fichier, QByteArray &octets);

// A field as the teachers' check shows it.
struct ChampInterro {
    QString texte;
    int ligne = 0;                  // where it starts, from 1
    QString texteIgnore;            // what followed its closing quote and was dropped
    bool guillemetNonFerme = false; // its opening quote is never closed: it runs to the end
};

// One test as the list pass reads it: its title, then the fields of its pairs in order
// (question 1, answer 1, question 2...), all 20 when the test is complete.
struct TestLu {
    ChampInterro titre;
    std::vector<ChampInterro> champs;
    bool complet() const { return champs.size() == 20; }
};

struct ListeInterros {
    std::vector<TestLu> tests;
    bool echec = false;        // the text ended before a title or inside a test
    bool suiteIgnoree = false; // the listing stopped (tenth question empty, kTestsMaxi tests) before the end
};
// The list pass over a decoded text: the tests one after the other, until one fails, has an empty
// tenth question, or the text holds nothing more.
ListeInterros lireListe(const QString &texte);

// The three readings of a quiz text file (UTF-8 or Windows-1252, as TextFiles decides for
// teachers' files). Each reads the pairs it meets into `questions` in
// place, so the entries that a short test does not reach keep the texts read before.
// `echec` tells that the file could not be opened or ended inside a test.

struct PasseListe {
    QStringList titres;
    bool echec = false;
};
// The titles of the tests; the listing stops at the first test whose tenth question is empty.
PasseListe passeListe(const QString &fichier, QuestionsInterro &questions);

struct PassePremierTest {
    std::optional<QString> titre; // the first title, when it could be read
    bool echec = false;
};
PassePremierTest passePremierTest(const QString &fichier, QuestionsInterro &questions);

struct PasseSelection {
    bool trouve = false; // the chosen test was read (the last one read into `questions`)
    bool echec = false;
};
// Reads the tests up to the first one titled `titre`; an empty title ends the search.
PasseSelection passeSelection(const QString &fichier, const QString &titre, QuestionsInterro &questions);
