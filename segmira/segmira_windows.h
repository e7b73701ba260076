// The one object main() owns that opens Segmira's windows and knows the ones alive. Windows
// reach each other through it; it also hands them the message seam and the decimal separator.
#pragma once

#include "segmira/apparence.h"

#include <QPointer>
#include <QString>

namespace segmira {

class Form1;
class Form2;
class Form3;
class Messenger;

class SegmiraWindows {
public:
    SegmiraWindows(Messenger &messenger, QString decimalSeparator, Apparence apparence = {});
    ~SegmiraWindows(); // destroys the windows still open
    SegmiraWindows(const SegmiraWindows &) = delete;
    SegmiraWindows &operator=(const SegmiraWindows &) = delete;

    // Shows the window, creating it when none is alive (a window being closed counts as gone).
    Form1 *showForm1();
    Form2 *showForm2();
    Form3 *showForm3();

    // The window alive, or null.
    Form1 *form1() const;
    Form2 *form2() const;
    Form3 *form3() const;

    Messenger &messenger() const { return messenger_; }
    const QString &decimalSeparator() const { return separator_; }
    const Apparence &apparence() const { return apparence_; }

private:
    Messenger &messenger_;
    QString separator_;
    Apparence apparence_;
    QPointer<Form1> form1_;
    QPointer<Form2> form2_;
    QPointer<Form3> form3_;
};

} // namespace segmira
