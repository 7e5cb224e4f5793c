#pragma once

#include "../simulation/uSimulationFmxCtrls.h"
#include "TTimer.h"

#include <memory>
#include <vector>

class TControl;

/// Binds on-screen widgets to the bodies of one physics world and runs the timer that moves them.
///
/// Two coordinate systems meet here, and only here:
///   screen: pixels, y down, origin at the top-left corner of the screen area;
///   world:  meters, y up,   origin at the centre of the screen area.
/// One meter is FScaleX pixels along x and FScaleY pixels along y. A body's angle (radians,
/// counter-clockwise) and its widget's rotation (degrees, clockwise) are related by
/// RotationAngle = -angle * 180 / pi.
///
/// Calling order: constructor, AddScreenSize once, AddControl per widget, then Start/Stop any
/// number of times. The demo owns its timer, its simulation and its widget list; the widgets
/// themselves are not owned and must outlive the demo (or at least its last tick). Every widget's
/// Tag holds the handle of its body, valid while this demo lives. UI thread only.
class TFmxPhysicsDemo {
public:
    /// The tick period, in milliseconds.
    static constexpr int kTimerInterval = 15;

    /// A stopped demo with an empty world, whose clock counts from now. Takes ownership of
    /// `timer`; `clock` is not owned and must outlive the demo.
    explicit TFmxPhysicsDemo(std::unique_ptr<TTimer> timer,
                             const TReferenceClock& clock = TSteadyClock::Instance());
    /// Stops the timer, then frees the list, the world with all its bodies, and the timer.
    ~TFmxPhysicsDemo();

    TFmxPhysicsDemo(const TFmxPhysicsDemo&) = delete;
    TFmxPhysicsDemo& operator=(const TFmxPhysicsDemo&) = delete;

    /// Sets the screen area (pixels) and adds its four 1-m walls, whose inner faces lie on the
    /// area's edges. Each call adds four more walls.
    void AddScreenSize(double width, double height);

    /// Registers `ctrl` (not owned) as a dynamic box placed where it stands, upright, and keeps the
    /// body's handle in its Tag. A widget registered twice gets a second body and follows that one.
    void AddControl(TControl* ctrl);

    void Start() { SetIsRunning(true); }
    void Stop() { SetIsRunning(false); }
    /// Running means the timer is enabled.
    bool GetIsRunning() const;
    /// Touches the timer only when the state changes; never touches the simulation's clock.
    void SetIsRunning(bool running);

    /// The body that `control` follows: the handle its Tag holds since AddControl. Meaningful only
    /// while the demo that registered it lives.
    static b2Body* BodyOf(const TControl& control);

    /// Read-only view of the world, for inspection.
    const TSimulationFmxCtrls& GetSimulation() const { return *FSimCtrls; }
    /// The registered widgets, in registration order.
    const std::vector<TControl*>& GetControls() const { return FCtrls; }
    double GetScreenWidth() const { return FScreenWidth; }
    double GetScreenHeight() const { return FScreenHeight; }

private:
    struct TWorldRect {
        float posX, posY;           // centre, meters
        float halfSizeX, halfSizeY; // meters
    };

    /// From a widget's top-left point and size (pixels) to a world box.
    TWorldRect ControlRectToWorld(float ptX, float ptY, float w, float h) const;

    /// One step of the elapsed wall-clock time, then every widget to its body's place and angle.
    void TimerTick();

    std::vector<TControl*> FCtrls; // not owned
    std::unique_ptr<TTimer> FTimer;
    TCustomSimulation::TPtr<TSimulationFmxCtrls> FSimCtrls;
    double FScaleX = 10.0;        // pixels per meter
    double FScaleY = 10.0;        // pixels per meter
    double FScreenWidth = 640.0;  // pixels
    double FScreenHeight = 480.0; // pixels
};
