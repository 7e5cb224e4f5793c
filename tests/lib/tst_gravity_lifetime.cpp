// Whatever goes away while the widgets are loose leaves nothing dangling: a loose widget deleted
// falling, frozen, held or on its way home; the container deleted or the window closed mid-fall or
// mid-flight; the Gravity itself destroyed, which puts everything back at once. Run under the
// sanitizers, a pointer that outlived its object shows here.
#include "ContainerForms.h"
#include "FailOnAnyWarning.h"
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
} // namespace

Q_DECLARE_METATYPE(TWhen)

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
