// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

class QGraphicsProxyWidget;

namespace Velmora {

/// The physics driver's view of one widget embedded in a graphics scene.
///
/// Position is the proxy's position in scene coordinates, which are the window's client pixels;
/// rotation turns the proxy about the centre of its unrotated size, clockwise for positive degrees.
/// Width and height are the layout's sizes in single precision, kept here exactly: the proxy itself
/// can only be whole pixels wide (a widget's geometry is integral), so a layout width of
/// 119.99999 px is painted 120 px wide but reported as given.
///
/// Only values that change are written to the proxy: an unchanged write would still schedule a
/// repaint, and a scene at rest would keep painting. The proxy is not owned (its scene owns it)
/// and must outlive this adapter.
class TProxyControl final : public TControl {
public:
    /// Places `proxy` at (x, y) with the given size, all in pixels, upright. The proxy's widget
    /// must already accept that size (its minimum size lowered where the layout asks for less).
    TProxyControl(QGraphicsProxyWidget& proxy, float x, float y, float width, float height);

    float GetPositionX() const override;
    float GetPositionY() const override;
    void SetPositionX(float x) override;
    void SetPositionY(float y) override;

    float GetWidth() const override { return m_width; }
    float GetHeight() const override { return m_height; }
    /// Makes the size `width` x `height` pixels from now on, the proxy the nearest whole pixels of
    /// it, turning about its new centre; the position stays.
    void setSize(float width, float height);

    float GetRotationAngle() const override;
    void SetRotationAngle(float degrees) override;

    std::intptr_t GetTag() const override { return m_tag; }
    void SetTag(std::intptr_t tag) override { m_tag = tag; }

    QGraphicsProxyWidget& Proxy() const { return m_proxy; }

private:
    QGraphicsProxyWidget& m_proxy; // not owned
    float m_width;                 // pixels
    float m_height;                // pixels
    std::intptr_t m_tag = 0;
};

} // namespace Velmora
