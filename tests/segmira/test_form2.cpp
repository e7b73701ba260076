// The lesson window driven as a pupil would: plotting, markers, midpoint, back.
#include "segmira/form1.h"
#include "segmira/form2.h"
#include "segmira/lecon.h"
#include "segmira/marqueur.h"
#include "segmira/messenger.h"
#include "segmira/segmira_windows.h"
#include "segmira/text_widgets.h"
#include "segmira/textes.h"
#include "segmira/twips.h"

#include <QLineEdit>
#include <QTest>
#include <memory>

using namespace segmira;

namespace {

// Delivers pending deleteLater deletions, so closed windows are gone before the next check.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The form keeps all its markers and only hides or shows them, so a plotted point is a marker that
// is not hidden.
QList<Marqueur*> visibles(const Form2& form)
{
    QList<Marqueur*> v;
    for (Marqueur* m : form.marqueurs())
        if (!m->isHidden())
            v.append(m);
    return v;
}

// Sets the box's text directly, with no key events, after clearing it.
void taper(QLineEdit* box, const QString& texte)
{
    box->clear();
    box->setText(texte);
}

}  // namespace

class TestForm2 : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void ouverture();
    void textesEtPlacement();
    void toutTexteTient();
    void chaqueCoupleSonMarqueur();
    void tracerCasLimites_data();
    void tracerCasLimites();
    void marqueursRestent();
    void milieu_data();
    void milieu();
    void milieuChampsVides();
    void rappelAvantResultats();
    void milieuTropGrand();
    void retour();

private:
    // Held through a unique_ptr, so cleanup can destroy it after the windows, and init gives each
    // case an empty list of shown messages.
    std::unique_ptr<ScriptedMessenger> messages_;
    std::unique_ptr<SegmiraWindows> fenetres_;
    // Builds a new window set with the given decimal separator and shows the lesson; assigning
    // fenetres_ destroys any earlier set.
    Form2* ouvrir(const QString& separateur = QStringLiteral(","));
};

void TestForm2::init()
{
    messages_ = std::make_unique<ScriptedMessenger>();
}

void TestForm2::cleanup()
{
    fenetres_.reset();
    flushDeletions();
    messages_.reset();
}

Form2* TestForm2::ouvrir(const QString& separateur)
{
    fenetres_ = std::make_unique<SegmiraWindows>(*messages_, separateur);
    Form2* form = fenetres_->showForm2();
    return form;
}

void TestForm2::ouverture()
{
    Form2* form = ouvrir();
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), textes::Titre_Form2);
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);
    QVERIFY(form->testAttribute(Qt::WA_DeleteOnClose));
    // There are 121 markers, one for each grid point from -5 to 5 on both axes (11 × 11), all
    // hidden at first.
    QCOMPARE(form->marqueurs().size(), 121);
    QVERIFY(visibles(*form).isEmpty());
    // Text1 and Text2 hold the point to plot, Text3 to Text6 hold x1, y1, x2 and y2 of the
    // segment, and Text7 and Text8 hold the midpoint.
    for (QLineEdit* box : {form->Text1, form->Text2, form->Text3, form->Text4, form->Text5, form->Text6,
                           form->Text7, form->Text8})
        QVERIFY(box->text().isEmpty());
}

void TestForm2::textesEtPlacement()
{
    Form2* form = ouvrir();
    const Twips t = Twips::of(form);
    QCOMPARE(form->size(), t.size(QSize(11880, 7575)));
    QCOMPARE(form->Label2_0->text(), textes::Label2_0);
    QCOMPARE(form->Label2_1->text(), textes::Label2_1);
    QCOMPARE(form->Label6_0->text(), textes::Label6_0);
    QCOMPARE(form->Label6_1->text(), textes::Label6_1);
    QCOMPARE(form->Command1->text(), textes::Form2_Command1);
    QCOMPARE(form->Command2->text(), textes::Form2_Command2);
    QCOMPARE(form->Command3->text(), QStringLiteral("رجوووووع"));
    QCOMPARE(form->Label2_0->geometry(), t.rect(8640, 360, 3015, 615));
    QCOMPARE(form->Text1->geometry(), t.rect(8160, 1320, 495, 375));
    QCOMPARE(form->Text2->geometry(), t.rect(7320, 1320, 495, 375));
    QCOMPARE(form->Text7->geometry(), t.rect(7920, 4440, 615, 495));
    QCOMPARE(form->Text8->geometry(), t.rect(7080, 4440, 615, 495));
    QCOMPARE(form->Command3->geometry(), t.rect(5160, 6120, 1575, 495));
    QCOMPARE(form->Label2_0->palette().color(QPalette::Window), QColor(255, 128, 0));
    // The tick labels: the minus sign after the digit.
    auto* graduation = form->findChild<TextLabel*>(QStringLiteral("Graduation_X_-3"));
    QVERIFY(graduation);
    // The tick at x = -3 is named after its value and shows "3-".
    QCOMPARE(graduation->text(), QStringLiteral("3-"));
    QCOMPARE(graduation->geometry().topLeft(), t.point(QPoint(2280, 3360)));
    QCOMPARE(graduation->palette().color(QPalette::WindowText), QColor(0, 255, 0));
}

void TestForm2::toutTexteTient()
{
    // No text of the window is cut: each one fits its control (made smaller where needed).
    Form2* form = ouvrir();
    for (TextLabel* label : form->findChildren<TextLabel*>())
        QVERIFY2(label->displayedFit().fits, qPrintable(label->text()));
    for (TextButton* button : form->findChildren<TextButton*>())
        QVERIFY2(button->displayedFit().fits, qPrintable(button->text()));
}

void TestForm2::chaqueCoupleSonMarqueur()
{
    // Each grid point gets its own window set, so the single visible marker can only come from
    // this click.
    for (int x = -5; x <= 5; ++x) {
        for (int y = -5; y <= 5; ++y) {
            const QString cas = QStringLiteral("(%1, %2)").arg(x).arg(y);
            Form2* form = ouvrir();
            taper(form->Text1, QString::number(x));
            taper(form->Text2, QString::number(y));
            QTest::mouseClick(form->Command1, Qt::LeftButton);
            const QList<Marqueur*> v = visibles(*form);
            QVERIFY2(v.size() == 1, qPrintable(cas));
            Marqueur* m = v.first();
            QVERIFY2(m->coordX() == x && m->coordY() == y, qPrintable(cas));
            QCOMPARE(m->objectName(), QStringLiteral("Marqueur_%1_%2").arg(x).arg(y));
            QCOMPARE(m->text(), QStringLiteral("×"));
            const Twips t = Twips::of(form);
            // Rect_Marqueur and Point_Twips give the marker's box and the grid point in twips; the
            // marker's cross offset must land exactly on the point.
            QCOMPARE(m->geometry(), t.rect(Rect_Marqueur(x, y)));
            // The cross is drawn on the grid point.
            QCOMPARE(m->geometry().topLeft() + m->croix(), t.point(Point_Twips(x, y)));
            // At 96 dpi a twip is 1/15 pixel, and a grid step is 24 pixels. For (0, 0) the
            // marker's box is at (216, 208), 33 × 25, and the cross at offset (16, 8) lands on
            // (232, 216); y grows upward, hence -24 * y.
            if (t.dpiX() == 96 && t.dpiY() == 96) {
                QCOMPARE(m->geometry(), QRect(216 + 24 * x, 208 - 24 * y, 33, 25));
                QCOMPARE(m->geometry().topLeft() + m->croix(), QPoint(232 + 24 * x, 216 - 24 * y));
            }
            QVERIFY2(messages_->shown.isEmpty(), qPrintable(cas));
            // The set is destroyed each time, so 121 window sets do not pile up.
            fenetres_.reset();
            flushDeletions();
        }
    }
}

void TestForm2::tracerCasLimites_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QString>("marqueur");  // object name, or empty for none
    QTest::addColumn<bool>("message");
    QTest::newRow("3 et -2") << "3" << "-2" << "Marqueur_3_-2" << false;
    QTest::newRow("0 et 0") << "0" << "0" << "Marqueur_0_0" << false;
    // An x of 7 plots nothing and shows the out-of-grid message. The rows expect -7, a leading
    // zero, a leading blank, empty boxes and letters to plot nothing and show no message.
    QTest::newRow("7 et 1") << "7" << "1" << "" << true;
    QTest::newRow("-7 et 1") << "-7" << "1" << "" << false;
    QTest::newRow("03 et 1") << "03" << "1" << "" << false;
    QTest::newRow("' 3' et 1") << " 3" << "1" << "" << false;
    QTest::newRow("vides") << "" << "" << "" << false;
    QTest::newRow("lettres") << "abc" << "x" << "" << false;
    // An off-grid y shows the same message as an off-grid x.
    QTest::newRow("2 et 8") << "2" << "8" << "" << true;
}

void TestForm2::tracerCasLimites()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QString, marqueur);
    QFETCH(bool, message);
    Form2* form = ouvrir();
    taper(form->Text1, x);
    taper(form->Text2, y);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const QList<Marqueur*> v = visibles(*form);
    if (marqueur.isEmpty()) {
        QVERIFY(v.isEmpty());
    } else {
        QCOMPARE(v.size(), 1);
        QCOMPARE(v.first()->objectName(), marqueur);
    }
    if (message) {
        // Exactly one message is shown, and its text is pinned both through the textes constant
        // and literally.
        QCOMPARE(messages_->shown, QStringList{textes::Message_Hors_Grille});
        QCOMPARE(messages_->shown.first(),
                 QStringLiteral("عفوا ... الرقم الذي تريد لاتسمح به مساحة الشكل ..اطلب زوجا مرتبا آخر ..والى اللقاء"));
    } else {
        QVERIFY(messages_->shown.isEmpty());
    }
}

void TestForm2::marqueursRestent()
{
    Form2* form = ouvrir();
    taper(form->Text1, QStringLiteral("1"));
    taper(form->Text2, QStringLiteral("2"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    taper(form->Text1, QStringLiteral("-4"));
    taper(form->Text2, QStringLiteral("-3"));
    // The third click changes only x to 9, so it plots (9, -3), which is off the grid.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    taper(form->Text1, QStringLiteral("9"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    const QList<Marqueur*> v = visibles(*form);
    // The off-grid point adds one message and hides neither earlier marker.
    QCOMPARE(v.size(), 2);
    QVERIFY(!form->marqueur(1, 2)->isHidden());
    QVERIFY(!form->marqueur(-4, -3)->isHidden());
    QCOMPARE(messages_->shown.size(), 1);
}

void TestForm2::milieu_data()
{
    QTest::addColumn<QString>("separateur");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    // The midpoint is written with the window's separator: (1 + 4) / 2 = 2.5 and (2 + 7) / 2 =
    // 4.5.
    QTest::newRow("virgule (francais)") << "," << "2,5" << "4,5";
    QTest::newRow("point") << "." << "2.5" << "4.5";
}

void TestForm2::milieu()
{
    QFETCH(QString, separateur);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Form2* form = ouvrir(separateur);
    taper(form->Text3, QStringLiteral("1"));
    taper(form->Text4, QStringLiteral("2"));
    taper(form->Text5, QStringLiteral("4"));
    taper(form->Text6, QStringLiteral("7"));
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QCOMPARE(form->Text7->text(), x);
    QCOMPARE(form->Text8->text(), y);
    // The endpoints are not plotted.
    QVERIFY(visibles(*form).isEmpty());
}

// An empty box counts as 0: with only y1 = 6 the midpoint is (0, 3), and once that box is emptied
// it is (0, 0).
void TestForm2::milieuChampsVides()
{
    Form2* form = ouvrir();
    taper(form->Text4, QStringLiteral("6"));
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QCOMPARE(form->Text7->text(), QStringLiteral("0"));
    QCOMPARE(form->Text8->text(), QStringLiteral("3"));
    taper(form->Text4, QString());
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QCOMPARE(form->Text7->text(), QStringLiteral("0"));
    QCOMPARE(form->Text8->text(), QStringLiteral("0"));
}

// The rule reminder is shown before the results are written. The hook records the result boxes
// while the message is up, and they are still empty then.
void TestForm2::rappelAvantResultats()
{
    Form2* form = ouvrir();
    taper(form->Text3, QStringLiteral("1"));
    taper(form->Text4, QStringLiteral("2"));
    taper(form->Text5, QStringLiteral("4"));
    taper(form->Text6, QStringLiteral("7"));
    QStringList pendantLeMessage;
    // onShow runs when the message is shown, so it sees the boxes as they were at that moment.
    messages_->onShow = [&](const QString&) {
        pendantLeMessage << form->Text7->text() << form->Text8->text();
    };
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QCOMPARE(messages_->shown, QStringList{textes::Message_Rappel});
    QCOMPARE(messages_->shown.first(),
             QStringLiteral("لاتنس قانون منتصف القطعة المستقيمة ((س1+س2)/2  ، (ص1+ص2) /2)..وفقك الله "));
    QCOMPARE(pendantLeMessage, (QStringList{QString(), QString()}));
    QCOMPARE(form->Text7->text(), QStringLiteral("2,5"));
}

void TestForm2::milieuTropGrand()
{
    Form2* form = ouvrir();
    taper(form->Text3, QStringLiteral("1e308"));
    taper(form->Text5, QStringLiteral("1.5e308"));
    taper(form->Text4, QStringLiteral("-1e308"));
    taper(form->Text6, QStringLiteral("-1e308"));
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    // The sums overflow; the midpoints themselves do not.
    QCOMPARE(form->Text7->text(), QStringLiteral("1,25E+308"));
    QCOMPARE(form->Text8->text(), QStringLiteral("-1E+308"));
}

void TestForm2::retour()
{
    Form2* form = ouvrir();
    QPointer<Form2> ancienne(form);
    taper(form->Text1, QStringLiteral("2"));
    taper(form->Text2, QStringLiteral("2"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // Back deletes the lesson later and shows the welcome window again, with its title blue as
    // when first opened.
    QTest::mouseClick(form->Command3, Qt::LeftButton);
    flushDeletions();
    QVERIFY(ancienne.isNull());
    QVERIFY(fenetres_->form2() == nullptr);
    Form1* accueil = fenetres_->form1();
    QVERIFY(accueil);
    QVERIFY(accueil->isVisible());
    QCOMPARE(accueil->Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Opening the lesson again gives hidden markers and empty boxes.
    QTest::mouseClick(accueil->Command1, Qt::LeftButton);
    flushDeletions();
    Form2* nouvelle = fenetres_->form2();
    QVERIFY(nouvelle);
    QVERIFY(visibles(*nouvelle).isEmpty());
    QVERIFY(nouvelle->Text1->text().isEmpty());
}

QTEST_MAIN(TestForm2)
#include "test_form2.moc"
