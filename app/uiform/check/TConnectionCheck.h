// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"

/// The connections of a form: none may delete a widget (deleteLater() would leave its owner,
/// the caller or a layout, holding a dangling pointer), and none may lead back to where it
/// started through slots that emit again every time they are called (a click() emits
/// clicked(), a toggle() toggled(), a trigger() triggered()): those recurse without end.
class TConnectionCheck final : public TFormChecker {
public:
    using TFormChecker::TFormChecker;

    QString finish() override;
};
