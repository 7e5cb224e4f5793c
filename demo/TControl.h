// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

/// The handful of widget members the physics driver uses. Screen convention: pixels, y growing
/// downwards, relative to the widget's parent.
class TControl {
public:
    virtual ~TControl() = default;

    /// Top-left corner of the unrotated widget, in pixels.
    virtual float GetPositionX() const = 0;
    virtual float GetPositionY() const = 0;
    virtual void SetPositionX(float x) = 0;
    virtual void SetPositionY(float y) = 0;

    /// Unrotated size, in pixels.
    virtual float GetWidth() const = 0;
    virtual float GetHeight() const = 0;

    /// Rotation about the widget's centre, in degrees, positive turning clockwise on screen.
    virtual float GetRotationAngle() const = 0;
    virtual void SetRotationAngle(float degrees) = 0;

    /// A pointer-sized integer free for the program's use (the driver keeps the body handle here).
    virtual std::intptr_t GetTag() const = 0;
    virtual void SetTag(std::intptr_t tag) = 0;
};
