#pragma once

#include <QLabel>

// A label that answers the mouse as a button does: a click, a double click.
class LabelCliquable : public QLabel {
    Q_OBJECT
public:
    explicit LabelCliquable(const QString &texte = {}, QWidget *parent = nullptr) : QLabel(texte, parent) {}

signals:
    void clique();
    void doubleClique();

protected:
    void mouseReleaseEvent(QMouseEvent *evenement) override;
    void mouseDoubleClickEvent(QMouseEvent *evenement) override;
};
