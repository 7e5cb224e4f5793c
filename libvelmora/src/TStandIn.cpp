// SPDX-License-Identifier: MIT
#include "TStandIn.h"

#include <algorithm>

namespace Velmora {

namespace {

/// `inPlace` less `loose`, for one length of a size hint: none where either is unset (negative).
int Change(int inPlace, int loose) {
    // Worked example: a width hint of 120 in place and 100 once loose gives a change of 20, which
    // Corrected later adds back onto the live hint.
    return inPlace < 0 || loose < 0 ? 0 : inPlace - loose;
}

QSize Change(const QSize& inPlace, const QSize& loose) {
    return {Change(inPlace.width(), loose.width()), Change(inPlace.height(), loose.height())};
}

/// `live` with `change` taken off: unset stays unset, and nothing falls below 0.
int Corrected(int live, int change) {
    // Continuing the example, a live width of 130 with a change of 20 answers 150. A negative
    // change cannot push a hint below 0: live 5 with change -10 gives 0.
    return live < 0 ? live : std::max(0, live + change);
}

QSize Corrected(const QSize& live, const QSize& change) {
    return {Corrected(live.width(), change.width()), Corrected(live.height(), change.height())};
}

} // namespace

TStandIn::TStandIn(QWidget& widget)
    : m_widget(&widget), m_sizeHint(widget.sizeHint()), m_minimumSizeHint(widget.minimumSizeHint()),
      m_hasHeightForWidth(widget.hasHeightForWidth()), m_width(widget.width()),
      m_heightForWidth(m_hasHeightForWidth ? widget.heightForWidth(widget.width()) : -1) {}

TStandIn::~TStandIn() = default;

TStandIn* TStandIn::of(QWidget* widget) {
    return dynamic_cast<TStandIn*>(widget);
}

void TStandIn::copyConstraints(QWidget& placeholder) const {
    if (!m_widget)
        return;
    placeholder.setSizePolicy(m_widget->sizePolicy());
    placeholder.setMinimumSize(m_widget->minimumSize());
    placeholder.setMaximumSize(m_widget->maximumSize());
}

void TStandIn::calibrate() {
    if (!m_widget)
        return;
    // Each call measures against the answers noted at construction, so calling calibrate() again
    // replaces the changes rather than adding to them.
    m_sizeHintChange = Change(m_sizeHint, m_widget->sizeHint());
    m_minimumSizeHintChange = Change(m_minimumSizeHint, m_widget->minimumSizeHint());
    // The height change is measured at the width the widget had in place. It is measured only
    // where the widget gave a height for width both then and now.
    m_heightForWidthChange = m_hasHeightForWidth && m_widget->hasHeightForWidth()
                                 ? Change(m_heightForWidth, m_widget->heightForWidth(m_width))
                                 : 0;
}

QSize TStandIn::sizeHint() const {
    // Once the widget is gone, the answer is the size hint it gave in place.
    return m_widget ? Corrected(m_widget->sizeHint(), m_sizeHintChange) : m_sizeHint;
}

QSize TStandIn::minimumSizeHint() const {
    return m_widget ? Corrected(m_widget->minimumSizeHint(), m_minimumSizeHintChange)
                    : m_minimumSizeHint;
}

bool TStandIn::hasHeightForWidth() const {
    return m_hasHeightForWidth;
}

int TStandIn::heightForWidth(int width) const {
    if (!m_hasHeightForWidth)
        return -1;
    if (!m_widget || !m_widget->hasHeightForWidth())
        return width == m_width ? m_heightForWidth : -1;
    return Corrected(m_widget->heightForWidth(width), m_heightForWidthChange);
}

} // namespace Velmora
