// SPDX-License-Identifier: MIT
#pragma once

/// Follows the window's motion on the screen from the places it takes, each timed by when it
/// arrived, and tells how much the window's velocity changed: the jolt that what lies in the window
/// feels.
///
/// Promises:
/// - A window at rest, or one that jumps to a new place with no places on the way, gives no change.
/// - A window moving at a steady speed gives no change at any rate of places from 30 to 144 a
///   second, whole-pixel places included, however the places fall between the calls: also where
///   they arrive late, two in one pass of the event loop, several moves in one place, or after a
///   window system stalled for less than the silence that is a stop.
/// - A start and a reversal are felt once the new course has lasted kMinSpan and three places, its
///   velocity refined for kSettle after; a stop once the window has been silent for the typical
///   interval between its places and kSilenceLateness times the lateness learnt from them, and
///   kMinSilence at least. Together their changes are about the whole change of velocity. A
///   window that keeps changing its course (shaken) gives a change for each.
///
/// Units: pixels and seconds on the screen, y down. A place whose numbers are not finite, or which
/// does not come after the previous one (or after the restart), is ignored. Allocates nothing;
/// the work per place is bounded by kStretchPlaces.
class TWindowMotion {
public:
    /// A velocity or a change of velocity, in pixels per second.
    struct TVelocity {
        double X = 0.0;
        double Y = 0.0;
    };

    /// How far a place may lie off the window's straight path, px: half a whole pixel.
    static constexpr double kPlaceTolerance = 0.5;
    /// How late a place may always arrive, s: also the least lateness assumed.
    static constexpr double kLeastLateness = 0.04;
    /// The most lateness learnt from the places, s.
    static constexpr double kMostLateness = 0.25;
    /// How long lateness seen is remembered, s: the time over which its excess fades by 1/e.
    static constexpr double kLatenessMemory = 30.0;
    /// A silence is a stop once it lasts the typical interval between places and this many times
    /// the lateness: a window system stalled for up to about twice the longest lateness seen is
    /// not taken for a stopped window.
    static constexpr double kSilenceLateness = 2.0;
    /// The shortest silence that is a stop, s: a loaded machine's window manager, its delays not
    /// yet seen, stalls a steady move's places for this long.
    static constexpr double kMinSilence = 0.18;
    /// How long a new course must last before its velocity is taken, s.
    static constexpr double kMinSpan = 0.05;
    /// How long a new course's velocity is refined after it was first taken, s.
    static constexpr double kSettle = 0.2;
    /// How far a velocity may lie outside what the current course allows before it is taken
    /// afresh, px/s.
    static constexpr double kSmallestChange = 10.0;
    /// The most places a course keeps, the newest.
    static constexpr int kStretchPlaces = 48;

    /// Forgets all motion at `time` (s): places up to then are ignored, and the window's velocity
    /// is unknown until its places or its silence tell it, which is no change. How late places
    /// arrive is a matter of the window system, not of the motion: it is kept.
    void Restart(double time);

    /// Takes the client area's place (px) that arrived at `time` (s).
    void Arrive(double time, double x, double y);

    /// The change of the window's velocity (px/s) since the previous call, judged at `time` (s),
    /// at or after the last place's arrival: zero while the velocity is unknown or steady.
    TVelocity TakeChange(double time);

private:
    struct TSample {
        double Time, X, Y; // s, px
    };
    /// The velocities of one axis that the course allows, px/s.
    struct TRange {
        double Low, High;
    };
    static constexpr int kGaps = 5; // intervals between places kept for the typical one

    const TSample& Place(int i) const;
    void Recompute();
    void RangesWith(const TSample& sample, TRange& x, TRange& y) const;
    TVelocity Fit() const;
    void Take(const TVelocity& velocity);
    void Hear(double time);
    double TypicalGap() const;
    double SilenceLimit() const;
    void Stop();

    TSample FStretch[kStretchPlaces] = {}; // ring of the current course's places
    int FFirst = 0, FCount = 0;            // the oldest place's index; how many
    TRange FRangeX{}, FRangeY{};           // the velocities the course allows, px/s
    bool FBroken = false;  // the course began where the previous broke; its velocity not taken
    double FTakenAt = 0.0; // when the course's velocity was first taken, s; NaN if it was not

    double FHeard = 0.0;      // time of the last place, or of the restart, s
    double FGaps[kGaps] = {}; // the last intervals between places since the restart or stop, s
    int FGapCount = 0;        // how many of FGaps hold one (at most kGaps)
    int FGapNext = 0;         // where the next goes
    bool FSince = false;      // whether a place came since the restart or the stop
    bool FResting = false;    // silent since the stop
    double FLateness = kLeastLateness; // how late places are taken to arrive now, s

    bool FKnown = false; // whether FVelocity is known
    TVelocity FVelocity; // the window's velocity, px/s
    TVelocity FChange;   // the change since the last TakeChange, px/s
};
