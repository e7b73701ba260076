/*
 * Checks the level logic that needs no window. It covers ecrireNiveau filling a
 * Parametres_Exercice for a module and level, the Table_Maxi to Somme_Mini coupling,
 * explicationNiveau's texts, the custom-value sliders from cadrePersonnalise and regler, and
 * lignesChiffrixIni. The level test first fills every field with a witness value and snapshots all
 * fields as name=value. It then applies only the expected changes to the snapshot and compares it
 * with the store after the write. A field written when it should not be, or left alone when it
 * should change, therefore shows up as a mismatch.
 */
#include "levels/enregistrer_parametres.h"
#include "levels/niveaux.h"
#include "levels/table_niveaux.h"
#include "shell/parametres_exercice.h"

#include <QMap>
#include <QtTest>

namespace {

// The seventeen fields that instantane compares and remplirTemoins fills; a field left out here
// would go unchecked by the niveau test.
constexpr Champ kChamps[] = {Champ::Dividende_Maxi, Champ::Diviseur_Maxi, Champ::Virgule,      Champ::Facteur_Maxi,
                             Champ::Nb_Facteurs,    Champ::Base_Maxi,     Champ::Table_Maxi,   Champ::Somme_Mini,
                             Champ::Delai_Maxi,     Champ::Valeur_Maxi,   Champ::Soustraction, Champ::Multiplication,
                             Champ::Division,       Champ::Decimaux,      Champ::Nb_Maxi,      Champ::Decimal,
                             Champ::Relatif};

// Every field as "name=value", yes/no fields as "oui" / "non".
QMap<QString, QString> instantane(const Parametres_Exercice &p)
{
    // Keys are the names from Parametres_Exercice::nom, which the words of the "changes" column
    // must match exactly.
    QMap<QString, QString> valeurs;
    for (Champ c : kChamps)
        valeurs[Parametres_Exercice::nom(c)] = Parametres_Exercice::estOuiNon(c)
                                                   ? (p.oui(c) ? QStringLiteral("oui") : QStringLiteral("non"))
                                                   : p.texte(c);
    return valeurs;
}

// A store where no field holds a value any level writes: numbers "x", yes/no all on or all off.
void remplirTemoins(Parametres_Exercice &p, bool oui)
{
    for (Champ c : kChamps) {
        // Each field gets the witness matching its kind, so a yes/no field never receives the text
        // "x".
        if (Parametres_Exercice::estOuiNon(c))
            p.choisir(c, oui);
        else
            p.ecrireTexte(c, QStringLiteral("x"));
    }
}

} // namespace

class TestTableNiveaux : public QObject {
    Q_OBJECT
private slots:
    void niveau_data();
    void niveau();
    void couplageSeulementSurVraiChangement();
    void textesDesNiveaux_data();
    void textesDesNiveaux();
    void curseurs_data();
    void curseurs();
    void lignesChiffrixIni();
};

void TestTableNiveaux::niveau_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("nb1");
    QTest::addColumn<int>("nb2");
    QTest::addColumn<bool>("oui");
    // Fields that differ afterwards from a store filled with witnesses; every other field keeps its value.
    QTest::addColumn<QString>("changes");

    // Each row is named "module/niveau changes", and the custom values default to nb1 7, nb2 10
    // and oui false. Only level-0 rows give their own values.
    auto rang = [](int module, int niveau, const char *changes, int nb1 = 7, int nb2 = 10, bool oui = false) {
        QTest::addRow("%d/%d %s", module, niveau, changes)
            << module << niveau << nb1 << nb2 << oui << QString::fromUtf8(changes);
    };
    for (int module : {1, 2}) {
        rang(module, 1, "Dividende_Maxi=999 Virgule=non");
        rang(module, 2, "Dividende_Maxi=99999 Virgule=non");
        rang(module, 3, "Dividende_Maxi=9999 Virgule=oui");
        rang(module, 4, "Dividende_Maxi=999999 Virgule=oui");
    }
    // Level 0 takes the custom values. For module 1, nb1 4 with oui true gives Dividende_Maxi
    // "9999" with Virgule on. For module 2, nb1 7 with oui false gives "9999999" with Virgule off,
    // so in these rows Dividende_Maxi has nb1 nines.
    rang(1, 0, "Dividende_Maxi=9999 Virgule=oui", 4, 10, true);
    rang(2, 0, "Dividende_Maxi=9999999 Virgule=non", 7, 3, false);
    rang(3, 1, "Dividende_Maxi=999 Diviseur_Maxi=9 Virgule=non");
    rang(3, 2, "Dividende_Maxi=5999 Diviseur_Maxi=29 Virgule=non");
    rang(3, 3, "Dividende_Maxi=9999 Diviseur_Maxi=99 Virgule=oui");
    rang(3, 4, "Dividende_Maxi=99999 Diviseur_Maxi=999 Virgule=oui");
    // Module 3 at level 0 turns nb1 2 and nb2 1 into "99" and "9", again counting nines.
    rang(3, 0, "Dividende_Maxi=99 Diviseur_Maxi=9 Virgule=non", 2, 1, false);
    rang(4, 1, "Dividende_Maxi=999 Diviseur_Maxi=9");
    rang(4, 2, "Dividende_Maxi=5999 Diviseur_Maxi=29");
    rang(4, 3, "Dividende_Maxi=9999 Diviseur_Maxi=99");
    rang(4, 4, "Dividende_Maxi=99999 Diviseur_Maxi=999");
    for (int module : {5, 6}) {
        rang(module, 1, "Facteur_Maxi=5 Nb_Facteurs=1 Base_Maxi=15");
        rang(module, 2, "Facteur_Maxi=5 Nb_Facteurs=2 Base_Maxi=15");
        rang(module, 3, "Facteur_Maxi=7 Nb_Facteurs=2 Base_Maxi=20");
        rang(module, 4, "Facteur_Maxi=11 Nb_Facteurs=3 Base_Maxi=30");
    }
    // Table_Maxi is written before Somme_Mini, which the coupling set to the same text first.
    rang(11, 1, "Delai_Maxi=10 Table_Maxi=7 Somme_Mini=0");
    rang(11, 2, "Delai_Maxi=5 Table_Maxi=10 Somme_Mini=6");
    rang(11, 3, "Delai_Maxi=7 Table_Maxi=11 Somme_Mini=12");
    rang(11, 4, "Delai_Maxi=10 Table_Maxi=13 Somme_Mini=12");
    // Module 11 at level 0 writes nb1 to Table_Maxi and nb2 to Delai_Maxi. Somme_Mini becomes "10"
    // when the table is 15 or 10 and "6" when it is 6, so it is set by the level, not only by the
    // coupling.
    rang(11, 0, "Delai_Maxi=8 Table_Maxi=15 Somme_Mini=10", 15, 8);
    rang(11, 0, "Delai_Maxi=8 Table_Maxi=6 Somme_Mini=6", 6, 8);
    rang(11, 0, "Delai_Maxi=1 Table_Maxi=10 Somme_Mini=10", 10, 1);
    rang(12, 1, "Delai_Maxi=60 Division=non");
    rang(12, 2, "Delai_Maxi=30 Division=non");
    rang(12, 3, "Delai_Maxi=30 Division=oui");
    rang(12, 4, "Delai_Maxi=30 Division=oui");
    // Module 12 at level 0: nb2 14 becomes Delai_Maxi and oui true turns Division on, while nb1 3
    // shows up nowhere.
    rang(12, 0, "Delai_Maxi=14 Division=oui", 3, 14, true);
    rang(13, 1, "Multiplication=non Delai_Maxi=60 Soustraction=non Decimaux=non Valeur_Maxi=10");
    rang(13, 2, "Multiplication=non Delai_Maxi=60 Soustraction=non Decimaux=oui Valeur_Maxi=100");
    rang(13, 3, "Multiplication=non Delai_Maxi=60 Soustraction=oui Decimaux=non Valeur_Maxi=25");
    rang(13, 4, "Multiplication=non Delai_Maxi=60 Soustraction=oui Decimaux=oui Valeur_Maxi=150");
    rang(14, 1, "Delai_Maxi=60 Soustraction=non Multiplication=non Valeur_Maxi=25");
    rang(14, 2, "Delai_Maxi=60 Soustraction=oui Multiplication=non Valeur_Maxi=25");
    rang(14, 3, "Delai_Maxi=20 Soustraction=non Multiplication=oui Valeur_Maxi=25");
    rang(14, 4, "Delai_Maxi=20 Soustraction=oui Multiplication=oui Valeur_Maxi=100");
    // Module 14 at level 0: nb1 150 becomes Valeur_Maxi and nb2 12 becomes Delai_Maxi.
    rang(14, 0, "Delai_Maxi=12 Valeur_Maxi=150", 150, 12);
    rang(15, 1, "Multiplication=oui Delai_Maxi=60 Soustraction=non Valeur_Maxi=10");
    rang(15, 2, "Multiplication=oui Delai_Maxi=60 Soustraction=non Valeur_Maxi=15");
    rang(15, 3, "Multiplication=oui Delai_Maxi=60 Soustraction=oui Valeur_Maxi=100");
    rang(15, 4, "Multiplication=oui Delai_Maxi=20 Soustraction=oui Valeur_Maxi=200");
    // Module 16 leaves Somme_Mini to the coupling.
    rang(16, 1, "Delai_Maxi=60 Table_Maxi=1 Somme_Mini=1 Nb_Facteurs=2 Valeur_Maxi=10");
    rang(16, 2, "Delai_Maxi=60 Table_Maxi=3 Somme_Mini=3 Nb_Facteurs=5 Valeur_Maxi=100");
    rang(16, 3, "Delai_Maxi=60 Table_Maxi=4 Somme_Mini=4 Nb_Facteurs=3 Valeur_Maxi=100");
    rang(16, 4, "Delai_Maxi=60 Table_Maxi=5 Somme_Mini=5 Nb_Facteurs=2 Valeur_Maxi=10");
    rang(21, 1, "Nb_Maxi=9999 Decimal=non Relatif=non");
    rang(21, 2, "Nb_Maxi=9999 Decimal=oui Relatif=non");
    rang(21, 3, "Nb_Maxi=9999 Decimal=non Relatif=oui");
    rang(21, 4, "Nb_Maxi=9999 Decimal=oui Relatif=oui");
    rang(22, 1, "Nb_Maxi=100 Nb_Facteurs=1");
    rang(22, 2, "Nb_Maxi=1000 Nb_Facteurs=2");
    rang(22, 3, "Nb_Maxi=1000 Nb_Facteurs=3");
    rang(22, 4, "Nb_Maxi=10000 Nb_Facteurs=3");
    rang(24, 1, "Nb_Maxi=25");
    rang(24, 2, "Nb_Maxi=50");
    rang(24, 3, "Nb_Maxi=75");
    rang(24, 4, "Nb_Maxi=100");
    // Not listed: nothing is written.
    for (int module : {4, 5, 6, 13, 15, 16, 21, 22, 24})
        rang(module, 0, "", 5, 5, true);
    // A module of 0, 7 or 23, or level 5 of module 11, is outside the table and leaves every
    // witness in place.
    rang(0, 1, "");
    rang(7, 2, "");
    rang(23, 3, "");
    rang(11, 5, "");
}

void TestTableNiveaux::niveau()
{
    QFETCH(int, module);
    QFETCH(int, niveau);
    QFETCH(int, nb1);
    QFETCH(int, nb2);
    QFETCH(bool, oui);
    QFETCH(QString, changes);

    // From witnesses with every yes/no on, then every yes/no off, so that both choices show.
    for (bool temoinsOui : {true, false}) {
        // A fresh store for each pass, so writes from the first pass cannot carry into the second.
        Parametres_Exercice p;
        remplirTemoins(p, temoinsOui);
        QMap<QString, QString> attendu = instantane(p);
        // Each "name=value" word overwrites that field's entry in the snapshot; an empty changes
        // text keeps the snapshot whole.
        for (const QString &change : changes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            attendu[change.section(QLatin1Char('='), 0, 0)] = change.section(QLatin1Char('='), 1);

        // Levels 1 to 4 get the same custom values (7, 10, false), and their expected changes do
        // not depend on them.
        ecrireNiveau(p, module, niveau, Personnalise{nb1, nb2, oui});
        QCOMPARE(instantane(p), attendu);
    }
}

// Somme_Mini is overwritten, and tableMaxiChange emitted, only when the text of Table_Maxi
// actually differs from the text it already holds.
void TestTableNiveaux::couplageSeulementSurVraiChangement()
{
    Parametres_Exercice p;
    QSignalSpy change(&p, &Parametres_Exercice::tableMaxiChange);
    p.Somme_Mini = QStringLiteral("9");
    // Table_Maxi already holds "7" in a default store, as the first file's default lines show.
    p.setTable_Maxi(QStringLiteral("7")); // the same text: no change
    QCOMPARE(p.Somme_Mini, QStringLiteral("9"));
    QCOMPARE(change.count(), 0);

    p.Somme_Mini = QStringLiteral("12");
    ecrireNiveau(p, 16, 4); // Table_Maxi "5"
    ecrireNiveau(p, 16, 4); // "5" again: Somme_Mini keeps what the first write gave it
    // Because the repeated write gave the same "5", it emitted no signal. A Somme_Mini set in
    // between therefore survives the third write too, and exactly one signal was counted in all.
    p.Somme_Mini = QStringLiteral("2");
    ecrireNiveau(p, 16, 4);
    QCOMPARE(p.Somme_Mini, QStringLiteral("2"));
    QCOMPARE(change.count(), 1);

    // Module 11 level 1 after level 3: "7" first sets Somme_Mini to "7", then "0" is written.
    ecrireNiveau(p, 11, 3);
    ecrireNiveau(p, 11, 1);
    QCOMPARE(p.Table_Maxi(), QStringLiteral("7"));
    QCOMPARE(p.Somme_Mini, QStringLiteral("0"));
}

void TestTableNiveaux::textesDesNiveaux_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("niveau");
    QTest::addColumn<QString>("texte"); // "-" : none (the label keeps its text)

    // Texts are compared character by character, so trailing blanks, "\n" line breaks and
    // spellings as written must all be kept.
    QTest::newRow("module 3 level 2 ends with a blank")
        << 3 << 2 << QStringLiteral("Multiplications à deux chiffres simples ");
    QTest::newRow("module 4 level 2 ends with a blank")
        << 4 << 2 << QStringLiteral("Divisions à deux chiffres simples ");
    QTest::newRow("two lines")
        << 1 << 3
        << QStringLiteral("Additions à quatres chiffres et virgules\nPour ceux qui commencent à se sentir à l'aise...");
    QTest::newRow("module 2 level 1 as written") << 2 << 1 << QStringLiteral("Soustractions à trois chiffre");
    QTest::newRow("module 12 level 1") << 12 << 1 << QStringLiteral("Multiplications par 10\npas de chronomètre");
    QTest::newRow("module 15 level 4") << 15 << 4
                                       << QStringLiteral(
                                              "Additions, soustractions et multiplications\n20 secondes maximum");
    QTest::newRow("module 16 level 4 without accent") << 16 << 4 << QStringLiteral("metres cubes\n60 secondes maximum");
    QTest::newRow("module 22 level 4") << 22 << 4 << QStringLiteral("Normal...");
    QTest::newRow("module 24 level 3") << 24 << 3 << QStringLiteral("Plus difficile.");
    // Level 0 yields one shared text for any module in the table. A module outside it yields no
    // text, which the test maps to "-".
    QTest::newRow("level 0 of any module of the table")
        << 21 << 0 << QStringLiteral("Pour choisir ses paramètres personnalisés...");
    QTest::newRow("module not in the table") << 23 << 1 << QStringLiteral("-");
    QTest::newRow("no module") << 0 << 2 << QStringLiteral("-");
}

void TestTableNiveaux::textesDesNiveaux()
{
    QFETCH(int, module);
    QFETCH(int, niveau);
    QFETCH(QString, texte);
    const std::optional<QString> explication = explicationNiveau(module, niveau);
    QCOMPARE(explication.value_or(QStringLiteral("-")), texte);
}

void TestTableNiveaux::curseurs_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<int>("curseur");
    QTest::addColumn<bool>("cache");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("valeur");
    QTest::addColumn<bool>("cacheApres");
    QTest::addColumn<int>("maximumApres");
    QTest::addColumn<int>("valeurApres");

    // Each row applies regler to a slider state {hidden, maximum, value} using the frame
    // cadrePersonnalise gives for slider 1 or 2. A shown slider keeps its value within the new
    // maximum, so 15 with maximum 7 becomes 7. A hidden one is shown and starts at the frame's
    // value, 3 for module 1.
    QTest::newRow("module 1, shown slider at 7 keeps 7") << 1 << 1 << false << 20 << 7 << false << 7 << 7;
    QTest::newRow("module 1, shown slider at 15 comes down to 7") << 1 << 1 << false << 20 << 15 << false << 7 << 7;
    QTest::newRow("module 1, hidden slider starts at 3") << 1 << 1 << true << 20 << 15 << false << 7 << 3;
    QTest::newRow("module 1 hides the second slider") << 1 << 2 << false << 30 << 10 << true << 30 << 10;
    QTest::newRow("module 3, second slider down to 3") << 3 << 2 << false << 30 << 10 << false << 3 << 3;
    QTest::newRow("module 3, hidden second slider starts at 2") << 3 << 2 << true << 30 << 10 << false << 3 << 2;
    // Module 11's time slider brings no maximum of its own, so the 3 left by module 3 stays.
    QTest::newRow("module 11, time slider keeps module 3's maximum") << 11 << 2 << false << 3 << 3 << false << 3 << 3;
    QTest::newRow("module 11, hidden table slider starts at 7") << 11 << 1 << true << 7 << 3 << false << 20 << 7;
    QTest::newRow("module 11, shown table slider keeps its value") << 11 << 1 << false << 7 << 5 << false << 20 << 5;
    QTest::newRow("module 12 hides the first slider") << 12 << 1 << false << 20 << 9 << true << 20 << 9;
    QTest::newRow("module 14, hidden slider starts at 25") << 14 << 1 << true << 20 << 9 << false << 200 << 25;
    QTest::newRow("module 13 shows without new limits") << 13 << 1 << true << 7 << 3 << false << 7 << 3;
    // A module with no frame returns the state unchanged, slider still hidden.
    QTest::newRow("other module changes nothing") << 0 << 1 << true << 7 << 3 << true << 7 << 3;
}

void TestTableNiveaux::curseurs()
{
    QFETCH(int, module);
    QFETCH(int, curseur);
    QFETCH(bool, cache);
    QFETCH(int, maximum);
    QFETCH(int, valeur);
    QFETCH(bool, cacheApres);
    QFETCH(int, maximumApres);
    QFETCH(int, valeurApres);
    const CadrePersonnalise cadre = cadrePersonnalise(module);
    // curseur picks the frame's first or second slider, and QCOMPARE relies on EtatCurseur having
    // an == operator.
    const EtatCurseur apres = regler({cache, maximum, valeur}, curseur == 1 ? cadre.curseur1 : cadre.curseur2);
    QCOMPARE(apres, (EtatCurseur{cacheApres, maximumApres, valeurApres}));
}

void TestTableNiveaux::lignesChiffrixIni()
{
    Parametres_Exercice p;
    // The global function has the same name as this slot, hence the :: qualifier. The default
    // store gives Dividende_Maxi first and Delai_Maxi last.
    QCOMPARE(::lignesChiffrixIni(p), QStringList({"999", "9", "5", "1", "15", "7", "0", "False", "False", "10"}));
    p.Division = true;
    p.Multiplication = true;
    // Texts are copied as they are: the padded " 12,5 " stays, and a cleared Delai_Maxi gives an
    // empty last line. Division and Multiplication turned on give the two "True" lines.
    p.Dividende_Maxi = QStringLiteral(" 12,5 ");
    p.Delai_Maxi.clear();
    QCOMPARE(::lignesChiffrixIni(p), QStringList({" 12,5 ", "9", "5", "1", "15", "7", "0", "True", "True", ""}));
}

QTEST_GUILESS_MAIN(TestTableNiveaux)
#include "test_table_niveaux.moc"
