#pragma once

#include <QObject>
#include <QString>

// The one live store of exercise parameters. Numeric fields keep the text as typed;
// each reader converts it when it reads it (see shell/platform/nombres.h).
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

signals:
    void tableMaxiChange();

private:
    QString tableMaxi_ = QStringLiteral("7");
};
