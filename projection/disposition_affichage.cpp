/*
 * Holds the designed control rectangles in twips and recomputes them for a window size. The wide
 * labels take the window's width, the bottom row is pinned 800 twips above the bottom edge, and
 * the pictures and question number are stacked upwards from that row.
 */
#include "projection/disposition_affichage.h"

#include <algorithm>

DispositionAffichage dispositionDessin()
{
    DispositionAffichage d;
    d.labelTitre = QRectF(0, 120, 10935, 1095);
    d.labelQuestion = QRectF(0, 1560, 11055, 2175);
    d.labelReponse = QRectF(120, 3480, 11055, 1935);
    d.labelNoQuestion = QRectF(120, 5880, 3735, 975);
    d.image2 = QRectF(3240, 6360, 9525, 2730);
    d.labelTortue = QRectF(3960, 7080, 8535, 1815);
    d.image1 = QRectF(360, 7440, 2865, 1680);
    d.comboModules = QRectF(120, 9840, 2295, 315);
    d.boutonInterro = QRectF(2760, 9840, 1095, 375);
    d.boutonCorrection = QRectF(3960, 9840, 1095, 375);
    d.boutonRAZ = QRectF(5160, 9840, 1095, 375);
    d.boutonPetit = QRectF(6360, 9840, 735, 375);
    d.boutonGrand = QRectF(7200, 9840, 735, 375);
    d.boutonQuitter = QRectF(8040, 9840, 1095, 375);
    d.labelAide = QRectF(360, 10200, 1815, 255);
    return d;
}

DispositionAffichage disposerAffichage(double W, double H)
{
    DispositionAffichage d = dispositionDessin();
    d.labelQuestion.setWidth(W);
    d.labelTitre.setWidth(W);
    d.labelReponse.setWidth(W);

    // Example: a window 9000 twips high puts the bottom row at 8200. The help label goes at 8515,
    // under the 315-twip list, and Image1 at 8200 − 1680 − 300 = 6220.
    const double bas = H - 800;
    for (QRectF *r : {&d.boutonCorrection, &d.boutonInterro, &d.boutonRAZ, &d.boutonPetit, &d.boutonGrand,
                      &d.boutonQuitter, &d.comboModules})
        r->moveTop(bas);
    d.labelAide.moveTop(bas + d.comboModules.height());

    // A window narrower than the label's left edge leaves it empty rather than negative.
    d.labelTortue.setWidth(std::clamp(W - d.labelTortue.left(), 0.0, 8535.0));

    // Each picture is placed from the one below it, so these four lines must run in this order.
    d.image1.moveTop(d.comboModules.top() - d.image1.height() - 300);
    d.labelNoQuestion.moveTop(d.image1.top() - 700);
    d.image2.moveTop(d.labelNoQuestion.top() - 300);
    d.labelTortue.moveTop(d.image2.top() + 700);
    return d;
}
