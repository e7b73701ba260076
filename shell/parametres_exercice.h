#pragma once

#include <QObject>
#include <QString>

// The fields of the store, for the code that handles them by table (level table, settings dialog).
enum class Champ {
    Dividende_Maxi,
    Diviseur_Maxi,
    Virgule,
    Facteur_Maxi,
    Nb_Facteurs,
    Base_Maxi,
    Table_Maxi,
    Somme_Mini,
    Delai_Maxi,
    Valeur_Maxi,
    Soustraction,
    Multiplication,
    Division,
    Decimaux,
    Nb_Maxi,
    Decimal,
    Relatif,
};

// The one live store of exercise parameters. Numeric fields keep the text as typed, unchecked;
// each reader converts it when it reads it (see shell/platform/nombres.h): a strict reader given
// a text that is not a number, or a value too large for its type, reads 0.
// The settings dialog shows these fields and every edit changes them at once.
class Parametres_Exercice : public QObject {
    Q_OBJECT
public:
    explicit Parametres_Exercice(QObject *parent = nullptr) : QObject(parent) {}

    QString Dividende_Maxi = QStringLiteral("999");
    QString Diviseur_Maxi = QStringLiteral("9");
    bool Virgule = false;
    QString Facteur_Maxi = QStringLiteral("5");
    QString Nb_Facteurs = QStringLiteral("1");
    QString Base_Maxi = QStringLiteral("15");
    QString Somme_Mini = QStringLiteral("0");
    QString Delai_Maxi = QStringLiteral("10");
    QString Valeur_Maxi = QStringLiteral("10");
    bool Soustraction = false;
    bool Multiplication = false;
    bool Division = false;
    bool Decimaux = false;
    QString Nb_Maxi = QStringLiteral("9999");
    bool Decimal = false;
    bool Relatif = false;

    // Restart request towards the module windows ("Recommencer à zéro").
    bool Recommencer = true;
    // Closing mark of the settings dialog: "OK", "CANCEL", or "" once a module window consumed it.
    QString Tag;

    const QString &Table_Maxi() const { return tableMaxi_; }
    // Whenever the text really changes, Somme_Mini takes the same text.
    void setTable_Maxi(const QString &texte)
    {
        if (texte == tableMaxi_)
            return;
        tableMaxi_ = texte;
        Somme_Mini = texte;
        emit tableMaxiChange();
    }

    // Access by field. A yes/no field is on when its "&Oui" is selected.
    static bool estOuiNon(Champ champ);
    static QString nom(Champ champ);  // the field's name, also the objectName of its text box or pair
    QString texte(Champ champ) const; // number fields only
    bool oui(Champ champ) const;      // yes/no fields only
    // Writing Table_Maxi goes through setTable_Maxi, so the coupling fires.
    void ecrireTexte(Champ champ, const QString &texte);
    void choisir(Champ champ, bool oui);

signals:
    void tableMaxiChange();

private:
    // The member behind a field (const or not, as the store), or nullptr when the kind differs.
    template <class Self> static auto texteDe(Self &self, Champ champ);
    template <class Self> static auto ouiDe(Self &self, Champ champ);

    QString tableMaxi_ = QStringLiteral("7");
};
