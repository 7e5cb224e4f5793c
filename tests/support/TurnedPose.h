// SPDX-License-Identifier: MIT
#pragma once

// The pose in which pictures and paint checks show turned widgets: the same for the window's tests,
// its paint benchmark and its sharpness measure, so that their figures and pictures compare.

#include "TControl.h"

#include <vector>

/// Turns every control by a different angle, none a right angle (-33.3 degrees for the first, 17.1
/// more for each next), and moves it by (20.25, 150.5) px, to a fractional place below the
/// toolbar. What a tick could do to any widget, with edges and text at every slant.
inline void TurnEveryControl(const std::vector<TControl*>& controls) {
    constexpr float kFirstDegrees = -33.3f;
    constexpr float kStepDegrees = 17.1f;
    constexpr float kShiftX = 20.25f; // px
    constexpr float kShiftY = 150.5f; // px
    float degrees = kFirstDegrees;
    for (TControl* control : controls) {
        control->SetRotationAngle(degrees);
        control->SetPositionX(control->GetPositionX() + kShiftX);
        control->SetPositionY(control->GetPositionY() + kShiftY);
        degrees += kStepDegrees;
    }
}
