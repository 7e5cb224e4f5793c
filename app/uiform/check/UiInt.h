// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

/// A number in a form as QUiLoader reads it: QString::toInt, 0 when that fails.
inline int uiInt(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}
