// SPDX-License-Identifier: MIT
#include "uSimulationFmxCtrls.h"

namespace {
// With the box's area, this sets the body's mass: a box 2 m by 1 m (half sizes 1 and 0.5) weighs 2
// kg.
constexpr float kWidgetDensity = 1.0f; // kg/m^2

// Also maps NaN to the minimum, which std::max would pass through.
float AtLeastMinimum(float halfSize) {
    // A half size of 0 or -3 becomes 0.001; one of 0.05 stays as it is.
    return halfSize >= TSimulationFmxCtrls::kMinHalfExtent ? halfSize
                                                           : TSimulationFmxCtrls::kMinHalfExtent;
}
} // namespace

b2PolygonShape TSimulationFmxCtrls::MakeBox(float halfSizeX, float halfSizeY) {
    b2PolygonShape box;
    box.SetAsBox(AtLeastMinimum(halfSizeX), AtLeastMinimum(halfSizeY));
    return box;
}

void TSimulationFmxCtrls::AddBoundaryBox(float posX, float posY, float halfSizeX, float halfSizeY) {
    // The definition's type is left at the engine's default, a static body, which never moves.
    b2BodyDef bodyDef;
    bodyDef.position.Set(posX, posY);
    b2Body* body = World().CreateBody(&bodyDef);
    const b2PolygonShape box = MakeBox(halfSizeX, halfSizeY);
    // Density 0, since a static body takes no mass.
    body->CreateFixture(&box, 0.0f);
}

NativeUInt TSimulationFmxCtrls::AddDynamicBox(float posX, float posY, float halfSizeX,
                                              float halfSizeY, TControl* ctrl, float angle,
                                              float friction, float restitution) {
    b2BodyDef bodyDef;
    bodyDef.type = b2_dynamicBody;
    bodyDef.position.Set(posX, posY);
    bodyDef.angle = angle;
    // This engine version records user data in the definition; the body has no working setter.
    bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(ctrl);
    b2Body* body = World().CreateBody(&bodyDef);

    const b2PolygonShape box = MakeBox(halfSizeX, halfSizeY);
    b2FixtureDef fixtureDef;
    fixtureDef.shape = &box;
    // The body's mass comes from this density and the box's area once the fixture is created.
    fixtureDef.density = kWidgetDensity;
    fixtureDef.friction = friction;
    fixtureDef.restitution = restitution;
    body->CreateFixture(&fixtureDef);

    // The handle is the body's address, which BodyFromHandle turns back into a pointer; it is
    // valid only while this world holds the body.
    return reinterpret_cast<NativeUInt>(body);
}
