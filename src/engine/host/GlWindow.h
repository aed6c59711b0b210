#pragma once

#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/host/X11Pixels.h"

struct SDL_Window;

namespace veltrix::engine {

/// A window with a current OpenGL ES 3.0 context, or the context alone, with no display. One exists at a time.
/// Both constructors throw `HostError`.
class GlWindow {
public:
    struct Offscreen {};

    explicit GlWindow(Offscreen);
    /// Opens at that many pixels per point if the display has room, and otherwise as large as fits it.
    GlWindow(Vec2Int points, std::optional<float> scale);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    Vec2Int PixelSize() const;
    /// In the units of mouse positions, which on a high-DPI display are larger than pixels.
    Vec2Int Size() const;
    void SwapWidthAndHeight();
    void Minimize();
    /// Takes it off the screen; it can still be drawn to.
    void Hide();
    /// Shows the back buffer, in step with the display where that is possible. Its pixels are lost.
    void Swap();
    /// Whether `ShowPart` can show pixels in the window itself.
    bool CanShowParts() const { return _parts != nullptr; }
    /// Shows those pixels at once at `box`, in pixels from the bottom left, over what the window shows; the back buffer
    /// is left alone. False when they could not be shown.
    bool ShowPart(const PixelBox& box, const Bitmap& pixels);

private:
    void Open(Vec2Int size, unsigned flags);
    [[noreturn]] void Fail(const char* what);
    void Close();

    std::unique_ptr<X11Pixels> _parts;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace veltrix::engine
