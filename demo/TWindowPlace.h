// SPDX-License-Identifier: MIT
#pragma once

/// Where the window's client area lies on the screen, as the window tells it: the one thing the
/// driver asks of the window to feel it move. Screen convention: pixels, y down. Times are seconds
/// on the simulation's reference clock (TReferenceClock::GetSeconds), so that they compare with the
/// times of its steps.
class TWindowPlace {
public:
    /// A place of the client area's top-left corner, and when the program learnt of it.
    struct TPlace {
        double Time; // s, on the reference clock
        double X, Y; // px on the screen
    };

    /// The most places kept between two reads: at 144 places a second, over a fifth of a second.
    static constexpr int kCapacity = 32;

    virtual ~TWindowPlace() = default;

    /// Moves the places the window took since the previous call into `places`, oldest first, and
    /// returns how many. Where more than kCapacity came in between, only the newest kCapacity: the
    /// older ones say nothing of how the window moves now. None where the platform does not tell a
    /// window its place. Allocates nothing. One reader: what one caller takes, no other sees.
    virtual int TakePlaces(TPlace (&places)[kCapacity]) = 0;

    /// Told that the driver jolted what lies in the window by the window's change of velocity
    /// (`dx`, `dy`, px/s on the screen) at `time`: for a window that records what it felt. Does
    /// nothing by default. Allocates nothing where the window does not record.
    virtual void Felt(double time, double dx, double dy) {
        static_cast<void>(time), static_cast<void>(dx), static_cast<void>(dy);
    }
};
