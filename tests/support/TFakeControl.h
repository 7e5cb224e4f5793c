// SPDX-License-Identifier: MIT
#pragma once

#include "TControl.h"

/// A plain widget: stores what it is given and counts writes.
class TFakeControl final : public TControl {
public:
    // The position is the top-left corner as given; rotation and tag both start at 0.
    TFakeControl(float x, float y, float width, float height)
        : FX(x), FY(y), FWidth(width), FHeight(height) {}

    float GetPositionX() const override { return FX; }
    float GetPositionY() const override { return FY; }
    // Each of the three position and rotation setters adds one to Writes.
    void SetPositionX(float x) override {
        FX = x;
        ++Writes;
    }
    void SetPositionY(float y) override {
        FY = y;
        ++Writes;
    }
    float GetWidth() const override { return FWidth; }
    float GetHeight() const override { return FHeight; }
    float GetRotationAngle() const override { return FRotation; }
    void SetRotationAngle(float degrees) override {
        FRotation = degrees;
        ++Writes;
    }
    std::intptr_t GetTag() const override { return FTag; }
    // Unlike the other setters, SetTag leaves Writes unchanged.
    void SetTag(std::intptr_t tag) override { FTag = tag; }

    // Public and never reset by the class, so a test reads it directly or resets it itself.
    int Writes = 0;

private:
    float FX, FY, FWidth, FHeight;
    float FRotation = 0.0f;
    std::intptr_t FTag = 0;
};
