#include "TWindowMotion.h"

#include <cmath>

TWindowMotion::TVelocity TWindowMotion::Sample(double time, double x, double y) {
    if (!std::isfinite(time) || !std::isfinite(x) || !std::isfinite(y))
        return {};
    if (FSamples > 0 && !(time > FTime))
        return {};

    TVelocity change;
    if (FSamples > 0) {
        const double dt = time - FTime;
        const TVelocity velocity{(x - FX) / dt, (y - FY) / dt};
        if (FSamples > 1)
            change = {velocity.X - FVelocity.X, velocity.Y - FVelocity.Y};
        FVelocity = velocity;
    }
    FSamples = FSamples < 2 ? FSamples + 1 : 2;
    FTime = time;
    FX = x;
    FY = y;
    return change;
}
