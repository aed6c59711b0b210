/*
 * Parses the command line, then runs the game in a loop for as long as it asks to be restarted.
 * Each pass builds a new Game and Host from the same options, while the link is cleared after the
 * first pass so that a restart does not open it again.
 */
#include "app/Game.h"
#include "desktop/DesktopPlatform.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Host.h"
#include "engine/host/HostError.h"
#include "engine/host/Signals.h"

using namespace veltrix;

namespace {

/// Whether the game asked to be started again.
bool RunOnce(const HostOptions& options, std::string link) {
    // Declared before the host because locals are destroyed in reverse order, which lets the game
    // outlive the engine.
    app::Game game;
    Host host(options, HostMode::Window);
    game.Start(options, std::move(link));
    host.Run();
    return desktop::DesktopPlatform::Current().IsRestartRequested();
}

}  // namespace

int main(int argc, char** argv) {
    KeepSignalsFromEndingTheGame();
    std::string link;
    CommandLine commandLine("veltrix", "An arrow puzzle: tap the arrows off the board.");
    commandLine.AddOption("link", "URL", "A deep link to open", [&](const std::string& text) {
        link = text;
        return text.find("://") != std::string::npos;
    });
    if (const auto exitCode = commandLine.Parse(argc, argv)) return *exitCode;

    return RunProgram(
        "veltrix",
        [&] {
            MakeRoomForOpenFiles();
            while (RunOnce(commandLine.Options(), link)) link.clear();
            return 0;
        },
        Refusal::AlsoOnTheDisplay);
}
