// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

/// A UI-thread timer: while enabled, it calls its handler every Interval milliseconds through the
/// event loop, never re-entrantly and never on another thread.
class TTimer {
public:
    virtual ~TTimer() = default;

    /// Period in milliseconds.
    virtual int GetInterval() const = 0;
    virtual void SetInterval(int milliseconds) = 0;

    virtual bool GetEnabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    /// The handler called on every expiry; replaces any earlier one.
    virtual void SetOnTimer(std::function<void()> handler) = 0;
};
