#include "uFormFmxPhysics.h"

#include "TCachedProxyWidget.h"
#include "TPopupRaiser.h"
#include "TProxyControl.h"
#include "TQtTimer.h"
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

// A scroll bar's value, page and step are fractions of its range; QScrollBar counts in whole
// numbers, so one unit of the layout is this many steps of the bar.
constexpr double kScrollStepsPerUnit = 1000.0;

int ScrollSteps(double units) {
    return static_cast<int>(std::lround(units * kScrollStepsPerUnit));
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
                                 TProxyPainting painting, QWidget* parent)
    : QWidget(parent), FTimerFactory(std::move(timerFactory)), FClock(clock), FPainting(painting) {
    setObjectName("FormFmxPhysics");
    setWindowTitle("Velmora");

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

    CreatePhysicsWidgets();
    CreateToolBar();
    SetTabOrder();

    resize(kClientWidth, kClientHeight);
    // A hidden window gets its resize event only when shown; the first world is due now.
    FitViewToClientArea();
    ConstructWorld();
}

TFormFmxPhysics::~TFormFmxPhysics() {
    FormDestroy();
}

void TFormFmxPhysics::Name(QWidget* widget, const char* name) {
    widget->setObjectName(name);
    FComponents.insert(widget->objectName(), widget);
}

QGraphicsProxyWidget* TFormFmxPhysics::EmbedInScene(QGraphicsScene& scene, QWidget* widget,
                                                    TProxyPainting painting, bool seeThrough) {
    // An embedded widget is a window of its own and fills its background unless told not to.
    if (seeThrough)
        widget->setAttribute(Qt::WA_TranslucentBackground);
    // Proxies are never smaller than their widget's minimum size, which defaults to its minimum
    // size hint (a scroll bar wants more than 18 px, most controls more than 19 px in height).
    widget->setMinimumSize(1, 1);
    QGraphicsProxyWidget* proxy =
        painting == TProxyPainting::Cached ? new TCachedProxyWidget : new QGraphicsProxyWidget;
    proxy->setWidget(widget);
    scene.addItem(proxy);
    // A proxy takes focus by default, even for a label or a panel.
    proxy->setFocusPolicy(widget->focusPolicy());
    return proxy;
}

void TFormFmxPhysics::Embed(QWidget* widget, const char* name, float x, float y, float width,
                            float height) {
    Name(widget, name);
    // Only the panel has a fill of its own.
    QGraphicsProxyWidget* proxy = EmbedInScene(*FScene, widget, FPainting, widget != Panel1);
    proxy->setObjectName(name);
    FAdapters.push_back(std::make_unique<TProxyControl>(*proxy, x, y, width, height));
    FAdapterOf.insert(widget, FAdapters.back().get());
}

void TFormFmxPhysics::CreatePhysicsWidgets() {
    // Layout order, which is also the drawing order: later widgets are drawn over earlier ones.
    CheckBox1 = new QCheckBox("CheckBox");
    CheckBox1->setChecked(true);
    // The single-precision number just below 120: the body is 11.999999 m / 10 wide, not 12.
    Embed(CheckBox1, "CheckBox1", 15, 71, std::nextafter(120.0f, 0.0f), 19);

    Button4 = new QPushButton("Button");
    Embed(Button4, "Button4", 86, 258, 100, 26);

    Panel1 = new QFrame;
    Panel1->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    Label19 = new QLabel("Panel", Panel1);
    Label19->setAlignment(Qt::AlignCenter);
    Label19->setGeometry(21, 7, 94, 22);
    Name(Label19, "Label19");
    SpeedButton2 = new QToolButton(Panel1);
    SpeedButton3 = new QToolButton(Panel1);
    for (QToolButton* button : {SpeedButton2, SpeedButton3}) {
        button->setText("SpeedButton");
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    SpeedButton2->setGeometry(26, 43, 85, 25);
    SpeedButton3->setGeometry(26, 107, 85, 25);
    Name(SpeedButton2, "SpeedButton2");
    Name(SpeedButton3, "SpeedButton3");
    Embed(Panel1, "Panel1", 436, 56, 138, 145);

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setOrientation(Qt::Horizontal);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(33);
    ProgressBar1->setTextVisible(false);
    Embed(ProgressBar1, "ProgressBar1", 391, 267, 384, 18);

    RadioButton1 = new QRadioButton("RadioButton");
    Embed(RadioButton1, "RadioButton1", 89, 103, 98, 19);

    ScrollBar1 = new QScrollBar(Qt::Horizontal);
    SetUpScrollBar(ScrollBar1, 100.0, 20.0, 0.05, 33.0);
    Embed(ScrollBar1, "ScrollBar1", 599, 11, 179, 18);

    ScrollBar2 = new QScrollBar(Qt::Vertical);
    SetUpScrollBar(ScrollBar2, 1.0, 0.2, 0.05, 0.0);
    Embed(ScrollBar2, "ScrollBar2", 258, 77, 18, 154);

    StringComboBox1 = new QComboBox;
    new TPopupRaiser(*StringComboBox1);
    StringComboBox1->addItems({"ListBoxItem1", "ListBoxItem2", "ListBoxItem3"});
    // The menu-like delegate of some styles ignores the rows' size hints; a list's does not.
    StringComboBox1->setItemDelegate(new QStyledItemDelegate(StringComboBox1));
    for (int i = 0; i < StringComboBox1->count(); ++i)
        StringComboBox1->setItemData(i, QSize(0, 19), Qt::SizeHintRole);
    StringComboBox1->setCurrentIndex(0);
    Embed(StringComboBox1, "StringComboBox1", 63, 150, 179, 23);

    Text2 = new QLabel("I'm a label");
    Text2->setAlignment(Qt::AlignCenter);
    Embed(Text2, "Text2", 296, 146, 104, 17);

    // QLineEdit's own double-click (select a word) and press-and-hold stand in for the layout's
    // double-tap and long-tap gestures.
    TextBox1 = new QLineEdit("some text");
    Embed(TextBox1, "TextBox1", 240, 40, 137, 25);

    TrackBar6 = new QSlider(Qt::Horizontal);
    TrackBar6->setRange(0, 100);
    TrackBar6->setValue(33);
    Embed(TrackBar6, "TrackBar6", 312, 222, 179, 19);
}

void TFormFmxPhysics::CreateToolBar() {
    // A plain band rather than a QToolBar, which lays its buttons out itself and is 29 px high.
    auto* band = new QFrame(this);
    band->setAutoFillBackground(true);
    ToolBar1 = band;
    Name(ToolBar1, "ToolBar1");

    ButtonPhysics = new QPushButton("Oops .....", ToolBar1);
    ButtonPhysics->setGeometry(16, 7, 97, 26);
    Name(ButtonPhysics, "ButtonPhysics");
    connect(ButtonPhysics, &QPushButton::clicked, this, &TFormFmxPhysics::ButtonPhysicsClick);

    ResetBtn = new QPushButton("Ripristina", ToolBar1);
    ResetBtn->setGeometry(144, 7, 97, 26);
    Name(ResetBtn, "ResetBtn");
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
