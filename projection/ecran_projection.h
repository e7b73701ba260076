#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// Which screen the projected quiz goes on, when a laptop drives a projector. A screen is known by
// its name and size (two X screens may share a name); screens are given in the system's order.
namespace EcranProjection {

inline const QString kCle = QStringLiteral("Projection/Ecran"); // in the user's settings

QString identifiant(const QString &nom, const QSize &taille); // "HDMI-1 1920x1080"

// The screen the teacher chose when it is there; else the first that is not the main window's;
// else the main window's own. -1 when there is no screen at all.
int choisir(const QStringList &ecrans, int principal, const QString &choisi);

// The next screen, after the last the first (F6).
int suivant(int nombre, int courant);

// "1 : HDMI-1 1920x1080 (projection)" ... one line a screen, for the teacher's choice.
QString liste(const QStringList &ecrans, int principal, int projection);

// The screen's index from the number the teacher typed (1 to the number of screens).
std::optional<int> lireNumero(const QString &texte, int nombre);

} // namespace EcranProjection
