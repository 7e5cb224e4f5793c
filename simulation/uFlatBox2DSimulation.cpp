#include "uFlatBox2DSimulation.h"

namespace {
constexpr std::int32_t kVelocityIterations = 6;
constexpr std::int32_t kPositionIterations = 2;
constexpr float kGravityY = -10.0f; // m/s^2, down the world's y axis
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
    FWorld->Step(static_cast<float>(deltaTime), FVelocityIterations, FPositionIterations);
}

void TFlatBox2DSimulation::FinalizeSimulation() { FWorld.reset(); }

void TFlatBox2DSimulation::SetGravity(const b2Vec2& gravity) {
    FGravity = gravity;
    FWorld->SetGravity(gravity);
}
