// SPDX-License-Identifier: MIT
#pragma once

#include <box2d/box2d.h>

/// Holds one body of a world by a point, as a hand would, and pulls that point towards a target:
/// a mouse joint from a static ground body, a stiff spring (kFrequency, kDampingRatio) that never
/// pulls harder than kMaxForcePerWeight times the body's weight. The held body turns about the
/// held point, collides with the others and is stopped by static bodies. Letting go leaves it the
/// velocity it has, so a quick move throws it.
///
/// World units: meters, y up. The ground body is made at the first grab, so that a world nobody
/// reached into holds nothing of the hand's. Ground body and joint belong to the world and die
/// with it: the hand keeps non-owning pointers, and must be destroyed with or before its world
/// (destroying the hand itself touches nothing). UI thread only.
class THand {
public:
    /// Natural frequency of the spring between the held point and the target, in hertz.
    static constexpr float kFrequency = 5.0f;
    /// Damping ratio of that spring (1 = critical).
    static constexpr float kDampingRatio = 0.7f;
    /// The largest pull, in multiples of the held body's weight under kGravity.
    static constexpr float kMaxForcePerWeight = 1000.0f;
    /// The acceleration a body's weight is reckoned with, in m/s^2.
    static constexpr float kGravity = 10.0f;
    /// Angular damping of the held body, in 1/s: the grip's friction, without which a widget
    /// held off its centre whirls about the held point for many seconds. The body's own damping
    /// comes back when it is let go, so a thrown widget spins freely.
    static constexpr float kGripAngularDamping = 2.0f;

    /// A hand reaching into `world` (not owned).
    explicit THand(b2World& world) : FWorld(world) {}
    THand(const THand&) = delete;
    THand& operator=(const THand&) = delete;

    /// Takes `body` (a dynamic body of the world) by the world point `point` (m), which may lie
    /// anywhere; lets go of any body held before. Wakes the body.
    void Grab(b2Body& body, const b2Vec2& point);
    /// Moves the target towards which the held point is pulled (m). Does nothing while empty.
    void MoveTo(const b2Vec2& target);
    /// Lets go: the body keeps its velocity. Does nothing while empty.
    void Release();

    bool IsHolding() const { return FJoint != nullptr; }

private:
    b2World& FWorld;
    b2Body* FGround = nullptr;        // owned by the world; made at the first grab
    b2MouseJoint* FJoint = nullptr;   // owned by the world; null while the hand is empty
    float FBodyAngularDamping = 0.0f; // the held body's own, given back on release
};
