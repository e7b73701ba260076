#include "dialogs/form_ouverture.h"

#include "shell/dessins.h"
#include "shell/ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>

namespace {

QLabel *creerLabel(QWidget *parent, const QString &nom, const QString &texte, bool gras)
{
    auto *label = new QLabel(texte, parent);
    label->setObjectName(nom);
    QFont f = police(QStringLiteral("Kidprint"), 19.5, gras);
    f.setStyleHint(QFont::Fantasy);
    label->setFont(f);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The child-like font that stands in is wider than the one the window was drawn for: a title
// that would not fit its label is set a little smaller.
void ajusterALaLargeur(QLabel *label)
{
    QFont f = label->font();
    while (f.pointSizeF() > 8 && QFontMetrics(f).horizontalAdvance(label->text()) > label->width() - twips(60))
        f.setPointSizeF(f.pointSizeF() - 0.5);
    label->setFont(f);
}

} // namespace

Form_Ouverture::Form_Ouverture(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form_Ouverture"));
    setWindowTitle(QStringLiteral("Ouverture de Maths à ZoUm !"));
    setWindowIcon(iconeChiffrix());
    QLabel *titre = creerLabel(this, QStringLiteral("Label1"), QStringLiteral("Ouverture de Maths à Zoum"), true);
    placer(titre, 0, 120, 4455, 495);
    QLabel *patienter = creerLabel(this, QStringLiteral("Label2"), QStringLiteral("Merci de patienter..."), false);
    placer(patienter, 360, 600, 3735, 495);
    for (QLabel *label : {titre, patienter})
        ajusterALaLargeur(label);
    tailleClient(this, 4470, 1215);
    setFixedSize(size());
}

void Form_Ouverture::montrer()
{
    centrerSurEcran(this);
    show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}
