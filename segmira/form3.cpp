/*
 * The about window: three coloured labels and a close button on a flat green background, placed in
 * twips, with the button raised above the labels.
 */
#include "segmira/form3.h"

#include "segmira/fonts.h"
#include "segmira/text_widgets.h"
#include "segmira/textes.h"

namespace segmira {

Form3::Form3(SegmiraWindows &windows) : LessonWindow(windows, textes::Titre_Form3, QSize(4680, 3285))
{
    setObjectName(QStringLiteral("Form3"));
    // The same colour at both ends of the gradient gives a flat fill, which setBackground turns
    // black in strong contrast.
    setBackground(Vert, Vert);
    Label_Priere = addLabel(QStringLiteral("Label_Priere"), textes::Form3_Priere, QRect(1680, 240, 1695, 495),
                            Taille_Par_Defaut, Jaune);
    Label_Salutation = addLabel(QStringLiteral("Label_Salutation"), textes::Form3_Salutation,
                                QRect(840, 840, 3375, 975), 13.5, Bleu);
    Label_Ville = addLabel(QStringLiteral("Label_Ville"), textes::Form3_Ville, QRect(1680, 1920, 1695, 495),
                           Taille_Par_Defaut, Jaune);
    Command1 = addButton(QStringLiteral("Command1"), textes::Form3_Command1, QRect(2160, 2520, 855, 495),
                         Taille_Par_Defaut);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);
    raiseControls();
}

// The window is destroyed on close, and the welcome window that opened it stays.
void Form3::Command1_Click() { close(); }

} // namespace segmira
