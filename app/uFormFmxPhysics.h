#pragma once

#include "TSteadyClock.h"
#include "TTimer.h"
#include "uFmxPhysicsDemo.h"

#include <QHash>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGraphicsProxyWidget;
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
class TProxyControl;

/// The program's window: a 40-px toolbar with "Oops ....." (start/stop) and "Ripristina" (reset),
/// over eleven widgets that the physics moves and turns.
///
/// The widgets live in proxies of a graphics scene shown by a view that fills the whole client
/// area, band under the toolbar included: scene coordinates are client pixels, origin top-left,
/// y down. The toolbar is a plain widget stacked above the view, so it covers every widget that
/// passes under it.
///
/// The window owns one physics demo at a time, built afresh (stopped) at the end of construction,
/// on show, on every resize and after a reset, from where the widgets stand. The demo is freed
/// before the widgets; no tick runs once the window is destroyed. UI thread only.
class TFormFmxPhysics final : public QWidget {
    Q_OBJECT
public:
    /// Makes the timer of each new demo.
    using TTimerFactory = std::function<std::unique_ptr<TTimer>()>;

    /// QTimer-based timers.
    static TTimerFactory QtTimerFactory();

    /// How the scene paints its widgets.
    enum class TProxyPainting {
        /// From an image of each widget, rendered again only when the widget changes
        /// (TCachedProxyWidget). The program's way.
        Cached,
        /// Every widget rendered afresh, turned, on every frame (QGraphicsProxyWidget): the
        /// reference that the cached way is measured and compared against.
        Plain,
    };

    /// Embeds `widget` (ownership passes to the new proxy, the proxy's to `scene`) in a proxy
    /// painted the given way, with its minimum size lowered so that the proxy takes any size the
    /// layout gives it, and with the widget's own focus policy. If `seeThrough`, the widget lets
    /// the scene's background show through instead of filling its own.
    static QGraphicsProxyWidget* EmbedInScene(QGraphicsScene& scene, QWidget* widget,
                                              TProxyPainting painting, bool seeThrough);

    /// Builds the layout with a client area of 800 x 600 px and a first, stopped world over it.
    /// `clock` (not owned, must outlive the window) times every demo and seeds every reset.
    explicit TFormFmxPhysics(TTimerFactory timerFactory = QtTimerFactory(),
                             const TReferenceClock& clock = TSteadyClock::Instance(),
                             TProxyPainting painting = TProxyPainting::Cached,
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
    void CreateToolBar();
    void CreatePhysicsWidgets();
    void SetTabOrder();
    /// Embeds `widget` in the scene at the given place and size (pixels) and names it.
    void Embed(QWidget* widget, const char* name, float x, float y, float width, float height);
    void Name(QWidget* widget, const char* name);
    void FitViewToClientArea();

    void FormShow();
    void FormResize();
    void FormDestroy();

    TTimerFactory FTimerFactory;
    const TReferenceClock& FClock; // not owned
    TProxyPainting FPainting;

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
    // Declared last so that it goes first: the demo refers to the adapters.
    std::unique_ptr<TFmxPhysicsDemo> FFmxPhysicsDemo;
};
