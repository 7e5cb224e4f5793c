// SPDX-License-Identifier: MIT
// The window as laid out at start: places, sizes, settings, stacking, tab order, background.
#include "FormProbes.h"
#include "TFormFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>

// Each slot builds its own TFormFixture, so no test sees a window that an earlier test showed,
// resized or focused.
class TstFormLayout : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so the check set up by FailOnAnyWarning
    // covers each test, and each data row of a data-driven one, in turn.
    void init() { FailOnAnyWarning(); }

    void window();
    void components_data();
    void components();
    void checkBoxWidthIsJustBelow120();
    void settings();
    void viewMapsSceneToClientPixels();
    void toolBarCoversWidgetsUnderIt();
    void drawingOrderIsLayoutOrder();
    void tabOrder();
    void backgroundIsSilverThroughUnfilledWidgets();
};

void TstFormLayout::window() {
    TFormFixture f;
    QCOMPARE(f.Form->windowTitle(), QString("Velmora"));
    QCOMPARE(f.Form->objectName(), QString("FormFmxPhysics"));
    QCOMPARE(f.Form->size(), QSize(800, 600));
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    // Checked again once exposed, because showing the window must not let the platform or the
    // layout change its logical size.
    QCOMPARE(f.Form->size(), QSize(800, 600));
    // At a ratio of 2 the same window is 1600 x 1200 device pixels.
    QCOMPARE(f.Form->devicePixelRatioF(), TestRatio());
    QCOMPARE(f.Form->grab().size(), QSize(800, 600) * TestRatio());
}

void TstFormLayout::components_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // An empty parent means the widget sits in the graphics scene through a proxy, and its
    // geometry is in scene coordinates. Otherwise the geometry is relative to the named parent
    // widget.
    QTest::addColumn<QString>("parentName"); // empty: embedded in the scene
    QTest::addColumn<QRectF>("geometry");

    // An empty QString, used as the parent column for every widget embedded in the scene.
    const QString scene;
    // The name goes in twice: as the row's data tag and as the first column.
    auto row = [](const char* name, const char* cls, const QString& parent, QRectF r) {
        QTest::newRow(name) << QString(name) << QString(cls) << parent << r;
    };
    row("CheckBox1", "QCheckBox", scene, {15, 71, 120, 19});
    row("Button4", "QPushButton", scene, {86, 258, 100, 26});
    row("Panel1", "QFrame", scene, {436, 56, 138, 145});
    row("Label19", "QLabel", "Panel1", {21, 7, 94, 22});
    row("SpeedButton2", "QToolButton", "Panel1", {26, 43, 85, 25});
    row("SpeedButton3", "QToolButton", "Panel1", {26, 107, 85, 25});
    row("ProgressBar1", "QProgressBar", scene, {391, 267, 384, 18});
    row("RadioButton1", "QRadioButton", scene, {89, 103, 98, 19});
    row("ScrollBar1", "QScrollBar", scene, {599, 11, 179, 18});
    row("ScrollBar2", "QScrollBar", scene, {258, 77, 18, 154});
    row("StringComboBox1", "QComboBox", scene, {63, 150, 179, 23});
    row("Text2", "QLabel", scene, {296, 146, 104, 17});
    row("TextBox1", "QLineEdit", scene, {240, 40, 137, 25});
    row("TrackBar6", "QSlider", scene, {312, 222, 179, 19});
    // The toolbar is an ordinary child of the window, not a scene item, spanning the full
    // 800-pixel width and 40 pixels high.
    row("ToolBar1", "QFrame", "FormFmxPhysics", {0, 0, 800, 40});
    row("ButtonPhysics", "QPushButton", "ToolBar1", {16, 7, 97, 26});
    row("ResetBtn", "QPushButton", "ToolBar1", {144, 7, 97, 26});
}

void TstFormLayout::components() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRectF, geometry);

    TFormFixture f;
    // Shown and exposed first, so the geometries checked are the ones after the layout has been
    // applied.
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    QWidget* widget = f.Form->FindComponent(name);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), name);
    QCOMPARE(QString(widget->metaObject()->className()), className);
    if (parentName.isEmpty()) {
        QGraphicsProxyWidget* proxy = widget->graphicsProxyWidget();
        QVERIFY(proxy);
        QCOMPARE(proxy->scene(), ViewOf(*f.Form)->scene());
        QCOMPARE(proxy->objectName(), name);
        // The proxy takes the layout's size even where the widget would like to be larger.
        QCOMPARE(proxy->geometry(), geometry);
        // The widget's integer size must match the proxy's rectangle. toSize rounds, so
        // CheckBox1's 120 x 19 compares as 120 x 19.
        QCOMPARE(widget->size(), geometry.size().toSize());
        QCOMPARE(proxy->rotation(), 0.0);
        // The origin is the centre relative to the top-left corner. For CheckBox1 {15, 71, 120,
        // 19} that is (75, 80.5) - (15, 71) = (60, 9.5), so any rotation would turn the widget
        // about its middle.
        QCOMPARE(proxy->transformOriginPoint(), geometry.center() - geometry.topLeft());
    } else {
        // Children are placed relative to their parent, so Label19's (21, 7) is inside Panel1, not
        // in the window.
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        QCOMPARE(QRectF(widget->geometry()), geometry);
    }
}

void TstFormLayout::checkBoxWidthIsJustBelow120() {
    TFormFixture f;
    const TControl* checkBox = ControlNamed(*f.Form, "CheckBox1");
    QVERIFY(checkBox);
    // std::nextafter toward zero gives the largest float below 120, about 119.99999.
    QCOMPARE(checkBox->GetWidth(), std::nextafter(120.0f, 0.0f));
    // QCOMPARE on floats is a fuzzy comparison that would also accept exactly 120. The strict test
    // makes sure the width really is below it.
    QVERIFY(checkBox->GetWidth() < 120.0f);
    QCOMPARE(checkBox->GetHeight(), 19.0f);
    // The rest have whole sizes, reported as laid out.
    const TControl* panel = ControlNamed(*f.Form, "Panel1");
    QCOMPARE(panel->GetWidth(), 138.0f);
    QCOMPARE(panel->GetHeight(), 145.0f);
}

void TstFormLayout::settings() {
    TFormFixture f;
    auto find = [&](const char* name) { return f.Form->FindComponent(name); };

    auto* checkBox = qobject_cast<QCheckBox*>(find("CheckBox1"));
    QCOMPARE(checkBox->text(), QString("CheckBox"));
    QVERIFY(checkBox->isChecked());
    QCOMPARE(qobject_cast<QPushButton*>(find("Button4"))->text(), QString("Button"));
    auto* label19 = qobject_cast<QLabel*>(find("Label19"));
    QCOMPARE(label19->text(), QString("Panel"));
    QCOMPARE(label19->alignment(), Qt::AlignCenter);
    for (const char* name : {"SpeedButton2", "SpeedButton3"}) {
        auto* speed = qobject_cast<QToolButton*>(find(name));
        QCOMPARE(speed->text(), QString("SpeedButton"));
        QVERIFY(speed->autoRaise());
    }
    auto* progress = qobject_cast<QProgressBar*>(find("ProgressBar1"));
    QCOMPARE(progress->orientation(), Qt::Horizontal);
    QCOMPARE(progress->value(), 33);
    QCOMPARE(progress->maximum(), 100);
    auto* radio = qobject_cast<QRadioButton*>(find("RadioButton1"));
    QCOMPARE(radio->text(), QString("RadioButton"));
    QVERIFY(!radio->isChecked());

    // Scroll bars count in thousandths of their range.
    auto* bar1 = qobject_cast<QScrollBar*>(find("ScrollBar1"));
    QCOMPARE(bar1->orientation(), Qt::Horizontal);
    QCOMPARE(bar1->value(), 33000);
    // A scroll bar's whole length is maximum plus pageStep. Here that is 100000, so 33000 is a
    // third of the way and the page is a fifth.
    QCOMPARE(bar1->maximum() + bar1->pageStep(), 100000);
    QCOMPARE(bar1->pageStep(), 20000);
    QCOMPARE(bar1->singleStep(), 50);
    auto* bar2 = qobject_cast<QScrollBar*>(find("ScrollBar2"));
    QCOMPARE(bar2->orientation(), Qt::Vertical);
    QCOMPARE(bar2->value(), 0);
    // ScrollBar2 has a whole length of 1000 and a page of 200, with the same 50-step as
    // ScrollBar1.
    QCOMPARE(bar2->maximum() + bar2->pageStep(), 1000);
    QCOMPARE(bar2->pageStep(), 200);
    QCOMPARE(bar2->singleStep(), 50);

    auto* combo = qobject_cast<QComboBox*>(find("StringComboBox1"));
    QCOMPARE(combo->count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(combo->itemText(i), QString("ListBoxItem%1").arg(i + 1));
    QCOMPARE(combo->currentIndex(), 0);
    // The drop-down list's first row is 19 pixels high.
    QCOMPARE(combo->view()->sizeHintForRow(0), 19);

    auto* text2 = qobject_cast<QLabel*>(find("Text2"));
    QCOMPARE(text2->text(), QString("I'm a label"));
    QCOMPARE(text2->alignment(), Qt::AlignCenter);
    QCOMPARE(qobject_cast<QLineEdit*>(find("TextBox1"))->text(), QString("some text"));
    auto* slider = qobject_cast<QSlider*>(find("TrackBar6"));
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->value(), 33);
    QCOMPARE(qobject_cast<QPushButton*>(find("ButtonPhysics"))->text(), QString("Oops ....."));
    QCOMPARE(qobject_cast<QPushButton*>(find("ResetBtn"))->text(), QString("Ripristina"));
}

void TstFormLayout::viewMapsSceneToClientPixels() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    for (const QSize& size : {QSize(800, 600), QSize(1000, 700), QSize(321, 123)}) {
        f.Form->resize(size);
        // Lets the resize and the layout run before the view's geometry is read.
        QCoreApplication::processEvents();
        QGraphicsView* view = ViewOf(*f.Form);
        QCOMPARE(view->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(view->frameWidth(), 0);
        QVERIFY(!view->horizontalScrollBar()->isVisible());
        QVERIFY(!view->verticalScrollBar()->isVisible());
        QCOMPARE(view->viewport()->geometry(), QRect(QPoint(0, 0), size));
        // The view has no frame and no scroll bars, so scene coordinates equal viewport pixels.
        // This is checked at the origin, at CheckBox1's corner and at the toolbar's bottom-right
        // edge, x = width - 1.
        for (const QPointF p : {QPointF(0, 0), QPointF(15, 71), QPointF(size.width() - 1, 40)})
            QCOMPARE(view->mapFromScene(p), p.toPoint());
        // The toolbar follows the window's width at a fixed height. At 321 x 123 it is (0, 0, 321,
        // 40).
        QCOMPARE(f.Form->FindComponent("ToolBar1")->geometry(), QRect(0, 0, size.width(), 40));
    }
}

void TstFormLayout::toolBarCoversWidgetsUnderIt() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    // ScrollBar1 lies wholly under the band.
    QWidget* toolBar = f.Form->FindComponent("ToolBar1");
    // The point (650, 20) is inside ScrollBar1 (x 599..778, y 11..29) and inside the band (y
    // 0..40). Hit testing returns the toolbar, so the band is above the scene.
    QCOMPARE(f.Form->childAt(650, 20), toolBar);
    // The point (20, 45) is below the band and clear of every scene widget, since CheckBox1 starts
    // at y 71. It lands on the view's viewport.
    QCOMPARE(f.Form->childAt(20, 45), ViewOf(*f.Form)->viewport());
    QVERIFY(toolBar->autoFillBackground());
}

void TstFormLayout::drawingOrderIsLayoutOrder() {
    TFormFixture f;
    QStringList names;
    // AscendingOrder lists items from the bottom of the stack to the top. Only top-level items are
    // kept, so the proxies' own child items are skipped.
    for (QGraphicsItem* item : ViewOf(*f.Form)->scene()->items(Qt::AscendingOrder))
        if (!item->parentItem())
            names << static_cast<QGraphicsProxyWidget*>(item)->objectName();
    // The names are in the order of components_data, leaving out Panel1's children and the
    // toolbar's widgets, which are not scene items.
    QCOMPARE(names, (QStringList{"CheckBox1", "Button4", "Panel1", "ProgressBar1", "RadioButton1",
                                 "ScrollBar1", "ScrollBar2", "StringComboBox1", "Text2", "TextBox1",
                                 "TrackBar6"}));
}

void TstFormLayout::tabOrder() {
    TFormFixture f;
    f.Form->show();
    f.Form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.Form.get()));
    QGraphicsView* view = ViewOf(*f.Form);

    auto focused = [&]() -> QString {
        QWidget* focus = QApplication::focusWidget();
        // While the view holds focus, the focused widget is really a proxy inside the scene, so
        // its name is read from the scene's focus item.
        if (focus == view && view->scene()->focusItem())
            return static_cast<QGraphicsProxyWidget*>(view->scene()->focusItem())->objectName();
        return focus ? focus->objectName() : QString();
    };
    // ResetBtn is last in the chain, so the first Tab must wrap round to CheckBox1.
    f.Form->FindComponent("ResetBtn")->setFocus(Qt::TabFocusReason);
    QCOMPARE(focused(), QString("ResetBtn"));
    QStringList order;
    // Nine presses cover the eight stops and one more. The last one must land on CheckBox1 again,
    // showing that the cycle closes.
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focused();
    }
    QCOMPARE(order,
             (QStringList{"CheckBox1", "Button4", "RadioButton1", "StringComboBox1", "TextBox1",
                          "TrackBar6", "ButtonPhysics", "ResetBtn", "CheckBox1"}));
}

void TstFormLayout::backgroundIsSilverThroughUnfilledWidgets() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    const QImage image = f.Form->grab().toImage();
    // Each probe point is just inside a widget's rectangle. For example, (133, 72) is within
    // CheckBox1's x 15..135, y 71..90, and (489, 223) is within TrackBar6's x 312..491. Opaque
    // paint there would hide the silver.
    const QColor silver(0xC0, 0xC0, 0xC0);
    // Open floor, and the empty corners of a label, a check box, a radio button and the slider.
    for (const QPoint p : {QPoint(700, 500), QPoint(5, 595), QPoint(297, 147), QPoint(133, 72),
                           QPoint(185, 104), QPoint(489, 223)})
        QCOMPARE(ColorAt(image, p), silver);
    // The panel has a fill of its own.
    QVERIFY(ColorAt(image, QPoint(440, 190)) != silver);
}

// QTEST_MAIN supplies main, which creates the application object and runs every private slot in
// order.
QTEST_MAIN(TstFormLayout)
#include "tst_formlayout.moc"
