// SPDX-License-Identifier: MIT
// The plugin loaded by Qt into a Qt Widgets program of our own (QT_QPA_GENERIC_PLUGINS, set by
// the test's environment): its keys and the window's states, the keys kept from the program, and
// a program that goes on doing what programs do while its window is loose (closing it, hiding
// it, opening dialogs and menus over it, floating its docks, deleting it), with no crash, no
// warning and nothing of its state lost.
#include "ImageDiff.h"
#include "TTestWindow.h"
#include "TWindowFalls.h"

#include <velmora/Gravity.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QMessageBox>
#include <QPointer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using Velmora::Gravity;
using Velmora::TWindowFalls;

namespace {

const QKeyCombination kFall(Qt::ControlModifier | Qt::AltModifier, Qt::Key_G);
const QKeyCombination kBack(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Z);

/// What Qt or the program said above a debug message while the test ran; the offscreen
/// platform's own notes on what it cannot do aside.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void CollectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.startsWith(QLatin1String("This plugin does not support")))
        g_warnings << message;
    g_previousHandler(type, context, message);
}

/// A key pressed and released as the user would: to the focused widget of the active window.
void Press(QKeyCombination key) {
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

Gravity* GravityOf(const QWidget& window) {
    return TWindowFalls::gravityOf(window);
}

bool ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

/// Where a window stands, as its program sees it.
struct TWindowState {
    QWidget* central;
    Qt::DockWidgetArea left;
    Qt::DockWidgetArea right;
    QString message;
    QString text;
    QByteArray saved;

    static TWindowState of(TTestWindow& window) {
        return {window.centralWidget(),
                window.dockWidgetArea(window.leftDock),
                window.dockWidgetArea(window.rightDock),
                window.statusBar()->currentMessage(),
                window.field->text(),
                window.saveState()};
    }
    bool operator==(const TWindowState& o) const {
        return central == o.central && left == o.left && right == o.right && message == o.message &&
               text == o.text && saved == o.saved;
    }
};

/// Fails unless `gravity` reaches `state` within a few seconds.
bool Reaches(const QPointer<Gravity>& gravity, Gravity::State state) {
    return QTest::qWaitFor([&] { return gravity && gravity->state() == state; }, 5000);
}

/// Clicks `widget`, loose on its window's stage by itself or inside a loose widget, where the
/// user would: through the view, so that the click travels the scene and the proxy.
void ClickLoose(QWidget& widget) {
    QWidget* loose = &widget;
    while (loose && !loose->graphicsProxyWidget())
        loose = loose->parentWidget();
    QVERIFY2(loose, "the widget is not loose");
    QGraphicsProxyWidget* proxy = loose->graphicsProxyWidget();
    QGraphicsView* view = proxy->scene()->views().value(0);
    QVERIFY(view);
    const QPointF centre = widget.mapTo(loose, QRectF(widget.rect()).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->mapFromScene(proxy->mapToScene(centre)));
}

} // namespace

class TstPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysRunTheStates();
    void keysNeverReachTheProgram_data();
    void keysNeverReachTheProgram();
    void eachWindowHasItsOwnGravity();

    void closedWhileLoose_data();
    void closedWhileLoose();
    void hiddenByTheProgramWhileLoose();
    void dialogOverALooseWindow();
    void dialogOfALooseWidget();
    void menusAndListsOpen();
    void dockFloatedWhileLoose();
    void windowRecreatedWhileLoose();
    void deletedWhileLoose();

private:
    std::unique_ptr<TTestWindow> m_window;
};

void TstPlugin::initTestCase() {
    QApplication::setCursorFlashTime(0);
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    g_previousHandler = qInstallMessageHandler(CollectWarnings);
}

void TstPlugin::init() {
    g_warnings.clear();
    m_window = std::make_unique<TTestWindow>();
    QVERIFY(ShowActive(*m_window));
    m_window->field->setFocus();
}

void TstPlugin::cleanup() {
    m_window.reset();
    QCOMPARE(g_warnings, QStringList());
}

void TstPlugin::keysRunTheStates() {
    TTestWindow& window = *m_window;
    window.field->setSelection(2, 5);
    const TWindowState before = TWindowState::of(window);
    const QImage picture = window.grab().toImage();
    QMenuBar* menuBar = window.menuBar();
    QVERIFY(!GravityOf(window));

    Press(kFall);
    Gravity* gravity = GravityOf(window);
    QVERIFY2(gravity, "the plugin made no Gravity: is it loaded?");
    QCOMPARE(gravity->parent(), &window);
    QCOMPARE(gravity->container(), &window);
    QCOMPARE(gravity->state(), Gravity::Falling);
    // The whole window falls: its menu bar and its central widget with the rest.
    QVERIFY(gravity->widgets().contains(menuBar));
    QVERIFY(gravity->widgets().contains(before.central));
    QTRY_VERIFY(gravity->isDisplaced());

    Press(kFall);
    QCOMPARE(gravity->state(), Gravity::Frozen);
    Press(kFall);
    QCOMPARE(gravity->state(), Gravity::Falling);
    // Typing into a loose field.
    window.field->setFocus();
    QTest::keyClicks(window.field, QStringLiteral("!"));

    QSignalSpy finished(gravity, &Gravity::putBackFinished);
    Press(kBack);
    QCOMPARE(gravity->state(), Gravity::Returning);
    QVERIFY(finished.wait());
    QCOMPARE(gravity->state(), Gravity::InPlace);
    QCOMPARE(GravityOf(window), gravity);

    // A line edit scrolls its text to show the cursor where it was when last painted: painted
    // with the cursor at the end, as when the window was first shown, before the selection.
    window.field->setText(before.text);
    window.field->grab();
    window.field->setSelection(2, 5);
    QCOMPARE(TWindowState::of(window), before);
    QCOMPARE(DifferingPixels(window.grab().toImage(), picture), 0);
    // Back again in place: the back key does nothing.
    Press(kBack);
    QCOMPARE(gravity->state(), Gravity::InPlace);
}

void TstPlugin::keysNeverReachTheProgram_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("reaches");
    QTest::newRow("the fall key") << kFall << false;
    QTest::newRow("the back key") << kBack << false;
    QTest::newRow("the fall key with Shift")
        << (kFall.keyboardModifiers() | Qt::ShiftModifier | Qt::Key_G) << true;
    QTest::newRow("Ctrl+G") << QKeyCombination(Qt::ControlModifier, Qt::Key_G) << true;
    QTest::newRow("Alt+Z") << QKeyCombination(Qt::AltModifier, Qt::Key_Z) << true;
    QTest::newRow("Ctrl+Alt+H") << QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_H)
                                << true;
}

void TstPlugin::keysNeverReachTheProgram() {
    QFETCH(QKeyCombination, key);
    QFETCH(bool, reaches);

    // The program's own shortcut on the key, and a field that records what it sees of the key
    // (Ctrl and Alt alone, pressed first, are the program's as ever).
    TTestWindow& window = *m_window;
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(key));
    window.addAction(action);
    QSignalSpy triggered(action, &QAction::triggered);
    struct TKeyRecorder : QObject {
        int key = 0;
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                event->type() == QEvent::ShortcutOverride)
                seen += static_cast<QKeyEvent*>(event)->key() == key;
            return false;
        }
    } recorder;
    recorder.key = key.key();
    window.field->installEventFilter(&recorder);

    QTest::keyClick(window.field, key.key(), key.keyboardModifiers());
    QCOMPARE(triggered.count() + recorder.seen > 0, reaches);
    if (!reaches)
        QCOMPARE(recorder.seen, 0);
    // Only the fall key makes a Gravity.
    QCOMPARE(GravityOf(window) != nullptr, key == kFall);
    // Typing goes on as before.
    window.field->clear();
    QTest::keyClicks(window.field, QStringLiteral("gz"));
    QCOMPARE(window.field->text(), QStringLiteral("gz"));
    window.field->removeEventFilter(&recorder);
    if (Gravity* gravity = GravityOf(window)) {
        gravity->putBack();
        QVERIFY(Reaches(gravity, Gravity::InPlace));
    }
}

void TstPlugin::eachWindowHasItsOwnGravity() {
    TTestWindow& first = *m_window;
    TTestWindow second;
    second.move(first.pos() + QPoint(40, 40));
    QVERIFY(ShowActive(second));
    Press(kFall);
    Gravity* secondGravity = GravityOf(second);
    QVERIFY(secondGravity && secondGravity->isLoose());
    QVERIFY(!GravityOf(first));

    QVERIFY(ShowActive(first));
    Press(kFall);
    Gravity* firstGravity = GravityOf(first);
    QVERIFY(firstGravity && firstGravity->isLoose());
    Press(kBack);
    QVERIFY(Reaches(firstGravity, Gravity::InPlace));
    QCOMPARE(secondGravity->state(), Gravity::Falling);
    // The second one is closed loose, the first stays.
    second.close();
    QTRY_VERIFY(!second.isVisible());
    QVERIFY(first.isVisible());
}

void TstPlugin::closedWhileLoose_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("frozen");
    // close() from the program's code, as a shortcut or a timer would.
    QTest::newRow("by the program, falling") << "code" << false;
    QTest::newRow("by the program, frozen") << "code" << true;
    // From inside the loose window: its own button, its own menu.
    QTest::newRow("by its loose button") << "button" << true;
    QTest::newRow("by its loose menu's action") << "action" << true;
    // The window system's close, as from the title bar.
    QTest::newRow("by the window system") << "system" << false;
}

void TstPlugin::closedWhileLoose() {
    QFETCH(QString, how);
    QFETCH(bool, frozen);

    TTestWindow& window = *m_window;
    const TWindowState before = TWindowState::of(window);
    Press(kFall);
    if (frozen)
        Press(kFall);
    QPointer<Gravity> gravity = GravityOf(window);
    QVERIFY(gravity && gravity->isLoose());
    QTest::keyClicks(window.field, QStringLiteral(" and loose"));

    if (how == QLatin1String("code"))
        window.close();
    else if (how == QLatin1String("button"))
        ClickLoose(*window.closeButton);
    else if (how == QLatin1String("action"))
        window.closeAction->trigger();
    else
        window.windowHandle()->close();
    // The window closes, with everything back in place when the program saw it close.
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(window.closes, 1);
    QVERIFY(window.centralAtClose == before.central && window.savedState == before.saved &&
            window.dockWidgetArea(window.rightDock) == before.right);
    QCOMPARE(window.savedText, before.text + QStringLiteral(" and loose"));
    QVERIFY(!gravity || !gravity->isLoose());
}

void TstPlugin::hiddenByTheProgramWhileLoose() {
    // A dialog that the program keeps and shows again: OK hides it, from its own loose button.
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QLineEdit(QStringLiteral("kept"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(field);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QVERIFY(ShowActive(dialog));
    field->setFocus();
    const QImage picture = dialog.grab().toImage();
    Press(kFall);
    Press(kFall);
    QPointer<Gravity> gravity = GravityOf(dialog);
    QVERIFY(gravity && gravity->isLoose());
    ClickLoose(*buttons->button(QDialogButtonBox::Ok));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QTRY_VERIFY(!gravity || !gravity->isLoose());
    QCOMPARE(field->text(), QStringLiteral("kept"));
    QVERIFY(ShowActive(dialog));
    QCOMPARE(DifferingPixels(dialog.grab().toImage(), picture), 0);
}

void TstPlugin::dialogOverALooseWindow() {
    // The window falls; a modal dialog opens over it and falls too, and goes.
    TTestWindow& window = *m_window;
    Press(kFall);
    QPointer<Gravity> windowGravity = GravityOf(window);
    QVERIFY(windowGravity);
    QDialog dialog(&window);
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(new QCheckBox(QStringLiteral("Option")));
    // Inside the dialog's own event loop; whatever is found, the dialog goes, and the test goes on.
    QString found;
    QTimer::singleShot(0, &dialog, [&] {
        const auto done = qScopeGuard([&] { dialog.reject(); });
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog))
            return void(found = QStringLiteral("the dialog is not active"));
        field->setFocus();
        Press(kFall);
        Gravity* gravity = GravityOf(dialog);
        if (!gravity || !gravity->isLoose())
            return void(found = QStringLiteral("the dialog does not fall"));
        QTest::keyClicks(field, QStringLiteral("typed while loose"));
        if (!windowGravity || windowGravity->state() != Gravity::Falling)
            return void(found = QStringLiteral("the window stopped falling"));
        found = QStringLiteral("ok");
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(found, QStringLiteral("ok"));
    QCOMPARE(field->text(), QStringLiteral("typed while loose"));
    QTRY_VERIFY(!GravityOf(dialog) || !GravityOf(dialog)->isLoose());
    QVERIFY(ShowActive(window));
    Press(kBack);
    QVERIFY(Reaches(windowGravity, Gravity::InPlace));
}

void TstPlugin::dialogOfALooseWidget() {
    // A message box whose parent is a loose widget shows on the window's stage; the window is
    // put back while it is open, then it is answered.
    TTestWindow& window = *m_window;
    Press(kFall);
    QPointer<Gravity> gravity = GravityOf(window);
    QVERIFY(gravity);
    QTRY_VERIFY(gravity->isDisplaced());
    bool answered = false;
    QTimer::singleShot(0, window.field, [&] {
        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = window.field->findChild<QMessageBox*>()) && box->isVisible());
        QApplication::setActiveWindow(&window);
        Press(kBack);
        QVERIFY(Reaches(gravity, Gravity::InPlace));
        box->button(QMessageBox::Ok)->click();
        answered = true;
    });
    QMessageBox::information(window.field, QStringLiteral("Note"), QStringLiteral("Loose"));
    QVERIFY(answered);
    QCOMPARE(window.centralWidget(), window.field->parentWidget());
}

void TstPlugin::menusAndListsOpen() {
    TTestWindow& window = *m_window;
    // A menu of the menu bar open: the key closes it, and the window falls.
    QMenu* menu = window.menuBar()->actions().constFirst()->menu();
    menu->popup(window.mapToGlobal(QPoint(10, 30)));
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    QTest::keyClick(menu, kFall.key(), kFall.keyboardModifiers());
    QVERIFY(!menu->isVisible());
    Gravity* gravity = GravityOf(window);
    QVERIFY(gravity && gravity->state() == Gravity::Falling);
    // A loose combo box's list open: the back key closes it, and the window flies home.
    window.combo->showPopup();
    QWidget* list = window.combo->view()->window();
    QTRY_VERIFY(list->isVisible());
    QTest::keyClick(QApplication::focusWidget(), kBack.key(), kBack.keyboardModifiers());
    QVERIFY(Reaches(gravity, Gravity::InPlace));
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(window.combo->currentIndex(), 0);
}

void TstPlugin::dockFloatedWhileLoose() {
    // The program (or the user, at its title bar) floats a loose dock, which becomes a window of
    // its own; the main window is put back, and the dock docks again where it was.
    TTestWindow& window = *m_window;
    Press(kFall);
    QPointer<Gravity> gravity = GravityOf(window);
    QVERIFY(gravity);
    window.leftDock->setFloating(true);
    QTRY_VERIFY(window.leftDock->isFloating());
    QTest::qWait(50);
    Press(kBack);
    QVERIFY(Reaches(gravity, Gravity::InPlace));
    window.leftDock->setFloating(false);
    QCOMPARE(window.dockWidgetArea(window.leftDock), Qt::LeftDockWidgetArea);
}

void TstPlugin::windowRecreatedWhileLoose() {
    // A change of window flags hides the window and makes a new native window for it: it is put
    // back on the way, and falls again at the key.
    TTestWindow& window = *m_window;
    const QImage picture = window.grab().toImage();
    Press(kFall);
    QPointer<Gravity> gravity = GravityOf(window);
    QVERIFY(gravity);
    window.setWindowFlags(window.windowFlags() | Qt::WindowStaysOnTopHint);
    QVERIFY(ShowActive(window));
    QTRY_VERIFY(!gravity || !gravity->isLoose());
    Press(kFall);
    gravity = GravityOf(window);
    QVERIFY(gravity && gravity->state() == Gravity::Falling);
    Press(kBack);
    QVERIFY(Reaches(gravity, Gravity::InPlace));
    QCOMPARE(DifferingPixels(window.grab().toImage(), picture), 0);
}

void TstPlugin::deletedWhileLoose() {
    TTestWindow* window = m_window.release();
    Press(kFall);
    QPointer<Gravity> gravity = GravityOf(*window);
    QVERIFY(gravity);
    QTRY_VERIFY(gravity->isDisplaced());
    delete window;
    QVERIFY(!gravity);
    QTest::qWait(50);
}

QTEST_MAIN(TstPlugin)
#include "tst_plugin.moc"
