#include "TWindowMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The velocities (px/s) along one axis that explain two places `dp` px and `dt` s apart, each
// place off by up to the tolerance and each arrival late by up to the lateness, so `dt` off by up
// to that lateness either way.
void PairRange(double dt, double dp, double& low, double& high) {
    const double spread = 2 * TWindowMotion::kPlaceTolerance;
    const double shortest = dt - TWindowMotion::kLateness;
    const double longest = dt + TWindowMotion::kLateness;
    const double least = dp - spread, most = dp + spread;
    if (least >= 0)
        low = least / longest;
    else
        low = shortest > 0 ? least / shortest : -kInfinity;
    if (most <= 0)
        high = most / longest;
    else
        high = shortest > 0 ? most / shortest : kInfinity;
}

bool Outside(double velocity, double low, double high) {
    return velocity < low - TWindowMotion::kSmallestChange ||
           velocity > high + TWindowMotion::kSmallestChange;
}
} // namespace

void TWindowMotion::Restart(double time) {
    FFirst = FCount = 0;
    FRangeX = FRangeY = {-kInfinity, kInfinity};
    FBroken = false;
    FHeard = time;
    FRecentCount = 0;
    FResting = false;
    FKnown = false;
    FVelocity = FChange = {};
}

const TWindowMotion::TSample& TWindowMotion::Place(int i) const {
    return FStretch[(FFirst + i) % kStretchPlaces];
}

void TWindowMotion::RangesWith(const TSample& sample, TRange& x, TRange& y) const {
    x = FRangeX;
    y = FRangeY;
    for (int i = 0; i < FCount; ++i) {
        const TSample& p = Place(i);
        double low = 0, high = 0;
        PairRange(sample.Time - p.Time, sample.X - p.X, low, high);
        x = {std::max(x.Low, low), std::min(x.High, high)};
        PairRange(sample.Time - p.Time, sample.Y - p.Y, low, high);
        y = {std::max(y.Low, low), std::min(y.High, high)};
    }
}

void TWindowMotion::Recompute() {
    const int count = FCount;
    FCount = 0;
    FRangeX = FRangeY = {-kInfinity, kInfinity};
    // Places already stand in order from FFirst on: each is added to those before it.
    for (int i = 0; i < count; ++i) {
        RangesWith(Place(i), FRangeX, FRangeY);
        ++FCount;
    }
}

TWindowMotion::TVelocity TWindowMotion::Fit() const {
    // About the first place, so that the clock's large and arbitrary origin costs no precision.
    const TSample& origin = Place(0);
    const int n = FCount;
    double meanT = 0, meanX = 0, meanY = 0;
    for (int i = 0; i < FCount; ++i) {
        meanT += Place(i).Time - origin.Time;
        meanX += Place(i).X - origin.X;
        meanY += Place(i).Y - origin.Y;
    }
    meanT /= n;
    meanX /= n;
    meanY /= n;
    double tt = 0, tx = 0, ty = 0;
    for (int i = 0; i < FCount; ++i) {
        const double t = Place(i).Time - origin.Time - meanT;
        tt += t * t;
        tx += t * (Place(i).X - origin.X - meanX);
        ty += t * (Place(i).Y - origin.Y - meanY);
    }
    return {tx / tt, ty / tt};
}

void TWindowMotion::Take(const TVelocity& velocity) {
    // The first velocity known after a restart is where the window was already going, no change.
    if (FKnown) {
        FChange.X += velocity.X - FVelocity.X;
        FChange.Y += velocity.Y - FVelocity.Y;
    }
    FVelocity = velocity;
    FKnown = true;
}

void TWindowMotion::Arrive(double time, double x, double y) {
    if (!std::isfinite(time) || !std::isfinite(x) || !std::isfinite(y) || !(time > FHeard))
        return;
    FHeard = time;
    FResting = false;
    if (FRecentCount == 3)
        std::copy(FRecent + 1, FRecent + 3, FRecent);
    else
        ++FRecentCount;
    FRecent[FRecentCount - 1] = time;

    const TSample sample{time, x, y};
    TRange rangeX{}, rangeY{};
    RangesWith(sample, rangeX, rangeY);
    if (rangeX.Low > rangeX.High || rangeY.Low > rangeY.High) {
        // A change of course: the new place lies past it, the stretch's last ones maybe not.
        // Broken twice running (two places, as any two places make a stretch), the window keeps
        // changing course; its last three places are the best measure of where it goes now.
        if (FBroken) {
            if (FCount == kStretchPlaces) {
                FFirst = (FFirst + 1) % kStretchPlaces;
                --FCount;
            }
            FStretch[(FFirst + FCount) % kStretchPlaces] = sample;
            ++FCount;
            Take(Fit());
        }
        FBroken = true;
        FFirst = 0;
        FStretch[0] = sample;
        FCount = 1;
        FRangeX = FRangeY = {-kInfinity, kInfinity};
        return;
    }

    if (FCount == kStretchPlaces) {
        // The oldest place goes; the ranges, which it narrowed, are found again without it.
        FStretch[FFirst] = sample;
        FFirst = (FFirst + 1) % kStretchPlaces;
        Recompute();
    } else {
        FStretch[(FFirst + FCount) % kStretchPlaces] = sample;
        ++FCount;
        FRangeX = rangeX;
        FRangeY = rangeY;
    }
    if (FCount < 3 || Place(FCount - 1).Time - Place(0).Time < kMinSpan)
        return;
    FBroken = false;
    if (!FKnown || Outside(FVelocity.X, FRangeX.Low, FRangeX.High) ||
        Outside(FVelocity.Y, FRangeY.Low, FRangeY.High))
        Take(Fit());
}

double TWindowMotion::SilenceLimit() const {
    double interval = 0.0;
    if (FRecentCount >= 2)
        interval = FRecent[FRecentCount - 1] - FRecent[FRecentCount - 2];
    if (FRecentCount == 3)
        interval = std::min(interval, FRecent[1] - FRecent[0]);
    return std::max(kMinSilence, kSilenceFactor * interval);
}

void TWindowMotion::Stop() {
    Take({});
    FFirst = FCount = 0;
    FRangeX = FRangeY = {-kInfinity, kInfinity};
    FBroken = false;
    FRecentCount = 0;
    FResting = true;
}

TWindowMotion::TVelocity TWindowMotion::TakeChange(double time) {
    if (!FResting && time - FHeard > SilenceLimit())
        Stop();
    const TVelocity change = FChange;
    FChange = {};
    return change;
}
