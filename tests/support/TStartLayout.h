// SPDX-License-Identifier: MIT
#pragma once

#include <array>

/// The eleven physics widgets of the main window as it opens (client area 800 x 600 px), in the
/// order the window registers them. Positions are top-left corners and sizes unrotated, in pixels.
struct TStartLayout {
    struct TEntry {
        const char* Name;
        float X, Y;          // px
        float Width, Height; // px
    };

    static constexpr double kScreenWidth = 800.0;  // px
    static constexpr double kScreenHeight = 600.0; // px

    // CheckBox1's width is the float just below 120 (119.99999f rounds to it).
    static constexpr std::array<TEntry, 11> kEntries{{
        {"CheckBox1", 15, 71, 119.99999f, 19},
        {"TextBox1", 240, 40, 137, 25},
        {"RadioButton1", 89, 103, 98, 19},
        {"StringComboBox1", 63, 150, 179, 23},
        {"TrackBar6", 312, 222, 179, 19},
        {"ScrollBar1", 599, 11, 179, 18},
        {"ScrollBar2", 258, 77, 18, 154},
        {"Button4", 86, 258, 100, 26},
        {"ProgressBar1", 391, 267, 384, 18},
        {"Panel1", 436, 56, 138, 145},
        {"Text2", 296, 146, 104, 17},
    }};
};
