// SPDX-License-Identifier: MIT
// The plugin's keys as VELMORA_KEYS sets them, and which command a key event is.
#include "TKeyBindings.h"

#include <QKeyEvent>
#include <QtTest>

using Velmora::TKeyBindings;

class TstKeyBindings : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void tellsTheCommand();
};

// Each row gives the text to parse, the fall and back keys expected as QKeySequence::toString
// writes them, and the expected message. Every row with a message expects both keys at their
// defaults, so one bad entry throws out the whole text: in "fall=F9;drop=F10", F9 is not kept
// either.
void TstKeyBindings::reads_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fall"); // as Qt writes it
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("error"); // empty: none

    const QString g = QStringLiteral("Ctrl+Alt+G");
    const QString z = QStringLiteral("Ctrl+Alt+Z");
    auto row = [](const char* name, const QString& text, const QString& fall, const QString& back,
                  const QString& error = {}) {
        QTest::newRow(name) << text << fall << back << error;
    };
    // Empty text, or only separators, leaves both defaults, Ctrl+Alt+G and Ctrl+Alt+Z, with no
    // message.
    row("unset", "", g, z);
    row("both", "fall=Ctrl+Shift+F;back=Ctrl+Shift+B", "Ctrl+Shift+F", "Ctrl+Shift+B");
    row("back first, spaces", " back = Meta+Down ; fall = F9 ;", "F9", "Meta+Down");
    row("fall alone", "fall=Alt+F12", "Alt+F12", z);
    row("back alone", "back=Ctrl+Alt+B", g, "Ctrl+Alt+B");
    row("a function key alone", "fall=F8", "F8", z);
    row("a letter with Meta", "fall=Meta+G", "Meta+G", z);
    row("only separators", ";;", g, z);

    row("an unknown name", "fall=F9;drop=F10", g, z, "'drop=F10' names no key (fall or back)");
    row("no '='", "fall", g, z, "no key after 'fall='");
    row("no key", "back=", g, z, "no key after 'back='");
    row("not a key", "fall=Ctrl+Frob", g, z, "'Ctrl+Frob' is not a key");
    row("two keys in a row", "fall=Ctrl+K, Ctrl+G", g, z, "'Ctrl+K, Ctrl+G' is more than one key");
    row("a modifier alone", "fall=Ctrl", g, z, "'Ctrl' is not a key");
    // A letter with no modifier, or with Shift only, would type text, so it is refused as a
    // command key.
    row("a letter alone", "fall=G", g, z, "'G' types text; add Ctrl, Alt or Meta");
    row("a letter with Shift", "back=Shift+Z", g, z, "'Shift+Z' types text; add Ctrl, Alt or Meta");
    row("a space alone", "fall=Space", g, z, "'Space' types text; add Ctrl, Alt or Meta");
    row("a key given twice", "fall=F9;fall=F10", g, z, "'fall' is given twice");
    row("the same for both", "fall=F9;back=F9", g, z, "fall and back are the same key, F9");
    // Setting only fall to Ctrl+Alt+Z clashes with back's default, so the clash is checked after
    // defaults fill the keys the text leaves out.
    row("the other's default", "fall=Ctrl+Alt+Z", g, z,
        "fall and back are the same key, Ctrl+Alt+Z");
    // Names are matched case by case: "FALL" is not "fall".
    row("a name in capitals", "FALL=F9", g, z, "'FALL=F9' names no key (fall or back)");
}

// Parses the row's text and compares each key through QKeySequence::toString, so "Ctrl+Alt+G" in
// the data matches however the key is stored; why must equal the row's message, or stay empty.
void TstKeyBindings::reads() {
    QFETCH(QString, text);
    QFETCH(QString, fall);
    QFETCH(QString, back);
    QFETCH(QString, error);

    QString why;
    const TKeyBindings keys = TKeyBindings::parse(text, &why);
    QCOMPARE(QKeySequence(keys.fall()).toString(), fall);
    QCOMPARE(QKeySequence(keys.back()).toString(), back);
    QCOMPARE(why, error);
}

void TstKeyBindings::tellsTheCommand() {
    using TCommand = TKeyBindings::TCommand;
    // Default-constructed bindings, so the fall key is Ctrl+Alt+G and the back key Ctrl+Alt+Z, as
    // in the unset row.
    const TKeyBindings keys;
    auto command = [&](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return keys.command(QKeyEvent(type, key, modifiers));
    };
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    QCOMPARE(command(QEvent::KeyPress, Qt::Key_G, ctrlAlt), TCommand::Fall);
    // A ShortcutOverride event is recognised as well as a key press.
    QCOMPARE(command(QEvent::ShortcutOverride, Qt::Key_Z, ctrlAlt), TCommand::Back);
    // The keypad's mark does not matter; any other modifier does.
    QCOMPARE(command(QEvent::KeyPress, Qt::Key_G, ctrlAlt | Qt::KeypadModifier), TCommand::Fall);
    // Extra Shift, or a missing Alt, gives no command: modifiers must match exactly, the keypad
    // mark aside.
    QCOMPARE(command(QEvent::KeyPress, Qt::Key_G, ctrlAlt | Qt::ShiftModifier), TCommand::None);
    QCOMPARE(command(QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier), TCommand::None);
    QCOMPARE(command(QEvent::KeyPress, Qt::Key_H, ctrlAlt), TCommand::None);
}

// A core application is enough here: the tests build key events by hand and show no window.
QTEST_GUILESS_MAIN(TstKeyBindings)
#include "tst_keybindings.moc"
