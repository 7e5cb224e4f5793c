#pragma once

/// Where the window's client area lies on the screen: the one thing the driver asks of the window
/// to feel it move. Screen convention: pixels, y down.
class TWindowPlace {
public:
    virtual ~TWindowPlace() = default;

    /// The client area's top-left corner on the screen, in pixels. False where the platform does
    /// not tell a window its place (then x and y are left alone).
    virtual bool GetClientOrigin(double& x, double& y) const = 0;
};
