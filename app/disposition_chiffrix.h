#pragma once

#include <QRectF>
#include <array>
#include <optional>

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
    std::array<QRectF, 6> boutonsRapide;   // rows in screen order: 11, 12, 14, 13, 15, 16
    std::array<QRectF, 6> boutonsEfficace; // 1..6
    std::array<QRectF, 2> boutonsTatonner; // 21, 22
};

DispositionChiffrix disposerChiffrix(double largeur, double hauteur);
