#pragma once

#include <chrono>
#include <memory>

#include "engine/host/Presenting.h"
#include "engine/host/WindowInput.h"

struct SDL_WindowEvent;

namespace veltrix::engine {

class GlWindow;
class Host;
class X11Wait;

/// Runs a host in real time. It shows only frames that changed, and sleeps between frames: until the engine next needs
/// a frame when nothing moves, or until input or a worker's result comes first, and until the window is restored when
/// it is minimised.
class WindowLoop {
public:
    WindowLoop(Host& host, GlWindow& window);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    void Run();

private:
    using Moment = std::chrono::steady_clock::time_point;

    void ReadEvents();
    void OnWindowEvent(const SDL_WindowEvent& event);
    /// Shows what was drawn, or all of it when the window needs that.
    void Present();
    void SyncSystemSettings();
    void Sleep(Moment frameStart, double secondsUntilNeeded);
    /// True when input or a wake came first.
    bool WaitForEvents(int milliseconds);

    Host& _host;
    GlWindow& _window;
    WindowInput _input;
    /// Null where the library's own wait serves.
    std::unique_ptr<X11Wait> _wait;
    Moment _nextFrame;
    /// The last frame that changed the screen, or in which a touch was held.
    Moment _lastChange;
    Presenting _presenting;
};

}  // namespace veltrix::engine
