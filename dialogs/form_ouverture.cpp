#include "dialogs/form_ouverture.h"

#include "shell/dessins.h"
#include "shell/ui.h"

#include <QApplication>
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

} // namespace

Form_Ouverture::Form_Ouverture(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Form_Ouverture"));
    setWindowTitle(QStringLiteral("Ouverture de Maths à ZoUm !"));
    setWindowIcon(iconeChiffrix());
    placer(creerLabel(this, QStringLiteral("Label1"), QStringLiteral("Ouverture de Maths à Zoum"), true), 0, 120, 4455,
           495);
    placer(creerLabel(this, QStringLiteral("Label2"), QStringLiteral("Merci de patienter..."), false), 360, 600, 3735,
           495);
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
