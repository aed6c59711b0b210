#include "driver/Driver.h"

#include <cmath>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "desktop/DesktopPlatform.h"
#include "driver/Command.h"
#include "engine/base/Clock.h"
#include "engine/base/Workers.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"

namespace veltrix::driver {

namespace {

EngineOptions VirtualTime(const DriverOptions& options) {
    Clock::UseSystem();
    return {.seed = options.seed, .manualClock = options.date.value_or(Clock::UtcNow())};
}

/// About the fastest swipe that a player makes, 1,500 points a second.
constexpr float kMostPointsPerFrame = 25;

int FramesIn(double seconds) {
    return RoundToInt(seconds / Driver::kFrameSeconds);
}

}  // namespace

Driver::Driver(DriverOptions options) : _host(options.host, options.mode, VirtualTime(options)) {
    _game.Start(options.host);
    _analytics.emplace(desktop::DesktopPlatform::Current());
}

Driver::~Driver() {
    Expire();
}

Json Driver::Execute(std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        Arguments arguments(line);
        Command::Find(arguments.Word("command")).run(*this, arguments, answer);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // What the command started is on disk before the answer, so a script may take an answer as saved.
    Workers::WaitUntilIdle();
    return answer;
}

FrameStats Driver::Step() {
    Workers::WaitUntilIdle();
    const FrameStats stats = _host.Step(kFrameSeconds);
    if (_watch) _watch();
    return stats;
}

void Driver::Wait(double seconds) {
    for (int frame = FramesIn(seconds); frame > 0; --frame) Step();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) throw std::runtime_error(fmt::format("timed out waiting for {}", what));
        Step();
    }
}

void Driver::Tap(Vec2 point) {
    Drag(point, point, 0);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    MoveFingers({{from, to}}, seconds);
}

void Driver::Pinch(Vec2 center, float factor) {
    constexpr double kPinchSeconds = 0.3;
    // The fingers are never closer than this, so that a pinch inwards has room too.
    const Vec2 narrow(30, 0);
    const Vec2 from = factor >= 1 ? narrow : narrow / factor;
    MoveFingers({{center - from, center - from * factor}, {center + from, center + from * factor}}, kPinchSeconds);
}

Vec2 Driver::ToPixels(Vec2 point) {
    return {point.x * Screen::Scale(), Screen::Height() - point.y * Screen::Scale()};
}

Vec2 Driver::ToPoints(Vec2 pixel) {
    return Vec2(pixel.x, Screen::Height() - pixel.y) / Screen::Scale();
}

void Driver::MoveFingers(const std::vector<Stroke>& strokes, double seconds) {
    const auto feed = [&](TouchPhase phase, float progress) {
        for (int id = 0; const auto& [from, to] : strokes) {
            if (phase != TouchPhase::Moved || from != to)
                Input::FeedTouch(id, phase, ToPixels(Lerp(from, to, progress)));
            ++id;
        }
        Step();
    };

    feed(TouchPhase::Began, 0);
    // A finger crosses the screen over several frames, however quick the swipe: a jump in one frame would let a
    // list skip the rows that it recycles on the way.
    float longest = 0;
    for (const auto& [from, to] : strokes) longest = std::max(longest, glm::distance(from, to));
    const int frames = std::max(FramesIn(seconds), static_cast<int>(std::ceil(longest / kMostPointsPerFrame)));
    for (int frame = 1; frame <= frames; ++frame) feed(TouchPhase::Moved, float(frame) / frames);
    feed(TouchPhase::Ended, 1);
}

}  // namespace veltrix::driver
