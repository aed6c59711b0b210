#pragma once

#include <functional>
#include <optional>

#include "app/Game.h"
#include "desktop/AnalyticsRecorder.h"
#include "engine/base/Json.h"
#include "engine/host/Host.h"

namespace veltrix::driver {

struct DriverOptions {
    HostOptions host;
    /// Tests that take no pictures save the cost of GL with `NoPixels`.
    HostMode mode = HostMode::Offscreen;
    /// Where the virtual clock starts; the present, without one.
    std::optional<DateTime> date;
    std::optional<uint64_t> seed;
};

/// The whole game without a display, on a virtual clock. Positions are points from the top left.
class Driver : public Object {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    explicit Driver(DriverOptions options);
    ~Driver() override;

    /// Runs one line of docs/driver.md. A failure is an answer too: `{"ok":false,"error":"..."}`.
    Json Execute(std::string_view line);

    /// One frame, once the file and network work that has been started has settled.
    FrameStats Step();
    void Wait(double seconds);
    /// Throws "timed out waiting for <what>" after that many seconds.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 20);
    /// Called after every frame, for a watcher that must see each one and not only the state between commands.
    void WatchFrames(std::function<void()> watch) { _watch = std::move(watch); }

    void Tap(Vec2 point);
    /// Presses, moves at an even speed and lets go; with both points the same it is a long press.
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Pinch(Vec2 center, float factor);

    /// Between the driver's points and the screen's pixels.
    static Vec2 ToPixels(Vec2 point);
    static Vec2 ToPoints(Vec2 pixel);

    Host& GetHost() { return _host; }
    app::Game& GetGame() { return _game; }
    desktop::AnalyticsRecorder& Analytics() { return *_analytics; }

private:
    struct Stroke {
        Vec2 from;
        Vec2 to;
    };

    void MoveFingers(const std::vector<Stroke>& strokes, double seconds);

    // The game's back end outlives the engine, which may still be talking to it as it shuts down.
    app::Game _game;
    Host _host;
    std::optional<desktop::AnalyticsRecorder> _analytics;
    std::function<void()> _watch;
};

}  // namespace veltrix::driver
