#include "segmira/segmira_windows.h"

#include "segmira/form1.h"
#include "segmira/form2.h"
#include "segmira/form3.h"

namespace segmira {

namespace {

template <typename Form>
Form* showWindow(QPointer<Form>& pointer, SegmiraWindows& windows)
{
    // A window that was closed is hidden until its deferred deletion: it counts as gone.
    if (!pointer || pointer->isHidden()) {
        pointer = new Form(windows);
        pointer->show();
    } else {
        pointer->raise();
        pointer->activateWindow();
    }
    return pointer;
}

}  // namespace

SegmiraWindows::SegmiraWindows(Messenger& messenger, QString decimalSeparator)
    : m_messenger(messenger), m_separator(std::move(decimalSeparator))
{
}

SegmiraWindows::~SegmiraWindows()
{
    delete m_form3.data();
    delete m_form2.data();
    delete m_form1.data();
}

Form1* SegmiraWindows::form1() const
{
    return m_form1.data();
}

Form2* SegmiraWindows::form2() const
{
    return m_form2.data();
}

Form3* SegmiraWindows::form3() const
{
    return m_form3.data();
}

Form1* SegmiraWindows::showForm1()
{
    return showWindow(m_form1, *this);
}

Form2* SegmiraWindows::showForm2()
{
    return showWindow(m_form2, *this);
}

Form3* SegmiraWindows::showForm3()
{
    return showWindow(m_form3, *this);
}

}  // namespace segmira
