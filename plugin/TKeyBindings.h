// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyCombination>
#include <QString>

class QKeyEvent;

namespace Velmora {

/// The plugin's two keys: one makes the active window fall (again: freeze; again: fall on), the
/// other puts it back. Ctrl+Alt+G and Ctrl+Alt+Z unless VELMORA_KEYS says otherwise.
class TKeyBindings final {
public:
    enum class TCommand { None, Fall, Back };

    /// The environment variable that sets the keys.
    static constexpr const char* kVariable = "VELMORA_KEYS";

    /// The defaults.
    TKeyBindings() = default;

    /// The keys `text` sets, in the form "fall=KEY;back=KEY" (either one or both, in any order,
    /// spaces around the parts allowed; KEY as Qt writes a key in English, "Ctrl+Alt+G", "F12",
    /// "Meta+Shift+Down"); a key not named keeps its default. Each key is one combination; one
    /// that types text (a letter, a digit, a space) needs Ctrl, Alt or Meta, so that it never
    /// takes a program's typing; the two differ. Empty text: the defaults. On any fault: the
    /// defaults, and `error` (if given) says what is wrong, in one line without a final period.
    static TKeyBindings parse(const QString& text, QString* error = nullptr);

    QKeyCombination fall() const { return m_fall; }
    QKeyCombination back() const { return m_back; }

    /// Which command a key press or release is, by its key and its modifiers (the keypad's and
    /// the group switch's aside).
    TCommand command(const QKeyEvent& event) const;

private:
    QKeyCombination m_fall{Qt::ControlModifier | Qt::AltModifier, Qt::Key_G};
    QKeyCombination m_back{Qt::ControlModifier | Qt::AltModifier, Qt::Key_Z};
};

} // namespace Velmora
