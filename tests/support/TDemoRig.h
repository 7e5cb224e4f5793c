// SPDX-License-Identifier: MIT
#pragma once

#include "TFakeControl.h"
#include "TManualClock.h"
#include "TManualTimer.h"
#include "TStartLayout.h"
#include "uFmxPhysicsDemo.h"

#include <cmath>
#include <memory>
#include <vector>

/// A demo on a manual clock and a manual timer, with plain in-memory widgets: time passes and the
/// timer fires only when the caller says so. The rig owns the clock, the demo (and through it the
/// timer) and the widgets; the demo goes first, so every widget outlives it.
///
/// The demo starts stopped, with an empty world and its default screen area: add a screen size
/// and widgets, Start the demo, then Tick.
class TDemoRig {
public:
    /// Simulated time between two ticks, in milliseconds: the demo's own timer period.
    static constexpr int kTickMilliseconds = TFmxPhysicsDemo::kTimerInterval;

    TDemoRig() {
        auto timer = std::make_unique<TManualTimer>();
        FTimer = timer.get();
        FDemo = std::make_unique<TFmxPhysicsDemo>(std::move(timer), FClock);
    }
    TDemoRig(const TDemoRig&) = delete;
    TDemoRig& operator=(const TDemoRig&) = delete;

    TManualClock& Clock() { return FClock; }
    /// The demo's timer (owned by the demo).
    TManualTimer& Timer() { return *FTimer; }
    TFmxPhysicsDemo& Demo() { return *FDemo; }
    const TFmxPhysicsDemo& Demo() const { return *FDemo; }
    /// Every widget added, in the order added.
    const std::vector<std::unique_ptr<TFakeControl>>& Widgets() const { return FWidgets; }

    /// Makes a widget at (x, y) of the given size (pixels; top-left corner, unrotated) and
    /// registers it with the demo.
    TFakeControl& AddWidget(float x, float y, float width, float height) {
        FWidgets.push_back(std::make_unique<TFakeControl>(x, y, width, height));
        FDemo->AddControl(FWidgets.back().get());
        return *FWidgets.back();
    }
    /// Adds the window's eleven widgets where they stand as it opens, in the window's order.
    void AddStartWidgets() {
        for (const auto& e : TStartLayout::kEntries)
            AddWidget(e.X, e.Y, e.Width, e.Height);
    }
    /// The window as it opens: its 800 x 600 px screen area with walls, and its eleven widgets.
    void AddStartLayout() {
        FDemo->AddScreenSize(TStartLayout::kScreenWidth, TStartLayout::kScreenHeight);
        AddStartWidgets();
    }

    /// Destroys the demo, then makes a fresh, stopped one on a new timer over the old one's screen
    /// area (with its walls) and registers every widget again where it stands: what the window
    /// does on every rebuild. What referred to the old demo or its timer is dangling afterwards.
    void Rebuild() {
        const double width = FDemo->GetScreenWidth();
        const double height = FDemo->GetScreenHeight();
        FDemo.reset();
        auto timer = std::make_unique<TManualTimer>();
        FTimer = timer.get();
        FDemo = std::make_unique<TFmxPhysicsDemo>(std::move(timer), FClock);
        FDemo->AddScreenSize(width, height);
        for (const auto& widget : FWidgets)
            FDemo->AddControl(widget.get());
    }

    /// One timer event without moving the clock; false if the demo is stopped and nothing ran.
    [[nodiscard]] bool Fire() { return FTimer->Fire(); }
    /// Moves the clock on by one timer period, then fires; false if nothing ran.
    [[nodiscard]] bool Tick() {
        FClock.AdvanceMilliseconds(kTickMilliseconds);
        return Fire();
    }
    /// Ticks for `seconds` of simulated time, rounded to whole ticks; false as soon as a tick
    /// runs nothing.
    [[nodiscard]] bool RunFor(double seconds) {
        const long ticks = std::lround(seconds * 1000.0 / kTickMilliseconds);
        for (long i = 0; i < ticks; ++i) {
            if (!Tick())
                return false;
        }
        return true;
    }

private:
    TManualClock FClock;
    std::vector<std::unique_ptr<TFakeControl>> FWidgets; // outlive the demo
    TManualTimer* FTimer = nullptr;                      // owned by the demo
    std::unique_ptr<TFmxPhysicsDemo> FDemo;
};
