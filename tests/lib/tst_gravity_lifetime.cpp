// SPDX-License-Identifier: MIT
// Whatever goes away while the widgets are loose leaves nothing dangling: a loose widget deleted
// falling, frozen, held or on its way home; the container deleted or the window closed mid-fall or
// mid-flight; the Gravity itself destroyed, which puts everything back at once. Run under the
// sanitizers, a pointer that outlived its object shows here.
#include "ContainerForms.h"
#include "FailOnAnyWarning.h"
#include "ImageDiff.h"
#include "NoWindowLeft.h"
#include "TGravityRig.h"
#include "TLooseWidget.h"
#include "TProxyControl.h"
#include "uFmxPhysicsDemo.h"

#include <QtTest>

using Velmora::TProxyControl;

namespace {
bool Show(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

enum class TWhen { Falling, Frozen, Held, Returning };

/// A widget of a window, found in place; and what is done to it (or to the window's group box,
/// `box`, if any) while the widgets are loose.
using TPick = QWidget* (*)(QWidget& window);
using TChange = void (*)(QWidget& picked, QGroupBox* box);
using TBuilder = TContainerForm (*)();

/// The widget with the focus, by class and text, and what of its text is selected.
QString FocusDescribed() {
    const QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("none");
    if (auto* edit = qobject_cast<const QLineEdit*>(focus))
        return QString("QLineEdit '%1', selected '%2'").arg(edit->text(), edit->selectedText());
    return QString::fromLatin1(focus->metaObject()->className());
}

/// Shows `window`, active.
bool ShowActive(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QWidget* FirstField(QWidget& window) {
    return window.findChildren<QLineEdit*>().value(0);
}
QWidget* NameField(QWidget& window) {
    return window.findChild<QLineEdit*>("name");
}
QWidget* RadioButtonInTheGroupBox(QWidget& window) {
    return window.findChild<QGroupBox*>()->findChildren<QRadioButton*>().value(0);
}

void Delete(QWidget& picked, QGroupBox*) {
    delete &picked;
}
void AddToTheGroupBox(QWidget&, QGroupBox* box) {
    box->layout()->addWidget(new QCheckBox("Added"));
}
void MoveIntoTheGroupBox(QWidget& picked, QGroupBox* box) {
    picked.setParent(box);
    picked.setGeometry(10, 70, 80, 22);
    picked.show();
}
} // namespace

Q_DECLARE_METATYPE(TWhen)
Q_DECLARE_METATYPE(TPick)
Q_DECLARE_METATYPE(TChange)
Q_DECLARE_METATYPE(TBuilder)

class TstGravityLifetime : public QObject {
    Q_OBJECT
private slots:
    // A blinking text cursor would make two pictures of the same window differ.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void init() { FailOnAnyWarning(); }
    void cleanup() { VerifyNoWindowLeft(); }
    void looseWidgetDeleted_data();
    void looseWidgetDeleted();
    void containerDeleted_data();
    void containerDeleted();
    void windowClosedMidFlight();
    void changedWhileLooseAsInPlace_data();
    void changedWhileLooseAsInPlace();
    void gravityDestroyedPutsBackAtOnce();
};

void TstGravityLifetime::looseWidgetDeleted_data() {
    QTest::addColumn<TWhen>("when");
    QTest::newRow("falling") << TWhen::Falling;
    QTest::newRow("frozen") << TWhen::Frozen;
    QTest::newRow("held by the hand") << TWhen::Held;
    QTest::newRow("on its way home") << TWhen::Returning;
}

void TstGravityLifetime::looseWidgetDeleted() {
    QFETCH(TWhen, when);
    TContainerForm form = FormLayout();
    QVERIFY(Show(*form.Window));
    auto* layout = static_cast<QFormLayout*>(form.Container->layout());
    const int rows = layout->rowCount();
    QWidget* doomed = form.Window->findChild<QSpinBox*>();
    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.5));
    if (when == TWhen::Frozen)
        rig.Gravity->freeze();
    if (when == TWhen::Held) {
        TProxyControl* c = rig.Private().looseOf(doomed)->control();
        QVERIFY(rig.Private().demo()->Grab(*c, c->GetPositionX() + 5, c->GetPositionY() + 5));
    }
    const int bodies = rig.Private().demo()->GetSimulation().World().GetBodyCount();
    if (when == TWhen::Returning) {
        rig.Gravity->putBack();
        rig.Tick();
    }

    delete doomed;
    QCOMPARE(rig.Gravity->widgets().size(), 9);
    if (TFmxPhysicsDemo* demo = rig.Private().demo()) {
        QCOMPARE(demo->GetSimulation().World().GetBodyCount(), bodies - 1);
        QCOMPARE(demo->GetSimulation().World().GetJointCount(), 0);
        QCOMPARE(demo->GetControls().size(), std::size_t(9));
    }
    // The layout closes the gap as it would have in place: the row keeps its label only.
    QCOMPARE(layout->rowCount(), rows);
    if (when == TWhen::Frozen)
        rig.Gravity->resume();
    if (when != TWhen::Returning)
        QVERIFY(rig.RunFor(0.5));
    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QCOMPARE(form.Container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
             9);
}

void TstGravityLifetime::containerDeleted_data() {
    QTest::addColumn<TWhen>("when");
    QTest::newRow("falling") << TWhen::Falling;
    QTest::newRow("frozen") << TWhen::Frozen;
    QTest::newRow("on its way home") << TWhen::Returning;
}

void TstGravityLifetime::containerDeleted() {
    QFETCH(TWhen, when);
    TContainerForm form = MainWindowCentral();
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    const QPointer<Velmora::Gravity> gravity = rig.Gravity;
    QList<QPointer<QWidget>> widgets;
    for (QWidget* w : rig.Gravity->widgets())
        widgets.append(w);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.3));
    if (when == TWhen::Frozen)
        rig.Gravity->freeze();
    if (when == TWhen::Returning) {
        rig.Gravity->putBack();
        rig.Tick();
    }
    delete form.Container; // the central widget, with everything in it
    QVERIFY(gravity.isNull());
    for (const QPointer<QWidget>& w : widgets)
        QVERIFY(w.isNull());
    // The timers went with their owners; the window lives on.
    QCoreApplication::processEvents();
    QVERIFY(form.Window->isVisible());
}

void TstGravityLifetime::changedWhileLooseAsInPlace_data() {
    QTest::addColumn<TBuilder>("builder");
    QTest::addColumn<TPick>("pick");
    QTest::addColumn<bool>("focused");   // the picked widget has the focus before the fall
    QTest::addColumn<TChange>("change"); // while the widgets fall
    QTest::addColumn<int>("gone");       // loose widgets that are not Gravity's afterwards
    QTest::newRow("the focused field deleted")
        << &FormLayout << &FirstField << true << &Delete << 1;
    QTest::newRow("a radio button deleted inside a loose group box")
        << &GridDialog << &RadioButtonInTheGroupBox << false << &Delete << 0;
    QTest::newRow("a loose group box's layout grown")
        << &GridDialog << &NameField << false << &AddToTheGroupBox << 0;
    QTest::newRow("a loose field given another parent")
        << &GridDialog << &NameField << false << &MoveIntoTheGroupBox << 1;
    QTest::newRow("a loose focused field given another parent")
        << &GridDialog << &NameField << true << &MoveIntoTheGroupBox << 1;
}

// What the program does to a window while its widgets are loose leaves it, once they are back,
// as the same done in place would have left it: the picture and the focus (with its selection)
// are those of a twin window changed in place.
void TstGravityLifetime::changedWhileLooseAsInPlace() {
    QFETCH(TBuilder, builder);
    QFETCH(TPick, pick);
    QFETCH(bool, focused);
    QFETCH(TChange, change);
    QFETCH(int, gone);
    QImage expected;
    QString expectedFocus;
    {
        TContainerForm twin = builder();
        QVERIFY(ShowActive(*twin.Window));
        QWidget* picked = pick(*twin.Window);
        QVERIFY(picked);
        if (focused)
            picked->setFocus();
        change(*picked, twin.Window->findChild<QGroupBox*>());
        QCoreApplication::processEvents();
        expected = twin.Window->grab().toImage();
        expectedFocus = FocusDescribed();
    }

    TContainerForm form = builder();
    QVERIFY(ShowActive(*form.Window));
    QWidget* picked = pick(*form.Window);
    auto* box = form.Window->findChild<QGroupBox*>();
    if (focused)
        picked->setFocus();
    TGravityRig rig(*form.Container);
    const qsizetype falling = rig.Gravity->widgets().size();
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.5));
    change(*picked, box);
    QCOMPARE(rig.Gravity->widgets().size(), falling - gone);
    QCOMPARE(rig.Private().demo()->GetControls().size(), std::size_t(falling - gone));
    QVERIFY(rig.RunFor(0.5));
    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QCoreApplication::processEvents();
    QCOMPARE(FocusDescribed(), expectedFocus);
    const QImage actual = form.Window->grab().toImage();
    if (DifferingPixels(expected, actual) != 0) {
        const QString name = QString("velmora-%1").arg(QTest::currentDataTag()).replace(' ', '_');
        expected.save(QDir::temp().filePath(name + "-expected.png"));
        actual.save(QDir::temp().filePath(name + "-actual.png"));
    }
    QCOMPARE(DifferingPixels(expected, actual), 0);
}

void TstGravityLifetime::windowClosedMidFlight() {
    TContainerForm form = GridDialog();
    form.Window->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(Show(*form.Window));
    TGravityRig rig(*form.Container);
    const QPointer<QWidget> window = form.Window.release();
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.3));
    rig.Gravity->putBack();
    rig.Tick();
    QVERIFY(window->close());
    QTRY_VERIFY(window.isNull());
}

void TstGravityLifetime::gravityDestroyedPutsBackAtOnce() {
    TContainerForm form = GridDialog();
    QVERIFY(Show(*form.Window));
    QCoreApplication::processEvents();
    const QImage before = form.Window->grab().toImage();
    auto* ok = form.Window->findChild<QPushButton*>("ok");
    {
        TGravityRig rig(*form.Container);
        rig.Gravity->start();
        QVERIFY(rig.RunFor(0.8));
        QVERIFY(ok->parentWidget() == nullptr);
        delete rig.Gravity;
    }
    QCOMPARE(ok->parentWidget(), form.Container);
    QCoreApplication::processEvents();
    QCOMPARE(form.Window->grab().toImage(), before);
}

QTEST_MAIN(TstGravityLifetime)
#include "tst_gravity_lifetime.moc"
