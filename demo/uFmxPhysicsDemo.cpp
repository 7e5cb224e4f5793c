#include "uFmxPhysicsDemo.h"

#include "TControl.h"
#include "uFmxControlHelper.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kWallHalfThickness = 0.5; // meters
constexpr float kWidgetFriction = 0.7f;
constexpr float kWidgetRestitution = 0.5f;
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
    FSimCtrls.reset();
    FTimer.reset();
}

bool TFmxPhysicsDemo::GetIsRunning() const {
    return FTimer->GetEnabled();
}

void TFmxPhysicsDemo::SetIsRunning(bool running) {
    if (running != GetIsRunning())
        FTimer->SetEnabled(running);
}

void TFmxPhysicsDemo::AddScreenSize(double width, double height) {
    FScreenWidth = width;
    FScreenHeight = height;
    const double hx = width / FScaleX / 2;
    const double hy = height / FScaleY / 2;
    const double t = kWallHalfThickness;
    const auto f = [](double v) { return static_cast<float>(v); };
    FSimCtrls->AddBoundaryBox(f(0), f(-hy - t), f(hx + t), f(t)); // floor
    FSimCtrls->AddBoundaryBox(f(0), f(hy + t), f(hx + t), f(t));  // ceiling
    FSimCtrls->AddBoundaryBox(f(-hx - t), f(0), f(t), f(hy));     // left
    FSimCtrls->AddBoundaryBox(f(hx + t), f(0), f(t), f(hy));      // right
}

TFmxPhysicsDemo::TWorldRect TFmxPhysicsDemo::ControlRectToWorld(float ptX, float ptY, float w,
                                                                float h) const {
    const double halfSizeX = w / FScaleX / 2;
    const double halfSizeY = h / FScaleY / 2;
    const float cx = static_cast<float>(static_cast<double>(ptX) + static_cast<double>(w) / 2);
    const float cy = static_cast<float>(static_cast<double>(ptY) + static_cast<double>(h) / 2);
    const double posX = (cx - FScreenWidth / 2) / FScaleX;
    const double posY = (FScreenHeight / 2 - cy) / FScaleY;
    return {static_cast<float>(posX), static_cast<float>(posY), static_cast<float>(halfSizeX),
            static_cast<float>(halfSizeY)};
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
    for (TControl* c : FCtrls) {
        const b2Body* body = BodyOf(*c);
        const b2Vec2 p = body->GetPosition();
        const float a = body->GetAngle();
        const float sx = static_cast<float>(p.x * FScaleX + FScreenWidth / 2);
        const float sy = static_cast<float>(FScreenHeight / 2 - p.y * FScaleY);
        c->SetPositionX(sx - c->GetWidth() / 2);
        c->SetPositionY(sy - c->GetHeight() / 2);
        SetRotation(*c, static_cast<float>(-static_cast<double>(a) * 180.0 / kPi));
    }
}
