#pragma once

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Recording.h"

struct SDL_Window;

namespace veltrix::engine {

/// Puts pixels into a window on an X11 display itself, past its GL driver, for which a copy of a few pixels is a whole
/// step: a software driver wakes all its threads for it.
class X11Pixels {
public:
    /// Null where the window is not on an X11 display, or its pixels do not hold 8 bits a channel.
    static std::unique_ptr<X11Pixels> For(SDL_Window* window);
    ~X11Pixels();
    X11Pixels(const X11Pixels&) = delete;
    X11Pixels& operator=(const X11Pixels&) = delete;

    /// Shows them at once at `box`, in pixels from the bottom left of a window `windowHeight` pixels high; false when
    /// Xlib would not take them.
    bool Put(const PixelBox& box, const Bitmap& pixels, int windowHeight);

private:
    struct Connection;
    explicit X11Pixels(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> _connection;
};

}  // namespace veltrix::engine
