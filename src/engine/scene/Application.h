#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Event.h"

namespace veltrix::engine {

/// The running program as the operating system sees it. The host and the driver set its state.
class Application {
public:
    static std::string Version();
    static std::string ProductName() { return "Veltrix"; }
    static std::string Identifier() { return "com.tolvane.veltrix"; }

    /// The data folder, and its "files" and "cache".
    static std::filesystem::path DataFolder();
    static std::filesystem::path PersistentDataPath() { return DataFolder() / "files"; }
    static std::filesystem::path TemporaryCachePath() { return DataFolder() / "cache"; }

    static bool IsFocused();
    /// Tells the components, then raises `FocusChanged`.
    static void SetFocused(bool focused);
    static Event<bool>& FocusChanged();
    /// While a system screen, such as an ad, covers the game, the game has no focus even if its window does.
    static void SetCovered(bool covered);

    /// In the background: minimised, not merely unfocused.
    static bool IsPaused();
    static void SetPaused(bool paused);
    static Event<bool>& PauseChanged();

    /// Any thread may ask.
    static bool IsOnline();
    static void SetOnline(bool online);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Asks the host to end the run after this frame.
    static void Quit();
    static bool IsQuitRequested();
    /// Raised as the engine shuts down, while everything still exists.
    static Event<>& Quitting();

    /// Asks the host to send the game to the background.
    static void Minimize() { MinimizeRequested().Raise(); }
    static Event<>& MinimizeRequested();

    /// Hands a link to whoever stands for the system's browser.
    static void OpenUrl(const std::string& url) { UrlOpened().Raise(url); }
    static Event<const std::string&>& UrlOpened();

private:
    friend class Engine;
    static void Begin(std::filesystem::path dataFolder);
};

}  // namespace veltrix::engine
