/*
 * Maps each Champ to its member of the store, so that code driven by a table can read and write
 * fields by enum. The two private templates texteDe and ouiDe return a pointer to the QString or
 * bool member behind a field, or nullptr when the field is of the other kind. The pointer is const
 * or not according to the store passed in. The public readers and writers build on them and
 * quietly ignore a field of the wrong kind. Table_Maxi is read straight from tableMaxi_ but
 * written only through setTable_Maxi.
 */
#include "shell/parametres_exercice.h"

bool Parametres_Exercice::estOuiNon(Champ champ)
{
    // Lists the same seven fields as ouiDe; the two switches must change together, or a field
    // would be called yes/no and yet read false.
    switch (champ) {
    case Champ::Virgule:
    case Champ::Soustraction:
    case Champ::Multiplication:
    case Champ::Division:
    case Champ::Decimaux:
    case Champ::Decimal:
    case Champ::Relatif:
        return true;
    default:
        return false;
    }
}

QString Parametres_Exercice::nom(Champ champ)
{
    switch (champ) {
    case Champ::Dividende_Maxi:
        return QStringLiteral("Dividende_Maxi");
    case Champ::Diviseur_Maxi:
        return QStringLiteral("Diviseur_Maxi");
    case Champ::Virgule:
        return QStringLiteral("Virgule");
    case Champ::Facteur_Maxi:
        return QStringLiteral("Facteur_Maxi");
    case Champ::Nb_Facteurs:
        return QStringLiteral("Nb_Facteurs");
    case Champ::Base_Maxi:
        return QStringLiteral("Base_Maxi");
    case Champ::Table_Maxi:
        return QStringLiteral("Table_Maxi");
    case Champ::Somme_Mini:
        return QStringLiteral("Somme_Mini");
    case Champ::Delai_Maxi:
        return QStringLiteral("Delai_Maxi");
    case Champ::Valeur_Maxi:
        return QStringLiteral("Valeur_Maxi");
    case Champ::Soustraction:
        return QStringLiteral("Soustraction");
    case Champ::Multiplication:
        return QStringLiteral("Multiplication");
    case Champ::Division:
        return QStringLiteral("Division");
    case Champ::Decimaux:
        return QStringLiteral("Decimaux");
    case Champ::Nb_Maxi:
        return QStringLiteral("Nb_Maxi");
    case Champ::Decimal:
        return QStringLiteral("Decimal");
    case Champ::Relatif:
        return QStringLiteral("Relatif");
    }
    // Reached only for a value outside the enum, since every Champ has its case above.
    return {};
}

template <class Self> auto Parametres_Exercice::texteDe(Self &self, Champ champ)
{
    using Pointeur = decltype(&self.Dividende_Maxi);
    // Pointeur gives the default branch the same type as the cases, which auto return deduction
    // needs: const QString* when the store is const.
    switch (champ) {
    case Champ::Dividende_Maxi:
        return &self.Dividende_Maxi;
    case Champ::Diviseur_Maxi:
        return &self.Diviseur_Maxi;
    case Champ::Facteur_Maxi:
        return &self.Facteur_Maxi;
    case Champ::Nb_Facteurs:
        return &self.Nb_Facteurs;
    case Champ::Base_Maxi:
        return &self.Base_Maxi;
    case Champ::Table_Maxi:
        // Reading goes to the private member; a write through this pointer would skip
        // setTable_Maxi's coupling.
        return &self.tableMaxi_;
    case Champ::Somme_Mini:
        return &self.Somme_Mini;
    case Champ::Delai_Maxi:
        return &self.Delai_Maxi;
    case Champ::Valeur_Maxi:
        return &self.Valeur_Maxi;
    case Champ::Nb_Maxi:
        return &self.Nb_Maxi;
    default:
        return Pointeur(nullptr);
    }
}

template <class Self> auto Parametres_Exercice::ouiDe(Self &self, Champ champ)
{
    using Pointeur = decltype(&self.Virgule);
    switch (champ) {
    case Champ::Virgule:
        return &self.Virgule;
    case Champ::Soustraction:
        return &self.Soustraction;
    case Champ::Multiplication:
        return &self.Multiplication;
    case Champ::Division:
        return &self.Division;
    case Champ::Decimaux:
        return &self.Decimaux;
    case Champ::Decimal:
        return &self.Decimal;
    case Champ::Relatif:
        return &self.Relatif;
    default:
        return Pointeur(nullptr);
    }
}

QString Parametres_Exercice::texte(Champ champ) const
{
    const QString *champTexte = texteDe(*this, champ);
    // A yes/no field reads as an empty text.
    return champTexte ? *champTexte : QString();
}

bool Parametres_Exercice::oui(Champ champ) const
{
    const bool *champOui = ouiDe(*this, champ);
    // A number field reads as false.
    return champOui && *champOui;
}

void Parametres_Exercice::ecrireTexte(Champ champ, const QString &texte)
{
    // Checked before texteDe, so that Somme_Mini follows and tableMaxiChange is emitted only when
    // the text really changes.
    if (champ == Champ::Table_Maxi) {
        setTable_Maxi(texte);
        return;
    }
    if (QString *champTexte = texteDe(*this, champ))
        *champTexte = texte;
}

void Parametres_Exercice::choisir(Champ champ, bool oui)
{
    // A number field is left unchanged.
    if (bool *champOui = ouiDe(*this, champ))
        *champOui = oui;
}
