// SPDX-License-Identifier: MIT
#include <velmora/Gravity.h>

#include "GravityPrivate.h"

#include <QWidget>
#include <QtGlobal>

namespace Velmora {

Gravity::Gravity(QWidget* container)
    : QObject(container), d(std::make_unique<GravityPrivate>(*this, container)) {
    if (!container)
        qWarning("Velmora::Gravity::Gravity: no container given; this Gravity does nothing");
}

// Defaulted here, where GravityPrivate is complete, so the unique_ptr can delete it;
// GravityPrivate's destructor does the putting back.
Gravity::~Gravity() = default;

QWidget* Gravity::container() const {
    return d->container();
}

Gravity::State Gravity::state() const {
    return d->state();
}

bool Gravity::isLoose() const {
    return d->state() != InPlace;
}

bool Gravity::isDisplaced() const {
    return d->isDisplaced();
}

void Gravity::setWidgets(const QWidgetList& widgets) {
    d->setWidgets(widgets);
}

QWidgetList Gravity::widgets() const {
    // While loose: the widgets already taken out, in body order, without any deleted since.
    // Otherwise: the list worked out now from setWidgets or the container's parts.
    return isLoose() ? d->looseWidgets() : d->widgetsToFall();
}

void Gravity::setBodySize(QWidget* widget, const QSizeF& size) {
    d->setBodySize(widget, size);
}

bool Gravity::isGrabEnabled() const {
    return d->isGrabEnabled();
}

void Gravity::setGrabEnabled(bool enabled) {
    d->setGrabEnabled(enabled);
}

bool Gravity::isJoltEnabled() const {
    return d->isJoltEnabled();
}

void Gravity::setJoltEnabled(bool enabled) {
    d->setJoltEnabled(enabled);
}

Gravity::TimeMode Gravity::timeMode() const {
    return d->timeMode();
}

void Gravity::setTimeMode(TimeMode mode) {
    d->setTimeMode(mode);
}

void Gravity::start() {
    d->start();
}

void Gravity::freeze() {
    d->freeze();
}

void Gravity::resume() {
    d->resume();
}

void Gravity::toggle() {
    // Any state but Falling goes to start: InPlace falls from the places, Frozen runs on, and
    // Returning falls from where the widgets are on the way.
    if (d->state() == Falling)
        d->freeze();
    else
        d->start();
}

void Gravity::deal() {
    d->deal();
}

void Gravity::rebuild() {
    d->rebuild();
}

void Gravity::putBack() {
    d->putBack();
}

const char* version() {
    // The macro as compiled into the library, which can differ from the one seen by code built
    // against the headers.
    return VELMORA_VERSION_STR;
}

} // namespace Velmora
