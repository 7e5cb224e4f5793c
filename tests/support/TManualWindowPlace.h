// SPDX-License-Identifier: MIT
#pragma once

#include "TReferenceClock.h"
#include "TWindowPlace.h"
#include "TWindowPlaceLog.h"

/// A window that the test moves by hand: every MoveTo is a place the window takes, timed by the
/// clock as it reads then, as the window's Move event would be. A window that is never moved tells
/// nothing, as a window at rest (or one on Wayland) does. The clock is not owned.
class TManualWindowPlace final : public TWindowPlace {
public:
    explicit TManualWindowPlace(const TReferenceClock& clock) : FClock(clock) {}

    /// The window arrives at (x, y), in px, now by the clock.
    void MoveTo(double x, double y) {
        X = x;
        Y = y;
        FLog.Add(FClock.GetSeconds(), x, y);
    }
    /// The window arrives `dx`, `dy` px from where it stands, now by the clock.
    void MoveBy(double dx, double dy) { MoveTo(X + dx, Y + dy); }

    int TakePlaces(TPlace (&places)[kCapacity]) override { return FLog.Take(places); }

    double X = 100.0, Y = 80.0; // px on the screen, where the window was last moved to

private:
    const TReferenceClock& FClock;
    TWindowPlaceLog FLog;
};
