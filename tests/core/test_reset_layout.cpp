// SPDX-License-Identifier: MIT
// The two window-free steps of a reset: the shuffle and the row layout.
#include "TFakeControl.h"
#include "TNamedCase.h"
#include "uResetLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

struct TSize {
    float Width, Height; // px
};
struct TPoint {
    float X, Y; // px, top-left corner
};

std::vector<std::unique_ptr<TFakeControl>> MakeControls(const std::vector<TSize>& sizes) {
    std::vector<std::unique_ptr<TFakeControl>> controls;
    for (const TSize& s : sizes)
        controls.push_back(std::make_unique<TFakeControl>(500.0f, 500.0f, s.Width, s.Height));
    return controls;
}

std::vector<TControl*> Pointers(const std::vector<std::unique_ptr<TFakeControl>>& controls) {
    std::vector<TControl*> list;
    for (const auto& c : controls)
        list.push_back(c.get());
    return list;
}

// Widgets of the given sizes laid out below a toolbar, and where each must land.
struct TRowsCase : TNamedCase<TRowsCase> {
    std::vector<TSize> Sizes;
    float ToolbarHeight; // px
    float Limit;         // px, the right edge no widget may pass
    std::vector<TPoint> Places;
};

class LayOutInRowsTable : public ::testing::TestWithParam<TRowsCase> {};

TEST_P(LayOutInRowsTable, PlacesEveryWidget) {
    const TRowsCase& c = GetParam();
    const auto controls = MakeControls(c.Sizes);
    LayOutInRows(Pointers(controls), c.ToolbarHeight, c.Limit);
    ASSERT_EQ(controls.size(), c.Places.size());
    for (std::size_t i = 0; i < c.Places.size(); ++i) {
        EXPECT_EQ(controls[i]->GetPositionX(), c.Places[i].X) << "widget " << i;
        EXPECT_EQ(controls[i]->GetPositionY(), c.Places[i].Y) << "widget " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LayOutInRowsTable,
    ::testing::Values(
        // ProgressBar1, Button4, ScrollBar1, Panel1: the tall panel opens the second row and
        // counts towards the height of the first.
        TRowsCase{"TallWidgetWrapsAtLimit816",
                  {{384, 18}, {100, 26}, {179, 18}, {138, 145}},
                  40,
                  816,
                  {{10, 50}, {404, 50}, {514, 50}, {10, 205}}},
        TRowsCase{"RightEdgeExactlyOnTheLimitStays",
                  {{100, 26}, {50, 10}},
                  40,
                  170,
                  {{10, 50}, {120, 50}}},
        TRowsCase{"OnePixelLessWraps", {{100, 26}, {50, 10}}, 40, 169, {{10, 50}, {10, 86}}},
        TRowsCase{"TooNarrowForTheFirstWidgetWrapsAtOnce",
                  {{120, 19}, {30, 5}},
                  40,
                  100,
                  {{10, 79}, {10, 108}}},
        TRowsCase{"RowsBelowAToolbarOfAnotherHeight",
                  {{50, 20}, {50, 30}, {50, 10}},
                  0,
                  130,
                  {{10, 10}, {70, 10}, {10, 50}}},
        TRowsCase{"NoWidgets", {}, 40, 800, {}}),
    CaseName);

TEST(LayOutInRows, TurnedWidgetsComeBackUpright) {
    const auto controls = MakeControls({{50, 20}, {60, 20}});
    controls[0]->SetRotationAngle(-93.5f);
    controls[1]->SetRotationAngle(720.0f);
    LayOutInRows(Pointers(controls), 40.0f, 800.0f);
    for (const auto& c : controls)
        EXPECT_EQ(c->GetRotationAngle(), 0.0f);
}

TEST(ShuffleControls, IsAPermutationFixedBySeed) {
    const auto controls = MakeControls(std::vector<TSize>(11, {10, 10}));
    const std::vector<TControl*> original = Pointers(controls);

    std::vector<TControl*> first = original;
    ShuffleControls(first, 0x1234'5678'9abcULL);
    std::vector<TControl*> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<TControl*> expected = original;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);

    std::vector<TControl*> again = original;
    ShuffleControls(again, 0x1234'5678'9abcULL);
    EXPECT_EQ(again, first);

    // Seeds that differ only in their high half still give other orders.
    int differing = 0;
    for (std::uint64_t high = 1; high <= 8; ++high) {
        std::vector<TControl*> other = original;
        ShuffleControls(other, (high << 32) | 0x5678'9abcULL);
        differing += other != first;
    }
    EXPECT_GE(differing, 7);

    std::vector<TControl*> none;
    ShuffleControls(none, 1);
    EXPECT_TRUE(none.empty());
    std::vector<TControl*> one{original[0]};
    ShuffleControls(one, 1);
    EXPECT_EQ(one[0], original[0]);
}

TEST(ShuffleControls, DrawsEveryOrderAlike) {
    // Four widgets have 24 orders. Each is expected 1000 times in 24000 shuffles; a biased loop
    // (drawing j from the whole list, or never letting j equal i) is off by 25 % or more.
    const auto controls = MakeControls(std::vector<TSize>(4, {10, 10}));
    const std::vector<TControl*> original = Pointers(controls);
    std::map<std::vector<TControl*>, int> counts;
    for (std::uint64_t seed = 0; seed < 24000; ++seed) {
        std::vector<TControl*> list = original;
        ShuffleControls(list, seed * 0x9E37'79B9'7F4A'7C15ULL);
        ++counts[list];
    }
    EXPECT_EQ(counts.size(), 24u);
    for (const auto& [order, count] : counts) {
        EXPECT_GT(count, 880);
        EXPECT_LT(count, 1120);
    }
}

} // namespace
