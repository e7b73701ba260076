#pragma once

#include "shell/window_registry.h"

#include <QChar>
#include <QString>
#include <span>

enum class Famille { Efficace, Rapide, Tatonner, Quizz };

// One row per module family: the window that plays its modules.
struct FamilleModule {
    Famille famille;
    WindowId fenetre;
};
WindowId fenetreDeFamille(Famille famille);

struct Module {
    int numero;
    Famille famille;
    QString titre; // caption of the main-window button, and the module window's title
    QString infoBulle;
    QChar lettre; // letter shown beside the button and used as its key
};

// The quiz: one module, whose questions come from the teacher's file it is launched with.
inline constexpr int kModuleQuizz = 24;

// The fifteen modules, Rapide rows in their screen order (14 above 13).
std::span<const Module> catalogue();
const Module *moduleNumero(int numero);
const Module *moduleLettre(QChar lettre);

QString titreProgramme();                         // "Maths à Zoum..."
QString titreFenetre(const QString &titreModule); // "Maths à Zoum... [" + title + "]"
