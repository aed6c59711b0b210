#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "engine/render/Recording.h"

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
    /// Whether `ShowPart` can show a part of the back buffer.
    bool CanShowParts() const { return static_cast<bool>(_copyPart); }
    /// Shows that part of the back buffer, in pixels from the bottom left, at once; the back buffer keeps its pixels.
    void ShowPart(const PixelBox& part);

private:
    void Open(Vec2Int size, unsigned flags);
    [[noreturn]] void Fail(const char* what);
    void Close();

    std::function<void(const PixelBox&)> _copyPart;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace veltrix::engine
