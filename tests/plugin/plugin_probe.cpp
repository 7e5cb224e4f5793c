// SPDX-License-Identifier: MIT
// A small program for the plugin's tests to start as a real process, with or without the plugin:
//   plugin_probe args STATUS [ARG...]   prints QT_QPA_GENERIC_PLUGINS, QT_PLUGIN_PATH and each
//                                       ARG on a line of its own, untouched, and exits with
//                                       STATUS (no Qt application: every ARG is left alone)
//   plugin_probe keys KEY...            a Qt Widgets window; prints, for each KEY ("Ctrl+Alt+G",
//                                       as Qt writes keys), "KEY reaches" if the window's field
//                                       got it, "KEY taken" if not
//   plugin_probe gui-keys KEY...        the same with a QGuiApplication and a QWindow alone
//   plugin_probe quit-while-loose       a main window falls (Ctrl+Alt+G) and the program quits
//                                       while it is loose; prints "put back before the program
//                                       saved" if every widget was back in the window when the
//                                       program could save its settings (aboutToQuit)
//   plugin_probe start-up               the main window of the tests, shown, and gone: for timing
//                                       a program's start with and without the plugin
// Qt's own options (-platform, -plugin, ...) go after the mode.
#include "TTestWindow.h"

#include <QApplication>
#include <QRasterWindow>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

/// Counts the presses and releases of one key that an object gets (those of the modifiers held
/// with it are the program's as ever).
class TKeyCounter : public QObject {
public:
    int key = 0;
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            count += static_cast<QKeyEvent*>(event)->key() == key;
        return false;
    }
};

int PrintArguments(int argc, char* argv[]) {
    std::printf("QT_QPA_GENERIC_PLUGINS=%s\n", qgetenv("QT_QPA_GENERIC_PLUGINS").constData());
    std::printf("QT_PLUGIN_PATH=%s\n", qgetenv("QT_PLUGIN_PATH").constData());
    for (int i = 3; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    return argc > 2 ? std::atoi(argv[2]) : 0;
}

/// Sends each key of `keys` to `target` (a QWidget or a QWindow) and says whether it got there.
template <typename TTarget>
void TellKeys(TTarget* target, QObject* receiver, const QStringList& keys) {
    TKeyCounter counter;
    receiver->installEventFilter(&counter);
    for (const QString& text : keys) {
        const QKeyCombination key = QKeySequence::fromString(text)[0];
        counter.key = key.key();
        counter.count = 0;
        if constexpr (std::is_base_of_v<QWidget, TTarget>) {
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        } else {
            // QTest's keys for a window take the application for a QApplication: sent by hand.
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key.key(), key.keyboardModifiers());
                QCoreApplication::sendEvent(target, &event);
            }
        }
        std::printf("%s %s\n", qPrintable(text), counter.count ? "reaches" : "taken");
    }
    receiver->removeEventFilter(&counter);
}

/// Whether every one of `widgets` is back in `window`: none of them shown in a scene.
bool AllBack(const QWidget& window, const QWidgetList& widgets) {
    return std::none_of(widgets.begin(), widgets.end(), [&](const QWidget* widget) {
        return widget->graphicsProxyWidget() || widget->window() != &window;
    });
}

int QuitWhileLoose(QApplication& app) {
    TTestWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 3;
    QWidgetList widgets = window.findChildren<QWidget*>();
    widgets.removeIf([](const QWidget* widget) { return widget->isWindow(); }); // menus' popups
    QTest::keyClick(window.field, Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    const bool fell = !AllBack(window, widgets);
    // Where a program saves its settings as it quits.
    bool backWhenSaving = false;
    QObject::connect(&app, &QCoreApplication::aboutToQuit,
                     [&] { backWhenSaving = AllBack(window, widgets); });
    QTimer::singleShot(200, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("%s\n", !fell            ? "did not fall"
                        : backWhenSaving ? "put back before the program saved"
                                         : "still loose as the program saved");
    return fell && backWhenSaving ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (mode == "args")
        return PrintArguments(argc, argv);
    QStringList keys;
    if (mode == "gui-keys") {
        QGuiApplication app(argc, argv);
        for (int i = 2; i < argc; ++i)
            keys << QString::fromLocal8Bit(argv[i]);
        QRasterWindow window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return 3;
        TellKeys(&window, &window, keys);
        return 0;
    }
    QApplication app(argc, argv);
    for (int i = 2; i < argc; ++i)
        keys << QString::fromLocal8Bit(argv[i]);
    if (mode == "keys") {
        TTestWindow window;
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return 3;
        TellKeys(window.field, window.field, keys);
        return 0;
    }
    if (mode == "start-up") {
        TTestWindow window;
        window.show();
        return QTest::qWaitForWindowExposed(&window) ? 0 : 3;
    }
    if (mode == "quit-while-loose")
        return QuitWhileLoose(app);
    std::fprintf(stderr, "plugin_probe: unknown mode '%s'\n", mode.constData());
    return 2;
}
