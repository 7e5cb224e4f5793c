/*
 * Smoke-tests one full round trip of Velmora::Gravity on a populated dialog. It takes a reference
 * image while the line edit holds a selection, then makes the widgets fall under a clock the test
 * drives by hand. It checks that the loose default button still answers Enter, then puts
 * everything back and requires the dialog to render pixel for pixel as before.
 */
#include "GravityPrivate.h"
#include "TLooseWidget.h"
#include "TStage.h"
#include <QGraphicsScene>
#include "TManualClock.h"
#include "TManualTimer.h"
#include "TProxyControl.h"
#include "uFmxPhysicsDemo.h"

#include <velmora/Gravity.h>

#include <QtTest>
#include <QtWidgets>

class TstGravitySmoke : public QObject {
    Q_OBJECT
private slots:
    void fallsAndComesBack();
};

// Counts the pixels that differ between two images, or returns -1 when the sizes differ, so a
// result of 0 means equal size and identical content.
static int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

void TstGravitySmoke::fallsAndComesBack() {
    QDialog dlg;
    dlg.setStyleSheet("QLineEdit { background: #ffffc0; }");
    auto* grid = new QGridLayout(&dlg);
    auto* name = new QLineEdit("some name here");
    grid->addWidget(new QLabel("Name:"), 0, 0);
    grid->addWidget(name, 0, 1, 1, 2);
    auto* box = new QGroupBox("Choice");
    auto* bl = new QVBoxLayout(box);
    bl->addWidget(new QRadioButton("One"));
    bl->addWidget(new QRadioButton("Two"));
    grid->addWidget(box, 1, 0, 2, 1);
    auto* r1 = new QRadioButton("Alpha");
    auto* r2 = new QRadioButton("Beta");
    r1->setChecked(true);
    grid->addWidget(r1, 1, 1);
    grid->addWidget(r2, 1, 2);
    auto* tabs = new QTabWidget;
    tabs->addTab(new QTextEdit("text"), "A");
    tabs->addTab(new QWidget, "B");
    grid->addWidget(tabs, 2, 1, 1, 2);
    auto* ok = new QPushButton("OK");
    ok->setDefault(true);
    grid->addWidget(ok, 3, 2);
    int clicked = 0;
    connect(ok, &QPushButton::clicked, [&] { ++clicked; });
    dlg.resize(420, 300);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    name->setFocus();
    // Selects "name" (start 5, length 4 in "some name here") so the final image also covers the
    // selection being shown again.
    name->setSelection(5, 4);
    QCoreApplication::processEvents();
    const QImage before = dlg.grab().toImage();

    TManualClock clock;
    std::vector<TManualTimer*> timers;
    Velmora::Gravity gravity(&dlg);
    auto* d = Velmora::GravityPrivate::get(gravity);
    // Each timer Gravity asks for is recorded, and the test only ever fires the newest one,
    // timers.back(), after advancing the shared clock.
    d->setTime([&] { auto t = std::make_unique<TManualTimer>(); timers.push_back(t.get()); return t; }, clock);
    gravity.start();
    QCOMPARE(gravity.state(), Velmora::Gravity::Falling);
    qDebug() << "focus after start" << QApplication::focusWidget() << dlg.focusWidget() << (d->stage()->scene().focusItem() ? "has focus item" : "no focus item") << name->hasFocus() << name->selectedText();
    // Seven is the count of widgets added directly to the grid; the group box's radio buttons and
    // the tab pages sit inside those and are not counted.
    QCOMPARE(gravity.widgets().size(), 7);
    QVERIFY(d->demo());
    // 100 ticks of 15 ms give 1.5 s of fall, and Fire() must report true on every tick.
    for (int i = 0; i < 100; ++i) { clock.AdvanceMilliseconds(15); QVERIFY(timers.back()->Fire()); }
    QCoreApplication::processEvents();
    QVERIFY(gravity.isDisplaced());
    dlg.grab().toImage().save("/tmp/gravity_fallen.png");
    // Enter presses the loose default button
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(clicked, 1);
    qDebug() << "focus before putBack" << QApplication::focusWidget() << (d->stage()->scene().focusItem() ? "has focus item" : "no focus item") << name->hasFocus() << name->selectedText();
    gravity.putBack();
    QCOMPARE(gravity.state(), Velmora::Gravity::Returning);
    int ticks = 0;
    // The cap of 100 ticks stops a flight that never lands from looping forever; the comparison
    // below then fails.
    while (gravity.state() == Velmora::Gravity::Returning && ticks < 100) { clock.AdvanceMilliseconds(15); timers.back()->Fire(); ++ticks; }
    QCOMPARE(gravity.state(), Velmora::Gravity::InPlace);
    qDebug() << "flight ticks" << ticks;
    QCoreApplication::processEvents();
    const QImage after = dlg.grab().toImage();
    qDebug() << "focus after" << QApplication::focusWidget() << dlg.focusWidget() << name->hasFocus() << name->selectedText();
    before.save("/tmp/gravity_before.png"); after.save("/tmp/gravity_after.png");
    QCOMPARE(Differing(before, after), 0);
    QTest::keyClick(&dlg, Qt::Key_Return);
    QCOMPARE(clicked, 2);
}

QTEST_MAIN(TstGravitySmoke)
#include "tst_gravity_smoke.moc"
