#pragma once

#include <memory>

struct SDL_Window;

namespace veltrix::engine {

/// Waits for a window's X11 display or for another thread. The library's own wait reads the display seven times on the
/// way to sleeping; this reads it once, as a still screen's every second passes through it.
class X11Wait {
public:
    /// Null where the window is not on an X11 display.
    static std::unique_ptr<X11Wait> For(SDL_Window* window);
    ~X11Wait();
    X11Wait(const X11Wait&) = delete;
    X11Wait& operator=(const X11Wait&) = delete;

    /// From any thread: ends the wait that runs, or else the next one.
    void Wake();
    /// As a frame begins, which serves every wake so far: none of them then ends a later wait.
    void TakeWakes();
    /// Until the library has events queued, `Wake` is called or a signal comes: then true. False when the time ran
    /// out, or when what the display sent made no event.
    bool Until(int milliseconds);

private:
    struct Connection;
    explicit X11Wait(std::unique_ptr<Connection> connection);
    void ReadCounter();

    std::unique_ptr<Connection> _connection;
};

}  // namespace veltrix::engine
