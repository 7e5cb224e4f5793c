// "Ripristina": shuffled rows below the toolbar, upright, inside the client area, fresh world.
#include "TFakeControl.h"
#include "TFormFixture.h"
#include "uResetLayout.h"

#include <QPushButton>

namespace {
QRectF RectOf(const TControl& c) {
    return {c.GetPositionX(), c.GetPositionY(), c.GetWidth(), c.GetHeight()};
}

// Sends the widgets tumbling for a while, so that a reset has something to put right.
void Tumble(TFormFixture& f, int ticks) {
    if (!f.Form->GetPhysicsDemo()->GetIsRunning())
        f.Form->ButtonPhysicsClick();
    for (int i = 0; i < ticks; ++i)
        f.Tick();
}

QString Layout(const TFormFmxPhysics& form) {
    QString text;
    for (const TControl* c : form.GetControls())
        text += QString("(%1,%2)").arg(c->GetPositionX()).arg(c->GetPositionY());
    return text;
}
} // namespace

class TstFormReset : public QObject {
    Q_OBJECT
private slots:
    void init() { FailOnAnyWarning(); }

    void resetDealsShuffledRowsAndBuildsAStoppedWorld();
    void sameClockReadingSameDeal();
    void rowsEndAtTheClientEdgeNotTheFrame();
};

void TstFormReset::resetDealsShuffledRowsAndBuildsAStoppedWorld() {
    TFormFixture f;
    f.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.Form.get()));
    Tumble(f, 300);

    QTest::mouseClick(f.Form->FindComponent("ResetBtn"), Qt::LeftButton);
    const TFmxPhysicsDemo& demo = *f.Form->GetPhysicsDemo();
    QVERIFY(!demo.GetIsRunning());
    QCOMPARE(*f.AliveTimers, 1);

    // The rows are those of the shuffle seeded with the clock's reading at the click.
    std::vector<std::unique_ptr<TFakeControl>> fakes;
    std::vector<TControl*> expected;
    for (const TControl* c : f.Form->GetControls()) {
        fakes.push_back(std::make_unique<TFakeControl>(0, 0, c->GetWidth(), c->GetHeight()));
        expected.push_back(fakes.back().get());
    }
    std::vector<TControl*> dealt = expected;
    ShuffleControls(dealt, static_cast<std::uint64_t>(f.Clock.GetCounter()));
    LayOutInRows(dealt, 40.0f, 800.0f);
    const std::vector<TControl*> controls = f.Form->GetControls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QCOMPARE(controls[i]->GetPositionX(), expected[i]->GetPositionX());
        QCOMPARE(controls[i]->GetPositionY(), expected[i]->GetPositionY());
        QCOMPARE(controls[i]->GetRotationAngle(), 0.0f);
    }

    // Rows below the band, side by side, never overlapping.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRectF r = RectOf(*controls[i]);
        QVERIFY(r.left() >= 10 && r.top() >= 50 && r.right() <= 800);
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            QVERIFY(!r.intersects(RectOf(*controls[j])));
    }

    // The world registers in the window's fixed order, bodies upright where the widgets stand.
    QVERIFY(demo.GetControls() == controls);
    for (const TControl* c : controls) {
        const b2Vec2 centre = WorldCentreOf(*c, 800, 600);
        QCOMPARE(BodyOf(*c)->GetPosition().x, centre.x);
        QCOMPARE(BodyOf(*c)->GetPosition().y, centre.y);
        QCOMPARE(BodyOf(*c)->GetAngle(), 0.0f);
    }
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
            for (const TControl* c : f.Form->GetControls())
                QVERIFY2(c->GetPositionX() + c->GetWidth() <= width,
                         qPrintable(QString("width %1: right edge %2")
                                        .arg(width)
                                        .arg(c->GetPositionX() + c->GetWidth())));
        }
    }
}

QTEST_MAIN(TstFormReset)
#include "tst_formreset.moc"
