#pragma once

namespace veltrix::app {

/// Fixes the frame rate once per process, before the first scene loads; nothing changes it later.
class FrameRateConfigurator {
public:
    static constexpr int kFrameRate = 60;

    FrameRateConfigurator() = delete;

    /// A phone's window would also ask its display for the same refresh rate on its UI thread; a desktop window has
    /// no say in its display's refresh, so only the engine's rate is set here.
    static void OnInitializeBeforeSceneLoad();
};

}  // namespace veltrix::app
