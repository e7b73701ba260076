// The welcome window and the about window.
#include "segmira/form1.h"
#include "segmira/form2.h"
#include "segmira/form3.h"
#include "segmira/messenger.h"
#include "segmira/segmira_windows.h"
#include "segmira/text_widgets.h"
#include "segmira/textes.h"
#include "segmira/twips.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace segmira;

namespace {
// Delivers pending deleteLater deletions, so a closed window's QPointer reads null at once.
void flushDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
} // namespace

class TestForm1 : public QObject {
    Q_OBJECT
private slots:
    // init and cleanup run around every test slot, so each slot starts from a new set of windows.
    void init();
    void cleanup();
    void ouverture();
    void titreVertApresUneSeconde();
    void versLaLecon();
    void aPropos();
    void toutTexteTient();

private:
    // Being a member, the messenger outlives every window set, which cleanup destroys first.
    ScriptedMessenger messages_;
    std::unique_ptr<SegmiraWindows> fenetres_;
};

// Each case gets a new SegmiraWindows on the same scripted messenger, with a comma as decimal
// separator.
void TestForm1::init() { fenetres_ = std::make_unique<SegmiraWindows>(messages_, QStringLiteral(",")); }

void TestForm1::cleanup()
{
    fenetres_.reset();
    flushDeletions();
}

void TestForm1::ouverture()
{
    Form1 *form = fenetres_->showForm1();
    // Twips::of maps twip measures to pixels for this window, so the geometry checks hold at any
    // screen resolution.
    const Twips t = Twips::of(form);
    QVERIFY(form->isVisible());
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(form->windowTitle(), QStringLiteral("المستوى ح×ح"));
    QCOMPARE(form->size(), t.size(QSize(10965, 6960)));
    QCOMPARE(form->Label1->text(), QStringLiteral("أهلا وسهلا بكم في درس حساب القطع المستقيمة "));
    QCOMPARE(form->Label1->geometry(), t.rect(6360, 120, 4455, 1455));
    QCOMPARE(form->Label1->font().pointSizeF(), 24.0);
    QCOMPARE(form->Command1->text(), QStringLiteral("ابدأ على بركة الله "));
    QCOMPARE(form->Command1->geometry(), t.rect(8760, 1560, 1335, 615));
    QCOMPARE(form->Command1->palette().color(QPalette::Button), QColor(255, 255, 0));
    QCOMPARE(form->Command2->text(), QStringLiteral("حول البرنامج"));
    QCOMPARE(form->Command2->geometry(), t.rect(7200, 1560, 1335, 615));
    QCOMPARE(form->Command2->palette().color(QPalette::Button), QColor(192, 255, 255));
}

void TestForm1::titreVertApresUneSeconde()
{
    Form1 *form = fenetres_->showForm1();
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(form->Timer1->interval(), 1000);
    QVERIFY(form->Timer1->isActive());
    // Timer1_Timer is called directly rather than waiting for the 1000 ms tick; a second call
    // leaves the light green unchanged.
    form->Timer1_Timer();
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(128, 255, 128));
    form->Timer1_Timer();
    QCOMPARE(form->Label1->palette().color(QPalette::WindowText), QColor(128, 255, 128));
}

void TestForm1::versLaLecon()
{
    Form1 *form = fenetres_->showForm1();
    QPointer<Form1> accueil(form);
    // Clicking start deletes the welcome window later and opens the lesson with no message box;
    // form1() then returns null.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    flushDeletions();
    QVERIFY(accueil.isNull());
    QVERIFY(fenetres_->form1() == nullptr);
    QVERIFY(fenetres_->form2());
    QVERIFY(fenetres_->form2()->isVisible());
    QVERIFY(messages_.shown.isEmpty());
}

void TestForm1::aPropos()
{
    Form1 *form = fenetres_->showForm1();
    // The about window opens while the welcome window stays visible.
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    Form3 *apropos = fenetres_->form3();
    QVERIFY(apropos);
    QVERIFY(apropos->isVisible());
    QVERIFY(form->isVisible());
    // A second click brings the same window, not another one.
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QCOMPARE(fenetres_->form3(), apropos);

    const Twips t = Twips::of(apropos);
    QCOMPARE(apropos->windowTitle(), QStringLiteral("مصمم البرنامج"));
    QCOMPARE(apropos->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(apropos->size(), t.size(QSize(4680, 3285)));
    QCOMPARE(apropos->Label_Priere->text(), QStringLiteral("لاتنسونا من خالص دعائكم"));
    QCOMPARE(apropos->Label_Priere->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    QCOMPARE(apropos->Label_Salutation->geometry(), t.rect(840, 840, 3375, 975));
    QCOMPARE(apropos->Label_Salutation->font().pointSizeF(), 13.5);
    QCOMPARE(apropos->Command1->text(), QStringLiteral("موافق"));
    QCOMPARE(apropos->Command1->geometry(), t.rect(2160, 2520, 855, 495));

    QPointer<Form3> p(apropos);
    // The about window's OK deletes it; the welcome window stays, and clicking again builds a new
    // about window.
    QTest::mouseClick(apropos->Command1, Qt::LeftButton);
    flushDeletions();
    QVERIFY(p.isNull());
    QVERIFY(form->isVisible());
    // Opened again, it is a new window.
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QVERIFY(fenetres_->form3());
    QVERIFY(fenetres_->form3()->isVisible());
}

void TestForm1::toutTexteTient()
{
    Form1 *form = fenetres_->showForm1();
    Form3 *apropos = fenetres_->showForm3();
    // displayedFit reports whether each text, in the font it is finally drawn with, fits its
    // control.
    for (QWidget *w : {static_cast<QWidget *>(form), static_cast<QWidget *>(apropos)}) {
        for (TextLabel *label : w->findChildren<TextLabel *>())
            QVERIFY2(label->displayedFit().fits, qPrintable(label->text()));
        for (TextButton *button : w->findChildren<TextButton *>())
            QVERIFY2(button->displayedFit().fits, qPrintable(button->text()));
    }
    // The title keeps its 24 points.
    QCOMPARE(form->Label1->displayedFit().font.pointSizeF(), 24.0);
}

QTEST_MAIN(TestForm1)
#include "test_form1.moc"
