// SPDX-License-Identifier: MIT
#include "TObservedTimer.h"

namespace Velmora {

TObservedTimer::TObservedTimer(std::unique_ptr<TTimer> timer, std::function<void()> afterEach)
    : m_timer(std::move(timer)), m_afterEach(std::move(afterEach)) {}

void TObservedTimer::SetOnTimer(std::function<void()> handler) {
    // The handler runs first and afterEach after it; either may be empty and is then skipped. The
    // lambda keeps `this`, and the wrapped timer is owned here.
    m_timer->SetOnTimer([this, handler = std::move(handler)] {
        if (handler)
            handler();
        if (m_afterEach)
            m_afterEach();
    });
}

} // namespace Velmora
