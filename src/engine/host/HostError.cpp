#include "engine/host/HostError.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/scene/Application.h"

namespace veltrix::engine {
namespace {

/// A box that nobody closes, as on a display that a script runs the game on, holds the exit no longer than this.
constexpr auto kLongestBoxWait = std::chrono::seconds(30);

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(variable); value && value[0] != '\0') return true;
    }
    return false;
}

/// A start from the desktop's menu has no terminal to show stderr.
void ShowOnDisplay(const std::string& reason) {
    if (isatty(STDERR_FILENO) || !HasDisplay()) return;
    std::fflush(stderr);
    std::packaged_task<void()> box([&reason] {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Application::ProductName().c_str(), reason.c_str(), nullptr);
    });
    std::future<void> closed = box.get_future();
    std::thread(std::move(box)).detach();
    // The box's thread cannot be stopped, and an exit that runs the destructors under it would pull its library away.
    if (closed.wait_for(kLongestBoxWait) == std::future_status::timeout) std::_Exit(EXIT_FAILURE);
}

}  // namespace

int RunProgram(std::string_view program, const std::function<int()>& body, Refusal refusal) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        if (refusal == Refusal::AlsoOnTheDisplay) ShowOnDisplay(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace veltrix::engine
