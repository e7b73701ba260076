/*
 * Maps the Messages interface onto Qt's modal dialogs. The enums are translated to QMessageBox
 * icons and buttons, a box without a title takes the program's title, and every dialog is parented
 * to the active window. A cancelled box comes back as nullopt, and an unmapped result comes back
 * as the neutral answer of its button set.
 */
#include "shell/platform/messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace {

QMessageBox::Icon iconeQt(Icone icone)
{
    switch (icone) {
    case Icone::Information:
        return QMessageBox::Information;
    case Icone::Question:
        return QMessageBox::Question;
    case Icone::Avertissement:
        return QMessageBox::Warning;
    case Icone::Erreur:
        break;
    }
    // Erreur, and any value outside the enum, gets the critical icon.
    return QMessageBox::Critical;
}

QMessageBox::StandardButtons boutonsQt(Boutons boutons)
{
    switch (boutons) {
    case Boutons::OuiNon:
        return QMessageBox::Yes | QMessageBox::No;
    case Boutons::OkAnnuler:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Boutons::Ok:
        break;
    }
    // Ok, and any value outside the enum, gets the single Ok button.
    return QMessageBox::Ok;
}

} // namespace

void elargirPourLeTitre(QMessageBox &boite)
{
    // The width is the title's text width plus 160 pixels: a title 120 pixels wide needs a box at
    // least 280 pixels wide.
    const int largeur = QFontMetrics(boite.font()).horizontalAdvance(boite.windowTitle()) + kMargeTitre;
    // The spacer goes in a new last row spanning every column of the box's grid, which forces that
    // minimum width. A box whose layout is not a grid is left as it is.
    if (auto *grille = qobject_cast<QGridLayout *>(boite.layout()))
        grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grille->rowCount(), 0, 1,
                        grille->columnCount());
}

Reponse MessageBoxes::message(const QString &texte, Icone icone, Boutons boutons, const QString &titre)
{
    QMessageBox boite(iconeQt(icone), titreOuProgramme(titre), texte, boutonsQt(boutons), QApplication::activeWindow());
    elargirPourLeTitre(boite);
    switch (boite.exec()) {
    case QMessageBox::Yes:
        return Reponse::Oui;
    case QMessageBox::No:
        return Reponse::Non;
    case QMessageBox::Cancel:
        return Reponse::Annuler;
    // Any other result lands here: a yes/no question reads as no, and the other boxes as Ok.
    default:
        return boutons == Boutons::OuiNon ? Reponse::Non : Reponse::Ok;
    }
}

std::optional<QString> MessageBoxes::askText(const QString &invite, const QString &titre, const QString &defaut)
{
    bool ok = false;
    QString texte = QInputDialog::getText(QApplication::activeWindow(), titreOuProgramme(titre), invite,
                                          QLineEdit::Normal, defaut, &ok);
    if (!ok)
        return std::nullopt;
    return texte;
}

std::optional<QString> MessageBoxes::chooseFolder(const QString &titre, const QString &depart)
{
    const QString dossier = QFileDialog::getExistingDirectory(QApplication::activeWindow(), titre, depart);
    // The dialog returns an empty path when cancelled, which becomes nullopt here.
    if (dossier.isEmpty())
        return std::nullopt;
    return dossier;
}

void MessageBoxes::beep() { QApplication::beep(); }
