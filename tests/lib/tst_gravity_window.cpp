// SPDX-License-Identifier: MIT
// While its widgets are loose, the window keeps working: Enter still presses the default button,
// radio buttons stay exclusive, what the widgets inherited stays theirs, the layout keeps their
// places through a resize, a splitter keeps its handles; and a widget that was under the pointer
// while loose is not drawn hovered once back.
#include "ContainerForms.h"
#include "FailOnAnyWarning.h"
#include "NoWindowLeft.h"
#include "TGravityRig.h"
#include "TLooseWidget.h"
#include "TProxyControl.h"
#include "TStage.h"
#include "uFmxPhysicsDemo.h"

#include <QtTest>

using Velmora::TLooseWidget;
using Velmora::TProxyControl;

class TstGravityWindow : public QObject {
    Q_OBJECT
private slots:
    // A blinking text cursor would make two pictures of the same window differ.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void init() { FailOnAnyWarning(); }
    void cleanup() { VerifyNoWindowLeft(); }
    void enterPressesTheLooseDefaultButton();
    void radioButtonsStayExclusive();
    void inheritedLookStays();
    void homesFollowAResize();
    void splitterKeepsItsHandles();
    void noHoverOutlivesTheReturn();
};

namespace {
// Shows the window and waits until it is on screen.
bool Show(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}
} // namespace

void TstGravityWindow::enterPressesTheLooseDefaultButton() {
    TContainerForm form = GridDialog();
    QVERIFY(Show(*form.Window));
    auto* ok = form.Window->findChild<QPushButton*>("ok");
    auto* name = form.Window->findChild<QLineEdit*>("name");
    QSignalSpy clicked(ok, &QPushButton::clicked);
    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.5));
    // From a loose line edit, which leaves Enter to its dialog.
    name->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(ok->isDefault());
    // A disabled default button takes Enter and does nothing, as in place.
    ok->setEnabled(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicked.count(), 1);
    ok->setEnabled(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(clicked.count(), 1);

    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QVERIFY(ok->isDefault());
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(clicked.count(), 2);
}

void TstGravityWindow::radioButtonsStayExclusive() {
    TContainerForm form = GridDialog();
    QVERIFY(Show(*form.Window));
    auto* alpha = form.Window->findChild<QRadioButton*>("alpha");
    auto* beta = form.Window->findChild<QRadioButton*>("beta");
    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.3));
    QVERIFY(alpha->parentWidget() != beta->parentWidget() || alpha->parentWidget() == nullptr);
    beta->click();
    QVERIFY(beta->isChecked());
    QVERIFY(!alpha->isChecked());
    alpha->click();
    QVERIFY(!beta->isChecked());

    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    // Back in their parent, and no group of ours left: exclusive as they always were.
    QCOMPARE(alpha->group(), nullptr);
    QCOMPARE(beta->group(), nullptr);
    beta->click();
    QVERIFY(!alpha->isChecked());
}

void TstGravityWindow::inheritedLookStays() {
    TContainerForm form = InheritedLook();
    QVERIFY(Show(*form.Window));
    auto* edit = form.Window->findChild<QLineEdit*>();
    auto* label = form.Window->findChild<QLabel*>();
    QPushButton* bold = form.Window->findChild<QPushButton*>();
    const QFont labelFont = label->font();
    const QFont boldFont = bold->font();
    const QColor text = label->palette().color(QPalette::WindowText);
    const QImage editBefore = edit->grab().toImage();

    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QCOMPARE(label->font(), labelFont);
    QCOMPARE(bold->font(), boldFont);
    QVERIFY(bold->font().bold());
    QCOMPARE(label->palette().color(QPalette::WindowText), text);
    // The window's style sheet: the edit's own look, pixel for pixel.
    QCOMPARE(edit->grab().toImage(), editBefore);

    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QVERIFY(!label->testAttribute(Qt::WA_SetFont));
    QVERIFY(bold->testAttribute(Qt::WA_SetFont));
    // Inheriting as before: a change of the window's font reaches them as it reaches the widgets
    // of a twin window that never fell.
    TContainerForm twin = InheritedLook();
    for (QWidget* window : {form.Window.get(), twin.Window.get()}) {
        QFont bigger = window->font();
        bigger.setPointSize(16);
        window->setFont(bigger);
    }
    QCOMPARE(label->font(), twin.Window->findChild<QLabel*>()->font());
    QCOMPARE(bold->font(), twin.Window->findChild<QPushButton*>()->font());
}

void TstGravityWindow::homesFollowAResize() {
    TContainerForm form = FormLayout();
    QVERIFY(Show(*form.Window));
    QWidget* combo = form.Window->findChild<QComboBox*>();
    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(0.5));
    TLooseWidget* loose = rig.Private().looseOf(combo);
    QVERIFY(loose);
    const QRect home = loose->home();
    form.Window->resize(520, 300);
    QCoreApplication::processEvents();
    // The layout gives the placeholder what it would give the combo box.
    QVERIFY2(loose->home().width() > home.width(),
             qPrintable(
                 QString("home %1 px wide, was %2").arg(loose->home().width()).arg(home.width())));
    QCOMPARE(rig.Private().demo()->GetScreenWidth(), 520.0);
    QCOMPARE(rig.Private().demo()->GetScreenHeight(), 300.0);
    QVERIFY(rig.RunFor(3.0));
    // Fallen to the new floor.
    for (QWidget* w : rig.Gravity->widgets()) {
        const TProxyControl* c = rig.Private().looseOf(w)->control();
        QVERIFY2(
            c->GetPositionY() + c->GetHeight() / 2 < 300 &&
                c->GetPositionY() + c->GetHeight() / 2 > 150,
            qPrintable(QString("centre at %1 px").arg(c->GetPositionY() + c->GetHeight() / 2)));
    }
    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QVERIFY(combo->width() > home.width());
}

void TstGravityWindow::splitterKeepsItsHandles() {
    TContainerForm form = SplitterItself();
    QVERIFY(Show(*form.Window));
    auto* splitter = static_cast<QSplitter*>(form.Container);
    const QList<int> sizes = splitter->sizes();
    const int handles = splitter->findChildren<QSplitterHandle*>().size();
    TGravityRig rig(*splitter);
    rig.Gravity->start();
    QCOMPARE(splitter->count(), 3); // the placeholders
    QCOMPARE(splitter->findChildren<QSplitterHandle*>().size(), handles);
    QVERIFY(rig.RunFor(0.5));
    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QCOMPARE(splitter->count(), 3);
    QCOMPARE(splitter->sizes(), sizes);
    QCOMPARE(splitter->widget(1)->metaObject()->className(), "QPlainTextEdit");
}

QTEST_MAIN(TstGravityWindow)
#include "tst_gravity_window.moc"

void TstGravityWindow::noHoverOutlivesTheReturn() {
    TContainerForm form = FormLayout();
    QVERIFY(Show(*form.Window));
    auto* combo = form.Window->findChild<QComboBox*>();
    QVERIFY(combo);
    TGravityRig rig(*form.Container);
    rig.Gravity->start();
    QVERIFY(rig.RunFor(3.0));
    rig.Gravity->freeze();
    // The pointer comes to rest on the loose combo box, as when a widget flies in under it.
    QGraphicsView* view = rig.Private().stage()->view();
    QGraphicsProxyWidget* proxy = nullptr;
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* p = dynamic_cast<QGraphicsProxyWidget*>(item); p && p->widget() == combo)
            proxy = p;
    QVERIFY(proxy);
    const QPoint over = view->mapFromScene(proxy->sceneBoundingRect().center());
    QTest::mouseMove(view->viewport(), over);
    QTRY_VERIFY(combo->underMouse());
    const QPoint pointer = view->viewport()->mapToGlobal(over);

    // Home, far from the pointer: nothing tells the combo box that the pointer left it but us.
    rig.Gravity->putBack();
    QVERIFY(rig.FlyHome() > 0);
    QVERIFY(!combo->rect().contains(combo->mapFromGlobal(pointer)));
    QVERIFY(!combo->underMouse());
}
