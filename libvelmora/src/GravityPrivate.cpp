// SPDX-License-Identifier: MIT
#include "GravityPrivate.h"

#include "ItselfAndInside.h"
#include "TCachedProxyWidget.h"
#include "TGrabGesture.h"
#include "TKeptParts.h"
#include "TKeptWindow.h"
#include "TLooseWidget.h"
#include "TObservedTimer.h"
#include "TPlaceholder.h"
#include "TProxyControl.h"
#include "TQtTimer.h"
#include "TSelections.h"
#include "TStage.h"
#include "TSteadyClock.h"
#include "TWidgetWindowPlace.h"
#include "WhatFalls.h"
#include "uFmxPhysicsDemo.h"
#include "uResetLayout.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsView>

#include <algorithm>

namespace Velmora {

namespace {

/// The container's child widgets, bottom of the stacking order first.
QWidgetList ChildWidgets(const QWidget& container) {
    QWidgetList children;
    // children() holds every QObject child, layouts and timers included; only widgets are kept, in
    // that list's order, which raise and lower rearrange, so bottom of the stacking order comes
    // first.
    for (QObject* child : container.children())
        if (child->isWidgetType())
            children.append(static_cast<QWidget*>(child));
    return children;
}

/// A widget chosen to fall from `container` that may: its part, shown.
bool MayFall(const QWidget& widget, const QWidget& container) {
    return IsPart(widget, container) && widget.isVisibleTo(&container);
}

/// The child of `container` that is `widget` or holds it, or null where `widget` is the container.
QWidget* HolderIn(const QWidget& container, QWidget& widget) {
    QWidget* w = &widget;
    // Climbs until the parent is the container. For the container itself, or for a widget outside
    // it, the climb runs past the top and yields null.
    while (w && w->parentWidget() != &container)
        w = w->parentWidget();
    return w;
}

/// Emits `signal` with `value` now, or from the event loop if `queued`: the world's and the
/// flight's timers are not to be answered from, since whoever answers may rebuild, delete or start
/// anew.
template <typename T>
void Emit(Gravity& gravity, void (Gravity::*signal)(T), T value, bool queued) {
    // invokeMethod with &gravity as the context drops the call if the Gravity is deleted before
    // the event loop gets to it, so the captured reference is never used dangling.
    if (queued)
        QMetaObject::invokeMethod(
            &gravity, [&gravity, signal, value] { emit(gravity.*signal)(value); },
            Qt::QueuedConnection);
    else
        emit(gravity.*signal)(value);
}

} // namespace

// By default a fresh Qt timer per request and the process's steady clock; setTime replaces both.
GravityPrivate::GravityPrivate(Gravity& gravity, QWidget* container)
    : q(gravity), m_container(container), m_timers([] { return std::make_unique<TQtTimer>(); }),
      m_clock(&TSteadyClock::Instance()) {
    // Emitted before the container deletes its children: the last moment everything is whole.
    if (container)
        connect(container, &QObject::destroyed, this, [this] { containerDestroyed(); });
}

GravityPrivate::~GravityPrivate() {
    // When the container is dying its children go with it, so nothing is put back; otherwise loose
    // widgets return at once, with no flight.
    if (!m_containerDying && m_state != Gravity::InPlace)
        returnAll();
}

void GravityPrivate::setTime(TTimerFactory timers, const TReferenceClock& clock) {
    m_timers = std::move(timers);
    m_clock = &clock;
    // The next flight makes its timer from the new factory. The window place was timed on the old
    // clock; windowPlace() makes a new one when a world or setJoltEnabled next needs it.
    m_flightTimer.reset();
    // Timed on the new clock from now on.
    if (m_demo)
        m_demo->SetWindowPlace(nullptr);
    m_windowPlace.reset();
}

double GravityPrivate::now() const {
    return m_clock->GetSeconds();
}

// --- What falls ---------------------------------------------------------------------------

void GravityPrivate::setWidgets(const QWidgetList& widgets) {
    // Each call replaces the whole choice. Duplicates are kept here and dropped by widgetsToFall.
    m_chosen.clear();
    for (QWidget* w : widgets) {
        if (isContainersChild(w))
            m_chosen.append(w);
        else
            qWarning().nospace() << "Velmora::Gravity::setWidgets: " << w
                                 << " is not a child of the container; ignored";
    }
}

bool GravityPrivate::isContainersChild(const QWidget* widget) const {
    // A loose widget counts whatever its parent is now, because it is found among m_loose.
    return widget && m_container && (widget->parentWidget() == m_container || looseOf(widget));
}

bool GravityPrivate::isContainersWidget(const QWidget* widget) const {
    return isContainersChild(widget) ||
           (widget && m_container && widget->parentWidget() == &FallingParentOf(*m_container));
}

QWidgetList GravityPrivate::widgetsToFall() const {
    QWidgetList widgets;
    if (!m_container)
        return widgets;
    if (m_chosen.isEmpty())
        return PartsOf(FallingParentOf(*m_container));
    for (const QPointer<QWidget>& w : m_chosen)
        if (w && MayFall(*w, *m_container) && !widgets.contains(w))
            widgets.append(w);
    return widgets;
}

QWidgetList GravityPrivate::looseWidgets() const {
    QWidgetList widgets;
    for (const auto& loose : m_loose)
        if (loose->widget())
            widgets.append(loose->widget());
    return widgets;
}

TLooseWidget* GravityPrivate::looseOf(const QWidget* widget) const {
    for (const auto& loose : m_loose)
        if (widget && loose->widget() == widget)
            return loose.get();
    return nullptr;
}

void GravityPrivate::setBodySize(QWidget* widget, const QSizeF& size) {
    if (!isContainersWidget(widget)) {
        qWarning().nospace() << "Velmora::Gravity::setBodySize: " << widget
                             << " is not a child of the container; ignored";
        return;
    }
    // Drops this widget's entry together with any entry whose widget now reads null, so at most
    // one entry per widget remains.
    m_bodySizes.erase(std::remove_if(m_bodySizes.begin(), m_bodySizes.end(),
                                     [widget](const auto& entry) {
                                         return !entry.first || entry.first == widget;
                                     }),
                      m_bodySizes.end());
    // An empty size only removes. bodySizeOf then returns an empty size, which means the widget's
    // own.
    if (widget && !size.isEmpty())
        m_bodySizes.emplace_back(widget, size);
}

QSizeF GravityPrivate::bodySizeOf(const QWidget* widget) const {
    for (const auto& entry : m_bodySizes)
        if (entry.first == widget)
            return entry.second;
    return {};
}

// --- The operations -----------------------------------------------------------------------

void GravityPrivate::start() {
    switch (m_state) {
    case Gravity::Falling:
        return;
    case Gravity::InPlace:
        // loosen warns and leaves m_loose empty when nothing falls; the early return keeps the
        // state InPlace and emits nothing.
        loosen("start");
        if (m_loose.empty())
            return;
        buildWorld();
        break;
    case Gravity::Returning:
        // From where they are on the way, turned as they are.
        Q_ASSERT(m_flightTimer);
        m_flightTimer->SetEnabled(false);
        applyBodySizes();
        buildWorld();
        m_demo->PlaceBodiesAtControls();
        break;
    case Gravity::Frozen:
        // The frozen world still exists, so it only has to run.
        break;
    }
    run();
}

void GravityPrivate::run() {
    Q_ASSERT(m_demo);
    // RunningTime drops the time spent frozen or in place; WallClockTime keeps it, so the first
    // step covers the whole gap.
    if (m_timeMode == Gravity::RunningTime)
        m_demo->RestartClock();
    m_demo->Start();
    // The state changes before started is emitted, so handlers already see Falling.
    setState(Gravity::Falling);
    emit q.started();
}

void GravityPrivate::freeze() {
    if (m_state != Gravity::Falling)
        return;
    // Only the timer stops; the world and its bodies stay for resume or putBack.
    m_demo->Stop();
    setState(Gravity::Frozen);
    emit q.frozen();
}

void GravityPrivate::resume() {
    if (m_state == Gravity::Frozen)
        run();
}

void GravityPrivate::rebuild() {
    // No placing: the new world is built from where the widgets stand.
    rebuildFrozen("rebuild", [] {});
}

void GravityPrivate::deal() {
    rebuildFrozen("deal", [this] {
        if (m_demo)
            m_demo->Stop();
        std::vector<TControl*> controls = this->controls();
        // The seed comes from the clock's counter, so separate deals normally give different
        // orders.
        ShuffleControls(controls, static_cast<std::uint64_t>(m_clock->GetCounter()));
        LayOutInRows(controls, static_cast<float>(dealTop()),
                     static_cast<float>(m_container->width()));
    });
}

void GravityPrivate::rebuildFrozen(const char* call, const std::function<void()>& placeWidgets) {
    // Kept because loosen and setState change m_state, and the frozen signal depends on where this
    // started.
    const Gravity::State before = m_state;
    if (before == Gravity::InPlace) {
        loosen(call);
        if (m_loose.empty())
            return;
    } else if (before == Gravity::Returning) {
        Q_ASSERT(m_flightTimer);
        m_flightTimer->SetEnabled(false);
    }
    // Body sizes first, then the widgets are placed, then the world is built from those places, so
    // the bodies match what is shown.
    applyBodySizes();
    placeWidgets();
    buildWorld();
    setState(Gravity::Frozen);
    // Not queued: this runs from a direct call, not from a timer tick.
    updateDisplaced(false);
    // frozen only when a running world was stopped; InPlace or Returning to Frozen emits
    // stateChanged alone.
    if (before == Gravity::Falling)
        emit q.frozen();
}

int GravityPrivate::dealTop() const {
    // What stays along the top: the container's other children, and what does not fall from the
    // widget the loose ones came from.
    QWidgetList staying;
    for (QWidget* w : ChildWidgets(*m_container))
        if (!(m_fallingParent && (w == m_fallingParent || w->isAncestorOf(m_fallingParent))))
            staying.append(w);
    // When the parts fall from a deeper widget, its non-falling children, a tool bar say, can also
    // stand along the top.
    if (m_fallingParent && m_fallingParent != m_container)
        staying.append(ChildWidgets(*m_fallingParent));
    int top = 0;
    for (QWidget* w : staying) {
        // Loose widgets, the library's own widgets, hidden ones and non-parts never push the rows
        // down.
        if (looseOf(w) || IsVelmorasOwn(*w) || !w->isVisibleTo(m_container) ||
            !IsPart(*w, *w->parentWidget()))
            continue;
        const QPoint at = w->parentWidget()->mapTo(m_container, w->pos());
        // Only widgets reaching the top edge (y <= 0 in container coordinates) count, and top
        // becomes the lowest bottom among them. Example: a tool bar at y 0, 30 px high, gives 30;
        // a label at y 40 is ignored.
        if (at.y() <= 0)
            top = std::max(top, at.y() + w->height());
    }
    return top;
}

void GravityPrivate::putBack() {
    if (m_state != Gravity::Falling && m_state != Gravity::Frozen)
        return;
    // Read before setState changes it.
    const bool wasFalling = m_state == Gravity::Falling;
    // Destroying the world stops its timer; the flight then moves the controls from where they
    // stand.
    m_demo.reset();
    beginFlight();
    setState(Gravity::Returning);
    // The world stopped, just as freeze would have reported.
    if (wasFalling)
        emit q.frozen();
}

// --- Taking the widgets out ---------------------------------------------------------------

void GravityPrivate::loosen(const char* call) {
    if (!m_container)
        return;
    const QWidgetList falling = widgetsToFall();
    if (falling.isEmpty()) {
        const QString why = m_chosen.isEmpty()
                                ? WhyNothingFalls(*m_container)
                                : QStringLiteral("none of the widgets given to setWidgets() is "
                                                 "shown in it");
        qWarning().nospace() << "Velmora::Gravity::" << call << ": nothing falls from "
                             << m_container.data() << ": " << qUtf8Printable(why);
        return;
    }
    // The first widget's parent is taken as the one they fall from; takeOutWidgets scans only its
    // children.
    QWidget& parent = *falling.first()->parentWidget();
    m_fallingParent = &parent;
    // Saved before any widget moves and restored once all are out.
    const TSelections selections(falling);
    m_keptWindow = std::make_unique<TKeptWindow>(*m_container, parent, falling);
    m_stage = std::make_unique<TStage>(*m_container, HolderIn(*m_container, parent));
    m_keptParts = TKeptParts::makeFor(parent);
    takeOutWidgets(falling);
    if (m_keptParts)
        m_keptParts->tookOut();
    m_keptWindow->keepWorking(*m_stage, m_loose);
    // The container filter catches Resize, so the stage and the world follow the container's size.
    m_container->installEventFilter(this);
    if (m_grabEnabled)
        makeGesture();
    selections.restore();
}

void GravityPrivate::takeOutWidgets(const QWidgetList& falling) {
    // One slot per falling widget, filled by its index in `falling` (body order) while the scan
    // runs in stacking order.
    m_loose.resize(static_cast<std::size_t>(falling.size()));
    // Made in stacking order, so that the scene draws them as their parent did; kept in body
    // order.
    for (QWidget* w : ChildWidgets(*m_fallingParent)) {
        const qsizetype index = falling.indexOf(w);
        if (index < 0)
            continue;
        m_loose[static_cast<std::size_t>(index)] = std::make_unique<TLooseWidget>(
            *w, *m_container, m_stage->scene(), bodySizeOf(w), m_keptParts.get());
        // destroyed covers deletion; the filter covers ParentChange, handled by letGoOf.
        connect(w, &QObject::destroyed, this, &GravityPrivate::widgetDestroyed);
        // A new parent given by the program is heard of here.
        w->installEventFilter(this);
    }
}

void GravityPrivate::makeGesture() {
    if (!m_stage || !m_stage->view())
        return;
    // Both lambdas read m_demo and m_loose at the moment of use, since worlds are rebuilt under
    // the gesture.
    m_gesture = std::make_unique<TGrabGesture>(
        *m_stage->view(), [this] { return m_demo.get(); },
        [this](const QPoint& point) { return controlAt(point); });
}

std::vector<TControl*> GravityPrivate::controls() const {
    std::vector<TControl*> controls;
    for (const auto& loose : m_loose)
        controls.push_back(loose->control());
    return controls;
}

void GravityPrivate::applyBodySizes() {
    for (const auto& loose : m_loose)
        loose->setBodySize(bodySizeOf(loose->widget()));
}

// --- The world ----------------------------------------------------------------------------

void GravityPrivate::buildWorld() {
    // The old world, with its timer, goes before the new one is made.
    m_demo.reset();
    auto timer = std::make_unique<TObservedTimer>(m_timers(), [this] { afterTick(); });
    m_demo = std::make_unique<TFmxPhysicsDemo>(std::move(timer), *m_clock);
    // The screen area is the container's size in pixels, and the controls are registered in
    // m_loose order, which is body order.
    m_demo->AddScreenSize(m_container->width(), m_container->height());
    if (m_joltEnabled)
        m_demo->SetWindowPlace(&windowPlace());
    for (TControl* c : controls())
        m_demo->AddControl(c);
}

TWidgetWindowPlace& GravityPrivate::windowPlace() {
    // Made once and kept across worlds; setTime drops it.
    if (!m_windowPlace)
        m_windowPlace = std::make_unique<TWidgetWindowPlace>(*m_container, *m_clock);
    return *m_windowPlace;
}

void GravityPrivate::afterTick() {
    // Queued, because this runs from the world's timer.
    updateDisplaced(true);
}

void GravityPrivate::setGrabEnabled(bool enabled) {
    if (enabled == m_grabEnabled)
        return;
    m_grabEnabled = enabled;
    if (!enabled) {
        // Dropping the gesture and releasing the held widget lets it fall on.
        m_gesture.reset();
        if (m_demo)
            m_demo->Release();
    } else {
        // makeGesture does nothing before any stage exists; loosen makes the gesture later when
        // grabbing is on.
        makeGesture();
    }
    emit q.grabEnabledChanged(enabled);
}

void GravityPrivate::setJoltEnabled(bool enabled) {
    if (enabled == m_joltEnabled)
        return;
    m_joltEnabled = enabled;
    // Applies to the current world at once; later worlds read m_joltEnabled in buildWorld.
    if (m_demo)
        m_demo->SetWindowPlace(enabled ? &windowPlace() : nullptr);
    emit q.joltEnabledChanged(enabled);
}

TControl* GravityPrivate::controlAt(const QPoint& viewportPoint) const {
    if (!m_stage || !m_stage->view())
        return nullptr;
    // Topmost first: an open list or menu over a widget is not that widget.
    const QList<QGraphicsItem*> items = m_stage->view()->items(viewportPoint);
    // Only the topmost item is compared, so a popup over a proxy gives null rather than the widget
    // under it.
    if (items.isEmpty())
        return nullptr;
    for (const auto& loose : m_loose)
        if (loose->proxy() == items.first())
            return loose->control();
    return nullptr;
}

// --- Home again ---------------------------------------------------------------------------

void GravityPrivate::beginFlight() {
    // The flight starts from where the controls stand now.
    m_flight.Begin(now(), controls());
    if (!m_flightTimer) {
        // Made once and reused by later flights; it ticks at the world's interval.
        m_flightTimer = m_timers();
        m_flightTimer->SetInterval(TFmxPhysicsDemo::kTimerInterval);
        m_flightTimer->SetOnTimer([this] { flightTick(); });
    }
    m_flightTimer->SetEnabled(true);
}

void GravityPrivate::flightTick() {
    // Ignores a tick that arrives after start or returnAll has moved the state on.
    if (m_state != Gravity::Returning)
        return;
    // The flight's widgets are the loose ones in order (a widget deleted meanwhile leaves both),
    // so each one's match is looked for from just after the last: a tick passes each widget once.
    m_homes.clear();
    std::size_t next = 0;
    for (const TControl* c : m_flight.Controls()) {
        for (std::size_t k = 0; k < m_loose.size(); ++k) {
            // A rotating search from just after the last match. Example: loose A, B, C and flight
            // A, C: A is found at 0 and next becomes 1; C is sought from 1, B fails, then C at 2.
            const std::size_t i = (next + k) % m_loose.size();
            if (m_loose[i]->control() == c) {
                const QRect home = m_loose[i]->home();
                m_homes.push_back({static_cast<double>(home.x()), static_cast<double>(home.y())});
                next = i + 1;
                break;
            }
        }
    }
    // Step reports when the flight is over; the homes are read each tick, so a home moved by a
    // resize is followed.
    const bool over = m_flight.Step(now(), m_homes);
    updateDisplaced(true);
    if (over)
        finishReturn();
}

void GravityPrivate::finishReturn() {
    // stateChanged is queued before putBackFinished, so it arrives first.
    m_flightTimer->SetEnabled(false);
    returnAll();
    // From the flight's timer: whoever answers may rebuild, delete or start anew, out of it.
    setState(Gravity::InPlace, true);
    QMetaObject::invokeMethod(&q, &Gravity::putBackFinished, Qt::QueuedConnection);
}

void GravityPrivate::returnAll() {
    // Also reached from the destructor while Falling or Frozen, with no flight running.
    if (m_flightTimer)
        m_flightTimer->SetEnabled(false);
    // The loose widgets' selections are saved before any of them moves back.
    const TSelections selections(looseWidgets());
    if (m_stage && m_keptWindow)
        m_keptWindow->releaseFocus(*m_stage);
    m_gesture.reset();
    m_demo.reset();
    if (m_container)
        m_container->removeEventFilter(this);
    if (m_keptParts)
        m_keptParts->beforePutBack();
    for (const auto& loose : m_loose) {
        if (QWidget* w = loose->widget()) {
            // The filter and the connection go before loose->putBack reparents the widget, so that
            // move is never taken for a new parent given by the program and let go.
            disconnect(w, &QObject::destroyed, this, &GravityPrivate::widgetDestroyed);
            w->removeEventFilter(this);
        }
        loose->putBack();
    }
    // Only after every widget is back in its parent; cameBack and the tab order follow.
    m_loose.clear();
    if (m_keptParts)
        m_keptParts->cameBack();
    m_flight = TFlightHome();
    m_stage.reset();
    if (m_keptWindow)
        m_keptWindow->restore();
    m_keptWindow.reset();
    if (m_keptParts)
        m_keptParts->tabOrderBack();
    m_keptParts.reset();
    m_fallingParent = nullptr;
    selections.restore();
    // Set directly; no displacedChanged is emitted here.
    m_displaced = false;
}

// --- Whatever happens meanwhile -----------------------------------------------------------

void GravityPrivate::containerDestroyed() {
    // Its children go next, the loose widgets with the scene: the container's as they were.
    m_containerDying = true;
    // Everything is dropped without putting anything back: the container deletes its children
    // next, scene and loose widgets included.
    m_gesture.reset();
    m_demo.reset();
    m_loose.clear();
    m_keptParts.reset();
    m_keptWindow.reset();
    m_stage.reset();
    // Stopped but kept; the destructor then skips returnAll because m_containerDying is set.
    if (m_flightTimer)
        m_flightTimer->SetEnabled(false);
}

void GravityPrivate::widgetDestroyed(QObject* widget) {
    const auto it = std::find_if(m_loose.begin(), m_loose.end(),
                                 [widget](const auto& loose) { return loose->isOf(widget); });
    if (it == m_loose.end())
        return;
    forgetLoose(it, false);
    // Deleted in its window, a widget with the focus would have taken it along: the scene has
    // dropped it, and so does the view.
    if (m_stage && m_stage->view() && m_stage->view()->hasFocus() && !m_stage->scene().focusItem())
        m_stage->view()->clearFocus();
}

void GravityPrivate::letGoOf(QWidget& widget) {
    const auto it = std::find_if(m_loose.begin(), m_loose.end(), [&widget](const auto& loose) {
        return loose->widget() == &widget;
    });
    // A widget that reports isReturning is kept.
    if (it == m_loose.end() || (*it)->isReturning())
        return;
    disconnect(&widget, &QObject::destroyed, this, &GravityPrivate::widgetDestroyed);
    widget.removeEventFilter(this);
    forgetLoose(it, true);
}

void GravityPrivate::forgetLoose(std::vector<std::unique_ptr<TLooseWidget>>::iterator it,
                                 bool reparented) {
    TLooseWidget& loose = **it;
    if (TControl* c = loose.control()) {
        if (m_demo)
            m_demo->RemoveControl(*c);
        if (m_gesture)
            m_gesture->forget(*c);
        m_flight.Forget(*c);
    }
    // letGo hands the widget to its new parent; forget drops a widget that is being deleted.
    if (reparented)
        loose.letGo();
    else
        loose.forget();
    // Erased only after the body, the gesture and the flight have let go of its control.
    m_loose.erase(it);
    updateDisplaced(true);
}

bool GravityPrivate::eventFilter(QObject* watched, QEvent* event) {
    // Resizing moves the stage and the world together; widgets are drawn at their new places on
    // the next tick.
    if (watched == m_container && event->type() == QEvent::Resize) {
        if (m_stage)
            m_stage->fitToContainer();
        if (m_demo)
            m_demo->ResizeScreen(m_container->width(), m_container->height());
    } else if (event->type() == QEvent::ParentChange && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->parentWidget()) {
        // The program gave a loose widget a parent of its own choosing: it is the program's now.
        letGoOf(*static_cast<QWidget*>(watched));
    }
    // Never consumes an event; the watched object still gets it.
    return QObject::eventFilter(watched, event);
}

// --- State --------------------------------------------------------------------------------

void GravityPrivate::setState(Gravity::State state, bool queued) {
    // Setting the same state emits nothing.
    if (state == m_state)
        return;
    m_state = state;
    Emit(q, &Gravity::stateChanged, state, queued);
}

void GravityPrivate::updateDisplaced(bool queued) {
    bool displaced = false;
    if (m_state != Gravity::InPlace) {
        for (const auto& loose : m_loose) {
            const TControl* c = loose->control();
            if (!c)
                continue;
            const QRect home = loose->home();
            // Exact comparison with home: any offset in x or y, or any turn, counts as displaced.
            if (c->GetPositionX() != static_cast<float>(home.x()) ||
                c->GetPositionY() != static_cast<float>(home.y()) ||
                c->GetRotationAngle() != 0.0f) {
                displaced = true;
                break;
            }
        }
    }
    // Signals only on change, so ticks that keep the same answer emit nothing.
    if (displaced == m_displaced)
        return;
    m_displaced = displaced;
    Emit(q, &Gravity::displacedChanged, displaced, queued);
}

} // namespace Velmora
