// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QWidget>

namespace Velmora {

/// `widget` and every widget inside it of type T: the widget first, then its descendants in
/// findChildren's order.
template <typename T> QList<T*> ItselfAndInside(QWidget& widget) {
    QList<T*> found = widget.findChildren<T*>();
    if (auto* itself = qobject_cast<T*>(&widget))
        found.prepend(itself);
    return found;
}

} // namespace Velmora
