#pragma once

#include <QRectF>
#include <optional>
#include <vector>

// Where the main window puts its controls for an outer window size W x H (twips).
// Frames are placed in the window, buttons and lists inside their frame.
struct DispositionChiffrix {
    static constexpr double kLargeurMini = 9800;
    static constexpr double kHauteurMini = 6990;

    // Set when the window is below its minimum: grow to this size and lay out again.
    std::optional<double> nouvelleLargeur;
    std::optional<double> nouvelleHauteur;

    QRectF frameRapide, frameJoueurs, frameEfficace, frameTatonner, frameQuizz;
    QRectF boutonNom1, boutonNom2;
    QRectF labelFond, boutonQuizz, fileQuizz, image1, image2, boutonQuitter;
    // One button per module of the family, in the catalogue's order (Rapide: 11, 12, 14, 13, 15, 16).
    std::vector<QRectF> boutonsRapide;
    std::vector<QRectF> boutonsEfficace;
    std::vector<QRectF> boutonsTatonner;
};

DispositionChiffrix disposerChiffrix(double largeur, double hauteur);
