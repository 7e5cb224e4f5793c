// SPDX-License-Identifier: MIT
// Widgets turned by the physics stay usable: clicks, typing, the combo's list, dragging.
#include "FormProbes.h"
#include "TFormFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
// Where the handle of a slider or scroll bar lies, in the widget's own coordinates.
QRect HandleRect(QAbstractSlider& slider, QStyle::ComplexControl control,
                 QStyle::SubControl handle) {
    // The slider's state is copied into a style option, so the style computes the same handle
    // rectangle that it paints.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    // A vertical QSlider that is not inverted draws its minimum at the bottom. Scroll bars are not
    // flipped this way, so only CC_Slider gets this flag.
    option.upsideDown = slider.orientation() == Qt::Vertical && control == QStyle::CC_Slider;
    // For a scroll bar, the sub-controls stay at the option's default.
    if (control == QStyle::CC_Slider)
        option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    // initFrom set the option's rect to the widget's rect, so the result is in the widget's own
    // coordinates.
    return slider.style()->subControlRect(control, &option, handle, &slider);
}
} // namespace

class TstTurnedWidgets : public QObject {
    Q_OBJECT
private slots:
    void init();
    // The fixture is dropped after each data row, so the next row's init starts with a fresh form
    // and unturned widgets.
    void cleanup() { f.reset(); }

    void clickTogglesTurnedCheckBox_data() { Angles(); }
    void clickTogglesTurnedCheckBox();
    void typingEditsTurnedEdit_data() { Angles(); }
    void typingEditsTurnedEdit();
    void turnedComboOpensAboveItsSiblingsAndPicks_data() { Angles(); }
    void turnedComboOpensAboveItsSiblingsAndPicks();
    void turnedSliderAndScrollBarsDrag_data() { Angles(); }
    void turnedSliderAndScrollBarsDrag();

private:
    void Angles();
    /// Puts the widget called `name` at (x, y), turned by `degrees`, as a tick would.
    QWidget* Turn(const char* name, float x, float y, float degrees);
    /// Presses at `from`, moves in small steps to `to` and releases; both in `widget`'s
    /// coordinates.
    void Drag(QWidget& widget, QPointF from, QPointF to);

    // `f` is rebuilt for every row. `view` is the graphics view that shows the widgets through
    // their proxies, and init takes it from the new form.
    std::unique_ptr<TFormFixture> f;
    QGraphicsView* view = nullptr;
};

void TstTurnedWidgets::init() {
    FailOnAnyWarning();
    f = std::make_unique<TFormFixture>();
    f->Form->show();
    f->Form->activateWindow();
    // The window must be active, or the typing test would find no focus widget.
    QVERIFY(QTest::qWaitForWindowActive(f->Form.get()));
    view = ViewOf(*f->Form);
}

void TstTurnedWidgets::Angles() {
    QTest::addColumn<float>("degrees");
    QTest::newRow("upright") << 0.0f;
    QTest::newRow("30 clockwise") << 30.0f;
    QTest::newRow("upside down") << 180.0f;
    // A negative angle that is not round checks turns in the other direction and away from right
    // angles.
    QTest::newRow("101.7 counter-clockwise") << -101.7f;
}

// The control's place and angle are written directly, with no physics running.
QWidget* TstTurnedWidgets::Turn(const char* name, float x, float y, float degrees) {
    TControl* control = ControlNamed(*f->Form, name);
    control->SetPositionX(x);
    control->SetPositionY(y);
    control->SetRotationAngle(degrees);
    return f->Form->FindComponent(name);
}

// Every point is mapped through the widget's proxy, so the drag follows the turned widget's own
// axes. For example, at 180 degrees a drag of +60 in x moves left on the screen. At step 5 the
// pointer is halfway from `from` to `to`.
void TstTurnedWidgets::Drag(QWidget& widget, QPointF from, QPointF to) {
    QWidget* viewport = view->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, ViewportPointOf(*view, widget, from));
    for (int step = 1; step <= 10; ++step) {
        const QPointF p = from + (to - from) * (step / 10.0);
        QTest::mouseMove(viewport, ViewportPointOf(*view, widget, p));
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, ViewportPointOf(*view, widget, to));
}

void TstTurnedWidgets::clickTogglesTurnedCheckBox() {
    QFETCH(float, degrees);
    auto* checkBox = qobject_cast<QCheckBox*>(Turn("CheckBox1", 300.5f, 380.25f, degrees));
    QStyleOptionButton option;
    option.initFrom(checkBox);
    const QPointF indicator =
        checkBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, checkBox).center();
    const QPoint at = ViewportPointOf(*view, *checkBox, indicator);

    // The check box starts checked, so the click must clear it.
    QVERIFY(checkBox->isChecked());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QVERIFY(!checkBox->isChecked());
    // A click beside the turned widget misses it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      ViewportPointOf(*view, *checkBox, QPointF(-15, -15)));
    // (-15, -15) lies outside the widget's rectangle in its own coordinates, so at any angle the
    // click lands beside it and nothing toggles.
    QVERIFY(!checkBox->isChecked());
}

void TstTurnedWidgets::typingEditsTurnedEdit() {
    QFETCH(float, degrees);
    auto* edit = qobject_cast<QLineEdit*>(Turn("TextBox1", 320.25f, 400.5f, degrees));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      ViewportPointOf(*view, *edit, QPointF(edit->rect().center())));
    QVERIFY(edit->hasFocus());
    // Ctrl+A selects the existing text, so the typed letters replace it and the text equals
    // "typed".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "typed");
    QCOMPARE(edit->text(), QString("typed"));
}

void TstTurnedWidgets::turnedComboOpensAboveItsSiblingsAndPicks() {
    QFETCH(float, degrees);
    auto* combo = qobject_cast<QComboBox*>(Turn("StringComboBox1", 300, 300, degrees));
    QGraphicsProxyWidget* comboProxy = combo->graphicsProxyWidget();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      ViewportPointOf(*view, *combo, QPointF(combo->rect().center())));
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    QVERIFY(comboProxy->zValue() > 0);

    const QModelIndex row = list->model()->index(2, 0);
    const QPointF rowCentre = list->visualRect(row).center();
    // The list lives in its own popup proxy, so the row's centre is mapped through the list's
    // viewport, not through the combo.
    const QPoint at = ViewportPointOf(*view, *list->viewport(), rowCentre);

    // A later sibling put right under the open list must not cover it.
    QWidget* slider = Turn("TrackBar6", 0, 0, 0);
    const QPointF sceneAt = view->mapToScene(at);
    // The slider is upright and shifted by (90, 9), so the point that will be clicked falls on it,
    // right under the list.
    slider->graphicsProxyWidget()->setPos(sceneAt - QPointF(90, 9));
    QGraphicsItem* top = view->scene()->itemAt(sceneAt, view->transform());
    // The topmost item at that point must be the popup's proxy, not the slider placed later.
    QCOMPARE(top, list->window()->graphicsProxyWidget());

    QTest::mouseMove(view->viewport(), at);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(comboProxy->zValue(), 0.0);
}

void TstTurnedWidgets::turnedSliderAndScrollBarsDrag() {
    QFETCH(float, degrees);
    auto* slider = qobject_cast<QSlider*>(Turn("TrackBar6", 300, 330, degrees));
    const int sliderBefore = slider->value();
    const QPointF handle = HandleRect(*slider, QStyle::CC_Slider, QStyle::SC_SliderHandle).center();
    // 60 px along the slider's own x axis must raise its value by more than 25 at every angle.
    Drag(*slider, handle, handle + QPointF(60, 0));
    QVERIFY2(slider->value() > sliderBefore + 25, qPrintable(QString::number(slider->value())));

    auto* bar1 = qobject_cast<QScrollBar*>(Turn("ScrollBar1", 300, 450, degrees));
    const int bar1Before = bar1->value();
    const QPointF thumb1 =
        HandleRect(*bar1, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).center();
    Drag(*bar1, thumb1, thumb1 + QPointF(40, 0));
    QVERIFY2(bar1->value() > bar1Before + 15000, qPrintable(QString::number(bar1->value())));

    auto* bar2 = qobject_cast<QScrollBar*>(Turn("ScrollBar2", 600, 300, degrees));
    const QPointF thumb2 =
        HandleRect(*bar2, QStyle::CC_ScrollBar, QStyle::SC_ScrollBarSlider).center();
    // ScrollBar2 is dragged along its own y axis, while ScrollBar1 is dragged along x.
    Drag(*bar2, thumb2, thumb2 + QPointF(0, 50));
    QVERIFY2(bar2->value() > 250, qPrintable(QString::number(bar2->value())));
}

// Creates the application that the shown windows and the QTest mouse and key events need.
QTEST_MAIN(TstTurnedWidgets)
#include "tst_turnedwidgets.moc"
