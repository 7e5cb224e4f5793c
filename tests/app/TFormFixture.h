#pragma once

#include "TManualClock.h"
#include "TTrackedTimer.h"
#include "uFormFmxPhysics.h"

#include <memory>
#include <vector>

/// A window on a manual clock whose demos run on manual timers: ticks happen when the test says.
class TFormFixture {
public:
    TFormFixture()
        : Form(std::make_unique<TFormFmxPhysics>(
              [this] {
                  AliveWhenMade.push_back(*AliveTimers);
                  auto timer = std::make_unique<TTrackedTimer>(AliveTimers);
                  Timers.push_back(timer.get());
                  return timer;
              },
              Clock)) {}

    /// The timer of the current demo (earlier ones are gone with their demos).
    TTrackedTimer& Timer() { return *Timers.back(); }
    /// How many demos the window has built so far: each makes one timer. A rebuilt demo may
    /// reuse the freed demo's address, so a saved demo pointer cannot tell.
    std::size_t DemosBuilt() const { return Timers.size(); }
    /// Advances the clock by `ms` and fires the current timer; false if it is stopped.
    bool Tick(int ms = 15) {
        Clock.AdvanceMilliseconds(ms);
        return Timer().Fire();
    }

    TManualClock Clock;
    std::shared_ptr<int> AliveTimers = std::make_shared<int>(0);
    std::vector<TTrackedTimer*> Timers; // every timer made, latest last; not owned
    std::vector<int> AliveWhenMade;     // timers alive as each new one was made
    std::unique_ptr<TFormFmxPhysics> Form;
};
