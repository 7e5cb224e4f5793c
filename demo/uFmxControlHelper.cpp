// SPDX-License-Identifier: MIT
#include "uFmxControlHelper.h"

#include "TControl.h"

// Hands the degrees unchanged to the control's own rotation-angle setter.
void SetRotation(TControl& control, float degrees) {
    control.SetRotationAngle(degrees);
}
