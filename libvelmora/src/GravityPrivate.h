// SPDX-License-Identifier: MIT
#pragma once

#include <velmora/Gravity.h>

#include "TFlightHome.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPoint;
class TControl;
class TFmxPhysicsDemo;
class TReferenceClock;
class TTimer;

namespace Velmora {

class TGrabGesture;
class TKeptParts;
class TKeptWindow;
class TLooseWidget;
class TStage;
class TWidgetWindowPlace;

/// What Gravity does, behind its public face: the states, the loose widgets on their stage, the
/// world and the flight home. The window around the container is kept working, and put back as
/// it was, by a TKeptWindow. Tests reach it through get() to run it on manual timers and a manual
/// clock, and to look at the world.
///
/// Ownership, in declaration order, each part referring only to parts declared before it: the
/// stage (scene, proxies, embedded widgets), the kept window, the loose widgets (and the driver's
/// views of their proxies), the window's place, the world (which refers to those views), the
/// gesture (which asks for the world). The world exists while the widgets are loose and not on
/// their way home. UI thread only.
class GravityPrivate final : public QObject {
    Q_OBJECT
public:
    /// Makes a timer for a world or a flight.
    using TTimerFactory = std::function<std::unique_ptr<TTimer>()>;

    /// Behind `gravity`, over `container`; without a container, nothing ever falls.
    GravityPrivate(Gravity& gravity, QWidget* container);
    ~GravityPrivate() override;

    static GravityPrivate* get(Gravity& gravity) { return gravity.d.get(); }
    static const GravityPrivate* get(const Gravity& gravity) { return gravity.d.get(); }

    /// From now on, worlds and flights run on timers from `timers` and on `clock` (not owned; must
    /// outlive this). The defaults are QTimers and the process's steady clock.
    void setTime(TTimerFactory timers, const TReferenceClock& clock);

    void start();
    void freeze();
    void resume();
    void deal();
    void rebuild();
    void putBack();

    /// The container, or null (none given, or deleted).
    QWidget* container() const { return m_container; }
    Gravity::State state() const { return m_state; }
    bool isDisplaced() const { return m_displaced; }
    /// The widgets that fall at the next start, in body order.
    QWidgetList widgetsToFall() const;
    /// The loose widgets, in body order.
    QWidgetList looseWidgets() const;

    /// Each widget that is not the container's child is warned about and ignored.
    void setWidgets(const QWidgetList& widgets);
    /// From the next world built on. A widget that is not the container's child is warned about
    /// and ignored.
    void setBodySize(QWidget* widget, const QSizeF& size);
    bool isGrabEnabled() const { return m_grabEnabled; }
    void setGrabEnabled(bool enabled);
    bool isJoltEnabled() const { return m_joltEnabled; }
    void setJoltEnabled(bool enabled);
    Gravity::TimeMode timeMode() const { return m_timeMode; }
    void setTimeMode(Gravity::TimeMode mode) { m_timeMode = mode; }

    /// The current world, or null (in place, or on the way home).
    TFmxPhysicsDemo* demo() const { return m_demo.get(); }
    /// The loose widget record of `widget`, or null.
    TLooseWidget* looseOf(const QWidget* widget) const;
    /// The scene and view, or null while nothing is loose.
    TStage* stage() const { return m_stage.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Takes the widgets that fall out of their places; warns, as `call`, if none would.
    void loosen(const char* call);
    void takeOutWidgets(const QWidgetList& falling);
    void makeGesture();
    /// The loose widgets' controls, in body order.
    std::vector<TControl*> controls() const;
    /// The window's place, made at the first need.
    TWidgetWindowPlace& windowPlace();
    /// Gives each loose widget's body the size set for it, or its own.
    void applyBodySizes();
    /// Takes the widgets out if they are in place, ends a flight, lets `placeWidgets` move them,
    /// and builds a fresh world from where they stand, frozen.
    void rebuildFrozen(const char* call, const std::function<void()>& placeWidgets);
    void buildWorld();
    void run();
    void beginFlight();
    void flightTick();
    void finishReturn();
    void returnAll();
    void containerDestroyed();
    void widgetDestroyed(QObject* widget);
    /// Lets go of a loose widget the program gave another parent.
    void letGoOf(QWidget& widget);
    /// Lets go of a loose widget, deleted or (if `reparented`) the program's now.
    void forgetLoose(std::vector<std::unique_ptr<TLooseWidget>>::iterator it, bool reparented);
    void afterTick();
    void updateDisplaced(bool queued);
    void setState(Gravity::State state, bool queued = false);
    /// The clock's reading, in seconds.
    double now() const;
    /// Where dealt rows start: below whatever stays along the container's top edge, in pixels.
    int dealTop() const;
    TControl* controlAt(const QPoint& viewportPoint) const;
    QSizeF bodySizeOf(const QWidget* widget) const;
    /// Whether `widget` is a child of the container, in its place or loose.
    bool isContainersChild(const QWidget* widget) const;
    /// Whether `widget` is a child of the container or one of what falls from it.
    bool isContainersWidget(const QWidget* widget) const;

    Gravity& q;
    QPointer<QWidget> m_container;
    bool m_containerDying = false;
    TTimerFactory m_timers;
    const TReferenceClock* m_clock; // not owned

    QList<QPointer<QWidget>> m_chosen; // setWidgets; empty: every visible child
    std::vector<std::pair<QPointer<QWidget>, QSizeF>> m_bodySizes;
    bool m_grabEnabled = true;
    bool m_joltEnabled = true;
    Gravity::TimeMode m_timeMode = Gravity::RunningTime;

    Gravity::State m_state = Gravity::InPlace;
    bool m_displaced = false;

    // While loose. In this order: each refers to what is declared before it.
    QPointer<QWidget> m_fallingParent; // the container, or the widget inside it they fell from
    std::unique_ptr<TStage> m_stage;
    std::unique_ptr<TKeptWindow> m_keptWindow;
    std::unique_ptr<TKeptParts> m_keptParts; // where the parent keeps its children itself
    std::vector<std::unique_ptr<TLooseWidget>> m_loose; // body order
    std::unique_ptr<TWidgetWindowPlace> m_windowPlace;
    std::unique_ptr<TFmxPhysicsDemo> m_demo;
    std::unique_ptr<TGrabGesture> m_gesture;
    TFlightHome m_flight;
    std::unique_ptr<TTimer> m_flightTimer;   // made at the first flight, kept for the next
    std::vector<TFlightHome::THome> m_homes; // the flight's, each tick: kept, not reallocated
};

} // namespace Velmora
