// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QWidgetList>

#include <vector>

class QLineEdit;

namespace Velmora {

/// The text selected in the line edits of some widgets, kept to be given back: a line edit loses
/// its selection when the focus leaves it, which taking a widget out of its window and putting it
/// back makes happen. Line edits are held by QPointer. UI thread only.
class TSelections final {
public:
    /// Records the selection of every line edit among `widgets` and inside them.
    explicit TSelections(const QWidgetList& widgets);

    /// Selects again what was selected, the cursor at the end where it was, in the line edits
    /// still alive.
    void restore() const;

private:
    struct TSelection {
        QPointer<QLineEdit> Edit;
        int Start;  // characters
        int Length; // characters; negative: the cursor was at the start
    };
    std::vector<TSelection> m_selections;
};

} // namespace Velmora
