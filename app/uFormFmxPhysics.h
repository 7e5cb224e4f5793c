#pragma once

#include "TSteadyClock.h"
#include "TTimer.h"
#include "TWidgetWindowPlace.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QToolButton;
class TControl;
class TFmxPhysicsDemo;
class TGrabGesture;
class TProxyControl;

/// The program's window: a 40-px toolbar with "Oops ....." (start/stop) and "Ripristina" (reset),
/// over eleven widgets that the physics moves and turns.
///
/// The widgets live in proxies of a graphics scene (TCachedProxyWidget, each painted from an image
/// of its widget) shown by a view that fills the whole client area, band under the toolbar
/// included: scene coordinates are client pixels, origin top-left, y down. The toolbar is a plain
/// widget stacked above the view, so it covers every widget that passes under it.
///
/// The window owns one physics demo at a time, built afresh (stopped) at the end of construction,
/// on show, on every resize and after a reset, from where the widgets stand. The demo is freed
/// before the widgets; no tick runs once the window is destroyed. Every demo feels the window move
/// on the screen (TWidgetWindowPlace), and the user may pick its widgets up (TGrabGesture on the
/// view). UI thread only.
class TFormFmxPhysics final : public QWidget {
    Q_OBJECT
public:
    /// Makes the timer of each new demo.
    using TTimerFactory = std::function<std::unique_ptr<TTimer>()>;

    /// QTimer-based timers.
    static TTimerFactory QtTimerFactory();

    /// Builds the layout with a client area of 800 x 600 px and a first, stopped world over it.
    /// `clock` (not owned, must outlive the window) times every demo and seeds every reset.
    explicit TFormFmxPhysics(TTimerFactory timerFactory = QtTimerFactory(),
                             const TReferenceClock& clock = TSteadyClock::Instance(),
                             QWidget* parent = nullptr);
    ~TFormFmxPhysics() override;

    /// The eleven physics widgets in their fixed order: CheckBox1, TextBox1, RadioButton1,
    /// StringComboBox1, TrackBar6, ScrollBar1, ScrollBar2, Button4, ProgressBar1, Panel1, Text2.
    /// The adapters are owned by the window.
    std::vector<TControl*> GetControls() const;

    /// Replaces the demo by a fresh, stopped one over the current client area, with every widget
    /// registered where it stands, upright, in the order of GetControls. Moves no widget.
    void ConstructWorld();
    /// Starts a stopped demo, stops a running one.
    void ButtonPhysicsClick();
    /// Stops the demo, deals the widgets in a random order into rows below the toolbar, upright,
    /// and builds a fresh world from that layout.
    void ResetBtnClick();

    /// The current demo, for inspection; never null after construction.
    const TFmxPhysicsDemo* GetPhysicsDemo() const { return FFmxPhysicsDemo.get(); }
    /// Any component of the layout by its name (also its objectName), or null.
    QWidget* FindComponent(const QString& name) const { return FComponents.value(name); }
    QGraphicsView* GetView() const { return FView; }

    /// Height of the toolbar band, in pixels.
    static constexpr int kToolBarHeight = 40;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateView();
    /// The eleven widgets in layout order, which is also the drawing order: later widgets are
    /// drawn over earlier ones.
    void CreatePhysicsWidgets();
    void CreateCheckBox();
    void CreateButton();
    void CreatePanel();
    void CreateProgressBar();
    void CreateRadioButton();
    void CreateScrollBars();
    void CreateComboBox();
    void CreateLabel();
    void CreateEdit();
    void CreateTrackBar();
    void CreateToolBar();
    void SetTabOrder();
    /// The user's hand on the view: picks widgets up while the demo runs.
    void CreateGrabGesture();
    /// The physics widget drawn topmost at a point of the view's viewport, or null.
    TControl* ControlAt(const QPoint& viewportPoint) const;
    /// Embeds `widget` in the scene at the given place and size (pixels), names it and makes its
    /// adapter.
    void EmbedControl(QWidget* widget, const char* name, float x, float y, float width,
                      float height);
    /// Names `widget` and makes it known to FindComponent.
    void NameComponent(QWidget* widget, const char* name);
    void FitViewToClientArea();

    void FormShow();
    void FormResize();
    void FormDestroy();

    TTimerFactory FTimerFactory;
    const TReferenceClock& FClock; // not owned

    QGraphicsScene* FScene = nullptr; // child of the window
    QGraphicsView* FView = nullptr;   // child of the window

    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button4 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label19 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QComboBox* StringComboBox1 = nullptr;
    QLabel* Text2 = nullptr;
    QLineEdit* TextBox1 = nullptr;
    QSlider* TrackBar6 = nullptr;
    QWidget* ToolBar1 = nullptr;
    QPushButton* ButtonPhysics = nullptr;
    QPushButton* ResetBtn = nullptr;

    QHash<QString, QWidget*> FComponents;                  // not owned
    QHash<QWidget*, TProxyControl*> FAdapterOf;            // not owned
    std::vector<std::unique_ptr<TProxyControl>> FAdapters; // layout order
    TWidgetWindowPlace FWindowPlace{*this, FClock}; // every demo feels the window move through it
    // Declared after what it refers to, so that it goes first: the demo refers to the adapters
    // and the window place.
    std::unique_ptr<TFmxPhysicsDemo> FFmxPhysicsDemo;
    // Declared last: it asks for the demo and the adapters until it is gone.
    std::unique_ptr<TGrabGesture> FGrabGesture;
};
