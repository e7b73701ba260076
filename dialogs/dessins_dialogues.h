#pragma once

#include <QPixmap>
#include <QSize>

// The small pictures of the companion dialogs, drawn by the program itself.
QPixmap dessinEtiquetteNom(QSize taille); // a "Bonjour, je m'appelle" name badge
QPixmap dessinPostIt(QSize taille);       // a yellow sticky note
QPixmap dessinLogoEquipe(QSize taille);   // the team's logo: "Chiffrix" on a round badge
QPixmap dessinAmpoule(QSize taille);      // a light bulb and a hint of a formula
