// SPDX-License-Identifier: MIT
// Glides a window across the screen of the X server named by DISPLAY as a window manager is asked
// to: one configure request per move, at a steady rate, each move made up to JITTER_MS early or
// late at random, as `xdotool windowmove` asks. With --pointer, moves the pointer instead (a
// window being dragged by its title bar follows it).
//   window_glide [--pointer] WINDOW RATE JITTER_MS SEED SEGMENT...
// WINDOW: the client window's id (of a window that keeps its client area where asked, as Qt's
// do); RATE: moves per second; SEGMENT: DX,DY,SECONDS, moving by (DX, DY) px per move for
// SECONDS, or resting (no moves) for SECONDS where DX and DY are 0. Prints a line
// "M TIME VX VY" as each segment starts and "M TIME 0 0" at the end (TIME in s on the monotonic
// clock, the velocity meant in px/s), then a line "# ..." with the moves made and how far their
// times strayed from the schedule. Exits 2 on bad arguments, 1 where the X server cannot be
// reached or the window is unknown.
#include <xcb/xcb.h>

#include <sched.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

struct TSegment {
    int Dx = 0, Dy = 0;
    double Seconds = 0;
};

bool ParseSegment(const char* text, TSegment& segment) {
    char end = 0;
    return std::sscanf(text, "%d,%d,%lf%c", &segment.Dx, &segment.Dy, &segment.Seconds, &end) ==
               3 &&
           std::isfinite(segment.Seconds) && segment.Seconds >= 0 && segment.Seconds <= 3600;
}

bool ParseNumber(const char* text, double low, double high, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value >= low && value <= high;
}

std::int64_t Now() { // ns on the monotonic clock
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void SleepUntil(std::int64_t ns) {
    const timespec until{static_cast<time_t>(ns / 1'000'000'000),
                         static_cast<long>(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

struct TConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// The window's top-left corner on the screen: where a configure request places it, for a window of
// static gravity.
bool Origin(xcb_connection_t* connection, xcb_window_t window, int& x, int& y) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, screen->root, 0, 0), nullptr),
        &std::free);
    if (!origin)
        return false;
    x = origin->dst_x;
    y = origin->dst_y;
    return true;
}

double Seconds(std::int64_t ns) {
    return static_cast<double>(ns) / 1e9;
}

} // namespace

int main(int argc, char** argv) {
    const bool pointer = argc > 1 && std::string(argv[1]) == "--pointer";
    if (pointer) {
        --argc;
        ++argv;
    }
    double window = 0, rate = 0, jitterMs = 0, seed = 0;
    std::vector<TSegment> segments;
    bool good = argc >= 6 && ParseNumber(argv[1], 1, 0xffffffff, window) &&
                ParseNumber(argv[2], 1, 1000, rate) && ParseNumber(argv[3], 0, 100, jitterMs) &&
                ParseNumber(argv[4], 0, 0xffffffff, seed);
    for (int i = 5; good && i < argc; ++i) {
        segments.emplace_back();
        good = ParseSegment(argv[i], segments.back());
    }
    if (!good) {
        std::fprintf(
            stderr,
            "usage: window_glide [--pointer] WINDOW RATE JITTER_MS SEED DX,DY,SECONDS...\n");
        return 2;
    }

    // A driver that keeps its own time: the moves should stray from the schedule by the jitter
    // asked for, not by the load of the machine. Where the system refuses, it runs as it is.
    sched_param priority{};
    priority.sched_priority = 10;
    sched_setscheduler(0, SCHED_FIFO, &priority);

    std::unique_ptr<xcb_connection_t, TConnectionCloser> connection(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "window_glide: cannot reach the X server\n");
        return 1;
    }
    const auto id = static_cast<xcb_window_t>(window);
    int x = 0, y = 0;
    if (!Origin(connection.get(), id, x, y)) {
        std::fprintf(stderr, "window_glide: no window %s\n", argv[1]);
        return 1;
    }

    std::mt19937 random(static_cast<std::uint32_t>(seed));
    const auto jitter = static_cast<std::int64_t>(jitterMs * 1e6);
    std::uniform_int_distribution<std::int64_t> offset(-jitter, jitter);
    const double interval = 1e9 / rate; // ns
    const std::int64_t start = Now() + 50'000'000;
    double segmentStart = 0; // ns after the start
    int moves = 0;
    std::int64_t worstLate = 0, previous = 0, shortest = INT64_MAX, longest = 0;
    for (const TSegment& segment : segments) {
        const double segmentEnd = segmentStart + segment.Seconds * 1e9;
        std::printf("M %.6f %g %g\n", Seconds(start + std::llround(segmentStart)),
                    segment.Dx * rate, segment.Dy * rate);
        if (segment.Dx != 0 || segment.Dy != 0) {
            for (int k = 1; segmentStart + k * interval <= segmentEnd + 1; ++k) {
                const std::int64_t due =
                    start + std::llround(segmentStart + k * interval) + offset(random);
                SleepUntil(due);
                x += segment.Dx;
                y += segment.Dy;
                if (pointer) {
                    xcb_warp_pointer(connection.get(), XCB_NONE, XCB_NONE, 0, 0, 0, 0,
                                     static_cast<std::int16_t>(segment.Dx),
                                     static_cast<std::int16_t>(segment.Dy));
                } else {
                    const std::uint32_t place[] = {static_cast<std::uint32_t>(x),
                                                   static_cast<std::uint32_t>(y)};
                    xcb_configure_window(connection.get(), id,
                                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
                }
                xcb_flush(connection.get());
                const std::int64_t sent = Now();
                worstLate = std::max(worstLate, sent - due);
                if (previous != 0) {
                    shortest = std::min(shortest, sent - previous);
                    longest = std::max(longest, sent - previous);
                }
                previous = sent;
                ++moves;
            }
        } else {
            previous = 0;
        }
        segmentStart = segmentEnd;
        SleepUntil(start + std::llround(segmentStart));
    }
    std::printf("M %.6f 0 0\n", Seconds(start + std::llround(segmentStart)));
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "window_glide: the X server closed the connection\n");
        return 1;
    }
    std::printf("# %d moves at %g/s; latest %.1f ms after its time; intervals %.1f to %.1f ms\n",
                moves, rate, worstLate / 1e6, moves > 1 ? shortest / 1e6 : 0.0,
                moves > 1 ? longest / 1e6 : 0.0);
    return 0;
}
