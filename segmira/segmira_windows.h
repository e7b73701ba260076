// The one object main() owns that opens Segmira's windows and knows the ones alive. Windows
// reach each other through it; it also hands them the message seam and the decimal separator.
#pragma once

#include <QPointer>
#include <QString>

namespace segmira {

class Form1;
class Form2;
class Form3;
class Messenger;

class SegmiraWindows {
public:
    SegmiraWindows(Messenger& messenger, QString decimalSeparator);
    ~SegmiraWindows();  // destroys the windows still open
    SegmiraWindows(const SegmiraWindows&) = delete;
    SegmiraWindows& operator=(const SegmiraWindows&) = delete;

    // Shows the window, creating it when none is alive (a window being closed counts as gone).
    Form1* showForm1();
    Form2* showForm2();
    Form3* showForm3();

    // The window alive, or null.
    Form1* form1() const;
    Form2* form2() const;
    Form3* form3() const;

    Messenger& messenger() const { return m_messenger; }
    const QString& decimalSeparator() const { return m_separator; }

private:
    Messenger& m_messenger;
    QString m_separator;
    QPointer<Form1> m_form1;
    QPointer<Form2> m_form2;
    QPointer<Form3> m_form3;
};

}  // namespace segmira
