// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

class TControl;

/// Flies widgets home: from where each one stands when the flight begins, it moves to its home
/// and turns upright, the shorter way round, in kDuration seconds, easing in and out. Homes may
/// move during the flight (a layout that follows a resized window): every step aims at the homes
/// given to it.
///
/// Screen convention, as the widgets': pixels, y down, top-left corners; degrees, clockwise. The
/// widgets are not owned and must outlive the flight, or leave it through Forget. UI thread only.
class TFlightHome {
public:
    /// How long a flight takes, in seconds.
    static constexpr double kDuration = 0.4;

    /// Where a widget belongs: its top-left corner, in pixels.
    struct THome {
        double X = 0.0;
        double Y = 0.0;
    };

    /// Starts a flight at `time` (s) for `controls`, each from where it stands now.
    void Begin(double time, const std::vector<TControl*>& controls);
    /// Drops `control` from the flight; it is neither read nor written again.
    void Forget(const TControl& control);

    /// Moves and turns every widget to its place at `time` (s) on the way to `homes`, given in the
    /// order of the widgets flying (Controls()); a missing home keeps a widget where it is.
    /// Returns whether the flight is over: every widget upright on its home.
    bool Step(double time, const std::vector<THome>& homes);

    /// The widgets flying, in the order they were given to Begin (less those forgotten).
    const std::vector<TControl*>& Controls() const { return FControls; }
    bool IsFlying() const { return !FControls.empty(); }

private:
    struct TStart {
        double X, Y;     // top-left corner, px
        double Rotation; // degrees, within (-180, 180]
    };

    double FBeginTime = 0.0;
    std::vector<TControl*> FControls; // not owned
    std::vector<TStart> FStarts;      // parallel to FControls
};
