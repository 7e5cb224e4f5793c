// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

class TControl;

/// The two steps of a reset that need no window: dealing the widgets into a random order, and
/// laying them out in rows. Toolkit-free, so they are tested on plain widgets.

/// Puts `controls` into a random order in place, from a generator seeded with `seed`: for each i,
/// the item at i is exchanged with one drawn uniformly from i to the end (possibly itself).
/// The same seed gives the same order.
void ShuffleControls(std::vector<TControl*>& controls, std::uint64_t seed);

/// Lays `controls` out upright, in their order, in left-to-right rows below a toolbar
/// `toolbarHeight` pixels high: 10 px from the left edge and between widgets, the first row 10 px
/// below the toolbar, each next row 10 px below the tallest widget of the one before. A widget
/// whose right edge would pass `limit` (pixels) starts a new row, even the first one; a right edge
/// exactly on the limit stays. Single precision throughout.
///
/// The tallest widget counts towards a row before the wrap test, so a tall widget that opens a new
/// row also pushes that row down by its own height.
void LayOutInRows(const std::vector<TControl*>& controls, float toolbarHeight, float limit);
