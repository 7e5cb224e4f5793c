// SPDX-License-Identifier: MIT
#include "TFlightHome.h"

#include "TControl.h"
#include "uFmxControlHelper.h"

#include <algorithm>
#include <cmath>

namespace {
// The same turn within (-180, 180]: the shorter way back to upright.
double ShorterTurn(double degrees) {
    if (!std::isfinite(degrees))
        return 0.0;
    // fmod keeps the sign of its argument, giving (-360, 360); the steps below fold that into
    // (-180, 180]. Example: 540 gives 180, kept; -190 becomes 170.
    double turn = std::fmod(degrees, 360.0);
    if (turn > 180.0)
        turn -= 360.0;
    else if (turn <= -180.0)
        turn += 360.0;
    return turn;
}

// Smoothstep: leaves and arrives at rest.
double Ease(double t) {
    // Equals 0.5 at t = 0.5, with zero slope at 0 and 1.
    return t * t * (3.0 - 2.0 * t);
}
} // namespace

// A new flight replaces any earlier one; starts are pushed in the order of controls, keeping
// FStarts parallel to FControls.
void TFlightHome::Begin(double time, const std::vector<TControl*>& controls) {
    FBeginTime = time;
    FControls = controls;
    FStarts.clear();
    for (const TControl* c : FControls)
        FStarts.push_back(
            {c->GetPositionX(), c->GetPositionY(), ShorterTurn(c->GetRotationAngle())});
}

void TFlightHome::Forget(const TControl& control) {
    // Walks backwards so an erase never skips the next entry; every copy of the pointer leaves
    // both vectors together.
    for (std::size_t i = FControls.size(); i-- > 0;) {
        if (FControls[i] == &control) {
            FControls.erase(FControls.begin() + static_cast<std::ptrdiff_t>(i));
            FStarts.erase(FStarts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool TFlightHome::Step(double time, const std::vector<THome>& homes) {
    const double elapsed = time - FBeginTime;
    // A non-finite elapsed time ends the flight at once. With kDuration 0.4, 0.1 s gives t = 0.25
    // and e = 0.15625.
    const double t = std::isfinite(elapsed) ? std::clamp(elapsed / kDuration, 0.0, 1.0) : 1.0;
    const double e = Ease(t);
    for (std::size_t i = 0; i < FControls.size(); ++i) {
        TControl& c = *FControls[i];
        const TStart& from = FStarts[i];
        // With no home at this index the start is the target, so the widget only turns upright.
        const THome to = i < homes.size() ? homes[i] : THome{from.X, from.Y};
        if (t < 1.0) {
            c.SetPositionX(static_cast<float>(from.X + (to.X - from.X) * e));
            c.SetPositionY(static_cast<float>(from.Y + (to.Y - from.Y) * e));
            SetRotation(c, static_cast<float>(from.Rotation * (1.0 - e)));
        } else {
            // Exactly home and upright, whatever the rounding on the way.
            c.SetPositionX(static_cast<float>(to.X));
            c.SetPositionY(static_cast<float>(to.Y));
            SetRotation(c, 0.0f);
        }
    }
    // Homes are re-read every step, so a home that moved is still met exactly on the last step.
    return t >= 1.0;
}
