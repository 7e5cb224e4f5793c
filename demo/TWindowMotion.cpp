// SPDX-License-Identifier: MIT
#include "TWindowMotion.h"

// How the velocity is found. The places since the window last changed its course form a straight
// stretch: one velocity explains all of them, each place known to kPlaceTolerance (places are
// whole pixels) and each arrival up to the lateness late. The window's velocity is fitted to the
// stretch's places least late (EarliestSlope), taken once the stretch holds three places over at
// least kMinSpan, refined while the course is younger than kSettle, and kept for as long as the
// stretch allows it, give or take kSmallestChange; so a steady move changes nothing. A place that
// no velocity of the stretch explains comes after a change of course and starts a new stretch; a
// stretch broken again before its velocity was taken belongs to a window that keeps changing its
// course, and its places with the new one give the velocity. A sharp start, stop or reversal thus
// becomes one change, known kMinSpan or three places after it.
//
// How late places arrive is learnt from them. A window system delivers a window's places late:
// the window manager and the X server run when the machine lets them, the event loop may be busy
// with a tick's paint, and moves that wait are delivered together, two in one pass or merged
// into one place. Places of a steady move then come at the typical interval give or take how late
// they are: each interval's distance from the typical one (the median of the last kGaps) is
// lateness seen, and the lateness assumed is the most seen, fading back towards kLeastLateness
// over kLatenessMemory. It widens what a stretch allows and how long a silence must last.
//
// A window that stops sends no more places. Between two places, as between any two ticks, a
// silence says nothing; it means a stop once it lasts the typical interval and twice the
// lateness, and kMinSilence at least. A window that starts again after a stop begins a new stretch:
// its velocity is measured from its new places only, not over the rest.
#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNever = std::numeric_limits<double>::quiet_NaN();

// The velocities (px/s) along one axis that explain two places `dp` px and `dt` s apart, each
// place off by up to the tolerance and each arrival late by up to `lateness`, so `dt` off by up
// to that lateness either way.
void PairRange(double dt, double dp, double lateness, double& low, double& high) {
    const double spread = 2 * TWindowMotion::kPlaceTolerance;
    const double shortest = dt - lateness;
    const double longest = dt + lateness;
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

// The least-squares slope of `p` over `t`, `n` >= 2 points.
double LeastSquaresSlope(const double* t, const double* p, int n) {
    double meanT = 0, meanP = 0;
    for (int i = 0; i < n; ++i) {
        meanT += t[i];
        meanP += p[i];
    }
    meanT /= n;
    meanP /= n;
    double tt = 0, tp = 0;
    for (int i = 0; i < n; ++i) {
        tt += (t[i] - meanT) * (t[i] - meanT);
        tp += (t[i] - meanT) * (p[i] - meanP);
    }
    return tp / tt;
}

// The velocity (px/s) along one axis of places `p` (px) arriving at times `t` (s, increasing),
// `n` >= 2 of them. An arrival is never early, only late, so a place lies behind the window's
// true path, never ahead of it: below it in (t, p) for a window going up the axis, above it for one
// going down. The places least late are those on the hull on the path's side; the velocity is
// fitted to them alone, so that a few very late places do not bend it.
double EarliestSlope(const double* t, const double* p, int n) {
    const double rough = LeastSquaresSlope(t, p, n);
    if (std::abs(rough) < TWindowMotion::kSmallestChange)
        return rough;
    const double side = rough > 0 ? 1.0 : -1.0;
    double hullT[TWindowMotion::kStretchPlaces] = {}, hullP[TWindowMotion::kStretchPlaces] = {};
    int count = 0;
    for (int i = 0; i < n; ++i) {
        // Of the upper hull of (t, side * p): the last vertex goes while it does not lie above
        // the line from the one before it to this place.
        while (count >= 2 &&
               (hullT[count - 1] - hullT[count - 2]) * (side * p[i] - hullP[count - 2]) -
                       (hullP[count - 1] - hullP[count - 2]) * (t[i] - hullT[count - 2]) >=
                   0)
            --count;
        hullT[count] = t[i];
        hullP[count] = side * p[i];
        ++count;
    }
    const double earliest = side * LeastSquaresSlope(hullT, hullP, count);
    if (std::abs(earliest) < TWindowMotion::kSmallestChange)
        return earliest;
    // The hull's ends are places however late: the velocity is fitted again to all the places
    // that came within half the least lateness of the earliest on that course, give or take the
    // time the window takes to cross a place's tolerance.
    const double band =
        TWindowMotion::kLeastLateness / 2 + 2 * TWindowMotion::kPlaceTolerance / std::abs(earliest);
    double least = kInfinity;
    for (int i = 0; i < n; ++i)
        least = std::min(least, t[i] - p[i] / earliest);
    count = 0;
    for (int i = 0; i < n; ++i) {
        if (t[i] - p[i] / earliest - least <= band) {
            hullT[count] = t[i];
            hullP[count] = p[i];
            ++count;
        }
    }
    return count >= 3 ? LeastSquaresSlope(hullT, hullP, count) : earliest;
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
    FTakenAt = kNever;
    FHeard = time;
    FGapCount = FGapNext = 0;
    FSince = false;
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
        PairRange(sample.Time - p.Time, sample.X - p.X, FLateness, low, high);
        x = {std::max(x.Low, low), std::min(x.High, high)};
        PairRange(sample.Time - p.Time, sample.Y - p.Y, FLateness, low, high);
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
    double t[kStretchPlaces], x[kStretchPlaces], y[kStretchPlaces];
    for (int i = 0; i < FCount; ++i) {
        t[i] = Place(i).Time - origin.Time;
        x[i] = Place(i).X - origin.X;
        y[i] = Place(i).Y - origin.Y;
    }
    return {EarliestSlope(t, x, FCount), EarliestSlope(t, y, FCount)};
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
    Hear(time);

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
        FTakenAt = kNever;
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
    const double last = Place(FCount - 1).Time;
    if (!FKnown || Outside(FVelocity.X, FRangeX.Low, FRangeX.High) ||
        Outside(FVelocity.Y, FRangeY.Low, FRangeY.High)) {
        Take(Fit());
        if (!(FTakenAt <= last))
            FTakenAt = last;
    } else if (last - FTakenAt < kSettle) {
        // Late places make a young course's first velocity rough: it is refined while the course
        // is young, so that it need not be corrected once the course is steady.
        const TVelocity fit = Fit();
        if (std::abs(fit.X - FVelocity.X) > kSmallestChange ||
            std::abs(fit.Y - FVelocity.Y) > kSmallestChange)
            Take(fit);
    }
}

void TWindowMotion::Hear(double time) {
    const double gap = time - FHeard;
    // The lateness seen long ago fades: the window system's load changes.
    FLateness = kLeastLateness + (FLateness - kLeastLateness) * std::exp(-gap / kLatenessMemory);
    if (FSince) {
        if (FGapCount > 0) {
            // Off the typical interval by `off`, the place is that late after one that came on
            // time, or that much plus an interval after one that came early.
            const double typical = TypicalGap();
            const double seen = std::abs(gap - typical) + typical;
            FLateness = std::max(FLateness, std::min(seen, kMostLateness));
        }
        FGaps[FGapNext] = gap;
        FGapNext = (FGapNext + 1) % kGaps;
        FGapCount = std::min(FGapCount + 1, kGaps);
    }
    FSince = true;
    FHeard = time;
    FResting = false;
}

double TWindowMotion::TypicalGap() const {
    if (FGapCount == 0)
        return 0.0;
    double gaps[kGaps];
    std::copy(FGaps, FGaps + FGapCount, gaps);
    std::nth_element(gaps, gaps + FGapCount / 2, gaps + FGapCount);
    return gaps[FGapCount / 2];
}

double TWindowMotion::SilenceLimit() const {
    return std::max(kMinSilence, TypicalGap() + kSilenceLateness * FLateness);
}

void TWindowMotion::Stop() {
    Take({});
    FFirst = FCount = 0;
    FRangeX = FRangeY = {-kInfinity, kInfinity};
    FBroken = false;
    FTakenAt = kNever;
    FGapCount = FGapNext = 0;
    FSince = false;
    FResting = true;
}

TWindowMotion::TVelocity TWindowMotion::TakeChange(double time) {
    if (!FResting && time - FHeard > SilenceLimit())
        Stop();
    const TVelocity change = FChange;
    FChange = {};
    return change;
}
