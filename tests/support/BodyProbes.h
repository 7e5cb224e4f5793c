// SPDX-License-Identifier: MIT
#pragma once

// Small read-only probes of Box2D bodies and of the widgets bound to them, for tests and
// benchmarks. None of them changes the world; all handles are owned by their world.

#include "uFmxPhysicsDemo.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

/// The body `control` follows (see TFmxPhysicsDemo::BodyOf), non-const so that a test may place it.
inline b2Body* BodyOf(const TControl& control) {
    return TFmxPhysicsDemo::BodyOf(control);
}

/// Half extents of an axis-aligned box fixture, in meters: the largest |x| and |y| of its vertices.
inline b2Vec2 HalfExtents(const b2Fixture& fixture) {
    const auto& box = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    b2Vec2 half(0, 0);
    for (int i = 0; i < box.m_count; ++i) {
        half.x = std::max(half.x, std::abs(box.m_vertices[i].x));
        half.y = std::max(half.y, std::abs(box.m_vertices[i].y));
    }
    return half;
}

/// Half extents of a body's first (in this program its only) box fixture, in meters.
inline b2Vec2 HalfExtents(const b2Body& body) {
    return HalfExtents(*body.GetFixtureList());
}

/// The user data a body carries (a widget's address, or 0 for a wall). This engine version reads
/// it only through a non-const body, hence the cast; nothing is written.
inline std::uintptr_t UserData(const b2Body& body) {
    return const_cast<b2Body&>(body).GetUserData().pointer;
}

/// The world's bodies in the order they were made (the engine lists the newest first).
inline std::vector<const b2Body*> BodiesOldestFirst(const b2World& world) {
    std::vector<const b2Body*> bodies;
    for (const b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext())
        bodies.push_back(b);
    std::reverse(bodies.begin(), bodies.end());
    return bodies;
}

/// Whether a body's position, angle and velocities are all finite numbers.
inline bool IsFinite(const b2Body& b) {
    return std::isfinite(b.GetPosition().x) && std::isfinite(b.GetPosition().y) &&
           std::isfinite(b.GetAngle()) && std::isfinite(b.GetLinearVelocity().x) &&
           std::isfinite(b.GetLinearVelocity().y) && std::isfinite(b.GetAngularVelocity());
}

/// How many bodies of the world are of `type`.
inline int BodiesOfType(const b2World& world, b2BodyType type) {
    const std::vector<const b2Body*> bodies = BodiesOldestFirst(world);
    return static_cast<int>(std::count_if(
        bodies.begin(), bodies.end(), [type](const b2Body* b) { return b->GetType() == type; }));
}

/// How many dynamic bodies of the world are awake.
inline int AwakeBodies(const b2World& world) {
    int awake = 0;
    for (const b2Body* b = world.GetBodyList(); b != nullptr; b = b->GetNext())
        awake += b->GetType() == b2_dynamicBody && b->IsAwake();
    return awake;
}
