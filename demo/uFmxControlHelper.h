// SPDX-License-Identifier: MIT
#pragma once

class TControl;

/// The one operation through which the program turns a widget: sets its rotation to `degrees`
/// (clockwise on screen, about the widget's centre).
void SetRotation(TControl& control, float degrees);
