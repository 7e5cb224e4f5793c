#include "TProxyControl.h"

#include <QGraphicsProxyWidget>

#include <cmath>

TProxyControl::TProxyControl(QGraphicsProxyWidget& proxy, float x, float y, float width,
                             float height)
    : FProxy(proxy), FWidth(width), FHeight(height) {
    // The widget under the proxy is whole pixels in size; so is the proxy once it has moved.
    FProxy.setGeometry(QRectF(x, y, std::round(width), std::round(height)));
    FProxy.setTransformOriginPoint(FProxy.size().width() / 2, FProxy.size().height() / 2);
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
