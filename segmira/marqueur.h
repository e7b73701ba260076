// A marker of the grid: a transparent label holding "×", drawn so that the centre of the
// cross sits exactly on its grid point.
#pragma once

#include <QLabel>
#include <QPoint>

namespace segmira {

class Marqueur : public QLabel {
    Q_OBJECT
public:
    // `croix`: where the grid point lies inside the label, in pixels.
    Marqueur(int x, int y, QPoint croix, QWidget *parent = nullptr);

    int coordX() const { return x_; }
    int coordY() const { return y_; }
    QPoint croix() const { return croix_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int x_;
    int y_;
    QPoint croix_;
};

} // namespace segmira
