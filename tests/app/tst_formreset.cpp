// SPDX-License-Identifier: MIT
// "Ripristina": shuffled rows below the toolbar, upright, inside the client area, fresh world.
#include "BodyProbes.h"
#include "FormProbes.h"
#include "TFormFixture.h"
#include "TRowRules.h"

#include <QPushButton>

namespace {
// Sends the widgets tumbling for a while, so that a reset has something to put right.
void Tumble(TFormFixture& f, int ticks) {
    if (!DemoOf(*f.Form)->GetIsRunning())
        f.Form->ButtonPhysicsClick();
    for (int i = 0; i < ticks; ++i)
        f.Tick();
}

QString Layout(const TFormFmxPhysics& form) {
    QString text;
    for (const TControl* c : ControlsOf(form))
        text += QString("(%1,%2)").arg(c->GetPositionX()).arg(c->GetPositionY());
    return text;
}

struct TPlace {
    const char* name;
    float x, y; // pixels
};

// The deal of a reset clicked when the clock reads kKnownReading (microseconds), worked out once by
// hand from the widgets' sizes: the order is what the shuffle (std::mt19937 and libstdc++'s
// uniform_int_distribution) gives for that seed; the places follow from the row rules.
constexpr std::int64_t kKnownReading = 1'000'003'000;
const TPlace kKnownDeal[] = {
    // The first row, 10 px below the 40-px toolbar, each widget 10 px right of the one before.
    {"StringComboBox1", 10, 50}, // 179 x 23
    {"ScrollBar1", 199, 50},     // 179 x 18
    {"Text2", 388, 50},          // 104 x 17
    {"RadioButton1", 502, 50},   // 98 x 19
    {"TrackBar6", 610, 50},      // 179 x 19, right edge 789
    // Panel1 (138 x 145) would end at 799 + 138 > 800 and opens the next row. The tallest of the
    // row it leaves is taken with Panel1 counted: 50 + 145 + 10, not 50 + 23 + 10.
    {"Panel1", 10, 205},
    {"Button4", 158, 205},    // 100 x 26
    {"ScrollBar2", 268, 205}, // 18 x 154, the tallest of this row
    {"CheckBox1", 296, 205},  // 119.99999 x 19: 296 + 119.99999 rounds to 416 in single precision
    {"TextBox1", 426, 205},   // 137 x 25, right edge 563
    // ProgressBar1 (384 x 18) would end at 573 + 384 > 800: the next row, 205 + 154 + 10.
    {"ProgressBar1", 10, 369},
};

} // namespace

class TstFormReset : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }

    void resetDealsKnownRowsAndBuildsAStoppedWorld();
    void rowsFollowTheRulesOnEveryDeal_data();
    void rowsFollowTheRulesOnEveryDeal();
    void sameClockReadingSameDeal();
    void rowsEndAtTheClientEdgeNotTheFrame();
};

void TstFormReset::resetDealsKnownRowsAndBuildsAStoppedWorld() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    Tumble(f, 300);
    const std::size_t demosBuilt = f.DemosBuilt();

    f.Clock.SetCounter(kKnownReading);
    QTest::mouseClick(f.Form->FindComponent("ResetBtn"), Qt::LeftButton);
    QCOMPARE(f.DemosBuilt(), demosBuilt + 1);
    QCOMPARE(*f.AliveTimers, 1);
    const TFmxPhysicsDemo& demo = *DemoOf(*f.Form);
    QVERIFY(!demo.GetIsRunning());

    const std::vector<const TControl*> dealt = DealtOrder(*f.Form);
    QCOMPARE(dealt.size(), std::size(kKnownDeal));
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        QCOMPARE(NameOf(*dealt[i]), QString(kKnownDeal[i].name));
        QCOMPARE(dealt[i]->GetPositionX(), kKnownDeal[i].x);
        QCOMPARE(dealt[i]->GetPositionY(), kKnownDeal[i].y);
        QCOMPARE(dealt[i]->GetRotationAngle(), 0.0f);
    }

    // The world registers in the window's fixed order, bodies upright where the widgets stand.
    const std::vector<TControl*> controls = ControlsOf(*f.Form);
    QVERIFY(demo.GetControls() == controls);
    for (const TControl* c : controls) {
        const b2Vec2 centre = WorldCentreOf(*c, 800, 600);
        QCOMPARE(BodyOf(*c)->GetPosition().x, centre.x);
        QCOMPARE(BodyOf(*c)->GetPosition().y, centre.y);
        QCOMPARE(BodyOf(*c)->GetAngle(), 0.0f);
    }
}

void TstFormReset::rowsFollowTheRulesOnEveryDeal_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("800 px, as at start") << 800;
    QTest::newRow("wider, 1000 px") << 1000;
    QTest::newRow("641 px") << 641;
    QTest::newRow("400 px, just wider than ProgressBar1") << 400;
}

void TstFormReset::rowsFollowTheRulesOnEveryDeal() {
    QFETCH(int, width);
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    f.Form->resize(width, 600);
    QCoreApplication::processEvents();
    QCOMPARE(f.Form->width(), width);
    Tumble(f, 200);
    QSet<QString> deals;
    for (int deal = 0; deal < 60; ++deal) {
        f.Clock.AdvanceMilliseconds(13);
        f.Form->ResetBtnClick();
        VerifyRows(DealtOrder(*f.Form), static_cast<float>(width));
        if (QTest::currentTestFailed()) {
            qInfo("deal %d: %s", deal, qPrintable(Layout(*f.Form)));
            return;
        }
        deals.insert(Layout(*f.Form));
    }
    // The rules were checked on many different deals, not on one dealt again and again.
    QVERIFY(deals.size() >= 50);
}

void TstFormReset::sameClockReadingSameDeal() {
    TFormFixture f;
    const std::int64_t firstReading = f.Clock.GetCounter();
    f.Form->ResetBtnClick();
    const QString first = Layout(*f.Form);
    Tumble(f, 100);
    // Every reset seeds anew: at the first reading again, the deal repeats.
    f.Clock.SetCounter(firstReading);
    f.Form->ResetBtnClick();
    QCOMPARE(Layout(*f.Form), first);

    QSet<QString> deals;
    for (int i = 0; i < 10; ++i) {
        f.Clock.AdvanceMilliseconds(1);
        f.Form->ResetBtnClick();
        deals.insert(Layout(*f.Form));
    }
    QVERIFY(deals.size() >= 8);
}

void TstFormReset::rowsEndAtTheClientEdgeNotTheFrame() {
    // A row must end at the client area's right edge, where the right wall stands, whatever the
    // window's frame adds to its outer width (2 px a side under the offscreen platform).
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    for (int width = 400; width <= 800; width += 3) {
        f.Form->resize(width, 600);
        QCoreApplication::processEvents();
        QCOMPARE(f.Form->width(), width);
        for (int deal = 0; deal < 4; ++deal) {
            f.Clock.AdvanceMilliseconds(7);
            f.Form->ResetBtnClick();
            for (const TControl* c : ControlsOf(*f.Form))
                QVERIFY2(c->GetPositionX() + c->GetWidth() <= width,
                         qPrintable(QString("width %1: right edge %2")
                                        .arg(width)
                                        .arg(c->GetPositionX() + c->GetWidth())));
        }
    }
}

QTEST_MAIN(TstFormReset)
#include "tst_formreset.moc"
