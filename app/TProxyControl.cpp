/*
 * Places a QGraphicsProxyWidget at construction and exposes its position and rotation as floats;
 * each setter writes to the proxy only when the new value differs from the current one.
 */
#include "TProxyControl.h"

#include <QGraphicsProxyWidget>

TProxyControl::TProxyControl(QGraphicsProxyWidget& proxy, float x, float y, float width,
                             float height)
    : FProxy(proxy), FWidth(width), FHeight(height) {
    FProxy.setGeometry(QRectF(x, y, width, height));
    // Rotation turns about the rectangle's centre: a 100 × 40 proxy turns about (50, 20).
    FProxy.setTransformOriginPoint(static_cast<qreal>(width) / 2, static_cast<qreal>(height) / 2);
}

float TProxyControl::GetPositionX() const {
    return static_cast<float>(FProxy.x());
}

float TProxyControl::GetPositionY() const {
    return static_cast<float>(FProxy.y());
}

void TProxyControl::SetPositionX(float x) {
    if (static_cast<qreal>(x) != FProxy.x())
        FProxy.setX(x);
}

void TProxyControl::SetPositionY(float y) {
    if (static_cast<qreal>(y) != FProxy.y())
        FProxy.setY(y);
}

float TProxyControl::GetRotationAngle() const {
    return static_cast<float>(FProxy.rotation());
}

void TProxyControl::SetRotationAngle(float degrees) {
    if (static_cast<qreal>(degrees) != FProxy.rotation())
        FProxy.setRotation(degrees);
}
