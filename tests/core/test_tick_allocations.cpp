// SPDX-License-Identifier: MIT
#include "BodyProbes.h"
#include "TDemoRig.h"
#include "TManualWindowPlace.h"
#include "TNamedCase.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

// A tick makes one engine step and writes the widgets back; it must create nothing of its own.
// This executable replaces the global operator new to count calls while a test asks it to.
// Box2D takes its memory through b2Alloc (malloc), not operator new, so what is counted here is
// this program's own allocations only.

namespace {
bool gCounting = false;
std::size_t gAllocations = 0;

void* Allocate(std::size_t size) {
    if (gCounting)
        ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    if (gCounting)
        ++gAllocations;
    const auto align = static_cast<std::size_t>(alignment);
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* p = std::aligned_alloc(align, rounded == 0 ? align : rounded))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

// Counts the allocations made while alive.
class TAllocationCount {
public:
    TAllocationCount() {
        gAllocations = 0;
        gCounting = true;
    }
    ~TAllocationCount() { gCounting = false; }
    std::size_t Get() const { return gAllocations; }
};

volatile int gSink = 0;

TEST(AllocationCounter, SeesAnAllocation) {
    TAllocationCount count;
    std::vector<int> v(1000, 7);
    gSink = v[10];
    EXPECT_GE(count.Get(), 1u);
}

struct TSceneCase : TNamedCase<TSceneCase> {
    double RunBeforeSeconds; // simulated time before counting
    bool Shaken = false;     // the window shaken while counting, two places between two ticks
};

class TickAllocations : public ::testing::TestWithParam<TSceneCase> {};

TEST_P(TickAllocations, NoneOverAHundredTicks) {
    TDemoRig rig;
    TManualWindowPlace place(rig.Clock());
    rig.AddStartLayout();
    rig.Demo().SetWindowPlace(&place);
    rig.Demo().Start();
    // A demo that stopped running would tick nothing, and allocate nothing: every fire must tick.
    ASSERT_TRUE(rig.RunFor(GetParam().RunBeforeSeconds));

    std::size_t allocations = 0;
    {
        TAllocationCount count;
        for (int i = 0; i < 100; ++i) {
            if (GetParam().Shaken) {
                // Turning every fifth tick: straight stretches, changes of course, jolts.
                const double dx = (i / 5) % 2 ? -4 : 4;
                for (int k = 0; k < 2; ++k) {
                    rig.Clock().AdvanceMilliseconds(7);
                    place.MoveBy(dx, 1);
                }
                rig.Clock().AdvanceMilliseconds(1);
                ASSERT_TRUE(rig.Fire()) << "tick " << i;
            } else {
                ASSERT_TRUE(rig.Tick()) << "tick " << i;
            }
        }
        allocations = count.Get();
    }
    EXPECT_EQ(allocations, 0u);
    if (GetParam().Shaken) {
        EXPECT_GT(AwakeBodies(rig.Demo().GetSimulation().World()), 0) << "the shake jolted nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(, TickAllocations,
                         ::testing::Values(TSceneCase{"Settled", 60.0}, TSceneCase{"Falling", 0.0},
                                           TSceneCase{"SettledAndShaken", 60.0, true}),
                         CaseName);

} // namespace
