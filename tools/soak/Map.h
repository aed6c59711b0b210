#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "soak/StepWatch.h"

namespace veltrix::map {
class MapSimpleEvent;
}

namespace veltrix::soak {

/// What a player has of the running map event: all of it must survive a kill, and none of it may come twice.
struct MapState {
    /// 0 while no such event runs.
    uint32_t eventId = 0;
    bool isComplete = false;
    /// Levels won on the map, and whether the screen has yet to play the last one back.
    int levels = 0;
    bool isUnwatched = false;
    /// Medals of the event in the player's collection, the most copies of any one, and the medals that the levels
    /// won have earned: each is granted the moment its level is won.
    int awards = 0;
    int mostCopies = 0;
    int medalsDue = 0;
    /// Stages done.
    int stages = 0;
    /// One of the map's levels is open and takes input: nothing that a kill must keep.
    bool isInLevel = false;

    static MapState Read();
    std::string Text() const;
    static std::optional<MapState> Parse(const std::string& text);
    /// The count of numbers in `Text`.
    static constexpr int kFields = 9;
};

/// Where one state is unsound in itself, or the second falls short of the first or goes beyond it: `levelsWon` is
/// how many of the map's levels can have been won between them.
std::optional<std::string> MapShortfall(const MapState& before, const MapState& after, int levelsWon);

/// The live map event that takes progress, if any.
map::MapSimpleEvent* PlayableMap();

/// The map whose progress the player holds: the one that takes progress, or else one that the player has completed,
/// which is finished at once and stays until its finish popup has shown.
map::MapSimpleEvent* HeldMap();

/// Takes a player through the map: core levels until the event comes, then its next level to a win; then opens the
/// screen and watches the step played back (a stage's end, a medal, the finish), a frame at a time, with the rewards
/// popup after it. Then hands over to the monkey.
class MapStepWatch final : public StepWatch {
public:
    std::string Next(Monkey& monkey) override;
    /// "level", with "stage", "medal" and "finish" where the step ends a stage, gives a medal or finishes the map.
    std::string Holds() const override;

private:
    int _reports = 0;
};

/// `map play` starts the map's next level as a tap on it does; `map open` opens the map's screen as its banner does,
/// where a won level is played back.
void RunMapCommand(const std::string& what);

}  // namespace veltrix::soak
