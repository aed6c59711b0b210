/*
 * Copies a bitmap straight into an X11 window through Xlib calls looked up at run time. `For` does
 * all the checks once: it finds the calls, reads the window's pixel layout and makes a graphics
 * context, or returns null. `Put` then relies on that stored layout to pack the colours and send
 * them. Where the library is built without X11, `For` gives null and `Put` false.
 */
#include "engine/host/X11Pixels.h"

#include <bit>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

namespace veltrix::engine {

#if defined(SDL_VIDEO_DRIVER_X11)

/// What a put needs of Xlib. The library's X11 driver loads Xlib itself, so the calls are looked up there rather than
/// linked.
struct X11Pixels::Connection {
    decltype(&XGetWindowAttributes) getWindowAttributes = nullptr;
    decltype(&XCreateGC) createGc = nullptr;
    decltype(&XFreeGC) freeGc = nullptr;
    decltype(&XInitImage) initImage = nullptr;
    decltype(&XPutImage) putImage = nullptr;
    decltype(&XFlush) flush = nullptr;

    // This handle and `gc` are owned and released here; the display and window belong to the
    // library and are left alone.
    void* xlib = nullptr;
    ::Display* display = nullptr;
    ::Window window = 0;
    GC gc = nullptr;
    int depth = 0;
    /// Where each of red, green and blue lies in a pixel.
    int shifts[3] = {};
    // Kept between puts, so that its memory is used again.
    std::vector<uint32_t> packed;

    explicit Connection(void* xlib) : xlib(xlib) {}
    // The context goes first, as `freeGc` points into the library that `dlclose` may unload.
    ~Connection() {
        if (gc) freeGc(display, gc);
        dlclose(xlib);
    }

    // Stops at the first name that is absent. Nothing may be called through the pointers until
    // this has returned true.
    bool Find() {
        const auto find = [this]<typename Function>(Function*& function, const char* name) {
            function = reinterpret_cast<Function*>(dlsym(xlib, name));
            return function != nullptr;
        };
        return find(getWindowAttributes, "XGetWindowAttributes") && find(createGc, "XCreateGC") &&
               find(freeGc, "XFreeGC") && find(initImage, "XInitImage") && find(putImage, "XPutImage") &&
               find(flush, "XFlush");
    }
};

std::unique_ptr<X11Pixels> X11Pixels::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    // The library reads this version to learn which layout of `info` the caller was built with, so
    // it must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // `RTLD_NOLOAD` gives a handle only if Xlib is in the process already. It still counts as a
    // reference, which the destructor's `dlclose` gives back.
    void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return nullptr;
    // From here on the connection owns the handle, so every early return closes it.
    auto connection = std::make_unique<Connection>(xlib);
    if (!connection->Find()) return nullptr;

    connection->display = info.info.x11.display;
    connection->window = info.info.x11.window;
    XWindowAttributes attributes{};
    if (!connection->getWindowAttributes(connection->display, connection->window, &attributes)) return nullptr;
    const Visual& visual = *attributes.visual;
    // The library fills a direct-colour window's colour map with a plain ramp, so its pixels are made alike.
    const bool isDirect = visual.c_class == TrueColor || visual.c_class == DirectColor;
    if (!isDirect || (attributes.depth != 24 && attributes.depth != 32)) return nullptr;
    const unsigned long masks[] = {visual.red_mask, visual.green_mask, visual.blue_mask};
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = std::countr_zero(masks[channel]);
        // A mask of 0xff0000 has a shift of 16 and leaves 0xff, which passes; a five-bit 0xf800
        // leaves 0x1f and does not. An empty mask counts as all zeros, and the first test stops it
        // before it is used as a shift.
        if (shift >= 32 || masks[channel] >> shift != 0xff) return nullptr;
        connection->shifts[channel] = shift;
    }
    connection->depth = attributes.depth;
    connection->gc = connection->createGc(connection->display, connection->window, 0, nullptr);
    if (!connection->gc) return nullptr;
    return std::unique_ptr<X11Pixels>(new X11Pixels(std::move(connection)));
}

bool X11Pixels::Put(const PixelBox& box, const Bitmap& pixels, int windowHeight) {
    Connection& x = *_connection;
    x.packed.resize(pixels.pixels.size());
    for (size_t i = 0; i < pixels.pixels.size(); ++i) {
        // As a copy from the back buffer would show it.
        const Color32 pixel = pixels.pixels[i].Premultiplied();
        // With shifts of 16, 8 and 0, red 0x12, green 0x34 and blue 0x56 make 0x123456.
        x.packed[i] =
            uint32_t{pixel.r} << x.shifts[0] | uint32_t{pixel.g} << x.shifts[1] | uint32_t{pixel.b} << x.shifts[2];
    }
    XImage image{};
    image.width = pixels.width;
    image.height = pixels.height;
    image.format = ZPixmap;
    image.data = reinterpret_cast<char*>(x.packed.data());
    // Xlib turns the bytes around where the display's order differs.
    image.byte_order = image.bitmap_bit_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
    image.depth = x.depth;
    image.bytes_per_line = pixels.width * 4;
    // Checks the fields set above and fills in the image's functions, so it comes after them and
    // before the put.
    if (!x.initImage(&image)) return false;
    // X counts from the top left: in a window 600 high, a box whose top is at 200 starts at row
    // 400.
    x.putImage(x.display, x.window, x.gc, &image, 0, 0, box.left, windowHeight - box.top,
               static_cast<unsigned>(pixels.width), static_cast<unsigned>(pixels.height));
    // Xlib buffers requests; without this the pixels could wait there until some later call.
    x.flush(x.display);
    return true;
}

#else

struct X11Pixels::Connection {};

std::unique_ptr<X11Pixels> X11Pixels::For(SDL_Window*) {
    return nullptr;
}

bool X11Pixels::Put(const PixelBox&, const Bitmap&, int) {
    return false;
}

#endif

X11Pixels::X11Pixels(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

// Defined here, where `Connection` is complete, as deleting it requires.
X11Pixels::~X11Pixels() = default;

}  // namespace veltrix::engine
