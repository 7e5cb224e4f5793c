// SPDX-License-Identifier: MIT
#include "uFlatBox2DSimulation.h"

namespace {
constexpr std::int32_t kVelocityIterations = 6;
constexpr std::int32_t kPositionIterations = 2;
constexpr float kGravityY = -10.0f; // m/s^2, down the world's y axis

// From a step this long on, the engine's per-step translation limit can leave a falling body
// slower than its sleep tolerance (at 200 s exactly); a factor of two to spare, in seconds.
constexpr float kSleepUntrustedStep = b2_maxTranslation / b2_linearSleepTolerance / 2.0f;
} // namespace

TFlatBox2DSimulation::TFlatBox2DSimulation(TCreationKey key, const TReferenceClock& clock)
    : TCustomSimulation(key, clock) {}

void TFlatBox2DSimulation::InitializeSimulation() {
    FVelocityIterations = kVelocityIterations;
    FPositionIterations = kPositionIterations;
    FGravity = b2Vec2(0.0f, kGravityY);
    FWorld = std::make_unique<b2World>(FGravity);
}

void TFlatBox2DSimulation::StepSimulation(double deltaTime) {
    const float timeStep = static_cast<float>(deltaTime);
    FWorld->Step(timeStep, FVelocityIterations, FPositionIterations);
    if (timeStep >= kSleepUntrustedStep)
        WakeAllBodies();
}

void TFlatBox2DSimulation::WakeAllBodies() {
    for (b2Body* body = FWorld->GetBodyList(); body != nullptr; body = body->GetNext())
        if (body->GetType() != b2_staticBody)
            body->SetAwake(true);
}

void TFlatBox2DSimulation::FinalizeSimulation() {
    FWorld.reset();
}

void TFlatBox2DSimulation::SetGravity(const b2Vec2& gravity) {
    FGravity = gravity;
    FWorld->SetGravity(gravity);
}
