// SPDX-License-Identifier: MIT
#include "TKeptParts.h"

#include "TMainWindowParts.h"
#include "TMdiSubWindows.h"

#include <QMainWindow>
#include <QMdiArea>

namespace Velmora {

std::unique_ptr<TKeptParts> TKeptParts::makeFor(QWidget& parent) {
    // Only the main window itself matches; a widget merely inside one gets no keeper here.
    if (auto* window = qobject_cast<QMainWindow*>(&parent))
        return std::make_unique<TMainWindowParts>(*window);
    // The keeper is built for the area, and only when `parent` is that area's own viewport, not
    // another child of it.
    if (auto* area = qobject_cast<QMdiArea*>(parent.parentWidget());
        area && area->viewport() == &parent)
        return std::make_unique<TMdiSubWindows>(*area);
    return nullptr;
}

TKeptParts::~TKeptParts() = default;

} // namespace Velmora
