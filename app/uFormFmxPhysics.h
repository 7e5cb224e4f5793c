// SPDX-License-Identifier: MIT
#pragma once

#include "TPrepareGravity.h"
#include "TToolBand.h"

#include <QHash>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QToolButton;

namespace Velmora {
class Gravity;
}

/// The program's window: a 40-px toolbar with "Oops ....." (start/stop), "Ripristina" (reset) and
/// "Put back", over eleven widgets that the physics moves and turns.
///
/// The window is a client of the Velmora library: its eleven widgets are its own children, laid
/// out by hand, and a Velmora::Gravity over the whole client area (the band under the toolbar
/// included) takes them loose at once and keeps them so. The toolbar stays in place and covers
/// every widget that passes under it. Every world steps by the wall-clock time since the previous
/// step or since it was built; the bodies are made in the fixed order of GetControls, CheckBox1's
/// a hair narrower than its widget (119.99999 px).
///
/// A fresh, stopped world is built at the end of construction, on show, on every resize and after
/// a reset, from where the widgets stand; "Put back" flies them home to where the window first
/// laid them out, upright, and builds a fresh world from there. The world goes with the window; no
/// tick runs once the window is destroyed. UI thread only.
class TFormFmxPhysics final : public QWidget {
    Q_OBJECT
public:
    /// Builds the layout with a client area of 800 x 600 px and a first, stopped world over it;
    /// `prepareGravity` is called with the window's Gravity before that world is built.
    explicit TFormFmxPhysics(const TPrepareGravity& prepareGravity = {}, QWidget* parent = nullptr);
    ~TFormFmxPhysics() override;

    /// The eleven physics widgets in their fixed order: CheckBox1, TextBox1, RadioButton1,
    /// StringComboBox1, TrackBar6, ScrollBar1, ScrollBar2, Button4, ProgressBar1, Panel1, Text2.
    QList<QWidget*> GetControls() const;

    /// Replaces the world by a fresh, stopped one over the current client area, with every widget
    /// registered where it stands, upright, in the order of GetControls. Moves no widget.
    void ConstructWorld();

    // For tests and benches: the band's buttons and Ctrl+Z call the Gravity directly (TToolBand).
    /// Starts a stopped world, stops a running one.
    void ButtonPhysicsClick();
    /// Stops the world, deals the widgets in a random order into rows below the toolbar, upright,
    /// and builds a fresh world from that layout.
    void ResetBtnClick();
    /// Flies the widgets home to where the window first laid them out, upright, then builds a
    /// fresh, stopped world from there. What Ctrl+Z does too, unless a text field takes it for its
    /// undo.
    void PutBackBtnClick();

    /// The window's Gravity, owned by the window.
    Velmora::Gravity* GetGravity() const { return FGravity; }
    /// Any component of the layout by its name (also its objectName), or null.
    QWidget* FindComponent(const QString& name) const { return FComponents.value(name); }

    /// Height of the toolbar band, in pixels.
    static constexpr int kToolBarHeight = TToolBand::kHeight;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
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
    void CreateGravity(const TPrepareGravity& prepareGravity);
    /// Names `widget`, makes it known to FindComponent and places it at (x, y), `width` x
    /// `height` pixels, rounded to whole pixels.
    void PlaceComponent(QWidget* widget, const char* name, float x, float y, float width,
                        float height);
    /// Names `widget` and makes it known to FindComponent.
    void NameComponent(QWidget* widget, const char* name);

    void FormShow();
    void FormResize();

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
    QFrame* ToolBar1 = nullptr;
    TToolBand* FToolBand = nullptr; // a child of ToolBar1
    QPushButton* ButtonPhysics = nullptr;
    QPushButton* ResetBtn = nullptr;
    QPushButton* PutBackBtn = nullptr;

    QHash<QString, QWidget*> FComponents; // not owned
    Velmora::Gravity* FGravity = nullptr; // a child of the window
};
