// SPDX-License-Identifier: MIT
#pragma once

#include "TWindowPlace.h"

/// The places a window took, kept until taken: at most TWindowPlace::kCapacity of them, the newest,
/// in the order taken. A fixed buffer that allocates nothing, for TWindowPlace implementations.
class TWindowPlaceLog {
public:
    /// Logs the place (x, y), px, taken at `time`, s; drops the oldest place if the log is full.
    void Add(double time, double x, double y);

    /// Moves every logged place into `places`, oldest first, and returns how many; the log is
    /// empty afterwards.
    int Take(TWindowPlace::TPlace (&places)[TWindowPlace::kCapacity]);

private:
    TWindowPlace::TPlace FPlaces[TWindowPlace::kCapacity] = {};
    int FFirst = 0; // index of the oldest place
    int FCount = 0;
};
