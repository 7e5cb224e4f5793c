// SPDX-License-Identifier: MIT
#pragma once

#include "TReferenceClock.h"

#include <memory>
#include <type_traits>

/// Engine-neutral base of every simulation: it owns the time base. Each DoStep becomes one engine
/// step whose length is the wall-clock time since the previous step (or since creation). The step
/// is never clamped, split or accumulated: a long pause gives one long step.
///
/// Setting up, advancing and tearing down the engine are three hooks an engine class fills in.
/// C++ has no virtual dispatch from a constructor or destructor, so creation and destruction are
/// two-phase: Create<TSim>() constructs the object (which reads the clock into FLastTime) and only
/// then calls InitializeSimulation, dispatched to TSim; the owning pointer's deleter calls
/// FinalizeSimulation, still on the whole object, before it destroys it. Engine classes therefore
/// cannot be built or deleted any other way: their constructors take a TCreationKey only Create
/// can make, and their destructors are protected (each engine header pins both with
/// static_asserts).
///
/// Not thread-safe; everything runs on the UI thread.
class TCustomSimulation {
public:
    /// Proof that a constructor call comes from Create.
    class TCreationKey {
        friend class TCustomSimulation;
        // User-provided, so that the key is no aggregate: `TCreationKey{}` would otherwise
        // compile anywhere.
        TCreationKey() {}
    };

    /// Deleter of the owning pointer: FinalizeSimulation first, then the destructor.
    struct TDestroyer {
        void operator()(TCustomSimulation* simulation) const noexcept;
    };

    /// Sole owner of a simulation.
    template <class TSim> using TPtr = std::unique_ptr<TSim, TDestroyer>;

    /// Builds a TSim whose clock is `clock`, then runs its InitializeSimulation.
    /// The clock is not owned and must outlive the simulation.
    template <class TSim, class... TArgs>
    static TPtr<TSim> Create(const TReferenceClock& clock, TArgs&&... args) {
        static_assert(std::is_base_of_v<TCustomSimulation, TSim>, "TSim must be a simulation");
        TPtr<TSim> simulation(new TSim(TCreationKey{}, clock, std::forward<TArgs>(args)...));
        static_cast<TCustomSimulation*>(simulation.get())->InitializeSimulation();
        return simulation;
    }

    TCustomSimulation(const TCustomSimulation&) = delete;
    TCustomSimulation& operator=(const TCustomSimulation&) = delete;

    /// Makes one engine step of the wall-clock time elapsed since the previous step, in seconds.
    void DoStep();

    /// The clock's current reading in seconds: counter / frequency, both read as signed 64-bit
    /// integers and divided in double precision. Its origin is arbitrary.
    double GetRawReferenceTime() const;

    /// Reference time of the most recent step, in seconds (FLastTime).
    double GetLastTime() const { return FLastTime; }

    /// Counts the next step from now, as if a step of no time had just been made: for a world
    /// whose time stands still while nobody steps it. Touches no engine state.
    void RestartClock() { FLastTime = GetRawReferenceTime(); }

protected:
    /// Sets FLastTime to the current reference time.
    TCustomSimulation(TCreationKey, const TReferenceClock& clock);
    virtual ~TCustomSimulation() = default;

    /// Sets up the engine. Runs once, right after construction, with FLastTime already set.
    virtual void InitializeSimulation() = 0;
    /// Advances the engine by `deltaTime` seconds (zero or more while the clock is monotonic).
    virtual void StepSimulation(double deltaTime) = 0;
    /// Tears the engine down. Runs once, first thing in destruction.
    virtual void FinalizeSimulation() = 0;

    /// Reference time of the most recent step, in seconds; the time of construction before the
    /// first step.
    double FLastTime;

private:
    const TReferenceClock* FClock; // not owned
};
