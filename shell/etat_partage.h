#pragma once

#include "shell/accessibilite.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <array>

// Tag texts that windows use as small signals to one another. They live here rather than on
// the windows, since a tag may be set before the window that reads it has been created.
struct Tags {
    // Values of the players tags.
    static inline const QString kUnJoueur = QStringLiteral("1");
    static inline const QString kDeuxJoueurs = QStringLiteral("2");   // also: the second name is asked
    static inline const QString kNomsDemandes = QStringLiteral("OK"); // the names dialog was shown once

    QString Form_Rapide = kUnJoueur;       // number of players of the Rapide window
    QString Form_Noms_Joueurs;             // "1", "2" or "OK"
    QString Form_Mot_De_Passe;             // action unlocked by the password
    QPointer<QWidget> demandeurMotDePasse; // the window that opened the password dialog
    QString Form_Affichage;                // "" : the projection reads the prepared tests
    QString Form_Niveau;                   // "1" : apply the level even if unchanged
};

// Process-wide values every window reads; in memory for the run only.
struct EtatPartage {
    qint16 No_Module = 0;
    std::array<QString, 3> Nom_Joueur; // indexes 1 and 2; an empty second name means one player
    qint16 Niveau_Actuel = 1;
    qint16 Mode_Maitre = 0;
    qint16 Mode_Triche = 0;
    qint16 Toujours_Visible = 0;
    QString Nom_Professeur = QStringLiteral("ton professeur");
    QString Fichier_Reponses;
    ReglagesAccessibilite accessibilite;     // of the players named last (both, in a duel)
    bool echecEnregistrementSignale = false; // a record not written was told once this run
    Tags tags;
};
