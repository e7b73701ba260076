/*
 * Keeps one guarded pointer per window kind and opens each through showWindow. showWindow builds a
 * new form only when none is alive or the old one is hidden, and otherwise raises and activates
 * the existing one. Each form is built with this object.
 */
#include "segmira/segmira_windows.h"

#include "segmira/form1.h"
#include "segmira/form2.h"
#include "segmira/form3.h"

namespace segmira {

namespace {

template <typename Form> Form *showWindow(QPointer<Form> &pointer, SegmiraWindows &windows)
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

} // namespace

SegmiraWindows::SegmiraWindows(Messenger &messenger, QString decimalSeparator, Apparence apparence)
    : messenger_(messenger), separator_(std::move(decimalSeparator)), apparence_(apparence)
{
}

SegmiraWindows::~SegmiraWindows()
{
    // A QPointer whose window is already destroyed gives null, and deleting null does nothing, so
    // only the windows still alive are destroyed.
    delete form3_.data();
    delete form2_.data();
    delete form1_.data();
}

Form1 *SegmiraWindows::form1() const { return form1_.data(); }

Form2 *SegmiraWindows::form2() const { return form2_.data(); }

Form3 *SegmiraWindows::form3() const { return form3_.data(); }

Form1 *SegmiraWindows::showForm1() { return showWindow(form1_, *this); }

Form2 *SegmiraWindows::showForm2() { return showWindow(form2_, *this); }

Form3 *SegmiraWindows::showForm3() { return showWindow(form3_, *this); }

} // namespace segmira
