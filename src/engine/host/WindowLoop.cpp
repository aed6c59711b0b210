#include "engine/host/WindowLoop.h"

#include <thread>

#include <SDL.h>

#include "engine/base/Workers.h"
#include "engine/host/Host.h"
#include "engine/host/X11Wait.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"

namespace veltrix::engine {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr int kDefaultFrameRate = 60;
/// The system's clock may jump, or stand still while the machine sleeps, which a due time in real seconds misses.
constexpr auto kLongestStill = 1s;
/// What asks for every frame yet changes nothing on the screen, such as a tween on a page out of sight, gets fewer.
constexpr auto kUnseenAfter = 250ms;
constexpr double kUnseenFrameSeconds = 0.05;

void WakeLoop() {
    SDL_Event event{.type = SDL_USEREVENT};
    SDL_PushEvent(&event);
}

}  // namespace

WindowLoop::WindowLoop(Host& host, GlWindow& window)
    : _host(host), _window(window), _wait(X11Wait::For(SDL_GL_GetCurrentWindow())) {
    Workers::SetWakeUp([wait = _wait.get()] {
        WakeLoop();
        if (wait) wait->Wake();
    });
}

WindowLoop::~WindowLoop() {
    Workers::SetWakeUp({});
}

void WindowLoop::Run() {
    Moment previous = _nextFrame = _lastChange = SteadyClock::now();
    while (!Application::IsQuitRequested()) {
        ReadEvents();
        const Moment now = SteadyClock::now();
        _host.GetGraphics().SetDrawing(!Application::IsPaused());
        const FrameStats frame = _host.Step(std::chrono::duration<float>(now - std::exchange(previous, now)).count());
        Present();
        SyncSystemSettings();
        // A held touch may become a long press. What follows where nodes lie, such as a scroll view its content, may
        // only see a change in the next frame, so a frame that changed the screen and moved something once its late
        // updates began gets one more, as does a window still owed a whole swap. A countdown's next second needs none.
        const bool settles =
            (frame.wasDrawn && !Engine::LastFrameSettled()) || !Input::Touches().empty() || _presenting.IsDue();
        if (settles) _lastChange = now;
        double secondsUntilNeeded = settles ? 0 : Engine::SecondsUntilNeeded();
        if (secondsUntilNeeded == 0 && now - _lastChange > kUnseenAfter) secondsUntilNeeded = kUnseenFrameSeconds;
        if (!Application::IsQuitRequested()) Sleep(now, secondsUntilNeeded);
    }
    // The player is done with the window; the saves on the way out need not keep it on the screen.
    _window.Hide();
}

void WindowLoop::Present() {
    Graphics& graphics = _host.GetGraphics();
    const Moment now = SteadyClock::now();
    const auto way =
        _presenting.Choose(graphics.UnpresentedArea(), Screen::Metrics().size, _window.CanShowParts(), now);
    if (way == Presenting::Way::Nothing) return;
    if (way == Presenting::Way::Part) {
        const auto part = graphics.TakeChangedPart(_window.PixelSize());
        if (part && _window.ShowPart(part->box, part->pixels)) return;
    }
    graphics.Present(_window.PixelSize());
    _window.Swap();
    _presenting.Swapped(now);
}

void WindowLoop::ReadEvents() {
    // A wake queues its event before it counts, so this frame takes the events of all the wakes taken here.
    if (_wait) _wait->TakeWakes();
    // One read of the display, then what it queued.
    SDL_PumpEvents();
    for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1;) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
        _input.Feed(event, _window.Size());
    }
}

void WindowLoop::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED: _presenting.ShowWhole(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: _presenting.ShowWhole(true); break;
        case SDL_WINDOWEVENT_MINIMIZED: _host.SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (Application::IsPaused()) _host.SetInBackground(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _host.SetInBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::CancelTouches();
            Application::SetFocused(false);
            break;
        default: break;
    }
}

void WindowLoop::SyncSystemSettings() {
    if (Input::IsTextInputActive() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (Screen::KeepsAwake() == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
        Screen::KeepsAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void WindowLoop::Sleep(Moment frameStart, double secondsUntilNeeded) {
    const int frameRate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kDefaultFrameRate;
    const auto period = SteadyClock::duration(1s) / frameRate;
    // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
    _nextFrame = std::max(_nextFrame + period, frameStart + period / 2);
    if (Application::IsPaused()) {
        std::this_thread::sleep_until(_nextFrame);
        SDL_WaitEvent(nullptr);
        return;
    }
    const auto still = std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(std::min(secondsUntilNeeded, double{kLongestStill.count()})));
    const Moment due = frameStart + still;
    if (due <= _nextFrame) {
        std::this_thread::sleep_until(_nextFrame);
        return;
    }
    // Input wakes the wait at once. It counts in whole milliseconds, rounded up so that a frame is never early.
    for (Moment now = SteadyClock::now(); now < due; now = SteadyClock::now()) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - now);
        if (WaitForEvents(static_cast<int>(left.count()))) break;
    }
    _nextFrame = std::max(_nextFrame, SteadyClock::now());
}

bool WindowLoop::WaitForEvents(int milliseconds) {
    return _wait ? _wait->Until(milliseconds) : SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

}  // namespace veltrix::engine
