// SPDX-License-Identifier: MIT
#include "THand.h"

// Any earlier body is let go first, so its own angular damping comes back and its joint is gone
// before the new joint is made.
void THand::Grab(b2Body& body, const b2Vec2& point) {
    Release();
    if (FGround == nullptr) {
        const b2BodyDef groundDef; // static, at the origin, without fixtures: it touches nothing
        FGround = FWorld.CreateBody(&groundDef);
    }
    b2MouseJointDef jointDef;
    jointDef.bodyA = FGround;
    jointDef.bodyB = &body;
    jointDef.target = point;
    // A 2 kg body, for example, is pulled with at most 1000 * 2 * 10 = 20000 N.
    jointDef.maxForce = kMaxForcePerWeight * body.GetMass() * kGravity;
    b2LinearStiffness(jointDef.stiffness, jointDef.damping, kFrequency, kDampingRatio, FGround,
                      &body);
    FJoint = static_cast<b2MouseJoint*>(FWorld.CreateJoint(&jointDef));
    // Kept before the grip's damping replaces it, so that Release can give it back.
    FBodyAngularDamping = body.GetAngularDamping();
    body.SetAngularDamping(kGripAngularDamping);
    body.SetAwake(true);
}

void THand::MoveTo(const b2Vec2& target) {
    if (FJoint != nullptr)
        FJoint->SetTarget(target); // wakes the body when the target moves
}

void THand::Release() {
    if (FJoint == nullptr)
        return;
    // Read through body B while the joint still exists, since destroying it drops the only link to
    // the held body.
    FJoint->GetBodyB()->SetAngularDamping(FBodyAngularDamping);
    FWorld.DestroyJoint(FJoint);
    FJoint = nullptr;
}
