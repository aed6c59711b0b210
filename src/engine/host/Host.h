#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/audio/AudioOutput.h"
#include "engine/host/DataFolder.h"
#include "engine/host/GlWindow.h"
#include "engine/host/HostOptions.h"
#include "engine/host/SimulatedDevice.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace veltrix::engine {

enum class HostMode {
    Window,
    /// Real pixels without a display, drawn only on request.
    Offscreen,
    /// No GL at all; pictures are blank.
    NoPixels,
};

/// What one frame cost.
struct FrameStats {
    bool wasDrawn = false;
    int drawCalls = 0;
    /// The main thread's processor time, without the GL driver's.
    double cpuMilliseconds = 0;
};

/// The machine that the game runs on: its data folder, device, screen and engine. Making one starts a run, and
/// destroying it quits the run as closing the window would.
class Host : public Object {
public:
    /// The data folder of `engineOptions` is replaced. Throws `HostError`.
    Host(HostOptions options, HostMode mode, EngineOptions engineOptions = {});
    ~Host() override;

    const HostOptions& Options() const { return _options; }
    Graphics& GetGraphics() { return _graphics; }

    /// For a window: runs frames in real time until it is closed or the game quits.
    void Run();
    /// Runs one frame of that length. Outside a window it is drawn only after `GetGraphics().SetDrawing(true)`.
    FrameStats Step(float seconds);

    /// Writes the screen as a PNG, without running a frame. Throws `std::runtime_error` when it cannot.
    void Screenshot(const std::filesystem::path& file);

    /// Turns the device by a quarter. The screen follows once the game allows that orientation.
    void Rotate();
    /// Outside a window: gives the screen that many pixels, as a window resized to them would.
    void Resize(Vec2Int pixels);
    /// Sends the game to the background or brings it back, with the focus and pause events of a phone.
    void SetInBackground(bool isInBackground);

private:
    void SyncScreen();
    void OnMinimizeRequested();
    void HoldDataFolder();

    HostOptions _options;
    HostMode _mode;
    DataFolder _dataFolder;
    SimulatedDevice _device;
    /// Opened before the engine starts, which fixes the allocator's thresholds that the GL driver's start relies on.
    std::unique_ptr<GlWindow> _window;
    Engine _engine;
    Graphics _graphics;
    bool _isHeldSideways;
    bool _isScreenSideways;
    std::optional<Vec2Int> _resizedTo;
    /// A window's sound device, opening beside its first frame; the frames after it have sound.
    std::optional<SystemAudioOpening> _audioOpening;
    bool _hasStepped = false;
    std::chrono::steady_clock::time_point _folderCheckedAt;
};

}  // namespace veltrix::engine
