// SPDX-License-Identifier: MIT
#pragma once

#include "GravityPrivate.h"
#include "TManualClock.h"
#include "TTrackedTimer.h"
#include "uFmxPhysicsDemo.h"
#include "uFormFmxPhysics.h"

#include <velmora/Gravity.h>

#include <memory>
#include <vector>

/// A window on a manual clock whose worlds (and flights home) run on manual timers: ticks happen
/// when the test says.
class TFormFixture {
public:
    /// Simulated time between two ticks, in milliseconds: the worlds' own timer period.
    static constexpr int kTickMilliseconds = TFmxPhysicsDemo::kTimerInterval;

    TFormFixture()
        : Form(std::make_unique<TFormFmxPhysics>([this](Velmora::Gravity& gravity) {
              Velmora::GravityPrivate::get(gravity)->setTime(
                  [this] {
                      AliveWhenMade.push_back(*AliveTimers);
                      auto timer = std::make_unique<TTrackedTimer>(AliveTimers, Living);
                      Timers.push_back(timer.get());
                      return timer;
                  },
                  Clock);
          })) {}

    /// The newest timer alive: the current world's, or the flight's while the widgets fly home
    /// (earlier worlds' are gone with them).
    TTrackedTimer& Timer() { return *Living->back(); }
    /// How many timers the window has made: one for each world, and one for its first flight
    /// home. A rebuilt demo may reuse the freed demo's address, so a saved demo pointer cannot
    /// tell.
    std::size_t DemosBuilt() const { return Timers.size(); }
    /// Advances the clock by `ms` (a tick by default) and fires the current timer; false if it is
    /// stopped.
    bool Tick(int ms = kTickMilliseconds) {
        Clock.AdvanceMilliseconds(ms);
        return Timer().Fire();
    }

    TManualClock Clock;
    std::shared_ptr<int> AliveTimers = std::make_shared<int>(0);
    std::vector<TTrackedTimer*> Timers; // every timer made, latest last; not owned
    std::shared_ptr<std::vector<TTrackedTimer*>> Living =
        std::make_shared<std::vector<TTrackedTimer*>>(); // the timers alive, oldest first
    std::vector<int> AliveWhenMade;                      // timers alive as each new one was made
    std::unique_ptr<TFormFmxPhysics> Form;
};
