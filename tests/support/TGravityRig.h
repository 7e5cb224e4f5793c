// SPDX-License-Identifier: MIT
#pragma once

#include "GravityPrivate.h"
#include "TManualClock.h"
#include "TManualTimer.h"
#include "uFmxPhysicsDemo.h"

#include <velmora/Gravity.h>

#include <QCoreApplication>

#include <cmath>
#include <memory>
#include <vector>

/// A Gravity on a manual clock and manual timers: its world ticks, and its widgets fly home, only
/// when the test says so. The rig owns the clock; the timers belong to the worlds and flights that
/// made them and are remembered, newest last.
class TGravityRig {
public:
    /// Simulated time between two ticks, in milliseconds: the worlds' own timer period.
    static constexpr int kTickMilliseconds = TFmxPhysicsDemo::kTimerInterval;

    /// A Gravity over `container`, owned by the container as usual.
    explicit TGravityRig(QWidget& container) : Gravity(new Velmora::Gravity(&container)) {
        Velmora::GravityPrivate::get(*Gravity)->setTime(
            [this] {
                auto timer = std::make_unique<TManualTimer>();
                Timers.push_back(timer.get());
                return timer;
            },
            Clock);
    }

    Velmora::GravityPrivate& Private() const { return *Velmora::GravityPrivate::get(*Gravity); }

    /// Moves the clock on by one tick and fires the newest timer (the world's, or the flight's);
    /// false if it is stopped. Events posted meanwhile are delivered.
    bool Tick() {
        Clock.AdvanceMilliseconds(kTickMilliseconds);
        const bool fired = !Timers.empty() && Timers.back()->Fire();
        QCoreApplication::processEvents();
        return fired;
    }
    /// Ticks for `seconds` of simulated time, rounded to whole ticks; false as soon as a tick runs
    /// nothing.
    bool RunFor(double seconds) {
        const long ticks = std::lround(seconds * 1000.0 / kTickMilliseconds);
        for (long i = 0; i < ticks; ++i)
            if (!Tick())
                return false;
        return true;
    }
    /// Ticks until the widgets are home (at most `maxTicks`); returns the ticks it took, or -1.
    int FlyHome(int maxTicks = 100) {
        for (int ticks = 1; ticks <= maxTicks; ++ticks) {
            Tick();
            if (Gravity->state() == Velmora::Gravity::InPlace)
                return ticks;
        }
        return -1;
    }

    TManualClock Clock;
    std::vector<TManualTimer*> Timers; // every timer made, newest last; owned by their makers
    Velmora::Gravity* Gravity;         // owned by the container
};
