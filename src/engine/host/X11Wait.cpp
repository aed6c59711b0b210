#include "engine/host/X11Wait.h"

#include <atomic>

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace veltrix::engine {

#if defined(SDL_VIDEO_DRIVER_X11)

/// The library's X11 driver loads Xlib itself, so its calls are looked up there rather than linked.
struct X11Wait::Connection {
    decltype(&XPending) pending = nullptr;
    void* xlib = nullptr;
    ::Display* display = nullptr;
    int displayFd = -1;
    int wakeFd = -1;
    /// Whether a wake has come since the loop last took them: the wakes between two frames write once.
    std::atomic<bool> woken = false;

    explicit Connection(void* xlib) : xlib(xlib) {}
    ~Connection() {
        if (wakeFd >= 0) close(wakeFd);
        dlclose(xlib);
    }
};

std::unique_ptr<X11Wait> X11Wait::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return nullptr;
    auto connection = std::make_unique<Connection>(xlib);
    const auto connectionNumber = reinterpret_cast<decltype(&XConnectionNumber)>(dlsym(xlib, "XConnectionNumber"));
    connection->pending = reinterpret_cast<decltype(&XPending)>(dlsym(xlib, "XPending"));
    if (!connectionNumber || !connection->pending) return nullptr;
    connection->display = info.info.x11.display;
    connection->displayFd = connectionNumber(connection->display);
    connection->wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (connection->displayFd < 0 || connection->wakeFd < 0) return nullptr;
    return std::unique_ptr<X11Wait>(new X11Wait(std::move(connection)));
}

void X11Wait::Wake() {
    if (_connection->woken.exchange(true)) return;
    const uint64_t one = 1;
    // A full counter is woken already.
    [[maybe_unused]] const ssize_t written = write(_connection->wakeFd, &one, sizeof(one));
}

void X11Wait::TakeWakes() {
    // Read before the flag is cleared: a wake that comes between finds it set and needs no write, as this frame takes
    // its event. A write still to come after the flag's clearing is read by the wait that it ends.
    if (!_connection->woken) return;
    ReadCounter();
    _connection->woken = false;
}

void X11Wait::ReadCounter() {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = read(_connection->wakeFd, &count, sizeof(count));
}

bool X11Wait::Until(int milliseconds) {
    Connection& x = *_connection;
    const auto hasEvents = [] { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE; };
    const auto readDisplay = [&] {
        SDL_PumpEvents();
        return hasEvents();
    };
    if (hasEvents()) return true;
    // Xlib may hold what it read while the frame talked to the display, which the socket then no longer shows.
    if (x.pending(x.display) > 0 && readDisplay()) return true;
    pollfd waits[] = {{.fd = x.displayFd, .events = POLLIN}, {.fd = x.wakeFd, .events = POLLIN}};
    const int ready = poll(waits, 2, milliseconds);
    if (ready == 0) return false;
    // An interrupted wait may be a quit, which the library hears of when it next reads.
    if (ready < 0) return true;
    if (waits[1].revents & POLLIN) {
        // Whatever the flag says, or a late write would end every wait from now on. The frame that follows takes the
        // flag.
        ReadCounter();
        return true;
    }
    // Not all that a display sends makes an event, and the rest need not wake the game.
    return readDisplay();
}

#else

struct X11Wait::Connection {};

std::unique_ptr<X11Wait> X11Wait::For(SDL_Window*) {
    return nullptr;
}

void X11Wait::Wake() {}

void X11Wait::TakeWakes() {}

void X11Wait::ReadCounter() {}

bool X11Wait::Until(int) {
    return true;
}

#endif

X11Wait::X11Wait(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {}

X11Wait::~X11Wait() = default;

}  // namespace veltrix::engine
