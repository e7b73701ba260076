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
    Marqueur(int x, int y, QPoint croix, QWidget* parent = nullptr);

    int coordX() const { return m_x; }
    int coordY() const { return m_y; }
    QPoint croix() const { return m_croix; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_x;
    int m_y;
    QPoint m_croix;
};

}  // namespace segmira
