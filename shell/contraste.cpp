/*
 * Measures text contrast with the relative-luminance formula and gives each text widget of a
 * window a colour that reaches the ratio its font needs. rendreLisible drives the work: it stores
 * each widget's design colour in a dynamic property, finds the background behind the widget with
 * fondDerriere, and asks couleurLisible for the nearest colour that reads.
 */
#include "shell/contraste.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

double canalLineaire(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor &c)
{
    return 0.2126 * canalLineaire(c.redF()) + 0.7152 * canalLineaire(c.greenF()) + 0.0722 * canalLineaire(c.blueF());
}

QColor melanger(const QColor &de, const QColor &vers, double part)
{
    return QColor::fromRgbF(static_cast<float>(de.redF() + (vers.redF() - de.redF()) * part),
                            static_cast<float>(de.greenF() + (vers.greenF() - de.greenF()) * part),
                            static_cast<float>(de.blueF() + (vers.blueF() - de.blueF()) * part));
}

const char *const kCouleurDessin = "couleurDessin";

// The role a widget's text is painted with: a push button writes on its own face.
QPalette::ColorRole roleTexte(const QWidget *w)
{
    return qobject_cast<const QPushButton *>(w) ? QPalette::ButtonText : w->foregroundRole();
}

bool porteUnTexte(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QGroupBox *>(w);
}

} // namespace

double rapportDeContraste(const QColor &texte, const QColor &fond)
{
    const double a = luminance(texte) + 0.05;
    const double b = luminance(fond) + 0.05;
    // Dividing the larger by the smaller makes the order of the two colours irrelevant: black
    // (0.05) against white (1.05) gives 21.
    return std::max(a, b) / std::min(a, b);
}

double contrasteRequis(const QFont &police)
{
    const double points = police.pointSizeF();
    const bool grand = points >= 18 || (points >= 14 && police.bold());
    return grand ? 3.0 : 4.5;
}

QColor couleurLisible(const QColor &texte, const QColor &fond, double requis)
{
    if (rapportDeContraste(texte, fond) >= requis)
        return texte;
    // Each step moves 5 % further, trying black before white, so the first passing colour is the
    // smallest change; at step 20 the colour is pure black or pure white.
    for (int pas = 1; pas <= 20; ++pas) {
        const double part = pas / 20.0;
        for (const QColor &extreme : {QColor(Qt::black), QColor(Qt::white)}) {
            const QColor essai = melanger(texte, extreme, part);
            if (rapportDeContraste(essai, fond) >= requis)
                return essai;
        }
    }
    // Reached only when no step passed: black on a light background, white on a dark one.
    return luminance(fond) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor fondDerriere(const QWidget *controle)
{
    if (qobject_cast<const QPushButton *>(controle))
        return controle->palette().color(QPalette::Active, QPalette::Button);
    for (const QWidget *w = controle; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(QPalette::Active, w->backgroundRole());
    }
    return controle->palette().color(QPalette::Active, QPalette::Window);
}

void rendreLisible(QWidget *fenetre)
{
    for (QWidget *w : fenetre->findChildren<QWidget *>()) {
        if (!porteUnTexte(w))
            continue;
        const QPalette::ColorRole role = roleTexte(w);
        QVariant dessin = w->property(kCouleurDessin);
        // The design colour is stored the first time, so later calls start from it rather than
        // from a colour already adjusted for an older background.
        if (!dessin.isValid()) {
            dessin = w->palette().color(QPalette::Active, role);
            w->setProperty(kCouleurDessin, dessin);
        }
        const QColor lisible = couleurLisible(dessin.value<QColor>(), fondDerriere(w), contrasteRequis(w->font()));
        // A disabled control keeps its greyed text: it is not read as a text of the window.
        if (w->palette().color(QPalette::Active, role) != lisible) {
            QPalette p = w->palette();
            p.setColor(QPalette::Active, role, lisible);
            p.setColor(QPalette::Inactive, role, lisible);
            w->setPalette(p);
        }
    }
}
