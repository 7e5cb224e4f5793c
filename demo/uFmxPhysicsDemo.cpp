// SPDX-License-Identifier: MIT
#include "uFmxPhysicsDemo.h"

#include "TControl.h"
#include "THand.h"
#include "TWindowPlace.h"
#include "uFmxControlHelper.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kWallHalfThickness = 0.5; // meters
constexpr float kWidgetFriction = 0.7f;
constexpr float kWidgetRestitution = 0.5f;

// Where a widget's centre lies along one axis, in pixels: its top-left corner plus half its size.
// Turning a widget about its centre does not move it.
double CentreOf(float position, float size) {
    return static_cast<double>(position) + static_cast<double>(size) / 2;
}

// A body's angle (radians, counter-clockwise in the world) as a widget's rotation (degrees,
// clockwise on the screen), and back.
float RotationOf(float angle) {
    return static_cast<float>(-static_cast<double>(angle) * 180.0 / kPi);
}
float AngleOf(float rotation) {
    return static_cast<float>(-static_cast<double>(rotation) * kPi / 180.0);
}
} // namespace

TFmxPhysicsDemo::TFmxPhysicsDemo(std::unique_ptr<TTimer> timer, const TReferenceClock& clock)
    : FTimer(std::move(timer)) {
    FTimer->SetEnabled(false);
    FTimer->SetInterval(kTimerInterval);
    FTimer->SetOnTimer([this] { TimerTick(); });
    FSimCtrls = TCustomSimulation::Create<TSimulationFmxCtrls>(clock);
}

TFmxPhysicsDemo::~TFmxPhysicsDemo() {
    Stop();
    FCtrls.clear();
    FHand.reset();
    FSimCtrls.reset();
    FTimer.reset();
}

bool TFmxPhysicsDemo::GetIsRunning() const {
    return FTimer->GetEnabled();
}

void TFmxPhysicsDemo::SetIsRunning(bool running) {
    if (running == GetIsRunning())
        return;
    if (running)
        RestartWindowMotion();
    else
        Release();
    FTimer->SetEnabled(running);
}

void TFmxPhysicsDemo::AddScreenSize(double width, double height) {
    FScreenWidth = width;
    FScreenHeight = height;
    AddWalls();
}

void TFmxPhysicsDemo::AddWalls() {
    const double hx = FScreenWidth / FScaleX / 2;
    const double hy = FScreenHeight / FScaleY / 2;
    const double t = kWallHalfThickness;
    const auto f = [](double v) { return static_cast<float>(v); };
    FSimCtrls->AddBoundaryBox(f(0), f(-hy - t), f(hx + t), f(t)); // floor
    FSimCtrls->AddBoundaryBox(f(0), f(hy + t), f(hx + t), f(t));  // ceiling
    FSimCtrls->AddBoundaryBox(f(-hx - t), f(0), f(t), f(hy));     // left
    FSimCtrls->AddBoundaryBox(f(hx + t), f(0), f(t), f(hy));      // right
}

b2Vec2 TFmxPhysicsDemo::ScreenToWorld(double x, double y) const {
    const double posX = (x - FScreenWidth / 2) / FScaleX;
    const double posY = (FScreenHeight / 2 - y) / FScaleY;
    return {static_cast<float>(posX), static_cast<float>(posY)};
}

TFmxPhysicsDemo::TScreenPoint TFmxPhysicsDemo::WorldToScreen(b2Vec2 p) const {
    return {static_cast<float>(p.x * FScaleX + FScreenWidth / 2),
            static_cast<float>(FScreenHeight / 2 - p.y * FScaleY)};
}

TFmxPhysicsDemo::TWorldRect TFmxPhysicsDemo::ControlRectToWorld(float ptX, float ptY, float w,
                                                                float h) const {
    const double halfSizeX = w / FScaleX / 2;
    const double halfSizeY = h / FScaleY / 2;
    const float cx = static_cast<float>(CentreOf(ptX, w));
    const float cy = static_cast<float>(CentreOf(ptY, h));
    const b2Vec2 centre = ScreenToWorld(cx, cy);
    return {centre.x, centre.y, static_cast<float>(halfSizeX), static_cast<float>(halfSizeY)};
}

b2Body* TFmxPhysicsDemo::BodyOf(const TControl& control) {
    return BodyFromHandle(static_cast<NativeUInt>(control.GetTag()));
}

void TFmxPhysicsDemo::AddControl(TControl* ctrl) {
    FCtrls.push_back(ctrl);
    const float w = ctrl->GetWidth();
    const float h = ctrl->GetHeight();
    const TWorldRect r = ControlRectToWorld(ctrl->GetPositionX(), ctrl->GetPositionY(), w, h);
    const NativeUInt body = FSimCtrls->AddDynamicBox(r.posX, r.posY, r.halfSizeX, r.halfSizeY, ctrl,
                                                     0.0f, kWidgetFriction, kWidgetRestitution);
    ctrl->SetTag(static_cast<std::intptr_t>(body));
}

void TFmxPhysicsDemo::TimerTick() {
    FSimCtrls->DoStep();
    JoltByWindowMotion();
    for (TControl* c : FCtrls) {
        const b2Body* body = BodyOf(*c);
        const TScreenPoint centre = WorldToScreen(body->GetPosition());
        c->SetPositionX(centre.x - c->GetWidth() / 2);
        c->SetPositionY(centre.y - c->GetHeight() / 2);
        SetRotation(*c, RotationOf(body->GetAngle()));
    }
}

bool TFmxPhysicsDemo::Grab(TControl& ctrl, float x, float y) {
    Release();
    const bool registered = std::find(FCtrls.begin(), FCtrls.end(), &ctrl) != FCtrls.end();
    if (!GetIsRunning() || !registered || !std::isfinite(x) || !std::isfinite(y))
        return false;
    if (!FHand)
        FHand = std::make_unique<THand>(FSimCtrls->World());
    FHand->Grab(*BodyOf(ctrl), ScreenToWorld(x, y));
    FGrabbed = &ctrl;
    return true;
}

void TFmxPhysicsDemo::MoveGrab(float x, float y) {
    if (!IsGrabbing() || !std::isfinite(x) || !std::isfinite(y))
        return;
    // The pointer may leave the window; the hand stays within the walls.
    const double insideX = std::clamp(static_cast<double>(x), 0.0, std::max(FScreenWidth, 0.0));
    const double insideY = std::clamp(static_cast<double>(y), 0.0, std::max(FScreenHeight, 0.0));
    FHand->MoveTo(ScreenToWorld(insideX, insideY));
}

void TFmxPhysicsDemo::Release() {
    if (FHand)
        FHand->Release();
    FGrabbed = nullptr;
}

bool TFmxPhysicsDemo::IsGrabbing() const {
    return FHand && FHand->IsHolding();
}

void TFmxPhysicsDemo::SetWindowPlace(TWindowPlace* place) {
    FWindowPlace = place;
    RestartWindowMotion();
}

void TFmxPhysicsDemo::RestartWindowMotion() {
    FWindowMotion.Restart(FSimCtrls->GetRawReferenceTime());
}

void TFmxPhysicsDemo::JoltByWindowMotion() {
    if (FWindowPlace == nullptr)
        return;
    TWindowPlace::TPlace places[TWindowPlace::kCapacity];
    const int count = std::clamp(FWindowPlace->TakePlaces(places), 0, TWindowPlace::kCapacity);
    for (int i = 0; i < count; ++i)
        FWindowMotion.Arrive(places[i].Time, places[i].X, places[i].Y);
    const TWindowMotion::TVelocity change = FWindowMotion.TakeChange(FSimCtrls->GetLastTime());
    // What lies in the window keeps its velocity on the screen while the window's changes: in
    // the window's frame, which the world is, it loses the window's change.
    double joltX = change.X / FScaleX;
    double joltY = -change.Y / FScaleY;
    const double length = std::hypot(joltX, joltY);
    // Below the speed at which the engine lets a body sleep, a change would wake a scene at rest
    // for nothing.
    if (!std::isfinite(length) || length < b2_linearSleepTolerance)
        return;
    if (length > kMaxJolt) {
        joltX *= kMaxJolt / length;
        joltY *= kMaxJolt / length;
    }
    FWindowPlace->Felt(FSimCtrls->GetLastTime(), change.X, change.Y);
    const b2Vec2 jolt(static_cast<float>(joltX), static_cast<float>(joltY));
    for (b2Body* body = FSimCtrls->World().GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() != b2_dynamicBody)
            continue;
        body->SetLinearVelocity(body->GetLinearVelocity() - jolt);
        body->SetAwake(true);
    }
}

void TFmxPhysicsDemo::RestartClock() {
    FSimCtrls->RestartClock();
}

void TFmxPhysicsDemo::ResizeScreen(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height))
        return;
    b2World& world = FSimCtrls->World();
    // Screen x = world x * scale + width / 2 before and after: every body moves by half the change.
    const double shiftX = (width - FScreenWidth) / FScaleX / 2;
    const double shiftY = (FScreenHeight - height) / FScaleY / 2;
    world.ShiftOrigin(b2Vec2(static_cast<float>(shiftX), static_cast<float>(shiftY)));
    // The walls are the static bodies with a shape; the hand's ground has none.
    for (b2Body* body = world.GetBodyList(); body != nullptr;) {
        b2Body* next = body->GetNext();
        if (body->GetType() == b2_staticBody && body->GetFixtureList() != nullptr)
            world.DestroyBody(body);
        body = next;
    }
    FScreenWidth = width;
    FScreenHeight = height;
    AddWalls();

    const double hx = std::max(width, 0.0) / FScaleX / 2;
    const double hy = std::max(height, 0.0) / FScaleY / 2;
    for (TControl* c : FCtrls) {
        b2Body* body = BodyOf(*c);
        const b2Vec2 p = body->GetPosition();
        if (std::abs(p.x) <= hx && std::abs(p.y) <= hy)
            continue;
        // Just inside the walls by the body's half size, or at the centre if it is wider.
        const b2AABB box = body->GetFixtureList()->GetAABB(0);
        const double halfX = std::min(static_cast<double>(box.GetExtents().x), hx);
        const double halfY = std::min(static_cast<double>(box.GetExtents().y), hy);
        const b2Vec2 inside(static_cast<float>(std::clamp<double>(p.x, -hx + halfX, hx - halfX)),
                            static_cast<float>(std::clamp<double>(p.y, -hy + halfY, hy - halfY)));
        body->SetTransform(inside, body->GetAngle());
        body->SetLinearVelocity(b2Vec2(0, 0));
        body->SetAngularVelocity(0);
        body->SetAwake(true);
    }
}

void TFmxPhysicsDemo::RemoveControl(const TControl& ctrl) {
    const auto entry = std::find(FCtrls.begin(), FCtrls.end(), &ctrl);
    if (entry == FCtrls.end())
        return;
    if (FGrabbed == &ctrl)
        Release();
    // Every body made for it, also one a second registration left behind. The hand has let go
    // first: destroying a body destroys its joints, which the hand would otherwise still hold.
    const auto address = reinterpret_cast<std::uintptr_t>(&ctrl);
    b2World& world = FSimCtrls->World();
    for (b2Body* body = world.GetBodyList(); body != nullptr;) {
        b2Body* next = body->GetNext();
        if (body->GetUserData().pointer == address)
            world.DestroyBody(body);
        body = next;
    }
    FCtrls.erase(std::remove(FCtrls.begin(), FCtrls.end(), &ctrl), FCtrls.end());
}

void TFmxPhysicsDemo::PlaceBodiesAtControls() {
    for (TControl* c : FCtrls) {
        const double cx = CentreOf(c->GetPositionX(), c->GetWidth());
        const double cy = CentreOf(c->GetPositionY(), c->GetHeight());
        b2Body* body = BodyOf(*c);
        body->SetTransform(ScreenToWorld(cx, cy), AngleOf(c->GetRotationAngle()));
        body->SetLinearVelocity(b2Vec2(0, 0));
        body->SetAngularVelocity(0);
        body->SetAwake(true);
    }
}
