// SPDX-License-Identifier: MIT
#include "TWindowPlaceLog.h"

// Keeps places in a ring where FFirst marks the oldest and FCount how many, with indices wrapping
// modulo the capacity; Take resets both.
void TWindowPlaceLog::Add(double time, double x, double y) {
    constexpr int capacity = TWindowPlace::kCapacity;
    if (FCount == capacity) {
        FFirst = (FFirst + 1) % capacity;
        --FCount;
    }
    FPlaces[(FFirst + FCount) % capacity] = {time, x, y};
    ++FCount;
}

int TWindowPlaceLog::Take(TWindowPlace::TPlace (&places)[TWindowPlace::kCapacity]) {
    const int count = FCount;
    for (int i = 0; i < count; ++i)
        places[i] = FPlaces[(FFirst + i) % TWindowPlace::kCapacity];
    // With the ring empty, FFirst's value no longer matters, so zero is as good as any.
    FFirst = 0;
    FCount = 0;
    return count;
}
