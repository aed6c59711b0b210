#pragma once

#include <algorithm>

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "support/core/FileFault.h"
#include "support/engine/EngineTest.h"

namespace veltrix::test {

/// Runs a game until its main menu takes input, closing what covers the menu as a player would: a live event greets
/// a player over the menu once, as soon as its packages are in, and that may be only at the next launch. Throws,
/// naming what is on top, after that many seconds.
template <class Run>
void RunUntilMainMenu(Run&& run, double seconds = 20) {
    constexpr double kStep = 0.25;
    for (double waited = 0; waited < seconds; waited += kStep) {
        const Json state = run("state");
        if (state["ready"] == true && state["overlay"].is_null()) {
            if (state["screen"] == "main_screen") return;
            const Json& stack = state["stack"];
            if (std::ranges::find(stack, Json("main_screen")) != stack.end()) run("back");
        }
        run("wait " + std::to_string(kStep));
    }
    run("until main_screen 0");
}

/// Plays the real game through the driver, on an empty data folder. A test that leaves `problems` fails.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game with `options`, after closing the one that is running. The clock and its zone carry on.
    void Launch();
    void Quit();
    /// Ends the game as a kill would now: nothing that it would still write reaches the disk. The fault, if any,
    /// goes before the game ends.
    void Kill(std::optional<FileFault>& fault);

    /// Runs a command, launching first if need be. A refusal throws, which ends the test.
    Json Do(const std::string& line);
    /// Runs until the main menu takes input, past the greetings over it.
    void UntilMainMenu(double seconds = 20) {
        RunUntilMainMenu([this](const std::string& line) { return Do(line); }, seconds);
    }
    /// Taps the control whose node has that name, if a tap at its centre reaches it now; else throws.
    void TapControl(const std::string& name);
    /// The visible items with that in their path.
    std::vector<Json> FindItems(const std::string& pathPart);
    /// Taps the centre of the first of them, whatever is there to take the tap now.
    void TapAt(const std::string& pathPart);
    /// The shown nodes of that name in the top window, in sight or scrolled out of it, such as a carousel's banners.
    static size_t InTheTopWindow(const std::string& name);
    /// The win screen's buttons end its scroll: swipes up to them, as a player does when the cards fill the screen,
    /// and taps where the one named so ("Main") shows; throws if it never does.
    void TapWinScreenButton(const std::string& name);
    /// Plays the sessions after which the running events have started, a day apart, for a player past the levels
    /// that the map waits for.
    void BringTheRunningEventsLive();

    driver::Driver& GetDriver();
    /// Beside the data folder, for a test's own files.
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    driver::DriverOptions options;

private:
    TemporaryFolder _folder;
    std::unique_ptr<driver::Driver> _driver;
};

}  // namespace veltrix::test
