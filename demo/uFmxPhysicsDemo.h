// SPDX-License-Identifier: MIT
#pragma once

#include "TTimer.h"
#include "TWindowMotion.h"
#include "uSimulationFmxCtrls.h"

#include <memory>
#include <vector>

class TControl;
class THand;
class TWindowPlace;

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
/// number of times.
///
/// Beyond the timer, the user's hand reaches in while the demo runs: Grab/MoveGrab/Release hold a
/// registered widget by a point and let it go with its velocity, and a window that is moved on the
/// screen (SetWindowPlace) jolts every body. Neither adds anything to the world or touches a body
/// until it is used: untouched, the world steps exactly as without them. The demo owns its timer,
/// its simulation and its widget list; the widgets themselves are not owned and must outlive the
/// demo (or at least its last tick). Every widget's Tag holds the handle of its body, valid while
/// this demo lives. UI thread only.
class TFmxPhysicsDemo {
public:
    /// The tick period, in milliseconds.
    static constexpr int kTimerInterval = 15;
    /// Pixels per meter along both axes: the scale every demo starts with (FScaleX, FScaleY).
    static constexpr double kPixelsPerMeter = 10.0;

    /// A stopped demo with an empty world, whose clock counts from now. Takes ownership of
    /// `timer`; `clock` is not owned and must outlive the demo.
    explicit TFmxPhysicsDemo(std::unique_ptr<TTimer> timer, const TReferenceClock& clock);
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
    /// Stopping lets go of a held widget; starting begins following the window's place afresh.
    void SetIsRunning(bool running);

    /// Picks `ctrl` up at the screen point (x, y), in pixels: from now on that point of the widget
    /// is pulled towards the hand (see THand). Only a registered widget, and only while running;
    /// returns whether the widget is held now. Any widget held before is let go.
    bool Grab(TControl& ctrl, float x, float y);
    /// Moves the hand to the screen point (x, y), in pixels, kept inside the screen area, where
    /// the walls stand. Does nothing while nothing is held.
    void MoveGrab(float x, float y);
    /// Lets the held widget go with the velocity it has. Does nothing while nothing is held.
    void Release();
    bool IsGrabbing() const;
    /// The widget held, or null.
    TControl* GetGrabbedControl() const { return FGrabbed; }

    /// From now on every tick takes the places the window's client area took on the screen from
    /// `place` (not owned; must outlive the demo or be replaced), follows the window's velocity
    /// from them (TWindowMotion) and takes its change off every dynamic body's velocity, capped at
    /// kMaxJolt; a change below the engine's sleep tolerance (0.01 m/s) is no jolt. Null stops
    /// it. Following starts afresh here and at every Start: places taken before are ignored.
    void SetWindowPlace(TWindowPlace* place);

    /// The largest change of velocity a window's move gives a body in one tick, in m/s: a window
    /// flung across the screen must not fling widgets through each other. (A window that jumps to
    /// a new place, with no places on the way, shows no velocity and gives no jolt.)
    static constexpr float kMaxJolt = 20.0f;

    /// The body that `control` follows: the handle its Tag holds since AddControl. Meaningful only
    /// while the demo that registered it lives.
    static b2Body* BodyOf(const TControl& control);

    // What a world needs to outlive the moment it was built for: a window resized, a widget gone,
    // widgets moved by someone else, time that stood still. None of it is used by a demo that is
    // only built, started, stopped and ticked.

    /// Counts the next tick's step from now: the time since the last step, stopped or not, is
    /// dropped (see TCustomSimulation::RestartClock).
    void RestartClock();

    /// Moves the screen area to a new size, in pixels, keeping everything where it shows on the
    /// screen: the world's origin moves to the new area's centre (bodies, their velocities, the
    /// hand and its target come along), the walls are rebuilt on the new edges, and a body whose
    /// centre the new area leaves out is brought back in, at rest, so that no widget is lost
    /// beyond the walls. The widgets themselves are not written until the next tick.
    void ResizeScreen(double width, double height);

    /// Forgets `ctrl`: lets go of it if held, destroys every body made for it and drops every
    /// entry of it from the list. Does nothing for a widget the demo does not know. The widget
    /// itself is not touched (it may be on its way out).
    void RemoveControl(const TControl& ctrl);

    /// Puts every registered widget's body where the widget stands and turns it as the widget is
    /// turned, at rest and awake: for widgets that someone else moved (flown, dealt) and that fall
    /// on from there.
    void PlaceBodiesAtControls();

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
    struct TScreenPoint {
        float x, y; // pixels
    };

    /// From a screen point (pixels) to the world (meters).
    b2Vec2 ScreenToWorld(double x, double y) const;
    /// From a world point (meters) to the screen (pixels), rounded to single precision.
    TScreenPoint WorldToScreen(b2Vec2 p) const;
    /// Adds the four walls of the current screen area.
    void AddWalls();
    /// From a widget's top-left point and size (pixels) to a world box.
    TWorldRect ControlRectToWorld(float ptX, float ptY, float w, float h) const;

    /// One step of the elapsed wall-clock time, then every widget to its body's place and angle.
    void TimerTick();
    /// Takes the window's change of velocity since the previous tick off every dynamic body.
    void JoltByWindowMotion();
    /// Follows the window's motion afresh from now on.
    void RestartWindowMotion();

    std::vector<TControl*> FCtrls; // not owned
    std::unique_ptr<TTimer> FTimer;
    TCustomSimulation::TPtr<TSimulationFmxCtrls> FSimCtrls;
    double FScaleX = kPixelsPerMeter; // pixels per meter
    double FScaleY = kPixelsPerMeter; // pixels per meter
    double FScreenWidth = 640.0;      // pixels
    double FScreenHeight = 480.0;     // pixels

    // The hand and the window's motion; inert until used.
    std::unique_ptr<THand> FHand; // made at the first grab; declared after the world it refers to
    TControl* FGrabbed = nullptr; // not owned
    TWindowPlace* FWindowPlace = nullptr; // not owned
    TWindowMotion FWindowMotion;
};
