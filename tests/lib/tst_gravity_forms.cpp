// Any window falls, and comes back: for every kind of container and layout, the widgets fall,
// keep working while loose (Tab, Enter, radio buttons), fly home, and leave the window exactly as
// it was, pixel for pixel and key for key.
#include "ContainerForms.h"
#include "FailOnAnyWarning.h"
#include "ImageDiff.h"
#include "NoWindowLeft.h"
#include "TGravityRig.h"
#include "TLooseWidget.h"
#include "TStage.h"

#include <QtTest>

namespace {

using TBuilder = TContainerForm (*)();

/// The widget that has the keyboard focus, looking into the scene: while loose, the focus widget
/// is the stage's view, and the focus lies with a widget inside one of its proxies.
QWidget* FocusedWidget() {
    QWidget* focus = QApplication::focusWidget();
    auto* view = qobject_cast<QGraphicsView*>(focus);
    if (!view || !view->scene())
        return focus;
    auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(view->scene()->focusItem());
    if (!proxy || !proxy->widget())
        return focus;
    return proxy->widget()->focusWidget() ? proxy->widget()->focusWidget() : proxy->widget();
}

/// The widgets Tab visits from the focus now, `count` presses of it.
QWidgetList TabSequence(int count) {
    QWidgetList visited;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(FocusedWidget());
    }
    return visited;
}

/// The first widget in `window`'s focus chain that takes focus by Tab, inside `container`.
QWidget* FirstTabStop(QWidget& window, QWidget& container) {
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (container.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled())
            return w;
    return nullptr;
}

/// What taking a widget out changes on it and putting it back must restore.
QString Traits(const QWidget& w) {
    return QString("parent %1, visible %2, translucent %3, no system background %4, minimum "
                   "%5x%6, sheet '%7', geometry %8,%9 %10x%11")
        .arg(quintptr(w.parentWidget()))
        .arg(w.isVisible())
        .arg(w.testAttribute(Qt::WA_TranslucentBackground))
        .arg(w.testAttribute(Qt::WA_NoSystemBackground))
        .arg(w.minimumWidth())
        .arg(w.minimumHeight())
        .arg(w.styleSheet())
        .arg(w.x())
        .arg(w.y())
        .arg(w.width())
        .arg(w.height());
}

} // namespace

Q_DECLARE_METATYPE(TBuilder)

class TstGravityForms : public QObject {
    Q_OBJECT
private slots:
    // A blinking text cursor would make two pictures of the same window differ.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void init() { FailOnAnyWarning(); }
    void cleanup() { VerifyNoWindowLeft(); }
    void fallsAndComesBackAsItWas_data();
    void fallsAndComesBackAsItWas();
};

void TstGravityForms::fallsAndComesBackAsItWas_data() {
    QTest::addColumn<TBuilder>("builder");
    QTest::newRow("dialog: grid with spans, group box, tab widget") << &GridDialog;
    QTest::newRow("form layout") << &FormLayout;
    QTest::newRow("nested box layouts with stretch and spacers") << &NestedBoxes;
    QTest::newRow("splitter and frame falling whole") << &SplitterAndFrame;
    QTest::newRow("splitter as the container") << &SplitterItself;
    QTest::newRow("no layout, a hidden child") << &NoLayoutWithAHiddenChild;
    QTest::newRow("style sheet, font and palette from the window") << &InheritedLook;
    QTest::newRow("main window's central widget, with a dock") << &MainWindowCentral;
}

void TstGravityForms::fallsAndComesBackAsItWas() {
    QFETCH(TBuilder, builder);
    TContainerForm form = builder();
    QWidget& window = *form.Window;
    QWidget& container = *form.Container;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QWidget* first = FirstTabStop(window, container);
    QVERIFY(first);
    // Tab changes what it visits as it goes (radio buttons of a group give up Tab to the one
    // focused last): a first round settles that.
    first->setFocus();
    TabSequence(6);
    first->setFocus();
    const QWidgetList tabBefore = TabSequence(6);
    first->setFocus();
    QCoreApplication::processEvents();
    const QImage before = window.grab().toImage();

    TGravityRig rig(container);
    const QWidgetList falling = rig.Gravity->widgets();
    QVERIFY(!falling.isEmpty());
    QHash<QWidget*, QString> traits;
    for (QWidget* w : falling)
        traits.insert(w, Traits(*w));

    rig.Gravity->start();
    QCOMPARE(rig.Gravity->state(), Velmora::Gravity::Falling);
    QCOMPARE(FocusedWidget(), first);
    QVERIFY(rig.RunFor(1.0));
    QVERIFY(rig.Gravity->isDisplaced());
    // Loose, the widgets take Tab in the window's order.
    const QWidgetList tabLoose = TabSequence(6);
    QCOMPARE(tabLoose, tabBefore);
    first->setFocus();

    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QCOMPARE(rig.Gravity->widgets(), falling);
    for (QWidget* w : falling)
        QCOMPARE(Traits(*w), traits.value(w));
    QCOMPARE(FocusedWidget(), first);
    QCoreApplication::processEvents();
    const QImage after = window.grab().toImage();
    const int differing = DifferingPixels(before, after);
    if (differing != 0) {
        before.save(QDir::temp().filePath("velmora-before.png"));
        after.save(QDir::temp().filePath("velmora-after.png"));
    }
    QCOMPARE(differing, 0);
    QCOMPARE(TabSequence(6), tabBefore);
}

QTEST_MAIN(TstGravityForms)
#include "tst_gravity_forms.moc"
