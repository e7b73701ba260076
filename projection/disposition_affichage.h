#pragma once

#include <QRectF>

// Where the projection puts its controls for a window of W x H twips: the display labels take the
// whole width, the buttons and the list stay at the bottom and the pictures and the question
// number sit above them. Left positions never change.
struct DispositionAffichage {
    QRectF labelTitre, labelQuestion, labelReponse, labelNoQuestion, labelTortue, labelAide;
    QRectF image1, image2;
    QRectF comboModules;
    QRectF boutonInterro, boutonCorrection, boutonRAZ, boutonPetit, boutonGrand, boutonQuitter;
};

// The places of the design, before any resize.
DispositionAffichage dispositionDessin();
DispositionAffichage disposerAffichage(double largeur, double hauteur);
