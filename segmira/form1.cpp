/*
 * The welcome window: its constructor places the title label and two buttons in twips and starts a
 * one-second timer that recolours the title. The buttons hand navigation to the shared window
 * manager, which opens the lesson or the about window; only the lesson button closes this one.
 */
#include "segmira/form1.h"

#include "segmira/fonts.h"
#include "segmira/form2.h"
#include "segmira/segmira_windows.h"
#include "segmira/text_widgets.h"
#include "segmira/textes.h"

#include <QTimer>

namespace segmira {

Form1::Form1(SegmiraWindows &windows) : LessonWindow(windows, textes::Titre_Form1, QSize(10965, 6960))
{
    setObjectName(QStringLiteral("Form1"));
    setBackground(QColor(176, 92, 52), QColor(96, 40, 36));

    Label1 = addLabel(QStringLiteral("Label1"), textes::Label1, QRect(6360, 120, 4455, 1455), 24, Bleu);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Command2 = addButton(QStringLiteral("Command2"), textes::Form1_Command2, QRect(7200, 1560, 1335, 615),
                         Taille_Par_Defaut, QColor(192, 255, 255));
    Command1 = addButton(QStringLiteral("Command1"), textes::Form1_Command1, QRect(8760, 1560, 1335, 615), 12,
                         QColor(255, 255, 0));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer repeats every second, so the colour is set again on each tick with the same
    // result.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Form1::Timer1_Timer);
    Timer1->start();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    // Called after every control exists, so both buttons lie above the title label.
    raiseControls();
}

void Form1::Timer1_Timer()
{
    // In strong contrast the title keeps the white that addLabel gave it.
    if (Timer1->interval() == 1000 && !contraste())
        Label1->setTextColor(Vert_Clair);
}

void Form1::Command1_Click()
{
    // The lesson is shown before the welcome window goes, so that the program never finds
    // itself without a window in between.
    windows().showForm2();
    close();
}

// The welcome window stays open under the about window.
void Form1::Command2_Click() { windows().showForm3(); }

} // namespace segmira
