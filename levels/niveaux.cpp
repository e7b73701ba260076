#include "levels/niveaux.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

const QString kPersonnalise = QStringLiteral("Pour choisir ses paramètres personnalisés...");
const QString kALAise = QStringLiteral("Pour ceux qui commencent à se sentir à l'aise...");
const QString kVraimentALAise = QStringLiteral("Pour ceux qui se sentent vraiment à l'aise...");
const QString k60 = QStringLiteral("60 secondes maximum");
const QString k30 = QStringLiteral("30 secondes maximum");
const QString k20 = QStringLiteral("20 secondes maximum");

QString lignes(const QString &premiere, const QString &seconde) { return premiere + QLatin1Char('\n') + seconde; }

// Levels 1 to 4 of each module.
const std::map<int, std::array<QString, 4>> &explications()
{
    static const std::map<int, std::array<QString, 4>> table = {
        {1,
         {QStringLiteral("Additions à trois chiffres"), QStringLiteral("Additions à cinq chiffres"),
          lignes(QStringLiteral("Additions à quatres chiffres et virgules"), kALAise),
          lignes(QStringLiteral("Additions à six chiffres et virgules"), kVraimentALAise)}},
        {2,
         {QStringLiteral("Soustractions à trois chiffre"), QStringLiteral("Soustractions à cinq chiffres"),
          lignes(QStringLiteral("Soustractions à quatres chiffres et virgules"), kALAise),
          lignes(QStringLiteral("Soustractions à six chiffres et virgules"), kVraimentALAise)}},
        {3,
         {QStringLiteral("Multiplications à un chiffre"), QStringLiteral("Multiplications à deux chiffres simples "),
          lignes(QStringLiteral("Multiplications à deux chiffres et virgules"), kALAise),
          lignes(QStringLiteral("Multiplications à trois chiffres et virgules"), kVraimentALAise)}},
        {4,
         {QStringLiteral("Divisions à un chiffre"), QStringLiteral("Divisions à deux chiffres simples "),
          lignes(QStringLiteral("Divisions à deux chiffres plus compliquées"), kALAise),
          lignes(QStringLiteral("Divisions à trois chiffres"), kVraimentALAise)}},
        {5,
         {QStringLiteral("Petites fractions, souvent simplifiables de tête"),
          QStringLiteral("Fractions simplifiables en deux ou trois étapes seulement"),
          QStringLiteral("Fractions simplifiables en deux ou trois étapes - Calculatrice autorisée..."),
          lignes(QStringLiteral("Fractions plus longues à simplifier"), QStringLiteral("Calculatrice autorisée..."))}},
        {6,
         {QStringLiteral("Petites racines carrées, souvent simplifiables de tête"),
          QStringLiteral("Racines simplifiables en deux ou trois étapes seulement"),
          QStringLiteral("Racines simplifiables en deux ou trois étapes - Calculatrice autorisée..."),
          lignes(QStringLiteral("Racines plus longues à simplifier"), QStringLiteral("Calculatrice autorisée..."))}},
        {11,
         {QStringLiteral("Tables jusqu'au 7, 10 secondes maximum"),
          QStringLiteral("Toutes les tables, 5 secondes maximum"),
          lignes(QStringLiteral("Tables jusqu'au 11 !"), QStringLiteral("7 secondes maximum...")),
          lignes(QStringLiteral("Tables jusqu'au 13 !"), QStringLiteral("10 secondes maximum..."))}},
        {12,
         {lignes(QStringLiteral("Multiplications par 10"), QStringLiteral("pas de chronomètre")),
          lignes(QStringLiteral("Multiplications par 10 ou 100"), k30),
          lignes(QStringLiteral("Multiplications et divisions par 10, 100 et 1000"), k30),
          lignes(QStringLiteral("Additions, multiplications et divisions par 10, 100 et 1000"), k30)}},
        {13,
         {lignes(QStringLiteral("Additions"), k60), lignes(QStringLiteral("Additions de décimaux"), k60),
          lignes(QStringLiteral("Additions, soustractions"), k60),
          lignes(QStringLiteral("Additions, soustractions de décimaux"), k60)}},
        {14,
         {lignes(QStringLiteral("Additions"), k60), lignes(QStringLiteral("Additions, soustractions"), k60),
          lignes(QStringLiteral("Additions, soustractions plus difficiles"), k20),
          lignes(QStringLiteral("Additions, soustractions et multiplications"), k20)}},
        {15,
         {lignes(QStringLiteral("multiplications"), k60),
          lignes(QStringLiteral("multiplications plus difficiles"), k60),
          lignes(QStringLiteral("Additions, soustractions, multiplications"), k60),
          lignes(QStringLiteral("Additions, soustractions et multiplications"), k20)}},
        {16,
         {lignes(QStringLiteral("mètres, chiffres simples"), k60),
          lignes(QStringLiteral("mètres, litres, grammes plus difficiles"), k60),
          lignes(QStringLiteral("mètres carrés"), k60), lignes(QStringLiteral("metres cubes"), k60)}},
        {21,
         {QStringLiteral("Entiers"), QStringLiteral("Décimaux"), QStringLiteral("Relatifs entiers"),
          QStringLiteral("Décimaux relatifs")}},
        {22,
         {QStringLiteral("Très Facile"), QStringLiteral("Facile"), QStringLiteral("Assez Facile"),
          QStringLiteral("Normal...")}},
        {24,
         {QStringLiteral("Facile"), QStringLiteral("Un peu plus difficile..."), QStringLiteral("Plus difficile."),
          QStringLiteral("Difficile !")}},
    };
    return table;
}

ReglageCurseur montre(const QString &legende) { return {Affichage::Montre, legende, std::nullopt, 0, std::nullopt}; }

ReglageCurseur montre(const QString &legende, int maximum, int valeurSiCache)
{
    return {Affichage::Montre, legende, maximum, valeurSiCache, maximum};
}

const ReglageCurseur kCache{Affichage::Cache, std::nullopt, std::nullopt, 0, std::nullopt};
const QString kTableMaxi = QStringLiteral("Table maxi :");
const QString kTempsMaxi = QStringLiteral("Temps maxi :");

} // namespace

QString commentaireNiveau(int niveau)
{
    static const std::array<QString, 5> captions = {
        QStringLiteral("0- Personnalisé..."), QStringLiteral("1- Doucement, je commence..."),
        QStringLiteral("2- Je me débrouille."), QStringLiteral("3- Facile, pour moi..."),
        QStringLiteral("4- Je suis vraiment trop fort !")};
    return niveau >= 0 && niveau <= 4 ? captions[niveau] : QString();
}

std::optional<QString> explicationNiveau(int module, int niveau)
{
    const auto it = explications().find(module);
    if (it == explications().end() || niveau < 0 || niveau > 4)
        return std::nullopt;
    return niveau == 0 ? kPersonnalise : it->second[niveau - 1];
}

CadrePersonnalise cadrePersonnalise(int module)
{
    const QString virgules = QStringLiteral("Virgules");
    switch (module) {
    case 1:
    case 2:
        return {true, montre(QStringLiteral("Nombre de chiffres"), 7, 3), kCache, Affichage::Montre, virgules};
    case 3:
        return {true, montre(QStringLiteral("Nombre de chiffres 1"), 7, 3),
                montre(QStringLiteral("Nombre de chiffres 2"), 3, 2), Affichage::Montre, virgules};
    case 11:
        return {true, montre(kTableMaxi, 20, 7), montre(kTempsMaxi), Affichage::Cache, std::nullopt};
    case 12:
        return {true, kCache, montre(kTempsMaxi), Affichage::Montre, QStringLiteral("Divisions")};
    case 14:
        return {true, montre(QStringLiteral("Nombre maxi :"), 200, 25), montre(kTempsMaxi), Affichage::Cache,
                std::nullopt};
    case 4:
    case 5:
    case 6:
        return {false, montre(QString()), montre(QString()), Affichage::Cache, std::nullopt};
    case 13:
    case 15:
    case 16:
    case 21:
    case 22:
    case 24:
        return {false, montre(kTableMaxi), montre(kTempsMaxi), Affichage::Cache, std::nullopt};
    default:
        return {};
    }
}

EtatCurseur regler(EtatCurseur etat, const ReglageCurseur &reglage)
{
    if (reglage.affichage == Affichage::Montre && etat.cache && reglage.maximumSiCache) {
        etat.maximum = *reglage.maximumSiCache;
        etat.valeur = reglage.valeurSiCache;
    }
    if (reglage.maximum)
        etat.maximum = *reglage.maximum;
    etat.valeur = std::min(etat.valeur, etat.maximum);
    if (reglage.affichage != Affichage::Inchange)
        etat.cache = reglage.affichage == Affichage::Cache;
    return etat;
}
