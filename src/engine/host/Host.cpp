/*
 * Joins the data folder, device, window, engine and graphics into one run and advances it a frame
 * per `Step`. A step checks the folder, brings the screen's size up to date, runs the engine and
 * reports the cost. `Rotate` and `Resize` only record what is wanted and leave the rest to
 * `SyncScreen`, so a turn that the game refuses now can still happen in a later step.
 */
#include "engine/host/Host.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/assets/ImageCodec.h"
#include "engine/audio/AudioOutput.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/host/HostError.h"
#include "engine/host/WindowLoop.h"
#include "engine/render/ThreadTime.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Application.h"
#include "engine/scene/Input.h"

namespace veltrix::engine {
namespace {

/// How often the data folder's name is checked against the folder that the game holds.
constexpr auto kFolderCheckInterval = std::chrono::seconds(1);

// Null for `NoPixels`, which makes the constructor pick a `NullDevice`; code that uses `_window`
// must check the mode first.
std::unique_ptr<GlWindow> OpenWindow(const HostOptions& options, HostMode mode) {
    if (mode == HostMode::Window) return std::make_unique<GlWindow>(options.size, options.scale);
    if (mode == HostMode::Offscreen) return std::make_unique<GlWindow>(GlWindow::Offscreen());
    return nullptr;
}

// Takes the path from the folder, not from the options, since `DataFolder` may have moved to a
// "veltrix" folder inside the one it was given.
EngineOptions WithDataFolder(EngineOptions options, const DataFolder& folder) {
    options.dataFolder = folder.Path();
    return options;
}

// Either direction of a pair is enough, as the host tracks only sideways or upright. A game that
// requests `Portrait` refuses sideways, whatever auto-rotation allows.
bool GameAllows(bool sideways) {
    using enum ScreenOrientation;
    const ScreenOrientation requested = Screen::RequestedOrientation();
    const auto allows = [requested](ScreenOrientation orientation) {
        return requested == AutoRotation ? Screen::IsAutoRotationAllowed(orientation) : requested == orientation;
    };
    return sideways ? allows(LandscapeLeft) || allows(LandscapeRight) : allows(Portrait) || allows(PortraitUpsideDown);
}

}  // namespace

// Members start in the order of their declaration, so a folder that is already held throws before
// a window opens. The initializers read `_options` because the parameter has been moved from.
Host::Host(HostOptions options, HostMode mode, EngineOptions engineOptions)
    : _options(std::move(options)),
      _mode(mode),
      _dataFolder(_options.dataFolder.empty() ? DataFolder::DefaultPath() : _options.dataFolder),
      _device(_options.size),
      _window(OpenWindow(_options, mode)),
      _engine(WithDataFolder(std::move(engineOptions), _dataFolder)),
      _graphics(_window ? CreateGlDevice() : std::make_unique<NullDevice>()),
      _isHeldSideways(_options.size.x > _options.size.y),
      _isScreenSideways(_isHeldSideways) {
    if (_options.zoneOffset) Clock::SetZone(*_options.zoneOffset);
    _graphics.SetDrawing(mode == HostMode::Window);
    if (mode == HostMode::Window) _audioOpening.emplace();
    SyncScreen();
    Application::SetOnline(!_options.offline);
    Application::MinimizeRequested().Subscribe({this, &Host::OnMinimizeRequested});
}

Host::~Host() {
    // The engine shuts down after some of the members that callbacks use.
    Expire();
}

void Host::Run() {
    if (_mode != HostMode::Window) throw HostError("only a window runs in real time");
    WindowLoop(*this, *_window).Run();
}

FrameStats Host::Step(float seconds) {
    // The first step only sets the flag; the second takes the sound device and empties the
    // optional, so later steps skip this.
    if (_audioOpening && std::exchange(_hasStepped, true)) {
        Audio::SetOutput(_audioOpening->Take());
        _audioOpening.reset();
    }
    HoldDataFolder();
    const double start = ThreadTime();
    SyncScreen();
    _engine.RunFrame(seconds);
    const DrawStats& drawing = _graphics.LastFrame();
    // With 10 ms of thread time, 4 of them in the device, this reports 6. The folder check came
    // before `start` and is not counted.
    return {drawing.wasDrawn, drawing.drawCalls, (ThreadTime() - start - drawing.deviceSeconds) * 1000};
}

void Host::Screenshot(const std::filesystem::path& file) {
    SavePng(_graphics.Capture(), file);
}

void Host::Rotate() {
    _isHeldSideways = !_isHeldSideways;
    SyncScreen();
}

void Host::Resize(Vec2Int pixels) {
    if (_mode == HostMode::Window) throw HostError("a window is resized by its user");
    _resizedTo = pixels;
    SyncScreen();
}

// Coming back mirrors the order of leaving: focus goes before the pause and returns after it.
void Host::SetInBackground(bool isInBackground) {
    if (isInBackground) {
        Input::CancelTouches();
        Application::SetFocused(false);
        Application::SetPaused(true);
    } else {
        Application::SetPaused(false);
        Application::SetFocused(true);
    }
}

void Host::SyncScreen() {
    // After a refusal the two flags still differ, so each later call asks again; turning the
    // device back first cancels the wait.
    const bool turns = _isScreenSideways != _isHeldSideways && GameAllows(_isHeldSideways);
    if (turns) {
        _isScreenSideways = _isHeldSideways;
        Input::CancelTouches();
    }

    if (_mode == HostMode::Window) {
        if (turns) _window->SwapWidthAndHeight();
        Screen::SetMetrics(_device.MetricsFor(_window->PixelSize()));
    } else {
        if (turns) {
            _device.Turn();
            // A size set by `Resize` outlasts the turn: 800x600 becomes 600x800.
            if (_resizedTo) std::swap(_resizedTo->x, _resizedTo->y);
        }
        Screen::SetMetrics(_resizedTo ? _device.MetricsFor(*_resizedTo)
                                      : _device.MetricsAtScale(_options.scale.value_or(1)));
    }
}

void Host::HoldDataFolder() {
    const auto now = std::chrono::steady_clock::now();
    // Limits the file system calls to about one step in 60 at 60 steps a second.
    if (now - _folderCheckedAt < kFolderCheckInterval) return;
    _folderCheckedAt = now;
    if (_dataFolder.Follow()) return;
    // Another program holds the folder now under the name: every write from here on, the saves on the way out among
    // them, would mix with its records, so the game ends at once.
    Log::Error(fmt::format("The data folder {} was replaced and is held by another program; quitting without saving",
                           _dataFolder.Path().string()));
    // `_Exit` runs no destructors, so the engine gets no chance to save.
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void Host::OnMinimizeRequested() {
    if (_mode == HostMode::Window) {
        _window->Minimize();
    } else {
        SetInBackground(true);
    }
}

}  // namespace veltrix::engine
