#pragma once

#include "TWindowPlace.h"

/// A window whose place on the screen the test sets by hand; it may also keep its place to
/// itself, as a window on Wayland does.
class TManualWindowPlace final : public TWindowPlace {
public:
    bool GetClientOrigin(double& x, double& y) const override {
        if (!Known)
            return false;
        x = X;
        y = Y;
        return true;
    }

    double X = 100.0, Y = 80.0; // px on the screen
    bool Known = true;
};
