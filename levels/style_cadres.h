#pragma once

#include <QString>

// Frames drawn with their caption on the border line, as the dialogs were designed: controls placed
// just under the caption then stand inside the frame rather than across its top line.
inline QString styleCadres()
{
    return QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 0.6em; }"
                          "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                          " left: 6px; padding: 0 2px; }");
}
