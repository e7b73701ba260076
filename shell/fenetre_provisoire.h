#pragma once

#include <QWidget>

struct Contexte;

// Stands for a module window whose game is not built yet: an empty window titled as the
// module it was launched for.
class FenetreProvisoire : public QWidget {
public:
    FenetreProvisoire(Contexte &contexte, const QString &nom, const QString &legende);

protected:
    void showEvent(QShowEvent *evenement) override;

private:
    Contexte &ctx_;
};
