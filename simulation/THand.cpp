#include "THand.h"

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
    jointDef.maxForce = kMaxForcePerWeight * body.GetMass() * kGravity;
    b2LinearStiffness(jointDef.stiffness, jointDef.damping, kFrequency, kDampingRatio, FGround,
                      &body);
    FJoint = static_cast<b2MouseJoint*>(FWorld.CreateJoint(&jointDef));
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
    FJoint->GetBodyB()->SetAngularDamping(FBodyAngularDamping);
    FWorld.DestroyJoint(FJoint);
    FJoint = nullptr;
}

b2Body* THand::GetHeldBody() const {
    return FJoint != nullptr ? FJoint->GetBodyB() : nullptr;
}

b2Vec2 THand::GetHeldPoint() const {
    return FJoint != nullptr ? FJoint->GetAnchorB() : b2Vec2(0.0f, 0.0f);
}

b2Vec2 THand::GetTarget() const {
    return FJoint != nullptr ? FJoint->GetTarget() : b2Vec2(0.0f, 0.0f);
}
