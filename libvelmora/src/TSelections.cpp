#include "TSelections.h"

#include <QLineEdit>

TSelections::TSelections(const QWidgetList& widgets) {
    for (QWidget* widget : widgets) {
        QList<QLineEdit*> edits = widget->findChildren<QLineEdit*>();
        if (auto* itself = qobject_cast<QLineEdit*>(widget))
            edits.prepend(itself);
        for (QLineEdit* edit : edits) {
            if (!edit->hasSelectedText())
                continue;
            const int start = edit->selectionStart();
            const int length = edit->selectionLength();
            if (edit->cursorPosition() == start)
                m_selections.push_back({edit, start + length, -length});
            else
                m_selections.push_back({edit, start, length});
        }
    }
}

void TSelections::restore() const {
    for (const TSelection& s : m_selections)
        if (s.Edit)
            s.Edit->setSelection(s.Start, s.Length);
}
