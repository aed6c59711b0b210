#pragma once

#include <chrono>

#include "engine/host/WindowInput.h"

struct SDL_WindowEvent;

namespace veltrix::engine {

class GlWindow;
class Host;

/// Runs a host in real time. It shows only frames that changed, and sleeps between frames: longer when the screen has
/// been still for a while, and until it is restored when the window is minimised.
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
    void SyncSystemSettings();
    void Sleep(Moment frameStart);

    Host& _host;
    GlWindow& _window;
    WindowInput _input;
    Moment _nextFrame;
    Moment _lastActivity;
    bool _needsPresent = true;
};

}  // namespace veltrix::engine
