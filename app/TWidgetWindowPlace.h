#pragma once

#include "TWindowPlace.h"

class QWidget;

/// Where a widget's top-left corner lies on the screen (QWidget::mapToGlobal), in the screen's
/// device-independent pixels: the window's place as the driver feels it move. Wayland does not
/// tell a window where it is; there the place is unknown. The widget is not owned and must
/// outlive the adapter. UI thread only.
class TWidgetWindowPlace final : public TWindowPlace {
public:
    explicit TWidgetWindowPlace(const QWidget& widget);

    bool GetClientOrigin(double& x, double& y) const override;

private:
    const QWidget& m_widget; // not owned
    bool m_known;            // whether the platform tells windows their place
};
