// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace Velmora {
class Gravity;
}

/// Called with a window's Gravity as the window makes it, before anything falls: the program's
/// window and a form's window take one, and tests use it to run the Gravity on a manual clock and
/// manual timers.
using TPrepareGravity = std::function<void(Velmora::Gravity&)>;
