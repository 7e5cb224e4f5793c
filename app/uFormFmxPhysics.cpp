#include "uFormFmxPhysics.h"

#include "TCachedProxyWidget.h"
#include "TGrabGesture.h"
#include "TPopupRaiser.h"
#include "TProxyControl.h"
#include "TQtTimer.h"
#include "uFmxPhysicsDemo.h"
#include "uResetLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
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

TFormFmxPhysics::TTimerFactory TFormFmxPhysics::QtTimerFactory() {
    return [] { return std::make_unique<TQtTimer>(); };
}

TFormFmxPhysics::TFormFmxPhysics(TTimerFactory timerFactory, const TReferenceClock& clock,
                                 QWidget* parent)
    : QWidget(parent), FTimerFactory(std::move(timerFactory)), FClock(clock) {
    setObjectName("FormFmxPhysics");
    setWindowTitle("Velmora");

    CreateView();
    CreatePhysicsWidgets();
    CreateToolBar();
    SetTabOrder();
    CreateGrabGesture();

    resize(kClientWidth, kClientHeight);
    // A hidden window gets its resize event only when shown; the first world is due now.
    FitViewToClientArea();
    ConstructWorld();
}

TFormFmxPhysics::~TFormFmxPhysics() {
    FormDestroy();
}

void TFormFmxPhysics::CreateView() {
    FScene = new QGraphicsScene(this);
    FScene->setBackgroundBrush(kSilver);
    // Every widget moves on every tick: an index would be rebuilt all the time.
    FScene->setItemIndexMethod(QGraphicsScene::NoIndex);

    FView = new QGraphicsView(FScene, this);
    FView->setObjectName("View");
    FView->setFrameShape(QFrame::NoFrame);
    FView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // No Antialiasing hint: it would make every turned image and widget edge two to three times
    // as dear to draw, for edges that the smooth transform already softens.
    FView->setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Every item restores what it changes in the painter, and none draws antialiased lines on
    // its bounds.
    FView->setOptimizationFlags(QGraphicsView::DontSavePainterState |
                                QGraphicsView::DontAdjustForAntialiasing);
    // One rectangle around all that moved, repainted at once: with many widgets moving, cheaper
    // than the exact region of many turned rectangles.
    FView->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    FView->setBackgroundBrush(kSilver);
}

void TFormFmxPhysics::NameComponent(QWidget* widget, const char* name) {
    widget->setObjectName(name);
    FComponents.insert(widget->objectName(), widget);
}

void TFormFmxPhysics::EmbedControl(QWidget* widget, const char* name, float x, float y, float width,
                                   float height) {
    NameComponent(widget, name);
    // Only the panel has a fill of its own.
    QGraphicsProxyWidget* proxy = TCachedProxyWidget::embed(*FScene, widget, widget != Panel1);
    proxy->setObjectName(name);
    FAdapters.push_back(std::make_unique<TProxyControl>(*proxy, x, y, width, height));
    FAdapterOf.insert(widget, FAdapters.back().get());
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
    CheckBox1 = new QCheckBox("CheckBox");
    CheckBox1->setChecked(true);
    // The single-precision number just below 120: the body is 11.999999 m / 10 wide, not 12.
    EmbedControl(CheckBox1, "CheckBox1", 15, 71, std::nextafter(120.0f, 0.0f), 19);
}

void TFormFmxPhysics::CreateButton() {
    Button4 = new QPushButton("Button");
    EmbedControl(Button4, "Button4", 86, 258, 100, 26);
}

void TFormFmxPhysics::CreatePanel() {
    Panel1 = new QFrame;
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Label19 = new QLabel("Panel", Panel1);
    Label19->setAlignment(Qt::AlignCenter);
    Label19->setGeometry(21, 7, 94, 22);
    NameComponent(Label19, "Label19");
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton3 = new QToolButton(Panel1);
    for (QToolButton* button : {SpeedButton2, SpeedButton3}) {
        button->setText("SpeedButton");
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    SpeedButton2->setGeometry(26, 43, 85, 25);
    SpeedButton3->setGeometry(26, 107, 85, 25);
    NameComponent(SpeedButton2, "SpeedButton2");
    NameComponent(SpeedButton3, "SpeedButton3");
    EmbedControl(Panel1, "Panel1", 436, 56, 138, 145);
}

void TFormFmxPhysics::CreateProgressBar() {
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setOrientation(Qt::Horizontal);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(33);
    ProgressBar1->setTextVisible(false);
    EmbedControl(ProgressBar1, "ProgressBar1", 391, 267, 384, 18);
}

void TFormFmxPhysics::CreateRadioButton() {
    RadioButton1 = new QRadioButton("RadioButton");
    EmbedControl(RadioButton1, "RadioButton1", 89, 103, 98, 19);
}

void TFormFmxPhysics::CreateScrollBars() {
    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    SetUpScrollBar(ScrollBar1, 100.0, 20.0, 0.05, 33.0);
    EmbedControl(ScrollBar1, "ScrollBar1", 599, 11, 179, 18);

    ScrollBar2 = new QScrollBar(Qt::Vertical);
    SetUpScrollBar(ScrollBar2, 1.0, 0.2, 0.05, 0.0);
    EmbedControl(ScrollBar2, "ScrollBar2", 258, 77, 18, 154);
}

void TFormFmxPhysics::CreateComboBox() {
    StringComboBox1 = new QComboBox;
    StringComboBox1->addItems({"ListBoxItem1", "ListBoxItem2", "ListBoxItem3"});
    // The menu-like delegate of some styles ignores the rows' size hints; a list's does not.
    StringComboBox1->setItemDelegate(new QStyledItemDelegate(StringComboBox1));
    for (int i = 0; i < StringComboBox1->count(); ++i)
        StringComboBox1->setItemData(i, QSize(0, 19), Qt::SizeHintRole);
    StringComboBox1->setCurrentIndex(0);
    EmbedControl(StringComboBox1, "StringComboBox1", 63, 150, 179, 23);
}

void TFormFmxPhysics::CreateLabel() {
    Text2 = new QLabel("I'm a label");
    Text2->setAlignment(Qt::AlignCenter);
    EmbedControl(Text2, "Text2", 296, 146, 104, 17);
}

void TFormFmxPhysics::CreateEdit() {
    // The edit keeps QLineEdit's own mouse handling: a double-click selects the word under the
    // pointer, a right-click opens the edit menu. A desktop window needs no gestures set up.
    TextBox1 = new QLineEdit("some text");
    EmbedControl(TextBox1, "TextBox1", 240, 40, 137, 25);
}

void TFormFmxPhysics::CreateTrackBar() {
    TrackBar6 = new QSlider(Qt::Horizontal);
    TrackBar6->setRange(0, 100);
    TrackBar6->setValue(33);
    EmbedControl(TrackBar6, "TrackBar6", 312, 222, 179, 19);
}

void TFormFmxPhysics::CreateToolBar() {
    // A plain band rather than a QToolBar, which lays its buttons out itself and is 29 px high.
    auto* band = new QFrame(this);
    band->setAutoFillBackground(true);
    ToolBar1 = band;
    NameComponent(ToolBar1, "ToolBar1");

    ButtonPhysics = new QPushButton("Oops .....", ToolBar1);
    ButtonPhysics->setGeometry(16, 7, 97, 26);
    NameComponent(ButtonPhysics, "ButtonPhysics");
    ButtonPhysics->setToolTip("Start or freeze the fall; while the widgets fall, drag one with the "
                              "right button (or Ctrl + left) to pick it up and throw it.");
    connect(ButtonPhysics, &QPushButton::clicked, this, &TFormFmxPhysics::ButtonPhysicsClick);

    ResetBtn = new QPushButton("Ripristina", ToolBar1);
    ResetBtn->setGeometry(144, 7, 97, 26);
    NameComponent(ResetBtn, "ResetBtn");
    connect(ResetBtn, &QPushButton::clicked, this, &TFormFmxPhysics::ResetBtnClick);
}

void TFormFmxPhysics::SetTabOrder() {
    // Within the scene; the widgets without an entry take no focus.
    const QWidget* chain[] = {CheckBox1,       Button4,  RadioButton1,
                              StringComboBox1, TextBox1, TrackBar6};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        QGraphicsWidget::setTabOrder(chain[i - 1]->graphicsProxyWidget(),
                                     chain[i]->graphicsProxyWidget());
    // Then the toolbar, after the scene's last widget.
    QWidget::setTabOrder(FView, ButtonPhysics);
    QWidget::setTabOrder(ButtonPhysics, ResetBtn);
}

void TFormFmxPhysics::CreateGrabGesture() {
    FGrabGesture = std::make_unique<TGrabGesture>(
        *FView, [this] { return FFmxPhysicsDemo.get(); },
        [this](const QPoint& viewportPoint) { return ControlAt(viewportPoint); });
}

TControl* TFormFmxPhysics::ControlAt(const QPoint& viewportPoint) const {
    // Topmost first: an open list or menu over a widget is not that widget.
    const QList<QGraphicsItem*> items = FView->items(viewportPoint);
    if (items.isEmpty())
        return nullptr;
    const auto* proxy = qgraphicsitem_cast<const QGraphicsProxyWidget*>(items.first());
    return proxy ? FAdapterOf.value(proxy->widget()) : nullptr;
}

void TFormFmxPhysics::FitViewToClientArea() {
    const QRect client = rect();
    FView->setGeometry(client);
    FScene->setSceneRect(client);
    // Fixed, so that widgets falling out of sight never give the view a scroll range.
    FView->setSceneRect(client);
    ToolBar1->setGeometry(0, 0, client.width(), kToolBarHeight);
}

std::vector<TControl*> TFormFmxPhysics::GetControls() const {
    std::vector<TControl*> list;
    for (QWidget* widget :
         {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(TextBox1),
          static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(StringComboBox1),
          static_cast<QWidget*>(TrackBar6), static_cast<QWidget*>(ScrollBar1),
          static_cast<QWidget*>(ScrollBar2), static_cast<QWidget*>(Button4),
          static_cast<QWidget*>(ProgressBar1), static_cast<QWidget*>(Panel1),
          static_cast<QWidget*>(Text2)})
        list.push_back(FAdapterOf.value(widget));
    return list;
}

void TFormFmxPhysics::ConstructWorld() {
    FFmxPhysicsDemo.reset();
    FFmxPhysicsDemo = std::make_unique<TFmxPhysicsDemo>(FTimerFactory(), FClock);
    FFmxPhysicsDemo->AddScreenSize(width(), height());
    FFmxPhysicsDemo->SetWindowPlace(&FWindowPlace);
    for (TControl* control : GetControls())
        FFmxPhysicsDemo->AddControl(control);
}

void TFormFmxPhysics::ButtonPhysicsClick() {
    if (FFmxPhysicsDemo->GetIsRunning())
        FFmxPhysicsDemo->Stop();
    else
        FFmxPhysicsDemo->Start();
}

void TFormFmxPhysics::ResetBtnClick() {
    FFmxPhysicsDemo->Stop();
    std::vector<TControl*> list = GetControls();
    ShuffleControls(list, static_cast<std::uint64_t>(FClock.GetCounter()));
    // The rows end at the client area's right edge, where the right wall stands. The outer
    // width, frame included, would let a row's last widget start inside the wall.
    LayOutInRows(list, static_cast<float>(ToolBar1->height()), static_cast<float>(width()));
    ConstructWorld();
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
    FitViewToClientArea();
    FormResize();
}

void TFormFmxPhysics::FormShow() {
    ConstructWorld();
}

void TFormFmxPhysics::FormResize() {
    ConstructWorld();
}

void TFormFmxPhysics::FormDestroy() {
    FFmxPhysicsDemo.reset();
}
