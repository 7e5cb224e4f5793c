#pragma once

/// Follows the window's place on the screen from tick to tick and tells how much the window's
/// velocity changed since the previous tick: the jolt that what lies in the window feels. A window
/// at rest or moving at a steady speed gives none; starting, stopping and shaking it do.
///
/// Screen convention: pixels and seconds, y down. Samples whose time does not advance, or whose
/// numbers are not finite, are ignored.
class TWindowMotion {
public:
    /// A velocity or a change of velocity, in pixels per second.
    struct TVelocity {
        double X = 0.0;
        double Y = 0.0;
    };

    /// Forgets every sample: the next sample is a first place again, and the one after it a first
    /// velocity, neither of which jolts.
    void Restart() { FSamples = 0; }

    /// Takes the client area's place (px) at `time` (s) and returns the change of the window's
    /// velocity since the previous sample (px/s): zero until two velocities are known.
    TVelocity Sample(double time, double x, double y);

private:
    int FSamples = 0; // places taken since the last restart, counted up to 2
    double FTime = 0.0;
    double FX = 0.0, FY = 0.0; // the last place, px
    TVelocity FVelocity;       // the last velocity, px/s
};
