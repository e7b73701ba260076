// Form2, the lesson: the coordinate grid with its 121 markers, the plotting row and the
// midpoint panel, and the way back to the welcome window.
#pragma once

#include "segmira/lesson_window.h"

#include <QList>

class QLineEdit;

namespace segmira {

class Marqueur;
class TextButton;
class TextLabel;

class Form2 : public LessonWindow {
    Q_OBJECT
public:
    explicit Form2(SegmiraWindows &windows);

    Marqueur *marqueur(int x, int y) const;
    const QList<Marqueur *> &marqueurs() const { return marqueurs_; }

    // Plotting row.
    TextLabel *Label2_0;
    TextLabel *Label2_1;
    QLineEdit *Text1;
    QLineEdit *Text2;
    TextButton *Command1;
    // Midpoint panel.
    TextLabel *Label6_0;
    TextLabel *Label6_1;
    QLineEdit *Text3;
    QLineEdit *Text4;
    QLineEdit *Text5;
    QLineEdit *Text6;
    QLineEdit *Text7;
    QLineEdit *Text8;
    TextButton *Command2;
    // Back.
    TextButton *Command3;

    static inline const QColor Orange{255, 128, 0};
    static inline const QColor Jaune{255, 255, 0};
    static inline const QColor Blanc{255, 255, 255};

public slots:
    void Command1_Click(); // plot the typed point
    void Command2_Click(); // compute the midpoint
    void Command3_Click(); // back to the welcome window

protected:
    void paintLines(QPainter &painter) override;

private:
    void creerGrille();
    void creerTrace();
    void creerMilieu();
    TextLabel *signe(const QString &texte, const QRect &twips, const QColor &couleur = QColor());

    QList<Marqueur *> marqueurs_;
};

} // namespace segmira
