#pragma once

#include <QWidget>

class QLabel;

// The window on screen while the main window is being made.
class Form_Ouverture : public QWidget {
    Q_OBJECT
public:
    explicit Form_Ouverture(QWidget *parent = nullptr);

    // Centred, shown and painted at once, before the program goes on with its start-up.
    void montrer();
};
