#include "engine/host/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/assets/BuiltInAssets.h"
#include "engine/assets/ImageCodec.h"
#include "engine/host/HostError.h"
#include "engine/scene/Application.h"

namespace veltrix::engine {
namespace {

constexpr float kDisplayShare = 0.9f;
constexpr int kMinWindowSide = 160;
/// The side of the window's icon in pixels, which the desktop scales to its own sizes.
constexpr int kIconSide = 128;
constexpr std::string_view kIconArt = "sprites/menu/logo.svg";
constexpr const char* kNoGl =
    "OpenGL ES 3.0 is not available; install a driver such as libgl1-mesa-dri and libegl-mesa0";

/// The largest scale at which the window leaves some of the display around it.
float FittingScale(Vec2Int points) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    const Vec2 scales = kDisplayShare * Vec2(usable.w, usable.h) / Vec2(points);
    return std::min(scales.x, scales.y);
}

/// Without a display, the library quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Mesa's drivers keep caches that they never free. Left loaded, they reuse them for the next context, and the leak
/// checker can tell whose they are.
void KeepDriversLoaded() {
    std::vector<std::string> drivers;
    const auto collect = [](dl_phdr_info* library, size_t, void* found) {
        const std::string_view name = library->dlpi_name;
        if (name.ends_with("_dri.so") || name.find("libgallium") != std::string_view::npos) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(name);
        }
        return 0;
    };
    dl_iterate_phdr(collect, &drivers);
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// The game's logo, as its menu entry shows it. Without the art the window keeps the desktop's own icon.
void SetIcon(SDL_Window* window) {
    const std::optional<std::string> art = BuiltInAssets::ReadText(kIconArt);
    const std::optional<Bitmap> icon = art ? RasterizeSvg(*art, kIconSide, kIconSide) : std::nullopt;
    if (!icon) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(icon->pixels.data()), icon->width, icon->height, 32,
                                           icon->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

GlWindow::GlWindow(Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so an interrupt must keep its usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail(kNoGl);
    Open({1, 1}, SDL_WINDOW_HIDDEN);
}

GlWindow::GlWindow(Vec2Int points, std::optional<float> scale) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open a display");
    if (FellBackOnNoDisplay()) {
        SDL_SetError("no X11 or Wayland display answers");
        Fail("cannot open a display");
    }

    const float fitting = FittingScale(points);
    Open(glm::round(Vec2(points) * fitting), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    // Only an open window tells how many pixels the display has to a unit.
    const float pixelsPerUnit = static_cast<float>(PixelSize().y) / static_cast<float>(Size().y);
    if (scale && *scale / pixelsPerUnit < fitting) {
        const Vec2Int size = glm::round(Vec2(points) * *scale / pixelsPerUnit);
        SDL_SetWindowSize(_window, size.x, size.y);
        SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_SetWindowMinimumSize(_window, std::min(kMinWindowSide, Size().x), std::min(kMinWindowSide, Size().y));
    SetIcon(_window);
    SDL_ShowWindow(_window);
    SDL_GL_SetSwapInterval(1);
    _parts = X11Pixels::For(_window);
}

GlWindow::~GlWindow() {
    Close();
}

Vec2Int GlWindow::PixelSize() const {
    Vec2Int size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2Int GlWindow::Size() const {
    Vec2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return glm::max(size, 1);
}

void GlWindow::SwapWidthAndHeight() {
    const Vec2Int size = Size();
    SDL_SetWindowSize(_window, size.y, size.x);
}

void GlWindow::Minimize() {
    SDL_MinimizeWindow(_window);
}

void GlWindow::Hide() {
    SDL_HideWindow(_window);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

bool GlWindow::ShowPart(const PixelBox& box, const Bitmap& pixels) {
    return box.IsEmpty() || _parts->Put(box, pixels, PixelSize().y);
}

void GlWindow::Open(Vec2Int size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(Application::ProductName().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y, flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail(kNoGl);
    KeepDriversLoaded();
}

void GlWindow::Fail(const char* what) {
    const std::string message = fmt::format("{} ({})", what, SDL_GetError());
    Close();
    throw HostError(message);
}

void GlWindow::Close() {
    _parts.reset();
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

}  // namespace veltrix::engine
