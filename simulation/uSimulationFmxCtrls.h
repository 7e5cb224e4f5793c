// SPDX-License-Identifier: MIT
#pragma once

#include "uFlatBox2DSimulation.h"

#include <cstdint>
#include <type_traits>

class TControl;

/// Handle of one body of the current world (its b2Body* as an integer). Meaningful only while the
/// world that made it lives.
using NativeUInt = std::uintptr_t;

/// The body a handle names; the one place that turns a handle back into a pointer. The body is
/// owned by its world, and the pointer dangles once that world is gone.
inline b2Body* BodyFromHandle(NativeUInt handle) {
    return reinterpret_cast<b2Body*>(handle);
}

/// The two kinds of body the program uses: static boxes as walls, and dynamic boxes bound to
/// widgets. Geometry is in meters and radians; a position is the box's centre, which is also the
/// body's origin.
class TSimulationFmxCtrls : public TFlatBox2DSimulation {
public:
    /// The smallest half extent a box gets, in meters. A widget or screen area of zero width or
    /// height would otherwise make a box of zero area, which the engine cannot give a mass to (it
    /// aborts) and cannot collide properly. Every real widget is far above it: at the driver's
    /// 10 px per meter, a widget 1 px wide has a half extent of 0.05 m.
    static constexpr float kMinHalfExtent = 0.001f;

    using TFlatBox2DSimulation::TFlatBox2DSimulation;

    /// Adds a static axis-aligned box (a wall) centred at (posX, posY) with the given half sizes,
    /// density 0 and the engine's default friction and restitution.
    void AddBoundaryBox(float posX, float posY, float halfSizeX, float halfSizeY);

    /// Adds a dynamic box of density 1 centred at (posX, posY), turned by `angle` radians
    /// (counter-clockwise), with the given friction and restitution. The body's user data is
    /// `ctrl` (not owned; may be null). Returns the body's handle.
    NativeUInt AddDynamicBox(float posX, float posY, float halfSizeX, float halfSizeY,
                             TControl* ctrl, float angle, float friction, float restitution);

protected:
    /// Only the owning pointer of TCustomSimulation destroys a simulation.
    ~TSimulationFmxCtrls() override = default;

private:
    /// The box shape of every body; the one place that keeps its area above zero.
    static b2PolygonShape MakeBox(float halfSizeX, float halfSizeY);
};

static_assert(!std::is_constructible_v<TSimulationFmxCtrls, TCustomSimulation::TCreationKey,
                                       const TReferenceClock&>,
              "a simulation is built through TCustomSimulation::Create only");
static_assert(!std::is_destructible_v<TSimulationFmxCtrls>,
              "a simulation is destroyed through its owning pointer only");
