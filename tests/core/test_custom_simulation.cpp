// SPDX-License-Identifier: MIT
#include "TManualClock.h"
#include "uCustomSimulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An engine that records every hook call and what it saw.
class TRecordingSimulation final : public TCustomSimulation {
public:
    // Logs its own construction, so the tests can check where each hook falls relative to
    // construction and destruction.
    TRecordingSimulation(TCreationKey key, const TReferenceClock& clock,
                         std::vector<std::string>& log)
        : TCustomSimulation(key, clock), FLog(log) {
        FLog.push_back("constructed");
    }
    // Stays -1 until InitializeSimulation runs; then holds the base's FLastTime as that hook saw
    // it.
    double LastTimeSeenByInitialize = -1.0;
    // Each deltaTime passed to StepSimulation, in call order.
    std::vector<double> Steps;

protected:
    // Protected, so an engine is freed through the TPtr that Create returns; this log entry lets
    // the tests check that finalize comes first.
    ~TRecordingSimulation() override { FLog.push_back("destroyed"); }

    void InitializeSimulation() override {
        LastTimeSeenByInitialize = FLastTime;
        FLog.push_back("initialize");
    }
    void StepSimulation(double deltaTime) override { Steps.push_back(deltaTime); }
    void FinalizeSimulation() override { FLog.push_back("finalize"); }

private:
    // Refers to the fixture's log, which outlives each engine because every engine is a local of a
    // test body.
    std::vector<std::string>& FLog;
};

class CustomSimulationTest : public ::testing::Test {
protected:
    TCustomSimulation::TPtr<TRecordingSimulation> Make() {
        return TCustomSimulation::Create<TRecordingSimulation>(clock, log);
    }
    TManualClock clock;
    std::vector<std::string> log;
};

TEST_F(CustomSimulationTest, HooksRunOnTheEngineClassInOrder) {
    auto sim = Make();
    EXPECT_EQ(log, (std::vector<std::string>{"constructed", "initialize"}));
    sim.reset();
    EXPECT_EQ(log,
              (std::vector<std::string>{"constructed", "initialize", "finalize", "destroyed"}));
}

TEST_F(CustomSimulationTest, InitializeSeesTheTimeOfConstruction) {
    // The manual clock counts µs here: a counter of 2'500'000 is expected to read as 2.5 s.
    clock.SetCounter(2'500'000);
    auto sim = Make();
    EXPECT_DOUBLE_EQ(sim->LastTimeSeenByInitialize, 2.5);
}

TEST_F(CustomSimulationTest, FirstStepCoversTheWholeTimeSinceCreation) {
    auto sim = Make();
    clock.AdvanceSeconds(4.0);
    sim->DoStep();
    ASSERT_EQ(sim->Steps.size(), 1u);
    EXPECT_DOUBLE_EQ(sim->Steps[0], 4.0);
}

TEST_F(CustomSimulationTest, StepsAreTheElapsedTimeUnclampedAndUnsplit) {
    auto sim = Make();
    // Zero-length steps, an hour and a microsecond: each must reach StepSimulation as it is,
    // neither skipped, clamped nor split.
    const std::vector<double> advances = {0.015, 0.0, 0.0, 3600.0, 0.000001};
    for (double a : advances) {
        clock.AdvanceSeconds(a);
        sim->DoStep();
    }
    ASSERT_EQ(sim->Steps.size(), advances.size());
    for (size_t i = 0; i < advances.size(); ++i)
        EXPECT_NEAR(sim->Steps[i], advances[i], 1e-9) << "step " << i;
}

TEST_F(CustomSimulationTest, RawReferenceTimeIsCounterOverFrequency) {
    auto sim = Make();
    clock.SetCounter(123'456'789);
    EXPECT_DOUBLE_EQ(sim->GetRawReferenceTime(), 123.456789);
}

TEST_F(CustomSimulationTest, FreeingAnEmptyReferenceDoesNothing) {
    // A default-made destroyer given null must neither fail nor call any hook.
    TCustomSimulation::TDestroyer{}(nullptr);
    EXPECT_TRUE(log.empty());
}

} // namespace
