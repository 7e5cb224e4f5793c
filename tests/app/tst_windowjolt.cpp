// Moving the window on the screen jolts the widgets: a change of the window's velocity between
// ticks is taken off every body's; a steady move, and a move while frozen, do nothing.
#include "BodyProbes.h"
#include "FormProbes.h"
#include "TFormFixture.h"

namespace {
constexpr int kTickMs = 15;

// Two windows on manual clocks, ticked in step: one is moved, the other stays as a reference.
struct TPair {
    TFormFixture Moved, Still;

    bool ShowAndStart() {
        for (TFormFixture* f : {&Moved, &Still}) {
            f->Form->move(100, 100);
            f->Form->show();
            if (!QTest::qWaitForWindowExposed(f->Form.get()))
                return false;
            f->Form->ButtonPhysicsClick();
        }
        return true;
    }
    void Tick() {
        QVERIFY(Moved.Tick(kTickMs));
        QVERIFY(Still.Tick(kTickMs));
    }
    void MoveBy(int dx, int dy) {
        Moved.Form->move(Moved.Form->pos() + QPoint(dx, dy));
        QCoreApplication::processEvents();
    }
    // Each body of the moved window's velocity minus its twin's, in m/s.
    std::vector<b2Vec2> VelocityDifferences() const {
        std::vector<b2Vec2> differences;
        const std::vector<TControl*> moved = Moved.Form->GetControls();
        const std::vector<TControl*> still = Still.Form->GetControls();
        for (std::size_t i = 0; i < moved.size(); ++i)
            differences.push_back(BodyOf(*moved[i])->GetLinearVelocity() -
                                  BodyOf(*still[i])->GetLinearVelocity());
        return differences;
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
    QTest::addColumn<QPoint>("step");  // px per tick, from rest
    QTest::addColumn<QPointF>("jolt"); // expected change of every body's velocity, m/s
    // 1 px per 15 ms is 66.7 px/s, 6.67 m/s; the world's y is up.
    QTest::newRow("starts moving right") << QPoint(1, 0) << QPointF(-1000.0 / kTickMs / 10, 0);
    QTest::newRow("starts moving up") << QPoint(0, -2) << QPointF(0, -2000.0 / kTickMs / 10);
    QTest::newRow("a jump, capped") << QPoint(300, 400) << QPointF(-12, 16);
}

void TstWindowJolt::changeOfSpeedJoltsEveryWidget() {
    QFETCH(QPoint, step);
    QFETCH(QPointF, jolt);
    TPair p;
    QVERIFY(p.ShowAndStart());
    for (int i = 0; i < 3; ++i)
        p.Tick();
    p.MoveBy(step.x(), step.y());
    p.Tick();
    for (const b2Vec2& d : p.VelocityDifferences()) {
        QVERIFY2(std::abs(d.x - jolt.x()) < 1e-3 && std::abs(d.y - jolt.y()) < 1e-3,
                 qPrintable(Text(d)));
    }
    // Going on at that speed: no further jolt, the bodies keep their new velocities.
    const std::vector<b2Vec2> before = p.VelocityDifferences();
    p.MoveBy(step.x(), step.y());
    p.Tick();
    const std::vector<b2Vec2> after = p.VelocityDifferences();
    for (std::size_t i = 0; i < before.size(); ++i)
        QVERIFY2((after[i] - before[i]).Length() < 0.5f, qPrintable(Text(after[i] - before[i])));
    // Stopping jolts the other way.
    p.Tick();
    for (const b2Vec2& d : p.VelocityDifferences())
        QVERIFY2(d.Length() < 0.5f, qPrintable(Text(d)));
}

void TstWindowJolt::steadyMoveOrMoveWhileFrozenDoesNothing_data() {
    QTest::addColumn<bool>("frozen");
    QTest::newRow("steady move while running") << false;
    QTest::newRow("moved far while frozen") << true;
}

void TstWindowJolt::steadyMoveOrMoveWhileFrozenDoesNothing() {
    QFETCH(bool, frozen);
    TPair p;
    QVERIFY(p.ShowAndStart());
    for (int i = 0; i < 120; ++i) {
        if (frozen && i == 40) {
            p.Moved.Form->ButtonPhysicsClick();
            for (int jump = 0; jump < 5; ++jump)
                p.MoveBy(37, -23);
            p.Moved.Form->ButtonPhysicsClick();
        }
        if (!frozen)
            p.MoveBy(3, 1); // from the first tick on: 200 px/s right, 67 px/s down
        p.Tick();
    }
    // Step for step the same world as the window that stayed.
    const std::vector<TControl*> moved = p.Moved.Form->GetControls();
    const std::vector<TControl*> still = p.Still.Form->GetControls();
    for (std::size_t i = 0; i < moved.size(); ++i) {
        QCOMPARE(BodyOf(*moved[i])->GetPosition(), BodyOf(*still[i])->GetPosition());
        QCOMPARE(BodyOf(*moved[i])->GetAngle(), BodyOf(*still[i])->GetAngle());
    }
}

QTEST_MAIN(TstWindowJolt)
#include "tst_windowjolt.moc"
