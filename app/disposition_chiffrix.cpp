/*
 * Computes, from the window's outer size in twips, the rectangle of every control of the main
 * window, or the size the window must grow to when it is too small. The frames are chained: the
 * Joueurs frame starts at the foot of the Rapide frame, the Efficace frame sits right of the
 * Rapide one, and the Quizz frame sits right of the Efficace one. The lower frames end on a common
 * floor 1900 twips above the window's foot, and empiler stacks the module buttons inside their
 * frames.
 */
#include "app/disposition_chiffrix.h"

#include "shell/catalogue.h"

#include <algorithm>

namespace {

// Design places that the layout keeps.
const QRectF kFrameRapide(120, 720, 3735, 3255);
// Only some coordinates of each place are read below; widths and most heights come from W and H.
const QRectF kFrameJoueurs(120, 3960, 3735, 975);
const QRectF kBoutonNom1(120, 600, 1815, 300);
const QRectF kBoutonNom2(2040, 600, 1575, 300);
const QRectF kFrameEfficace(3960, 240, 3735, 3375);
const QRectF kFrameQuizz(7800, 240, 1815, 4695);
const QRectF kBoutonQuizz(480, 360, 1125, 360);
const QRectF kFileQuizz(120, 840, 1575, 3795);
const QRectF kImage1(360, 5160, 1335, 1005);
const QRectF kImage2(8520, 4920, 1140, 975);
const QRectF kBoutonQuitter(3120, 5760, 3765, 375);

// The buttons of a family's modules, stacked in their frame.
std::vector<QRectF> empiler(Famille famille, const QRectF &frame, double premierHaut, double marge)
{
    const std::size_t nombre = modulesDeFamille(famille).size();
    std::vector<QRectF> boutons;
    // Each button gets an equal share of the frame's height less the margin, and max with 1 keeps
    // an empty family from dividing by zero. For six modules in a frame 3272 high with a margin of
    // 1200, each share is (3272 - 1200) / 6 = 345.3.
    const double hauteur = (frame.height() - marge) / static_cast<double>(std::max<std::size_t>(nombre, 1));
    double haut = premierHaut;
    for (std::size_t i = 0; i < nombre; ++i) {
        boutons.emplace_back(480, haut, frame.width() - 600, hauteur);
        haut += hauteur + 100;
    }
    return boutons;
}

} // namespace

DispositionChiffrix disposerChiffrix(double W, double H)
{
    DispositionChiffrix d;
    // A short width returns at once, with only nouvelleLargeur set and every rectangle empty, and
    // the height is not checked, so the caller must clamp both sizes itself.
    if (W < DispositionChiffrix::kLargeurMini) {
        d.nouvelleLargeur = DispositionChiffrix::kLargeurMini;
        return d;
    }
    if (H < DispositionChiffrix::kHauteurMini) {
        d.nouvelleHauteur = DispositionChiffrix::kHauteurMini;
        return d;
    }
    const double limiteBas = H - 1900;

    // At the minimum 9800 x 6990 this frame is 3566.7 wide and 6990 - 720 - 1398 - 1600 = 3272
    // high, so it ends at 3992 and the Joueurs frame below gets 5090 - 3992 = 1098.
    d.frameRapide = QRectF(kFrameRapide.left(), kFrameRapide.top(), W / 3 + 300, H - kFrameRapide.top() - H / 5 - 1600);

    const double basRapide = d.frameRapide.top() + d.frameRapide.height();
    d.frameJoueurs = QRectF(kFrameJoueurs.left(), basRapide, d.frameRapide.width(), limiteBas - basRapide);
    d.boutonNom1 = QRectF(kBoutonNom1.left(), kBoutonNom1.top(), d.frameJoueurs.width() / 2 - 200,
                          kBoutonNom1.height());
    d.boutonNom2 = QRectF(d.frameJoueurs.width() / 2, kBoutonNom2.top(), d.frameJoueurs.width() / 2 - 200,
                          kBoutonNom2.height());

    d.frameEfficace = QRectF(d.frameRapide.left() + d.frameRapide.width() + 100, kFrameEfficace.top(), W / 3,
                             d.frameRapide.height() * 1.1);
    const double basEfficace = d.frameEfficace.top() + d.frameEfficace.height();
    d.frameTatonner = QRectF(d.frameEfficace.left(), basEfficace, d.frameEfficace.width(), limiteBas - basEfficace);

    d.labelFond = QRectF(120, 120, W, H);

    d.frameQuizz = QRectF(d.frameEfficace.left() + d.frameEfficace.width() + 100, kFrameQuizz.top(), W / 3 - 800,
                          limiteBas - kFrameQuizz.top());
    d.boutonQuizz = QRectF(kBoutonQuizz.left(), kBoutonQuizz.top(), d.frameQuizz.width() - 600, kBoutonQuizz.height());
    // Down to 120 twips above the frame's foot, inside it.
    d.fileQuizz = QRectF(kFileQuizz.left(), kFileQuizz.top(), d.frameQuizz.width() - 200,
                         d.frameQuizz.height() - kFileQuizz.top() - 120);

    d.image1 = QRectF(kImage1.left(), H - kImage1.height() - 800, kImage1.width(), kImage1.height());
    d.image2 = QRectF(W - kImage2.width() - 200, d.image1.top() - 200, kImage2.width(), kImage2.height());
    d.boutonQuitter = QRectF(W / 3, H - kBoutonQuitter.height() - 800, W / 3, kBoutonQuitter.height());

    d.boutonsRapide = empiler(Famille::Rapide, d.frameRapide, 360, 1200);
    d.boutonsEfficace = empiler(Famille::Efficace, d.frameEfficace, 480, 1200);
    d.boutonsTatonner = empiler(Famille::Tatonner, d.frameTatonner, 300, 500);
    return d;
}
