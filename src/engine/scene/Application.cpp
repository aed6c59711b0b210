/*
 * Holds the program's focus, pause, connection, frame rate and quit state, and passes changes on
 * to the scene and to listeners. The data folder and the online flag are file-level variables, so
 * that workers can read them; the rest is per-run engine state and belongs to the main thread. The
 * focus and pause setters store the new value first and return if nothing changed, then tell the
 * scene graph, and raise the event last. Quit only leaves a flag for the host to ask about.
 */
#include "engine/scene/Application.h"

#include <atomic>

#include "engine/base/FileAccess.h"
#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneGraph.h"

namespace veltrix::engine {

namespace {

// Workers read these two.
std::filesystem::path sDataFolder;
std::atomic<bool> sOnline = true;

struct ApplicationState {
    bool windowFocused = true;
    bool covered = false;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int targetFrameRate = 60;
    Event<bool> focusChanged;
    Event<bool> pauseChanged;
    Event<> quitting;
    Event<> minimizeRequested;
    Event<const std::string&> urlOpened;
};

ApplicationState& State() {
    return Engine::State<ApplicationState>();
}

}  // namespace

void Application::Begin(std::filesystem::path dataFolder) {
    sDataFolder = std::move(dataFolder);
    sOnline = true;
    FileAccess::KeepWritesIn(sDataFolder.string());
    // With an empty folder the two paths below would be relative, and the folders would appear in
    // the working directory.
    if (sDataFolder.empty()) return;
    // On a full disk the game still starts; its writes then fail one by one.
    FileAccess::CreateFolders(PersistentDataPath().string());
    FileAccess::CreateFolders(TemporaryCachePath().string());
}

std::string Application::Version() {
    return VELTRIX_VERSION;
}

std::filesystem::path Application::DataFolder() {
    return sDataFolder;
}

bool Application::IsFocused() {
    return State().focused;
}

void Application::SetCovered(bool covered) {
    State().covered = covered;
    // Passing the window's own flag again works the focus out anew: uncovering gives it back only
    // if the window has it.
    SetFocused(State().windowFocused);
}

void Application::SetFocused(bool windowFocused) {
    State().windowFocused = windowFocused;
    const bool focused = windowFocused && !State().covered;
    if (std::exchange(State().focused, focused) == focused) return;
    // The cancellations are only queued here; the touches show them once the next frame's input
    // begins.
    if (!focused) Input::CancelTouches();
    SceneGraph::Instance().NotifyFocus(focused);
    Guarded([focused] { FocusChanged().Raise(focused); });
}

Event<bool>& Application::FocusChanged() {
    return State().focusChanged;
}

bool Application::IsPaused() {
    return State().paused;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(State().paused, paused) == paused) return;
    SceneGraph::Instance().NotifyPause(paused);
    Guarded([paused] { PauseChanged().Raise(paused); });
}

Event<bool>& Application::PauseChanged() {
    return State().pauseChanged;
}

bool Application::IsOnline() {
    return sOnline;
}

void Application::SetOnline(bool online) {
    sOnline = online;
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

void Application::Quit() {
    State().quitRequested = true;
}

bool Application::IsQuitRequested() {
    return State().quitRequested;
}

Event<>& Application::Quitting() {
    return State().quitting;
}

Event<>& Application::MinimizeRequested() {
    return State().minimizeRequested;
}

Event<const std::string&>& Application::UrlOpened() {
    return State().urlOpened;
}

}  // namespace veltrix::engine
