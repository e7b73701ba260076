/*
 * QtMessenger runs a modal QMessageBox and returns only after it closes. ScriptedMessenger appends
 * the text and icon to two parallel lists, then calls onShow when it is set.
 */
#include "segmira/messenger.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace segmira {

void QtMessenger::showMessage(QWidget *parent, const QString &text, MessageIcon icon)
{
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::Information,
                    QCoreApplication::applicationName(), text, QMessageBox::Ok, parent);
    box.setLayoutDirection(Qt::RightToLeft);
    box.exec();
}

void ScriptedMessenger::showMessage(QWidget *, const QString &text, MessageIcon icon)
{
    shown.append(text);
    icons.append(icon);
    if (onShow)
        onShow(text);
}

} // namespace segmira
