// Form3, the about window.
#pragma once

#include "segmira/lesson_window.h"

namespace segmira {

class TextButton;
class TextLabel;

// The about window; Command1 closes it through Command1_Click, which the constructor connects.
class Form3 : public LessonWindow {
    Q_OBJECT
public:
    explicit Form3(SegmiraWindows &windows);

    TextLabel *Label_Priere;
    TextLabel *Label_Salutation;
    TextLabel *Label_Ville;
    TextButton *Command1;

    // Background and label colours, replaced by black and white in strong contrast.
    static inline const QColor Vert{0, 192, 0};
    static inline const QColor Jaune{255, 255, 0};
    static inline const QColor Bleu{0, 0, 255};

public slots:
    void Command1_Click();
};

} // namespace segmira
