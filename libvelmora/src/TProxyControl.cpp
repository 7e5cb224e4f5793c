// SPDX-License-Identifier: MIT
#include "TProxyControl.h"

#include <QGraphicsProxyWidget>

#include <cmath>

namespace Velmora {

// The exact sizes are kept in m_width and m_height, and only the proxy gets whole pixels: a width
// of 119.6 paints 120 wide while GetWidth still reports 119.6.
TProxyControl::TProxyControl(QGraphicsProxyWidget& proxy, float x, float y, float width,
                             float height)
    : m_proxy(proxy), m_width(width), m_height(height) {
    // The widget under the proxy is whole pixels in size; so is the proxy once it has moved.
    m_proxy.setGeometry(QRectF(x, y, std::round(width), std::round(height)));
    // The origin is the centre of the rounded size, so rotation turns about the proxy's middle:
    // 120 x 40 gives an origin at (60, 20).
    m_proxy.setTransformOriginPoint(m_proxy.size().width() / 2, m_proxy.size().height() / 2);
}

float TProxyControl::GetPositionX() const {
    return static_cast<float>(m_proxy.x());
}

float TProxyControl::GetPositionY() const {
    return static_cast<float>(m_proxy.y());
}

void TProxyControl::SetPositionX(float x) {
    // The float is widened to qreal to compare: the same value set again matches what the proxy
    // holds and writes nothing.
    if (static_cast<qreal>(x) != m_proxy.x())
        m_proxy.setX(x);
}

void TProxyControl::SetPositionY(float y) {
    if (static_cast<qreal>(y) != m_proxy.y())
        m_proxy.setY(y);
}

// The exact size is stored before the early return: 119.6 and then 120.2 both round to 120, so the
// second call returns without touching the proxy but GetWidth reports 120.2.
void TProxyControl::setSize(float width, float height) {
    m_width = width;
    m_height = height;
    const QSizeF whole(std::round(width), std::round(height));
    if (whole == m_proxy.size())
        return;
    m_proxy.resize(whole);
    // Resizing keeps the position, so only the origin moves to the new centre.
    m_proxy.setTransformOriginPoint(m_proxy.size().width() / 2, m_proxy.size().height() / 2);
}

float TProxyControl::GetRotationAngle() const {
    return static_cast<float>(m_proxy.rotation());
}

void TProxyControl::SetRotationAngle(float degrees) {
    // As for position: an unchanged angle is not written.
    if (static_cast<qreal>(degrees) != m_proxy.rotation())
        m_proxy.setRotation(degrees);
}

} // namespace Velmora
