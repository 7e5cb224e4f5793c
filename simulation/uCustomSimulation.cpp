// SPDX-License-Identifier: MIT
#include "uCustomSimulation.h"

void TCustomSimulation::TDestroyer::operator()(TCustomSimulation* simulation) const noexcept {
    if (simulation == nullptr)
        return;
    // Runs while the whole object still exists, so the engine class's override is the one called.
    simulation->FinalizeSimulation();
    delete simulation;
}

TCustomSimulation::TCustomSimulation(TCreationKey, const TReferenceClock& clock)
    : FLastTime(0.0), FClock(&clock) {
    // Read in the body, once FClock is set: the first step counts from here.
    FLastTime = GetRawReferenceTime();
}

void TCustomSimulation::DoStep() {
    const double t = GetRawReferenceTime();
    // Readings of 10.000 and then 10.016 give a step of 0.016 s.
    const double deltaTime = t - FLastTime;
    FLastTime = t;
    StepSimulation(deltaTime);
}

double TCustomSimulation::GetRawReferenceTime() const {
    return FClock->GetSeconds();
}
