#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "driver/Driver.h"

namespace veltrix::soak {

/// Where a playthrough's game keeps its data, and how it starts: always the same seed and date, so that a recording
/// replays exactly.
driver::DriverOptions GameOptions(const std::filesystem::path& dataFolder);

/// One game on one data folder, restarted as often as its commands ask, and watched after every command.
///
/// Besides the driver's commands it takes `restart` (quits and starts again), `kill` (ends the game with nothing more
/// reaching the disk), `purchase ITEM` (pays for a store item), `damage FILE delete|garble|cut|flip` (a file under the
/// data folder), `full-disk on|off` and `holiday play|open|start|look|step` (the running holiday event's next level or
/// its screen; its level when there is one to play and else `start`; its screen when it has new steps to show; the menu
/// when it has new steps to show and else its level), `postcard play|open|buy` (the running postcard event's next
/// level, its screen, or a tap on its screen's Play button) and `map play|open` (the map's next level, its screen).
class Playthrough {
public:
    explicit Playthrough(driver::DriverOptions options);
    ~Playthrough();

    /// Runs one line and gives the driver's answer; a refusal is an answer too.
    Json Run(const std::string& line);
    /// A fault seen since the last look: a problem, a lock that does not lift, an empty window stack, a popup that
    /// nothing closes, a negative or unexplained balance or lost progress.
    std::optional<std::string> Look(bool isInBackground = false);

    driver::Driver& Game();
    const std::filesystem::path& DataFolder() const { return _options.host.dataFolder; }
    /// Every line run since the data folder was empty, as a recording.
    const std::vector<std::string>& History() const { return _history; }

    /// Empty until the game has read its profile.
    std::optional<int> Coins() const;
    std::optional<int> LevelsCompleted() const;
    /// Arrows solved on the open level while it takes input, else -1; -1 also on an event's level.
    int SolvedArrows() const;
    /// The analytics events that the last look took, as `name {params}`.
    const std::vector<std::string>& LookedAtEvents() const { return _events; }
    /// Reports of handled exceptions, which are no fault but are worth counting.
    int HandledExceptions() const { return _handledExceptions; }

private:
    void Launch();
    void Quit();
    void Kill();
    void Purchase(const std::string& item);
    void PlayHoliday(const std::string& what);
    /// The postcard's and the map's: their commands, then the wait for a level that `play` opens.
    void PlayEvent(const std::string& command, const std::string& what);
    void SetFullDisk(bool isFull);
    void ResetWatch();
    void WatchFrame();
    /// A popup that has stayed in the window stack through too many commands.
    std::optional<std::string> StuckPopup();

    driver::DriverOptions _options;
    std::unique_ptr<driver::Driver> _driver;
    std::vector<std::string> _history;
    bool _isDiskFull = false;
    /// The disk was full at some time since the game started.
    bool _hasBeenDiskFull = false;
    bool _wasKilled = false;

    int _coins = -1;
    int _unexplainedCoins = 0;
    int _looksUnexplained = 0;
    double _unexplainedSince = 0;
    int _levels = -1;
    int _levelsWhenFull = -1;
    /// The last frame that took input, watched on every frame too.
    int64_t _readyFrame = 0;
    /// The last frame with a window up, and the longest run of frames without one since the last look: watched on
    /// every frame, as a command may run for many and a look sees only where it ended.
    int64_t _stackFrame = 0;
    int64_t _longestEmptyStack = 0;
    int _handledExceptions = 0;
    std::vector<std::string> _events;
    /// The windows seen on top as popups, and the commands that each one in the stack now has taken on top.
    std::set<std::string> _popups;
    std::map<std::string, int> _popupCommands;
};

/// Writes the lines as a recording that `replay` runs.
void WriteRecording(const std::filesystem::path& file, const std::vector<std::string>& lines, const std::string& fault);
/// Where a game that a recording leaves falls short of one that a player can go on with: it takes input, has a
/// window up, and the window shows more than the tab bar.
std::optional<std::string> LookAtTheEnd(driver::Driver& game);
/// Runs a recording on an empty data folder; gives the first fault, the end's among them. A line that begins with "must
/// " fails the recording if its command is refused. A trace prints each line's answer and the state.
std::optional<std::string> Replay(const std::filesystem::path& file, bool isTraced = false);

}  // namespace veltrix::soak
