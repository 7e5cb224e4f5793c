#pragma once

/// Follows the window's motion on the screen from the places it takes, each timed by when it
/// arrived, and tells how much the window's velocity changed: the jolt that what lies in the window
/// feels. A window at rest or moving at a steady speed gives none, however its places fall between
/// the ticks; starting, stopping, turning back and shaking it do.
///
/// How the velocity is found. The places since the window last changed its course form a straight
/// stretch: one velocity explains all of them, each place known to kPlaceTolerance (places are
/// whole pixels) and each arrival up to kLateness late (a tick or a frame may delay it). The
/// window's velocity is the stretch's least-squares velocity, taken once the stretch holds three
/// places over at least kMinSpan, and kept for as long as the stretch allows it, give or take
/// kSmallestChange; so a steady move changes nothing. A place that no velocity of the stretch
/// explains comes after a change of course and starts a new stretch; a stretch broken again before
/// its velocity was taken belongs to a window that keeps changing its course, and its places with
/// the new one give the velocity. A sharp start, stop or reversal thus becomes one change, known
/// kMinSpan or three places after it.
///
/// A window that stops sends no more places. Between two places, as between any two ticks, a
/// silence says nothing; it means a stop once it lasts kSilenceFactor times the shorter of the last
/// two intervals between places, and at least kMinSilence. A window that starts again after a stop
/// begins a new stretch: its velocity is measured from its new places only, not over the rest.
///
/// Screen convention: pixels and seconds, y down. A place whose numbers are not finite, or which
/// does not come after the previous one (or after the restart), is ignored. Allocates nothing.
class TWindowMotion {
public:
    /// A velocity or a change of velocity, in pixels per second.
    struct TVelocity {
        double X = 0.0;
        double Y = 0.0;
    };

    /// How far a place may lie off the window's straight path, px: half a whole pixel.
    static constexpr double kPlaceTolerance = 0.5;
    /// How late a place may arrive after the window took it, s.
    static constexpr double kLateness = 0.004;
    /// How long a stretch must last before its velocity is taken, s: over a shorter one a pixel
    /// is too much of the way for whole-pixel places to tell the velocity.
    static constexpr double kMinSpan = 0.05;
    /// How far a velocity may lie outside what its stretch allows before it is taken afresh,
    /// px/s: a stretch of whole-pixel places pins its velocity down only to about a pixel over its
    /// length, and an estimate that drifts within that must not jolt.
    static constexpr double kSmallestChange = 10.0;
    /// A silence longer than this many of the recent intervals between places is a stop.
    static constexpr double kSilenceFactor = 2.5;
    /// The shortest silence that is a stop, s.
    static constexpr double kMinSilence = 0.05;
    /// The most places a stretch keeps, the newest.
    static constexpr int kStretchPlaces = 32;

    /// Forgets all motion at `time` (s): places up to then are ignored, and the window's velocity
    /// is unknown until its places or its silence tell it, which is no change.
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
    /// The velocities of one axis that the stretch allows, px/s.
    struct TRange {
        double Low, High;
    };

    const TSample& Place(int i) const;
    /// Widens the stretch's ranges to all velocities, then narrows them by every pair of places.
    void Recompute();
    /// The ranges of the stretch with `sample` added: empty (Low > High) if no velocity explains
    /// it.
    void RangesWith(const TSample& sample, TRange& x, TRange& y) const;
    /// The stretch's least-squares velocity.
    TVelocity Fit() const;
    /// The window's velocity is `velocity` from now on.
    void Take(const TVelocity& velocity);
    double SilenceLimit() const;
    void Stop();

    TSample FStretch[kStretchPlaces] = {}; // ring of the straight stretch's places
    int FFirst = 0, FCount = 0;            // the oldest place's index; how many
    TRange FRangeX{}, FRangeY{};           // the velocities the stretch allows, px/s
    bool FBroken = false; // the stretch began where the previous broke; its velocity not taken

    double FHeard = 0.0;    // time of the last place, or of the restart, s
    double FRecent[3] = {}; // arrival times of the last places since the restart or the stop, s
    int FRecentCount = 0;
    bool FResting = false; // silent since the stop

    bool FKnown = false; // whether FVelocity is known
    TVelocity FVelocity; // the window's velocity, px/s
    TVelocity FChange;   // the change since the last TakeChange, px/s
};
