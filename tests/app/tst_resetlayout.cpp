// The two window-free steps of a reset: the shuffle and the row layout.
#include "TFakeControl.h"
#include "uResetLayout.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {
using TSizes = QList<QSizeF>;
using TPlaces = QList<QPointF>;

// Each fake control starts at (500, 500), so a layout that skipped one would leave it visibly out
// of place. The returned vector owns the controls; the raw pointers taken from it by Pointers are
// valid only while it lives.
std::vector<std::unique_ptr<TFakeControl>> MakeControls(const TSizes& sizes) {
    std::vector<std::unique_ptr<TFakeControl>> controls;
    for (const QSizeF& s : sizes)
        controls.push_back(std::make_unique<TFakeControl>(
            500.0f, 500.0f, static_cast<float>(s.width()), static_cast<float>(s.height())));
    return controls;
}

// These are non-owning pointers in the same order as the sizes. LayOutInRows and ShuffleControls
// work on this list, while the test keeps reading positions through the owning vector.
std::vector<TControl*> Pointers(const std::vector<std::unique_ptr<TFakeControl>>& controls) {
    std::vector<TControl*> list;
    for (const auto& c : controls)
        list.push_back(c.get());
    return list;
}
} // namespace

// This runs without a QApplication (QTEST_APPLESS_MAIN): the fake controls and the two reset steps
// need no window.
class TstResetLayout : public QObject {
    Q_OBJECT
private slots:
    void rows_data();
    void rows();
    void turnedWidgetsComeBackUpright();
    void shuffleIsAPermutationFixedBySeed();
    void shuffleDrawsEveryOrderAlike();
};

// The expected places follow one rule. The first row sits at toolbarHeight + 10, and widgets start
// at x = 10 with 10 between them. A widget whose right edge would pass the limit starts a new row
// at x = 10. That new row lies 10 below the tallest height among the old row and the wrapping
// widget. For example, in the first row the panel's 145 gives 50 + 145 + 10 = 205.
void TstResetLayout::rows_data() {
    QTest::addColumn<TSizes>("sizes");
    QTest::addColumn<float>("toolbarHeight");
    QTest::addColumn<float>("limit");
    QTest::addColumn<TPlaces>("places");

    // ProgressBar1, Button4, ScrollBar1, Panel1: the tall panel opens the second row and counts
    // towards the height of the first.
    QTest::newRow("tall widget wraps, limit 816")
        << TSizes{{384, 18}, {100, 26}, {179, 18}, {138, 145}} << 40.0f << 816.0f
        << TPlaces{{10, 50}, {404, 50}, {514, 50}, {10, 205}};
    // The first widget spans 10 to 110, and the second spans 120 to 170, which equals the limit,
    // so it stays in the row.
    QTest::newRow("right edge exactly on the limit stays")
        << TSizes{{100, 26}, {50, 10}} << 40.0f << 170.0f << TPlaces{{10, 50}, {120, 50}};
    // With a limit of 169, the second widget's right edge of 170 passes it. The second row lies at
    // 50 + 26 + 10 = 86.
    QTest::newRow("one pixel less wraps")
        << TSizes{{100, 26}, {50, 10}} << 40.0f << 169.0f << TPlaces{{10, 50}, {10, 86}};
    // The width of 120 already passes the limit of 100, so the first row closes empty with the
    // widget's height: 40 + 10 + 19 + 10 = 79. The next widget would end at 170, so it wraps too:
    // 79 + 19 + 10 = 108.
    QTest::newRow("too narrow for the first widget wraps at once")
        << TSizes{{120, 19}, {30, 5}} << 40.0f << 100.0f << TPlaces{{10, 79}, {10, 108}};
    QTest::newRow("rows below a toolbar of another height")
        << TSizes{{50, 20}, {50, 30}, {50, 10}} << 0.0f << 130.0f
        << TPlaces{{10, 10}, {70, 10}, {10, 50}};
    // With nothing to compare, this row checks only that an empty list passes through.
    QTest::newRow("no widgets") << TSizes{} << 40.0f << 800.0f << TPlaces{};
}

void TstResetLayout::rows() {
    QFETCH(TSizes, sizes);
    QFETCH(float, toolbarHeight);
    QFETCH(float, limit);
    QFETCH(TPlaces, places);

    const auto controls = MakeControls(sizes);
    LayOutInRows(Pointers(controls), toolbarHeight, limit);
    // The floats are compared exactly, so the expected places must be exact in float.
    for (qsizetype i = 0; i < places.size(); ++i) {
        QCOMPARE(controls[i]->GetPositionX(), static_cast<float>(places[i].x()));
        QCOMPARE(controls[i]->GetPositionY(), static_cast<float>(places[i].y()));
    }
}

void TstResetLayout::turnedWidgetsComeBackUpright() {
    const auto controls = MakeControls({{50, 20}, {60, 20}});
    // Both angles must come back as exactly 0. The 720 case shows that whole turns are not just
    // left as they are.
    controls[0]->SetRotationAngle(-93.5f);
    controls[1]->SetRotationAngle(720.0f);
    LayOutInRows(Pointers(controls), 40.0f, 800.0f);
    for (const auto& c : controls)
        QCOMPARE(c->GetRotationAngle(), 0.0f);
}

void TstResetLayout::shuffleIsAPermutationFixedBySeed() {
    const auto controls = MakeControls(TSizes(11, QSizeF(10, 10)));
    const std::vector<TControl*> original = Pointers(controls);

    std::vector<TControl*> first = original;
    ShuffleControls(first, 0x1234'5678'9abcULL);
    std::vector<TControl*> sorted = first;
    // Sorting both lists by address compares them as multisets, so a lost or duplicated control
    // fails the check.
    std::sort(sorted.begin(), sorted.end());
    std::vector<TControl*> expected = original;
    std::sort(expected.begin(), expected.end());
    QVERIFY(sorted == expected);

    std::vector<TControl*> again = original;
    ShuffleControls(again, 0x1234'5678'9abcULL);
    QVERIFY(again == first);

    // Seeds that differ only in their high half still give other orders.
    int differing = 0;
    // Only the bits above 32 change. One of the eight may still match by chance, which is why 7 is
    // the bound.
    for (std::uint64_t high = 1; high <= 8; ++high) {
        std::vector<TControl*> other = original;
        ShuffleControls(other, (high << 32) | 0x5678'9abcULL);
        differing += other != first;
    }
    QVERIFY(differing >= 7);

    // The empty list and the one-element list are edge cases: the shuffle must leave both as they
    // are.
    std::vector<TControl*> none;
    ShuffleControls(none, 1);
    QVERIFY(none.empty());
    std::vector<TControl*> one{original[0]};
    ShuffleControls(one, 1);
    QCOMPARE(one[0], original[0]);
}

void TstResetLayout::shuffleDrawsEveryOrderAlike() {
    // Four widgets have 24 orders. Each is expected 1000 times in 24000 shuffles; a biased loop
    // (drawing j from the whole list, or never letting j equal i) is off by 25 % or more.
    const auto controls = MakeControls(TSizes(4, QSizeF(10, 10)));
    const std::vector<TControl*> original = Pointers(controls);
    std::map<std::vector<TControl*>, int> counts;
    for (std::uint64_t seed = 0; seed < 24000; ++seed) {
        std::vector<TControl*> list = original;
        ShuffleControls(list, seed * 0x9E37'79B9'7F4A'7C15ULL);
        ++counts[list];
    }
    // All 24 orders must appear. The bounds of 880 to 1120 are ±12 % around the expected 1000,
    // well inside the 25 % that the biased loops miss by.
    QCOMPARE(counts.size(), std::size_t{24});
    for (const auto& [order, count] : counts)
        QVERIFY2(count > 880 && count < 1120, qPrintable(QString::number(count)));
}

// No QApplication is created, which matches the window-free code under test.
QTEST_APPLESS_MAIN(TstResetLayout)
#include "tst_resetlayout.moc"
