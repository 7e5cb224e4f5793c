#include "GravityPrivate.h"

#include "ItselfAndInside.h"
#include "TCachedProxyWidget.h"
#include "TGrabGesture.h"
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
#include "uFmxPhysicsDemo.h"
#include "uResetLayout.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsView>
#include <QSplitterHandle>

#include <algorithm>

namespace Velmora {

namespace {

/// Whether `widget`, a child of the container, is one of Qt's inner parts or Velmora's own, which
/// never fall.
bool IsInnerPart(const QWidget& widget) {
    return widget.objectName().startsWith(QLatin1String("qt_")) ||
           widget.objectName().startsWith(QLatin1String("velmora_")) ||
           qobject_cast<const QSplitterHandle*>(&widget) != nullptr;
}

/// The container's child widgets, bottom of the stacking order first.
QWidgetList ChildWidgets(const QWidget& container) {
    QWidgetList children;
    for (QObject* child : container.children())
        if (child->isWidgetType())
            children.append(static_cast<QWidget*>(child));
    return children;
}

/// A widget a container lets fall: its own, shown, a part of its window.
bool MayFall(const QWidget& widget, const QWidget& container) {
    return widget.parentWidget() == &container && !widget.isWindow() && !IsInnerPart(widget) &&
           widget.isVisibleTo(&container);
}

/// Emits `signal` with `value` now, or from the event loop if `queued`: the world's and the
/// flight's timers are not to be answered from, since whoever answers may rebuild, delete or start
/// anew.
template <typename T>
void Emit(Gravity& gravity, void (Gravity::*signal)(T), T value, bool queued) {
    if (queued)
        QMetaObject::invokeMethod(
            &gravity, [&gravity, signal, value] { emit(gravity.*signal)(value); },
            Qt::QueuedConnection);
    else
        emit(gravity.*signal)(value);
}

} // namespace

GravityPrivate::GravityPrivate(Gravity& gravity, QWidget* container)
    : q(gravity), m_container(container), m_timers([] { return std::make_unique<TQtTimer>(); }),
      m_clock(&TSteadyClock::Instance()) {
    // Emitted before the container deletes its children: the last moment everything is whole.
    if (container)
        connect(container, &QObject::destroyed, this, [this] { containerDestroyed(); });
}

GravityPrivate::~GravityPrivate() {
    if (!m_containerDying && m_state != Gravity::InPlace)
        returnAll();
}

void GravityPrivate::setTime(TTimerFactory timers, const TReferenceClock& clock) {
    m_timers = std::move(timers);
    m_clock = &clock;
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
    return widget && m_container && (widget->parentWidget() == m_container || looseOf(widget));
}

QWidgetList GravityPrivate::widgetsToFall() const {
    QWidgetList widgets;
    if (!m_container)
        return widgets;
    if (m_chosen.isEmpty()) {
        for (QWidget* w : ChildWidgets(*m_container))
            if (MayFall(*w, *m_container))
                widgets.append(w);
        return widgets;
    }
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
    if (!isContainersChild(widget)) {
        qWarning().nospace() << "Velmora::Gravity::setBodySize: " << widget
                             << " is not a child of the container; ignored";
        return;
    }
    m_bodySizes.erase(std::remove_if(m_bodySizes.begin(), m_bodySizes.end(),
                                     [widget](const auto& entry) {
                                         return !entry.first || entry.first == widget;
                                     }),
                      m_bodySizes.end());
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
        loosen();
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
        break;
    }
    run();
}

void GravityPrivate::run() {
    Q_ASSERT(m_demo);
    if (m_timeMode == Gravity::RunningTime)
        m_demo->RestartClock();
    m_demo->Start();
    setState(Gravity::Falling);
    emit q.started();
}

void GravityPrivate::freeze() {
    if (m_state != Gravity::Falling)
        return;
    m_demo->Stop();
    setState(Gravity::Frozen);
    emit q.frozen();
}

void GravityPrivate::resume() {
    if (m_state == Gravity::Frozen)
        run();
}

void GravityPrivate::rebuild() {
    rebuildFrozen([] {});
}

void GravityPrivate::deal() {
    rebuildFrozen([this] {
        if (m_demo)
            m_demo->Stop();
        std::vector<TControl*> controls = this->controls();
        ShuffleControls(controls, static_cast<std::uint64_t>(m_clock->GetCounter()));
        LayOutInRows(controls, static_cast<float>(dealTop()),
                     static_cast<float>(m_container->width()));
    });
}

void GravityPrivate::rebuildFrozen(const std::function<void()>& placeWidgets) {
    const Gravity::State before = m_state;
    if (before == Gravity::InPlace) {
        loosen();
        if (m_loose.empty())
            return;
    } else if (before == Gravity::Returning) {
        Q_ASSERT(m_flightTimer);
        m_flightTimer->SetEnabled(false);
    }
    applyBodySizes();
    placeWidgets();
    buildWorld();
    setState(Gravity::Frozen);
    updateDisplaced(false);
    if (before == Gravity::Falling)
        emit q.frozen();
}

int GravityPrivate::dealTop() const {
    int top = 0;
    for (QWidget* w : ChildWidgets(*m_container)) {
        if (looseOf(w) || IsInnerPart(*w) || qobject_cast<TPlaceholder*>(w) || w->isHidden())
            continue;
        if (w->geometry().top() <= 0)
            top = std::max(top, w->geometry().bottom() + 1);
    }
    return top;
}

void GravityPrivate::putBack() {
    if (m_state != Gravity::Falling && m_state != Gravity::Frozen)
        return;
    const bool wasFalling = m_state == Gravity::Falling;
    m_demo.reset();
    beginFlight();
    setState(Gravity::Returning);
    if (wasFalling)
        emit q.frozen();
}

// --- Taking the widgets out ---------------------------------------------------------------

void GravityPrivate::loosen() {
    const QWidgetList falling = widgetsToFall();
    if (falling.isEmpty())
        return;
    const TSelections selections(falling);
    m_keptWindow = std::make_unique<TKeptWindow>(*m_container, falling);
    m_stage = std::make_unique<TStage>(*m_container);
    takeOutWidgets(falling);
    m_keptWindow->keepWorking(*m_stage, m_loose);
    m_container->installEventFilter(this);
    if (m_grabEnabled)
        makeGesture();
    selections.restore();
}

void GravityPrivate::takeOutWidgets(const QWidgetList& falling) {
    m_loose.resize(static_cast<std::size_t>(falling.size()));
    // Made in stacking order, so that the scene draws them as the container did; kept in body
    // order.
    for (QWidget* w : ChildWidgets(*m_container)) {
        const qsizetype index = falling.indexOf(w);
        if (index < 0)
            continue;
        m_loose[static_cast<std::size_t>(index)] =
            std::make_unique<TLooseWidget>(*w, *m_container, m_stage->scene(), bodySizeOf(w));
        connect(w, &QObject::destroyed, this, &GravityPrivate::widgetDestroyed);
    }
}

void GravityPrivate::makeGesture() {
    if (!m_stage || !m_stage->view())
        return;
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
    m_demo.reset();
    auto timer = std::make_unique<TObservedTimer>(m_timers(), [this] { afterTick(); });
    m_demo = std::make_unique<TFmxPhysicsDemo>(std::move(timer), *m_clock);
    m_demo->AddScreenSize(m_container->width(), m_container->height());
    if (m_joltEnabled)
        m_demo->SetWindowPlace(&windowPlace());
    for (TControl* c : controls())
        m_demo->AddControl(c);
}

TWidgetWindowPlace& GravityPrivate::windowPlace() {
    if (!m_windowPlace)
        m_windowPlace = std::make_unique<TWidgetWindowPlace>(*m_container, *m_clock);
    return *m_windowPlace;
}

void GravityPrivate::afterTick() {
    updateDisplaced(true);
}

void GravityPrivate::setGrabEnabled(bool enabled) {
    if (enabled == m_grabEnabled)
        return;
    m_grabEnabled = enabled;
    if (!enabled) {
        m_gesture.reset();
        if (m_demo)
            m_demo->Release();
    } else {
        makeGesture();
    }
    emit q.grabEnabledChanged(enabled);
}

void GravityPrivate::setJoltEnabled(bool enabled) {
    if (enabled == m_joltEnabled)
        return;
    m_joltEnabled = enabled;
    if (m_demo)
        m_demo->SetWindowPlace(enabled ? &windowPlace() : nullptr);
    emit q.joltEnabledChanged(enabled);
}

TControl* GravityPrivate::controlAt(const QPoint& viewportPoint) const {
    if (!m_stage || !m_stage->view())
        return nullptr;
    // Topmost first: an open list or menu over a widget is not that widget.
    const QList<QGraphicsItem*> items = m_stage->view()->items(viewportPoint);
    if (items.isEmpty())
        return nullptr;
    for (const auto& loose : m_loose)
        if (loose->proxy() == items.first())
            return loose->control();
    return nullptr;
}

// --- Home again ---------------------------------------------------------------------------

void GravityPrivate::beginFlight() {
    m_flight.Begin(now(), controls());
    if (!m_flightTimer) {
        m_flightTimer = m_timers();
        m_flightTimer->SetInterval(TFmxPhysicsDemo::kTimerInterval);
        m_flightTimer->SetOnTimer([this] { flightTick(); });
    }
    m_flightTimer->SetEnabled(true);
}

void GravityPrivate::flightTick() {
    if (m_state != Gravity::Returning)
        return;
    // The flight's widgets are the loose ones in order (a widget deleted meanwhile leaves both),
    // so each one's match is looked for from just after the last: a tick passes each widget once.
    m_homes.clear();
    std::size_t next = 0;
    for (const TControl* c : m_flight.Controls()) {
        for (std::size_t k = 0; k < m_loose.size(); ++k) {
            const std::size_t i = (next + k) % m_loose.size();
            if (m_loose[i]->control() == c) {
                const QRect home = m_loose[i]->home();
                m_homes.push_back({static_cast<double>(home.x()), static_cast<double>(home.y())});
                next = i + 1;
                break;
            }
        }
    }
    const bool over = m_flight.Step(now(), m_homes);
    updateDisplaced(true);
    if (over)
        finishReturn();
}

void GravityPrivate::finishReturn() {
    m_flightTimer->SetEnabled(false);
    returnAll();
    // From the flight's timer: whoever answers may rebuild, delete or start anew, out of it.
    setState(Gravity::InPlace, true);
    QMetaObject::invokeMethod(&q, &Gravity::putBackFinished, Qt::QueuedConnection);
}

void GravityPrivate::returnAll() {
    if (m_flightTimer)
        m_flightTimer->SetEnabled(false);
    const TSelections selections(looseWidgets());
    if (m_stage && m_keptWindow)
        m_keptWindow->releaseFocus(*m_stage);
    m_gesture.reset();
    m_demo.reset();
    if (m_container)
        m_container->removeEventFilter(this);
    for (const auto& loose : m_loose) {
        if (QWidget* w = loose->widget())
            disconnect(w, &QObject::destroyed, this, &GravityPrivate::widgetDestroyed);
        loose->putBack();
    }
    m_loose.clear();
    m_flight = TFlightHome();
    m_stage.reset();
    if (m_keptWindow)
        m_keptWindow->restore();
    m_keptWindow.reset();
    selections.restore();
    m_displaced = false;
}

// --- Whatever happens meanwhile -----------------------------------------------------------

void GravityPrivate::containerDestroyed() {
    // Its children go next, the loose widgets with the scene: the container's as they were.
    m_containerDying = true;
    m_gesture.reset();
    m_demo.reset();
    m_loose.clear();
    m_keptWindow.reset();
    m_stage.reset();
    if (m_flightTimer)
        m_flightTimer->SetEnabled(false);
}

void GravityPrivate::widgetDestroyed(QObject* widget) {
    const auto it = std::find_if(m_loose.begin(), m_loose.end(),
                                 [widget](const auto& loose) { return loose->isOf(widget); });
    if (it == m_loose.end())
        return;
    TLooseWidget& loose = **it;
    if (TControl* c = loose.control()) {
        if (m_demo)
            m_demo->RemoveControl(*c);
        if (m_gesture)
            m_gesture->forget(*c);
        m_flight.Forget(*c);
    }
    loose.forget();
    m_loose.erase(it);
    updateDisplaced(true);
}

bool GravityPrivate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_container && event->type() == QEvent::Resize) {
        if (m_stage)
            m_stage->fitToContainer();
        if (m_demo)
            m_demo->ResizeScreen(m_container->width(), m_container->height());
    }
    return QObject::eventFilter(watched, event);
}

// --- State --------------------------------------------------------------------------------

void GravityPrivate::setState(Gravity::State state, bool queued) {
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
            if (c->GetPositionX() != static_cast<float>(home.x()) ||
                c->GetPositionY() != static_cast<float>(home.y()) ||
                c->GetRotationAngle() != 0.0f) {
                displaced = true;
                break;
            }
        }
    }
    if (displaced == m_displaced)
        return;
    m_displaced = displaced;
    Emit(q, &Gravity::displacedChanged, displaced, queued);
}

} // namespace Velmora
