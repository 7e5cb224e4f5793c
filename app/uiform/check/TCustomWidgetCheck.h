// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"
#include "TNameGraph.h"
#include "TUiFileCheck.h"

/// The custom widgets a form declares: none may extend itself, nor extend in a circle through
/// others. QUiLoader creates a class it does not know as the class it extends, and that one as
/// the class it extends in turn: a circle never ends.
class TCustomWidgetCheck final : public TFormChecker {
public:
    using TFormChecker::TFormChecker;

    QString finish() override;

    /// Each custom widget's class → the class it extends, an edge each, in the order declared.
    static TNameGraph extendsGraph(const QList<TUiFileCheck::TCustomWidget>& customWidgets);
};
