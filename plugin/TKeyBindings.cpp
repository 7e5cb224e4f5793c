// SPDX-License-Identifier: MIT
#include "TKeyBindings.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>

namespace Velmora {

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
// Shift is compared when matching a pressed key, but it does not count as a chord modifier. So
// Shift+A still types text and is refused.
constexpr Qt::KeyboardModifiers kCompared = kChordModifiers | Qt::ShiftModifier;

/// Whether `key` alone is a modifier (Ctrl, Shift, ...), which no combination ends with.
bool IsModifier(Qt::Key key) {
    switch (key) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

/// Whether `key` types text: a printable character, which a program needs unless Ctrl, Alt or
/// Meta is held.
bool TypesText(Qt::Key key) {
    // Example: "Shift+A" falls in this range with no chord modifier and is refused, while "Ctrl+A"
    // passes.
    return key >= Qt::Key_Space && key <= Qt::Key_ydiaeresis;
}

/// `text` as one key combination, or why it is none.
QKeyCombination ReadKey(const QString& text, QString& error) {
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::PortableText);
    // Text that names no key parses to an empty sequence or to Key_unknown.
    if (sequence.isEmpty() || sequence[0].key() == Qt::Key_unknown) {
        error = QStringLiteral("'%1' is not a key").arg(text);
        return {};
    }
    // "Ctrl+A, Ctrl+B" is a sequence of two keys and is refused.
    if (sequence.count() > 1) {
        error = QStringLiteral("'%1' is more than one key").arg(text);
        return {};
    }
    const QKeyCombination key = sequence[0];
    if (IsModifier(key.key())) {
        error = QStringLiteral("'%1' is a modifier alone").arg(text);
        return {};
    }
    if (TypesText(key.key()) && !(key.keyboardModifiers() & kChordModifiers)) {
        error = QStringLiteral("'%1' types text; add Ctrl, Alt or Meta").arg(text);
        return {};
    }
    return key;
}

} // namespace

TKeyBindings TKeyBindings::parse(const QString& text, QString* error) {
    TKeyBindings keys;
    QString why;
    bool fallGiven = false;
    bool backGiven = false;
    // Example: "fall=Ctrl+F; back=Ctrl+B" gives two parts. Empty parts are dropped here, and parts
    // of only spaces are dropped just below.
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (part.trimmed().isEmpty())
            continue;
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        // With no '=', left(-1) yields the whole part as the name. "fall" alone is then a known
        // name and fails for want of a key.
        const QString name = part.left(equals).trimmed();
        const QString value = equals < 0 ? QString() : part.mid(equals + 1).trimmed();
        bool* given = name == QLatin1String("fall")   ? &fallGiven
                      : name == QLatin1String("back") ? &backGiven
                                                      : nullptr;
        if (!given) {
            why = QStringLiteral("'%1' names no key (fall or back)").arg(part.trimmed());
            break;
        }
        if (equals < 0 || value.isEmpty()) {
            why = QStringLiteral("no key after '%1='").arg(name);
            break;
        }
        if (*given) {
            why = QStringLiteral("'%1' is given twice").arg(name);
            break;
        }
        *given = true;
        // ReadKey writes why only on failure, so an empty why means the key was read.
        const QKeyCombination key = ReadKey(value, why);
        if (!why.isEmpty())
            break;
        (given == &fallGiven ? keys.m_fall : keys.m_back) = key;
    }
    // This is checked only after every part is read, so a key equal to the other name's key is
    // refused whichever came first.
    if (why.isEmpty() && keys.m_fall == keys.m_back)
        why = QStringLiteral("fall and back are the same key, %1")
                  .arg(QKeySequence(keys.m_fall).toString(QKeySequence::PortableText));
    if (why.isEmpty())
        return keys;
    if (error)
        *error = why;
    // On any error the result is a default-made TKeyBindings, and the reason is written only where
    // error is non-null.
    return {};
}

TKeyBindings::TCommand TKeyBindings::command(const QKeyEvent& event) const {
    // Modifiers other than Ctrl, Alt, Meta and Shift are masked off before comparing. Held extra
    // ones still count: Ctrl+Shift+F does not match Ctrl+F.
    const QKeyCombination pressed(event.modifiers() & kCompared, Qt::Key(event.key()));
    if (pressed == m_fall)
        return TCommand::Fall;
    if (pressed == m_back)
        return TCommand::Back;
    return TCommand::None;
}

} // namespace Velmora
