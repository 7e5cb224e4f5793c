// SPDX-License-Identifier: MIT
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

/// `widgets`, each by its class, name and, if in sight, place in its window: a main window may show
/// its tabbed dock widgets' tabs in another tab bar than before, the same in every way but its
/// address; where a widget out of sight lies (a dock widget under another's tab) says nothing.
QStringList Described(const QWidgetList& widgets) {
    QStringList described;
    for (const QWidget* w : widgets) {
        const QPoint at = w->mapTo(w->window(), QPoint());
        const bool inSight = w->isVisible() && w->window()->rect().intersects({at, w->size()});
        described.append(inSight ? QString("%1 '%2' at %3,%4")
                                       .arg(w->metaObject()->className(), w->objectName())
                                       .arg(at.x())
                                       .arg(at.y())
                                 : QString("%1 '%2' out of sight")
                                       .arg(w->metaObject()->className(), w->objectName()));
    }
    return described;
}

/// The first widget in `window`'s focus chain that takes focus by Tab, inside `container`.
QWidget* FirstTabStop(QWidget& window, QWidget& container) {
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (container.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisible() &&
            w->isEnabled())
            return w;
    return nullptr;
}

/// Those of `widgets` that are or lie inside one of `falling`.
QWidgetList Inside(const QWidgetList& widgets, const QWidgetList& falling) {
    QWidgetList inside;
    for (QWidget* w : widgets)
        if (std::any_of(falling.begin(), falling.end(),
                        [w](QWidget* f) { return f == w || f->isAncestorOf(w); }))
            inside.append(w);
    return inside;
}

/// What taking a widget out changes on it and putting it back must restore.
QString Traits(const QWidget& w) {
    return QString("parent %1, visible %2, translucent %3, no system background %4, minimum "
                   "%5x%6, maximum %12x%13, sheet '%7', geometry %8,%9 %10x%11, flags %14")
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
        .arg(w.height())
        .arg(w.maximumWidth())
        .arg(w.maximumHeight())
        .arg(w.windowFlags());
}

/// Compares two pictures of a window pixel for pixel; where they differ, both are kept in the
/// temporary folder, named after the test row and `what`.
void SameImage(const QImage& expected, const QImage& actual, const char* what) {
    const int differing = DifferingPixels(expected, actual);
    if (differing != 0) {
        const QString name = QString("velmora-%1-%2")
                                 .arg(QString::fromLatin1(QTest::currentDataTag()), what)
                                 .replace(QRegularExpression("[^A-Za-z0-9-]+"), "_");
        expected.save(QDir::temp().filePath(name + "-expected.png"));
        actual.save(QDir::temp().filePath(name + "-actual.png"));
    }
    QVERIFY2(differing == 0, qPrintable(QString("%1: %2 pixels differ").arg(what).arg(differing)));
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
    void wholeMainWindowFalls_data();
    void wholeMainWindowFalls();
    void nestedGravities_data();
    void nestedGravities();
    void firstRoundAfterShow_data();
    void firstRoundAfterShow();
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
    QTest::newRow("right to left") << &RightToLeft;
    QTest::newRow("style sheet rules through ancestors") << &DescendantStyleSheets;
    QTest::newRow("main window whole") << &MainWindowWhole;
    QTest::newRow("MDI area's viewport") << &MdiViewport;
    QTest::newRow("MDI area") << &MdiArea;
    QTest::newRow("tab widget's page") << &TabPage;
    QTest::newRow("tab widget") << &TabWidgetItself;
    QTest::newRow("scroll area") << &ScrollArea;
    QTest::newRow("message box") << &MessageBox;
    QTest::newRow("tool box") << &ToolBox;
    QTest::newRow("a lone child filling the window") << &LoneFillingChild;
}

void TstGravityForms::fallsAndComesBackAsItWas() {
    QFETCH(TBuilder, builder);
    TContainerForm form = builder();
    QWidget& window = *form.Window;
    QWidget& container = *form.Container;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* first = FirstTabStop(window, container);
    QVERIFY(first);
    // Tab changes what it visits as it goes (radio buttons of a group give up Tab to the one
    // focused last), and the first Tab shows focus frames from then on: a first round settles
    // that.
    first->setFocus();
    TabSequence(6);
    first->setFocus();
    const QWidgetList tabBefore = TabSequence(6);
    const QStringList tabDescribedBefore = Described(tabBefore);
    first->setFocus();
    // How the window lays itself out at another size, to be compared after the return.
    const QSize size = window.size();
    window.resize(size + QSize(40, 30));
    QCoreApplication::processEvents();
    const QImage largerBefore = window.grab().toImage();
    window.resize(size);
    QCoreApplication::processEvents();
    QWidget* const focus = FocusedWidget();
    const QString stateBefore = form.State ? form.State() : QString();
    const QImage before = window.grab().toImage();

    TGravityRig rig(container);
    const QWidgetList falling = rig.Gravity->widgets();
    QVERIFY(!falling.isEmpty());
    QHash<QWidget*, QString> traits;
    for (QWidget* w : falling)
        traits.insert(w, Traits(*w));

    rig.Gravity->start();
    QCOMPARE(rig.Gravity->state(), Velmora::Gravity::Falling);
    QCOMPARE(FocusedWidget(), focus);
    QVERIFY(rig.RunFor(1.0));
    QVERIFY(rig.Gravity->isDisplaced());
    QCOMPARE(window.size(), size);
    // Loose, the widgets take Tab in the window's order: what stays is visited before or after
    // them.
    const QWidgetList tabLoose = TabSequence(6);
    QCOMPARE(Inside(tabLoose, falling),
             Inside(tabBefore, falling).mid(0, Inside(tabLoose, falling).size()));
    first->setFocus();

    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QCOMPARE(rig.Gravity->widgets(), falling);
    for (QWidget* w : falling)
        QCOMPARE(Traits(*w), traits.value(w));
    QCOMPARE(FocusedWidget(), focus);
    QCOMPARE(window.size(), size);
    QCoreApplication::processEvents();
    if (form.State)
        QCOMPARE(form.State(), stateBefore);
    SameImage(before, window.grab().toImage(), "after");
    // Laid out anew, as before the fall.
    window.resize(size + QSize(40, 30));
    QCoreApplication::processEvents();
    SameImage(largerBefore, window.grab().toImage(), "larger");
    window.resize(size);
    QCoreApplication::processEvents();
    QCOMPARE(Described(TabSequence(6)).join("; "), tabDescribedBefore.join("; "));
}

void TstGravityForms::wholeMainWindowFalls_data() {
    QTest::addColumn<QString>("prefix");
    QTest::newRow("its parts named as the program's") << QString();
    // As Qt Designer names its docks ("qt_designer_widgetbox_dock") and their contents.
    QTest::newRow("its parts named as Qt's own") << QStringLiteral("qt_");
}

// Every part a user sees falls, whatever the program named it; a dock under another's tab does
// not show, and stays.
void TstGravityForms::wholeMainWindowFalls() {
    QFETCH(QString, prefix);
    TContainerForm form = MainWindowWhole();
    auto& window = static_cast<QMainWindow&>(*form.Container);
    QWidgetList expected{window.menuBar(), window.centralWidget(), window.statusBar()};
    for (QObject* part : window.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly)) {
        auto* dock = qobject_cast<QDockWidget*>(part);
        if (dock && dock->objectName() != QLatin1String("outline"))
            expected.append(dock);
        if (qobject_cast<QToolBar*>(part))
            expected.append(static_cast<QWidget*>(part));
        if (dock || qobject_cast<QToolBar*>(part))
            part->setObjectName(prefix + part->objectName());
        if (dock)
            dock->widget()->setObjectName(prefix + QStringLiteral("contents"));
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TGravityRig rig(window);
    QWidgetList falling = rig.Gravity->widgets();
    std::sort(falling.begin(), falling.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(falling, expected);
}

void TstGravityForms::nestedGravities_data() {
    QTest::addColumn<bool>("innerFallsFirst");
    QTest::addColumn<bool>("innerBackFirst");
    QTest::newRow("inner falls first, inner back first") << true << true;
    QTest::newRow("inner falls first, outer back first") << true << false;
    QTest::newRow("outer falls first, inner back first") << false << true;
    QTest::newRow("outer falls first, outer back first") << false << false;
}

// A Gravity over a dialog and another over a group box in it: whichever falls first and whichever
// comes back first, the dialog is as it was, Tab order included.
void TstGravityForms::nestedGravities() {
    QFETCH(bool, innerFallsFirst);
    QFETCH(bool, innerBackFirst);
    TContainerForm form = GridDialog();
    QWidget& window = *form.Window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* name = window.findChild<QLineEdit*>("name");
    name->setFocus();
    TabSequence(8);
    name->setFocus();
    const QStringList tabBefore = Described(TabSequence(8));
    name->setFocus();
    const QImage before = window.grab().toImage();

    TGravityRig outer(window);
    TGravityRig inner(*window.findChild<QGroupBox*>());
    TGravityRig& first = innerFallsFirst ? inner : outer;
    TGravityRig& second = innerFallsFirst ? outer : inner;
    first.Gravity->start();
    QVERIFY(first.RunFor(0.4));
    second.Gravity->start();
    QVERIFY(second.RunFor(0.4));
    QVERIFY(first.RunFor(0.4));
    TGravityRig& back = innerBackFirst ? inner : outer;
    TGravityRig& last = innerBackFirst ? outer : inner;
    back.Gravity->putBack();
    QVERIFY(back.FlyHome() > 0);
    last.Gravity->putBack();
    QVERIFY(last.FlyHome() > 0);
    QCOMPARE(inner.Gravity->state(), Velmora::Gravity::InPlace);
    QCOMPARE(outer.Gravity->state(), Velmora::Gravity::InPlace);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), name);
    SameImage(before, window.grab().toImage(), "after");
    QCOMPARE(Described(TabSequence(8)).join("; "), tabBefore.join("; "));
}

void TstGravityForms::firstRoundAfterShow_data() {
    QTest::addColumn<TBuilder>("builder");
    QTest::addColumn<bool>("beforeShow"); // start() before show(), else right after it
    const std::pair<const char*, TBuilder> forms[] = {
        {"dialog", &GridDialog},
        {"style sheet rules through ancestors", &DescendantStyleSheets},
        {"right to left", &RightToLeft},
        {"main window whole", &MainWindowWhole},
    };
    for (const auto& [name, builder] : forms) {
        QTest::addRow("%s, started before show()", name) << builder << true;
        QTest::addRow("%s, started right after show()", name) << builder << false;
    }
}

// The first fall of a window not yet shown, or shown but not yet laid out and exposed, comes
// back as the window would have been shown without it.
void TstGravityForms::firstRoundAfterShow() {
    QFETCH(TBuilder, builder);
    QFETCH(bool, beforeShow);
    QImage expected;
    {
        TContainerForm twin = builder();
        twin.Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(twin.Window.get()));
        twin.Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(twin.Window.get()));
        QCoreApplication::processEvents();
        expected = twin.Window->grab().toImage();
    }
    TContainerForm form = builder();
    QWidget& window = *form.Window;
    TGravityRig rig(*form.Container);
    if (beforeShow)
        rig.Gravity->start();
    window.show();
    if (!beforeShow)
        rig.Gravity->start();
    QCOMPARE(rig.Gravity->state(), Velmora::Gravity::Falling);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(rig.RunFor(1.0));
    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QCoreApplication::processEvents();
    SameImage(expected, window.grab().toImage(), "after");
}

QTEST_MAIN(TstGravityForms)
#include "tst_gravity_forms.moc"
