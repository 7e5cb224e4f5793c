// SPDX-License-Identifier: MIT
#include "uFormFmxPhysics.h"

#include "TToolBand.h"

#include <velmora/Gravity.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <cmath>
#include <iterator>

namespace {
constexpr int kClientWidth = 800;  // pixels, at start
constexpr int kClientHeight = 600; // pixels, at start
const QColor kSilver(0xC0, 0xC0, 0xC0);

// The scroll bars are set up in fractional amounts (ScrollBar2 runs from 0 to 1, its thumb a fifth
// of that, in steps of 0.05), but QScrollBar counts in whole numbers: every amount is scaled by
// this factor, so that each bar keeps its proportions.
constexpr double kScrollStepsPerAmount = 1000.0;

int ScrollSteps(double amount) {
    return static_cast<int>(std::lround(amount * kScrollStepsPerAmount));
}

// A scroll bar of the given range whose thumb covers `viewportSize` of it.
void SetUpScrollBar(QScrollBar* bar, double maximum, double viewportSize, double smallChange,
                    double value) {
    bar->setRange(0, ScrollSteps(maximum - viewportSize));
    bar->setPageStep(ScrollSteps(viewportSize));
    bar->setSingleStep(ScrollSteps(smallChange));
    bar->setValue(ScrollSteps(value));
    bar->setFocusPolicy(Qt::NoFocus);
}

} // namespace

TFormFmxPhysics::TFormFmxPhysics(const TPrepareGravity& prepareGravity, QWidget* parent)
    : QWidget(parent) {
    setObjectName("FormFmxPhysics");
    setWindowTitle("Velmora");

    CreatePhysicsWidgets();
    CreateToolBar();
    SetTabOrder();
    resize(kClientWidth, kClientHeight);
    CreateGravity(prepareGravity);
    // A hidden window gets its resize event only when shown; the first world is due now.
    ConstructWorld();
}

TFormFmxPhysics::~TFormFmxPhysics() = default;

void TFormFmxPhysics::NameComponent(QWidget* widget, const char* name) {
    widget->setObjectName(name);
    FComponents.insert(widget->objectName(), widget);
}

void TFormFmxPhysics::PlaceComponent(QWidget* widget, const char* name, float x, float y,
                                     float width, float height) {
    NameComponent(widget, name);
    widget->setParent(this);
    // A widget is whole pixels in size; the world takes the layout's own size (GetControls).
    widget->setGeometry(static_cast<int>(x), static_cast<int>(y),
                        static_cast<int>(std::round(width)), static_cast<int>(std::round(height)));
}

void TFormFmxPhysics::CreatePhysicsWidgets() {
    CreateCheckBox();
    CreateButton();
    CreatePanel();
    CreateProgressBar();
    CreateRadioButton();
    CreateScrollBars();
    CreateComboBox();
    CreateLabel();
    CreateEdit();
    CreateTrackBar();
}

void TFormFmxPhysics::CreateCheckBox() {
    //: The window's design fixes this text: every language keeps it as it is.
    CheckBox1 = new QCheckBox(tr("CheckBox"));
    CheckBox1->setChecked(true);
    PlaceComponent(CheckBox1, "CheckBox1", 15, 71, 120, 19);
}

void TFormFmxPhysics::CreateButton() {
    //: The window's design fixes this text: every language keeps it as it is.
    Button4 = new QPushButton(tr("Button"));
    PlaceComponent(Button4, "Button4", 86, 258, 100, 26);
}

void TFormFmxPhysics::CreatePanel() {
    Panel1 = new QFrame;
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Only the panel has a fill of its own; the others show the window through.
    Panel1->setAutoFillBackground(true);
    //: The window's design fixes this text: every language keeps it as it is.
    Label19 = new QLabel(tr("Panel"), Panel1);
    Label19->setAlignment(Qt::AlignCenter);
    Label19->setGeometry(21, 7, 94, 22);
    NameComponent(Label19, "Label19");
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton3 = new QToolButton(Panel1);
    for (QToolButton* button : {SpeedButton2, SpeedButton3}) {
        //: The window's design fixes this text: every language keeps it as it is.
        button->setText(tr("SpeedButton"));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    SpeedButton2->setGeometry(26, 43, 85, 25);
    SpeedButton3->setGeometry(26, 107, 85, 25);
    NameComponent(SpeedButton2, "SpeedButton2");
    NameComponent(SpeedButton3, "SpeedButton3");
    PlaceComponent(Panel1, "Panel1", 436, 56, 138, 145);
}

void TFormFmxPhysics::CreateProgressBar() {
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setOrientation(Qt::Horizontal);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(33);
    ProgressBar1->setTextVisible(false);
    PlaceComponent(ProgressBar1, "ProgressBar1", 391, 267, 384, 18);
}

void TFormFmxPhysics::CreateRadioButton() {
    //: The window's design fixes this text: every language keeps it as it is.
    RadioButton1 = new QRadioButton(tr("RadioButton"));
    PlaceComponent(RadioButton1, "RadioButton1", 89, 103, 98, 19);
}

void TFormFmxPhysics::CreateScrollBars() {
    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    SetUpScrollBar(ScrollBar1, 100.0, 20.0, 0.05, 33.0);
    PlaceComponent(ScrollBar1, "ScrollBar1", 599, 11, 179, 18);

    ScrollBar2 = new QScrollBar(Qt::Vertical);
    SetUpScrollBar(ScrollBar2, 1.0, 0.2, 0.05, 0.0);
    PlaceComponent(ScrollBar2, "ScrollBar2", 258, 77, 18, 154);
}

void TFormFmxPhysics::CreateComboBox() {
    StringComboBox1 = new QComboBox;
    StringComboBox1->addItems(
        {//: The window's design fixes this text: every language keeps it as it is.
         tr("ListBoxItem1"),
         //: The window's design fixes this text: every language keeps it as it is.
         tr("ListBoxItem2"),
         //: The window's design fixes this text: every language keeps it as it is.
         tr("ListBoxItem3")});
    // The menu-like delegate of some styles ignores the rows' size hints; a list's does not.
    StringComboBox1->setItemDelegate(new QStyledItemDelegate(StringComboBox1));
    for (int i = 0; i < StringComboBox1->count(); ++i)
        StringComboBox1->setItemData(i, QSize(0, 19), Qt::SizeHintRole);
    StringComboBox1->setCurrentIndex(0);
    PlaceComponent(StringComboBox1, "StringComboBox1", 63, 150, 179, 23);
}

void TFormFmxPhysics::CreateLabel() {
    //: The window's design fixes this text: every language keeps it as it is.
    Text2 = new QLabel(tr("I'm a label"));
    Text2->setAlignment(Qt::AlignCenter);
    PlaceComponent(Text2, "Text2", 296, 146, 104, 17);
}

void TFormFmxPhysics::CreateEdit() {
    // The edit keeps QLineEdit's own mouse handling: a double-click selects the word under the
    // pointer, a right-click opens the edit menu. A desktop window needs no gestures set up.
    //: The window's design fixes this text: every language keeps it as it is.
    TextBox1 = new QLineEdit(tr("some text"));
    PlaceComponent(TextBox1, "TextBox1", 240, 40, 137, 25);
}

void TFormFmxPhysics::CreateTrackBar() {
    TrackBar6 = new QSlider(Qt::Horizontal);
    TrackBar6->setRange(0, 100);
    TrackBar6->setValue(33);
    PlaceComponent(TrackBar6, "TrackBar6", 312, 222, 179, 19);
}

void TFormFmxPhysics::CreateToolBar() {
    // Made last, the band lies over every widget.
    FToolBand = new TToolBand(this);
    ToolBar1 = FToolBand->frame();
    ToolBar1->setGeometry(0, 0, kClientWidth, kToolBarHeight);
    ButtonPhysics = FToolBand->physicsButton();
    ResetBtn = FToolBand->resetButton();
    PutBackBtn = FToolBand->putBackButton();
    for (QWidget* widget : {static_cast<QWidget*>(ToolBar1), static_cast<QWidget*>(ButtonPhysics),
                            static_cast<QWidget*>(ResetBtn), static_cast<QWidget*>(PutBackBtn)})
        FComponents.insert(widget->objectName(), widget);
}

void TFormFmxPhysics::SetTabOrder() {
    // The widgets without an entry take no focus; then the toolbar.
    QWidget* const chain[] = {CheckBox1, Button4,       RadioButton1, StringComboBox1, TextBox1,
                              TrackBar6, ButtonPhysics, ResetBtn,     PutBackBtn};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TFormFmxPhysics::CreateGravity(const TPrepareGravity& prepareGravity) {
    FGravity = new Velmora::Gravity(this);
    // Every world counts the time since the previous step or since it was built, stopped or not.
    FGravity->setTimeMode(Velmora::Gravity::WallClockTime);
    FGravity->setWidgets(GetControls());
    // The single-precision number just below 120: the body is 11.999999 m / 10 wide, not 12.
    FGravity->setBodySize(CheckBox1, QSizeF(std::nextafter(120.0f, 0.0f), 19));
    FToolBand->setGravity(FGravity);
    // Home again: a fresh world from there, stopped.
    connect(FGravity, &Velmora::Gravity::putBackFinished, this, &TFormFmxPhysics::ConstructWorld);
    if (prepareGravity)
        prepareGravity(*FGravity);
}

QList<QWidget*> TFormFmxPhysics::GetControls() const {
    return {CheckBox1,  TextBox1, RadioButton1, StringComboBox1, TrackBar6, ScrollBar1,
            ScrollBar2, Button4,  ProgressBar1, Panel1,          Text2};
}

void TFormFmxPhysics::ConstructWorld() {
    FGravity->rebuild();
}

void TFormFmxPhysics::ButtonPhysicsClick() {
    FGravity->toggle();
}

void TFormFmxPhysics::ResetBtnClick() {
    // The rows end at the client area's right edge, where the right wall stands. The outer
    // width, frame included, would let a row's last widget start inside the wall.
    FGravity->deal();
}

void TFormFmxPhysics::PutBackBtnClick() {
    FGravity->putBack();
}

void TFormFmxPhysics::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), kSilver);
}

void TFormFmxPhysics::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the window being shown builds a world. A spontaneous show comes from the window system
    // (restored from minimised, back on the current desktop) and must not stop a running scene.
    if (!event->spontaneous())
        FormShow();
}

void TFormFmxPhysics::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ToolBar1->setGeometry(0, 0, width(), kToolBarHeight);
    FormResize();
}

void TFormFmxPhysics::FormShow() {
    ConstructWorld();
}

void TFormFmxPhysics::FormResize() {
    ConstructWorld();
}
