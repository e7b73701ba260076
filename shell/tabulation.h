#pragma once

class QWidget;

// A panel shown over a window's controls (a rules panel over the game) keeps the controls it
// covers out of the Tab chain while it is on show: a pupil never tabs onto a control nobody
// sees. They come back when the panel is hidden or moved off them. Mouse clicks never reached
// them anyway; the window's own keys still do.
void tenirHorsTabulationSous(QWidget *panneau);
