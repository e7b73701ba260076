// Form1, the welcome window: its title turns light green one second after it opens.
#pragma once

#include "segmira/lesson_window.h"

class QTimer;

namespace segmira {

class TextButton;
class TextLabel;

class Form1 : public LessonWindow {
    Q_OBJECT
public:
    explicit Form1(SegmiraWindows &windows);

    TextLabel *Label1;
    TextButton *Command1;
    TextButton *Command2;
    QTimer *Timer1;

    static inline const QColor Bleu{0, 0, 255};
    static inline const QColor Vert_Clair{128, 255, 128};

public slots:
    void Timer1_Timer();
    void Command1_Click(); // to the lesson
    void Command2_Click(); // the about window
};

} // namespace segmira
