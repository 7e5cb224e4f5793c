// SPDX-License-Identifier: MIT
// Moving the window on the screen jolts the widgets: a change of the window's velocity is taken off
// every body's; a steady move, and a move while frozen, do nothing. The window is moved with
// QWidget::move, whose Move events reach the program between the ticks, at a window manager's
// rate rather than the tick's.
#include "BodyProbes.h"
#include "FormProbes.h"
#include "TFormFixture.h"

#include <cstdint>

namespace {
constexpr std::int64_t kTickUs = 15000;                              // µs between two ticks
constexpr double kPixelsPerMeter = TFmxPhysicsDemo::kPixelsPerMeter; // px per m

// Two windows on manual clocks in step: one is moved, the other stays as a reference. Time runs
// in µs from the start; both ticks every 15 ms.
struct TPair {
    TFormFixture Moved, Still;
    std::int64_t Origin = Moved.Clock.GetCounter();
    std::int64_t NextTick = kTickUs; // µs

    // Shows both windows at the same place, `size` px large.
    bool Show(QSize size = QSize(800, 600)) {
        for (TFormFixture* f : {&Moved, &Still}) {
            f->Form->move(1000, 1000);
            f->Form->resize(size);
            f->Form->show();
            if (!QTest::qWaitForWindowExposed(f->Form.get()))
                return false;
        }
        return true;
    }
    void StartOrStop(TFormFixture& f) { f.Form->ButtonPhysicsClick(); }
    void SetClocks(std::int64_t t) {
        Moved.Clock.SetCounter(Origin + t);
        Still.Clock.SetCounter(Origin + t);
    }
    // Ticks both windows, where running, at every tick up to `t` (µs).
    void RunTo(std::int64_t t) {
        for (; NextTick <= t; NextTick += kTickUs) {
            SetClocks(NextTick);
            Moved.Timer().Fire();
            Still.Timer().Fire();
        }
        SetClocks(t);
    }
    // At `t` (µs), after the ticks before it, the moved window moves by `by` px.
    void MoveAt(std::int64_t t, QPoint by) {
        RunTo(t);
        Moved.Form->move(Moved.Form->pos() + by);
        QCoreApplication::processEvents();
    }
    // Each body of the moved window's velocity minus its twin's, in m/s.
    std::vector<b2Vec2> VelocityDifferences() const {
        std::vector<b2Vec2> differences;
        const std::vector<TControl*> moved = ControlsOf(*Moved.Form);
        const std::vector<TControl*> still = ControlsOf(*Still.Form);
        for (std::size_t i = 0; i < moved.size(); ++i)
            differences.push_back(BodyOf(*moved[i])->GetLinearVelocity() -
                                  BodyOf(*still[i])->GetLinearVelocity());
        return differences;
    }
    bool Jolted() const {
        for (const b2Vec2& d : VelocityDifferences()) {
            if (d != b2Vec2(0, 0))
                return true;
        }
        return false;
    }
    // Whether both windows' bodies stand, turn and move exactly alike.
    bool Alike() const {
        const std::vector<TControl*> moved = ControlsOf(*Moved.Form);
        const std::vector<TControl*> still = ControlsOf(*Still.Form);
        for (std::size_t i = 0; i < moved.size(); ++i) {
            const b2Body& a = *BodyOf(*moved[i]);
            const b2Body& b = *BodyOf(*still[i]);
            if (a.GetPosition() != b.GetPosition() || a.GetAngle() != b.GetAngle() ||
                a.GetLinearVelocity() != b.GetLinearVelocity())
                return false;
        }
        return true;
    }
};

QString Text(const b2Vec2& v) {
    return QString("(%1, %2)").arg(v.x).arg(v.y);
}
} // namespace

class TstWindowJolt : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }

    void changeOfSpeedJoltsEveryWidget_data();
    void changeOfSpeedJoltsEveryWidget();
    void steadyMoveOrMoveWhileFrozenDoesNothing_data();
    void steadyMoveOrMoveWhileFrozenDoesNothing();
};

void TstWindowJolt::changeOfSpeedJoltsEveryWidget_data() {
    QTest::addColumn<QPoint>("step");    // px per move, from rest
    QTest::addColumn<int>("intervalUs"); // µs between two moves
    QTest::addColumn<bool>("capped");    // whether the change exceeds the largest jolt
    // Left or up, so that the widgets go right or down, away from the walls near them.
    QTest::newRow("starts moving left, 60 Hz") << QPoint(-1, 0) << 16667 << false;
    QTest::newRow("starts moving up, 144 Hz") << QPoint(0, -1) << 6944 << false;
    QTest::newRow("starts moving left and up, 30 Hz") << QPoint(-3, -2) << 33333 << false;
    QTest::newRow("fast, capped, 60 Hz") << QPoint(-30, -40) << 16667 << true;
}

void TstWindowJolt::changeOfSpeedJoltsEveryWidget() {
    QFETCH(QPoint, step);
    QFETCH(int, intervalUs);
    QFETCH(bool, capped);
    // What lies in the window loses the window's change of velocity; the world's y is up.
    const double perSecond = 1e6 / intervalUs;
    b2Vec2 jolt(static_cast<float>(-step.x() * perSecond / kPixelsPerMeter),
                static_cast<float>(step.y() * perSecond / kPixelsPerMeter));
    QCOMPARE(jolt.Length() > TFmxPhysicsDemo::kMaxJolt, capped);
    if (capped)
        jolt *= TFmxPhysicsDemo::kMaxJolt / jolt.Length();

    // A large window: for the half second the test lasts, the widgets fall and slide without
    // touching a wall or each other, so their velocities differ from their twins' by the jolts
    // alone.
    TPair p;
    QVERIFY(p.Show(QSize(2000, 1500)));
    p.StartOrStop(p.Moved);
    p.StartOrStop(p.Still);
    p.RunTo(200000);
    QVERIFY(!p.Jolted());
    const auto allAre = [&p](const b2Vec2& expected, const char* when) {
        for (const b2Vec2& d : p.VelocityDifferences()) {
            if ((d - expected).Length() >= 1e-3f) {
                QTest::qFail(
                    qPrintable(QString("%1: %2 instead of %3").arg(when, Text(d), Text(expected))),
                    __FILE__, __LINE__);
                return false;
            }
        }
        return true;
    };

    // Moving from 0.2 s on: the first tick that tells the windows apart shows the whole jolt.
    std::int64_t t = 200000;
    for (int move = 0; move < 20 && !p.Jolted(); ++move) {
        t += intervalUs;
        p.MoveAt(t, step);
    }
    QVERIFY2(p.Jolted(), "no jolt in 20 moves");
    QVERIFY2(t - 200000 <= 150000, qPrintable(QString("jolted after %1 µs").arg(t - 200000)));
    if (!allAre(jolt, "started"))
        return;
    // Going on at that speed: no further jolt.
    for (int move = 0; move < 6; ++move) {
        t += intervalUs;
        p.MoveAt(t, step);
        if (!allAre(jolt, "going on"))
            return;
    }
    // Stopping takes it all back, once the window has said nothing for longer than a window
    // manager on a loaded machine stalls a steady move.
    p.RunTo(t + 250000);
    allAre(b2Vec2(0, 0), "stopped");
}

void TstWindowJolt::steadyMoveOrMoveWhileFrozenDoesNothing_data() {
    QTest::addColumn<bool>("frozen");
    QTest::newRow("steady move while running") << false;
    QTest::newRow("moved far while frozen") << true;
}

void TstWindowJolt::steadyMoveOrMoveWhileFrozenDoesNothing() {
    QFETCH(bool, frozen);
    TPair p;
    QVERIFY(p.Show());
    if (frozen) {
        // Falls for 0.6 s, then frozen and dragged across the screen, then on again.
        p.StartOrStop(p.Moved);
        p.StartOrStop(p.Still);
        p.RunTo(600000);
        p.StartOrStop(p.Moved);
        p.StartOrStop(p.Still);
        for (int jump = 1; jump <= 5; ++jump)
            p.MoveAt(600000 + jump * 16667, QPoint(37, -23));
        p.RunTo(2000000);
        p.StartOrStop(p.Moved);
        p.StartOrStop(p.Still);
    } else {
        // Already moving at 60 Hz, 300 px/s right and 60 px/s down, when the fall starts.
        for (int move = 1; move <= 6; ++move)
            p.MoveAt(move * 16667, QPoint(5, 1));
        p.StartOrStop(p.Moved);
        p.StartOrStop(p.Still);
    }
    // Step for step the same world as the window that stayed, for two seconds.
    const std::int64_t start = p.NextTick;
    for (std::int64_t t = start; t < start + 2000000; t += 16667) {
        if (!frozen)
            p.MoveAt(t, QPoint(5, 1));
        else
            p.RunTo(t);
        QVERIFY2(p.Alike(), qPrintable(QString("apart at %1 µs").arg(t)));
    }
}

QTEST_MAIN(TstWindowJolt)
#include "tst_windowjolt.moc"
