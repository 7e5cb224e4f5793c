// SPDX-License-Identifier: MIT
#include "TSelections.h"

#include "ItselfAndInside.h"

#include <QLineEdit>

namespace Velmora {

TSelections::TSelections(const QWidgetList& widgets) {
    for (QWidget* widget : widgets) {
        for (QLineEdit* edit : ItselfAndInside<QLineEdit>(*widget)) {
            if (!edit->hasSelectedText())
                continue;
            const int start = edit->selectionStart();
            const int length = edit->selectionLength();
            // A cursor at the start means a backward selection: 3 to 8 with the cursor at 3 is
            // stored as (8, -5), which selects backwards and leaves the cursor at 3.
            if (edit->cursorPosition() == start)
                m_selections.push_back({edit, start + length, -length});
            else
                m_selections.push_back({edit, start, length});
        }
    }
}

void TSelections::restore() const {
    // Line edits destroyed since are skipped.
    for (const TSelection& s : m_selections)
        if (s.Edit)
            s.Edit->setSelection(s.Start, s.Length);
}

} // namespace Velmora
