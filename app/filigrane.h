#pragma once

#include <QWidget>

// The main window's background watermark: a text word-wrapped to fill the widget, as a label
// would show it, but only the part of the text that fits is laid out at each paint.
class Filigrane : public QWidget {
public:
    explicit Filigrane(QWidget *parent = nullptr) : QWidget(parent) {}

    // `motif` repeated `repetitions` times.
    void setTexte(const QString &motif, int repetitions);
    QString texte() const { return motif_.repeated(repetitions_); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString texteVisible() const;

    QString motif_;
    int repetitions_ = 0;
};
