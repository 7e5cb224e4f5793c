// SPDX-License-Identifier: MIT
#pragma once

#include "uCustomSimulation.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <type_traits>

/// One Box2D world, gravity (0, -10) m/s^2, stepped with 6 velocity and 2 position iterations.
///
/// The world exists from the end of Create to the start of destruction, and owns every body and
/// fixture made in it: destroying the simulation destroys them all, and any b2Body* kept elsewhere
/// dangles from then on.
class TFlatBox2DSimulation : public TCustomSimulation {
public:
    TFlatBox2DSimulation(TCreationKey key, const TReferenceClock& clock);

    /// Gravity in meters per second squared.
    b2Vec2 GetGravity() const { return FGravity; }
    /// Stores the gravity and hands it to the world.
    void SetGravity(const b2Vec2& gravity);

    /// The world, for creating bodies in it and reading them back. Owned by this simulation.
    b2World& World() { return *FWorld; }
    const b2World& World() const { return *FWorld; }

    std::int32_t GetVelocityIterations() const { return FVelocityIterations; }
    /// Takes effect at the next step.
    void SetVelocityIterations(std::int32_t iterations) { FVelocityIterations = iterations; }
    std::int32_t GetPositionIterations() const { return FPositionIterations; }
    /// Takes effect at the next step.
    void SetPositionIterations(std::int32_t iterations) { FPositionIterations = iterations; }

protected:
    /// Only the owning pointer of TCustomSimulation destroys a simulation.
    ~TFlatBox2DSimulation() override = default;

    void InitializeSimulation() override;
    /// One world step of `deltaTime` seconds, rounded to single precision.
    ///
    /// The engine puts a body to sleep once its speed has stayed under a tolerance (0.01 m/s) for
    /// half a second; one step that long is enough. But it also limits every body to 2 m per
    /// step, so a falling body leaves a step of 200 s or more crawling, and would fall asleep in
    /// mid-air for good. After a step of 100 s or more the sleep verdict is not trusted: every
    /// body is woken, and ordinary steps decide again (a resting body is back asleep half a
    /// second later). Shorter steps are left exactly as the engine makes them.
    void StepSimulation(double deltaTime) override;
    void FinalizeSimulation() override;

private:
    void WakeAllBodies();

    std::int32_t FPositionIterations = 0;
    std::int32_t FVelocityIterations = 0;
    b2Vec2 FGravity{0.0f, 0.0f};
    std::unique_ptr<b2World> FWorld;
};

// Made only by TCustomSimulation::Create, destroyed only by its owning pointer.
static_assert(!std::is_aggregate_v<TCustomSimulation::TCreationKey> &&
                  !std::is_default_constructible_v<TCustomSimulation::TCreationKey>,
              "only TCustomSimulation may make a creation key");
static_assert(!std::is_constructible_v<TFlatBox2DSimulation, TCustomSimulation::TCreationKey,
                                       const TReferenceClock&>,
              "a simulation is built through TCustomSimulation::Create only");
static_assert(!std::is_destructible_v<TFlatBox2DSimulation>,
              "a simulation is destroyed through its owning pointer only");
