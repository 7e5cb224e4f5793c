// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

namespace Velmora {

/// What a placeholder answers for the loose widget whose place it holds: the size hints and height
/// for width a layout asks for, as the widget would answer them in its place.
///
/// The widget is asked, so that a change of its own while it is loose (a longer text, say) moves
/// its place as it would have moved in place. What being loose changes in its answers is not
/// passed on: calibrate(), called once the widget is loose, notes how its answers differ from those
/// it gave in place, and that difference is taken off every answer from then on. (A loose widget
/// is a window of a scene: style sheet rules that name its ancestors no longer reach it, and the
/// like.) Once the widget is gone, the answers are those it gave in place.
///
/// A mix-in of every kind of placeholder (TPlaceholder, and the main window's for its docks, tool
/// bars and status bar), which forward their QWidget hints to it. The widget is not owned.
class TStandIn {
public:
    /// For `widget` (not owned) in its place, now.
    explicit TStandIn(QWidget& widget);
    virtual ~TStandIn();

    TStandIn(const TStandIn&) = delete;
    TStandIn& operator=(const TStandIn&) = delete;

    /// The stand-in of `widget`, if it is a placeholder, or null.
    static TStandIn* of(QWidget* widget);

    /// Gives `placeholder` the widget's size policy and minimum and maximum sizes.
    void copyConstraints(QWidget& placeholder) const;
    /// The widget is loose now: what that changed in its answers is taken off them from now on.
    virtual void calibrate();

    QSize sizeHint() const;
    QSize minimumSizeHint() const;
    bool hasHeightForWidth() const;
    int heightForWidth(int width) const;

private:
    QPointer<QWidget> m_widget;
    QSize m_sizeHint; // in place
    QSize m_minimumSizeHint;
    bool m_hasHeightForWidth;
    int m_width;          // in place, pixels
    int m_heightForWidth; // in place, at m_width, or -1
    // What being loose changed: in place less loose, noted by calibrate(); nothing until then.
    QSize m_sizeHintChange{0, 0};
    QSize m_minimumSizeHintChange{0, 0};
    int m_heightForWidthChange = 0;
};

} // namespace Velmora
