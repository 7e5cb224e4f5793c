// SPDX-License-Identifier: MIT
#pragma once

/// \file
/// Velmora::Gravity, the one class of the library, and Velmora::version().

#include <velmora/velmora_global.h>

#include <QObject>
#include <QSizeF>
#include <QWidgetList>

#include <memory>

/// The Velmora library: Gravity makes the widgets of a Qt Widgets container fall, and puts them
/// back.
namespace Velmora {

class GravityPrivate;

/// Makes the child widgets of a container fall, tumble and come to rest inside it as rigid
/// bodies, and puts them back exactly where they were.
///
/// \code
/// auto *gravity = new Velmora::Gravity(dialog);   // owned by the dialog
/// gravity->start();                                // the dialog's widgets fall
/// gravity->putBack();                              // ... and fly back into their layout
/// \endcode
///
/// start() takes the container's parts (or the widgets given to setWidgets()) out of their places:
/// they fall under gravity inside walls along the container's edges (10 pixels to the meter,
/// 10 m/s^2), collide, turn and come to rest, each one moved and turned on screen to follow its
/// body about every 15 ms. A widget that carries others (a group box, a frame, a splitter) falls
/// whole, with them.
///
/// What falls is what a user sees as the container's parts: its shown child widgets, with the
/// parts Qt builds its own widgets of where they show content (a message box's text, icon and
/// buttons, a tab widget's tab bar and current page, a main window's menu bar, tool bars, docked
/// dock widgets, status bar and central widget, an MDI area's sub-windows). What only moves,
/// frames or resizes the other parts stays: splitter handles, size grips, a scroll area's scroll
/// bars and corner, a main window's separators. Where everything shown comes to one widget that
/// fills the container (one tab widget, one splitter, a scroll area's contents), what falls is
/// that widget's parts, and so on down. Widgets hidden at the time and the layout stay where they
/// are, and whatever stays is drawn over whatever falls. Where nothing would fall, start(),
/// deal() and rebuild() log a warning that names the container and why (no child widgets, none
/// shown, only structural ones), and nothing changes: the state stays InPlace and no signal is
/// emitted.
///
/// Loose widgets keep working: they take clicks, keys and focus while turned, Tab moves through
/// them in the window's order, a dialog's default button still answers Enter, radio buttons stay
/// exclusive, and what they inherited from the container (font, palette, the style sheets of its
/// ancestors) stays theirs. The layout keeps every place while they are out: resize the
/// container and their homes follow it. While they fall, the user may pick one up with the right
/// mouse button (or Ctrl + left) and throw it, and moving the window on the screen shakes them
/// (grabEnabled, joltEnabled).
///
/// putBack() flies every loose widget home, turning the shorter way, in about 0.4 s, and returns
/// it into its layout, its parent, its stacking and tab order and its focus: afterwards the
/// container looks and works exactly as before. A widget deleted while loose leaves its place to
/// the layout, and the focus where its deletion in place would have left it; the container
/// deleted while loose takes its widgets with it, as it would have. A loose widget that the
/// program gives a parent of its own choosing (QWidget::setParent()) is the program's from then
/// on: Gravity lets go of it at once, its body leaves the world, its place is given up as for a
/// deleted widget, and it is never taken back. Destroying the Gravity puts every loose widget
/// back at once. Gravity objects over nested containers (a dialog and a group box in it) may fall
/// and come back in any order.
///
/// The widgets stay the container's: Gravity never deletes one. UI thread only.
class VELMORA_EXPORT Gravity : public QObject {
    Q_OBJECT
    /// Where the widgets are: in their places, falling, frozen or on their way home.
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    /// Whether any loose widget stands away from its home or turned.
    Q_PROPERTY(bool displaced READ isDisplaced NOTIFY displacedChanged)
    /// Whether the user may pick a falling widget up and throw it.
    Q_PROPERTY(bool grabEnabled READ isGrabEnabled WRITE setGrabEnabled NOTIFY grabEnabledChanged)
    /// Whether moving the window on the screen shakes the falling widgets.
    Q_PROPERTY(bool joltEnabled READ isJoltEnabled WRITE setJoltEnabled NOTIFY joltEnabledChanged)
    /// What time a world steps by.
    Q_PROPERTY(TimeMode timeMode READ timeMode WRITE setTimeMode)

public:
    /// Where the widgets are.
    enum State {
        InPlace,   ///< in their places, as the container laid them out; nothing is loose
        Falling,   ///< loose, and the world runs
        Frozen,    ///< loose, and the world stands still
        Returning, ///< loose, flying home
    };
    Q_ENUM(State)

    /// What time a world steps by.
    enum TimeMode {
        /// Time stands still while the world does: the first step after start() or resume()
        /// covers the time since then.
        RunningTime,
        /// Every step covers the wall-clock time since the previous one, or since the world was
        /// built, frozen or not: after a long freeze the first step is long (the engine moves no
        /// body more than 2 m in one step).
        WallClockTime,
    };
    Q_ENUM(TimeMode)

    /// Gravity over `container`, which becomes its parent. Nothing moves until start(). Without a
    /// container (null): a warning, and a Gravity that does nothing, which no one deletes for you.
    explicit Gravity(QWidget* container);
    /// Puts every loose widget back at once, unless the container is being destroyed.
    ~Gravity() override;

    /// The container given to the constructor, or null.
    QWidget* container() const;

    /// Where the widgets are now.
    State state() const;
    /// Whether the widgets are out of their places (any state but InPlace).
    bool isLoose() const;
    /// Whether any loose widget stands away from its home or turned: what putBack() would move.
    bool isDisplaced() const;

    /// The widgets that fall at the next start(), in the order their bodies are made (which
    /// decides, for instance, who wins a tie when two land on the same spot). Each must be a
    /// child of the container: any other is warned about and ignored; so, at start(), is one
    /// hidden or no longer a child then. Empty (the default): the container's parts (see the
    /// class), in their stacking order. Loose widgets are not affected.
    void setWidgets(const QWidgetList& widgets);
    /// The loose widgets, or those that would fall at the next start().
    QWidgetList widgets() const;

    /// Makes `widget`'s body `size` pixels instead of the widget's own size, from the next world
    /// built on: for a widget that draws less than its geometry, or a layout given in fractions of
    /// a pixel. While the widgets are loose, that is at rebuild(), deal(), or start() on the way
    /// home; while loose, the widget is shown at that size, rounded to whole pixels. An empty size
    /// goes back to the widget's own. A widget that is neither the container's child nor one of
    /// the parts that fall from it is warned about and ignored.
    void setBodySize(QWidget* widget, const QSizeF& size);

    /// Whether the user may pick a falling widget up and throw it (right mouse button, or Ctrl +
    /// left). On by default.
    bool isGrabEnabled() const;
    /// Lets the user pick falling widgets up, or not, from now on; a widget held when it is
    /// turned off is let go and falls on.
    void setGrabEnabled(bool enabled);
    /// Whether moving the window on the screen shakes the falling widgets. On by default.
    bool isJoltEnabled() const;
    /// Lets moving the window shake the falling widgets, or not, from now on.
    void setJoltEnabled(bool enabled);
    /// What time a world steps by; RunningTime by default.
    TimeMode timeMode() const;
    /// Takes effect at the next start() or resume().
    void setTimeMode(TimeMode mode);

public Q_SLOTS:
    /// In place: the widgets leave their places and fall. Frozen: they fall on. Returning: they
    /// fall on from where they are on the way home. Falling: nothing.
    void start();
    /// Falling: the world stands still, the widgets where they are. Otherwise nothing.
    void freeze();
    /// Frozen: the widgets fall on. Otherwise nothing.
    void resume();
    /// Falling: freeze(); otherwise start().
    void toggle();
    /// Deals the widgets, in a random order, upright, into left-to-right rows 10 px apart from the
    /// container's top-left corner (below whatever stays along its top edge, a toolbar say), and
    /// builds a fresh world from there, frozen. In place, the widgets leave their places first.
    void deal();
    /// Builds a fresh world from where the widgets stand, frozen, every body upright and at rest
    /// (a turned widget stands up at the next step). In place, the widgets leave their places
    /// first, standing where they stood.
    void rebuild();
    /// Loose: every widget flies home and returns into its place (see the class). Otherwise
    /// nothing.
    void putBack();

Q_SIGNALS:
    /// The state became `state`. When the flight home lands, it arrives through the event loop
    /// after the flight's last tick, and state() may have moved on by then.
    void stateChanged(Velmora::Gravity::State state);
    /// The widgets began to fall (from their places, from a freeze or from the way home).
    void started();
    /// The world stopped with the widgets loose.
    void frozen();
    /// Every widget is back in its place, as before the fall. Arrives through the event loop,
    /// after the flight's last tick.
    void putBackFinished();
    /// isDisplaced() became `displaced`. Changed by a tick of a fall or of the flight home, or by
    /// a loose widget deleted, it arrives through the event loop after that tick, and
    /// isDisplaced() may have moved on by then.
    void displacedChanged(bool displaced);
    /// isGrabEnabled() became `enabled`, at once, from setGrabEnabled().
    void grabEnabledChanged(bool enabled);
    /// isJoltEnabled() became `enabled`, at once, from setJoltEnabled().
    void joltEnabledChanged(bool enabled);

private:
    Q_DISABLE_COPY(Gravity)
    friend class GravityPrivate;
    const std::unique_ptr<GravityPrivate> d;
};

/// The version of the library loaded at run time, as "major.minor.patch"; VELMORA_VERSION_STR is
/// the version of the headers compiled against.
VELMORA_EXPORT const char* version();

} // namespace Velmora
