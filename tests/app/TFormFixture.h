#pragma once

#include "BodyProbes.h"
#include "TManualClock.h"
#include "TManualTimer.h"
#include "TProxyControl.h"
#include "uFmxPhysicsDemo.h"
#include "uFormFmxPhysics.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <vector>

/// A manual timer that also tells a shared counter how many timers are alive, so that a test can
/// see the window free its demo.
class TTrackedTimer final : public TTimer {
public:
    explicit TTrackedTimer(std::shared_ptr<int> alive) : FAlive(std::move(alive)) { ++*FAlive; }
    ~TTrackedTimer() override { --*FAlive; }

    int GetInterval() const override { return FTimer.GetInterval(); }
    void SetInterval(int milliseconds) override { FTimer.SetInterval(milliseconds); }
    bool GetEnabled() const override { return FTimer.GetEnabled(); }
    void SetEnabled(bool enabled) override { FTimer.SetEnabled(enabled); }
    void SetOnTimer(std::function<void()> handler) override {
        FTimer.SetOnTimer(std::move(handler));
    }
    /// Calls the handler as the event loop would: only while enabled.
    bool Fire() { return FTimer.Fire(); }

private:
    TManualTimer FTimer;
    std::shared_ptr<int> FAlive;
};

/// A window on a manual clock whose demos run on manual timers: ticks happen when the test says.
class TFormFixture {
public:
    TFormFixture()
        : Form(std::make_unique<TFormFmxPhysics>(
              [this] {
                  AliveWhenMade.push_back(*AliveTimers);
                  auto timer = std::make_unique<TTrackedTimer>(AliveTimers);
                  Timers.push_back(timer.get());
                  return timer;
              },
              Clock)) {}

    /// The timer of the current demo (earlier ones are gone with their demos).
    TTrackedTimer& Timer() { return *Timers.back(); }
    /// How many demos the window has built so far: each makes one timer. A rebuilt demo may
    /// reuse the freed demo's address, so a saved demo pointer cannot tell.
    std::size_t DemosBuilt() const { return Timers.size(); }
    /// Advances the clock by `ms` and fires the current timer; false if it is stopped.
    bool Tick(int ms = 15) {
        Clock.AdvanceMilliseconds(ms);
        return Timer().Fire();
    }

    TManualClock Clock;
    std::shared_ptr<int> AliveTimers = std::make_shared<int>(0);
    std::vector<TTrackedTimer*> Timers; // every timer made, latest last; not owned
    std::vector<int> AliveWhenMade;     // timers alive as each new one was made
    std::unique_ptr<TFormFmxPhysics> Form;
};

/// The adapter of the physics widget called `name`.
inline TProxyControl* ControlNamed(const TFormFmxPhysics& form, const QString& name) {
    for (TControl* control : form.GetControls()) {
        auto* adapter = static_cast<TProxyControl*>(control);
        if (adapter->Proxy().objectName() == name)
            return adapter;
    }
    return nullptr;
}

/// Where a widget's centre lies in a world over a screen area of the given size (meters).
inline b2Vec2 WorldCentreOf(const TControl& c, double screenWidth, double screenHeight) {
    const double cx = c.GetPositionX() + c.GetWidth() / 2.0;
    const double cy = c.GetPositionY() + c.GetHeight() / 2.0;
    return b2Vec2(static_cast<float>((cx - screenWidth / 2) / 10),
                  static_cast<float>((screenHeight / 2 - cy) / 10));
}

/// Where the point `local` of an embedded widget (or of a child of one) shows in the view's
/// viewport, turned as it is: where mouse events for it must go, since a scene takes none directly.
inline QPoint ViewportPointOf(const QGraphicsView& view, QWidget& widget, const QPointF& local) {
    QWidget* window = widget.window();
    const QPointF inWindow = widget.mapTo(window, local);
    return view.mapFromScene(window->graphicsProxyWidget()->mapToScene(inWindow));
}

/// Fails the running test function on any warning Qt logs: a robust window logs none. The one
/// exception is the offscreen platform's own limit: a combo box raises its list's window before
/// showing it, which that platform cannot do and says so.
inline void FailOnAnyWarning() {
    QTest::failOnWarning(QRegularExpression("^(?!This plugin does not support raise\\(\\)$)"));
}
