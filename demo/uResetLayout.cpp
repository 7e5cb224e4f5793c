// SPDX-License-Identifier: MIT
#include "uResetLayout.h"

#include "TControl.h"
#include "uFmxControlHelper.h"

#include <algorithm>
#include <random>
#include <utility>

namespace {
constexpr float kMargin = 10.0f; // pixels, around and between widgets
} // namespace

void ShuffleControls(std::vector<TControl*>& controls, std::uint64_t seed) {
    // The 64-bit seed is split into its low and high 32 bits so that both halves reach the
    // generator; one seed therefore always gives one order.
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    std::mt19937 generator(seq);
    const std::size_t n = controls.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Drawing from 0 to n-i-1 and adding i picks j uniformly in [i, n-1]. On the last pass the
        // range is [0, 0], so the item swaps with itself. An empty list never enters the loop, so
        // n - i - 1 cannot wrap.
        std::uniform_int_distribution<std::size_t> draw(0, n - i - 1);
        const std::size_t j = i + draw(generator);
        std::swap(controls[i], controls[j]);
    }
}

void LayOutInRows(const std::vector<TControl*>& controls, float toolbarHeight, float limit) {
    float x = kMargin;
    float y = toolbarHeight + kMargin;
    float rowMax = 0.0f;
    for (TControl* c : controls) {
        rowMax = std::max(rowMax, c->GetHeight());
        if (x + c->GetWidth() > limit) {
            x = kMargin;
            y = y + rowMax + kMargin;
            rowMax = c->GetHeight();
        }
        c->SetPositionX(x);
        c->SetPositionY(y);
        SetRotation(*c, 0.0f);
        x = x + c->GetWidth() + kMargin;
    }
}
